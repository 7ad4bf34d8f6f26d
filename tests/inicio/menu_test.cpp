#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"
#include "varios/menu.h"

#include <QApplication>
#include <QTimer>

namespace tavorix::test {
namespace {

using Menu_ = ConPantallas;

// Qt runs none of the entries that share a key, so each key and each menu letter belongs to one entry only;
// Ctrl+C is the copy.
TEST_F(Menu_, EveryKeyReachesOneEntry)
{
    std::map<QString, QString> dueno;
    const auto reclamar = [&](const QString& tecla, const QString& quien) {
        const auto [antes, nueva] = dueno.emplace(tecla, quien);
        EXPECT_TRUE(nueva) << tecla.toStdString() << ": " << quien.toStdString() << " and "
                           << antes->second.toStdString();
    };
    for (const Menu& menu : menus())
        if (!menu.ruta.contains('/') && menu.ruta.contains('&'))
            reclamar(QString("Alt+") + menu.ruta.at(menu.ruta.indexOf('&') + 1).toUpper(), menu.ruta);
    for (const Opcion& opcion : menuPrincipal(app))
        if (!opcion.atajo.isEmpty())
            reclamar(opcion.atajo.toString(), opcion.ruta);
    EXPECT_EQ(dueno["Ctrl+C"], "&Edición/&Copiar");
    EXPECT_EQ(dueno["Alt+R"], "Va&rios");
}

// Within one menu a letter shared by two entries only moves between them; each entry and submenu has its own.
TEST_F(Menu_, EachMenuGivesEachAccessLetterToOneEntry)
{
    std::map<QStringList, std::map<QString, QString>> letras;
    std::set<QStringList> vistas;
    const auto anotar = [&](QStringList ruta) {
        if (ruta.size() < 2 || !vistas.insert(ruta).second)
            return;
        const QString texto = ruta.takeLast();
        const QString letra = QKeySequence::mnemonic(texto).toString();
        if (letra.isEmpty())
            return;
        const auto [antes, nueva] = letras[ruta].emplace(letra, texto);
        EXPECT_TRUE(nueva) << letra.toStdString() << " in " << ruta.join('/').toStdString() << ": "
                           << texto.toStdString() << " and " << antes->second.toStdString();
    };
    for (const Opcion& opcion : menuPrincipal(app)) {
        const QStringList ruta = partesDeRuta(opcion.ruta);
        for (qsizetype i = 2; i <= ruta.size(); ++i)
            anotar(ruta.first(i));
    }
    EXPECT_EQ(partesDeRuta("Va&rios/Cambio Pesetas\\/Euros"), (QStringList{"Va&rios", "Cambio Pesetas/Euros"}));
}

class SinVentanas : public Escritorio {
public:
    Formulario* activa() const override { return nullptr; }
    bool abierta(std::string_view) const override { return false; }
    bool conTitulo(const QString&) const override { return false; }
    void enPantalla(Comando) override {}
    void editar(Edicion) override {}
    void ventanas(Ventanas) override {}
    void salir() override {}
};

// The editors of the premium tables and of the visa rights make the user finish with them before he goes on,
// as the menu opens them.
TEST_F(Menu_, TheReferenceTableEditorsAreModal)
{
    cargarReferencia(app);
    const struct {
        const char* pantalla;
        int visados; ///< the college's kind of visa rights, which decides the rights' entries
    } casos[] = {{"tablas_k", 0}, {"tablas_c", 0}, {"tablas_e", 0}, {"tablas_g", 0},
                 {"tabla_in", 0}, {"tablad_i", 4}, {"tablad_v", 5}};
    const std::vector<Opcion> opciones = menuPrincipal(app);
    SinVentanas escritorio;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        const auto opcion = std::ranges::find(opciones, std::string(caso.pantalla), &Opcion::pantalla);
        ASSERT_NE(opcion, opciones.end());
        app.ajustes._visados = caso.visados;
        QString modal;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (auto* ventana = qobject_cast<Formulario*>(QApplication::activeModalWidget())) {
                modal = ventana->property("pantalla").toString();
                ventana->terminar();
            }
        });
        vigia.start(20);
        opcion->abrir(app, escritorio);
        vigia.stop();
        for (const QPointer<Formulario>& abierta : app.abiertas)
            delete abierta.data();
        app.abiertas.clear();
        EXPECT_EQ(modal, QString(caso.pantalla));
    }
}

} // namespace
} // namespace tavorix::test
