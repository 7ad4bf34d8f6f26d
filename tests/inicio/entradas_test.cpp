#include "clases/ayuda.h"
#include "clases/registro.h"
#include "forms/commissions/ficha_nueva.h"
#include "inicio/pantallas.h"
#include "platform/report/template.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/informe.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"
#include "varios/barra.h"
#include "varios/menu.h"

#include <QApplication>
#include <QTimer>

#include <set>

namespace tavorix::test {
namespace {

/// Answers every message and file dialog as a user who cancels, and keeps them, without failing: an entry
/// may rightly tell the user why it cannot open now.
class Respondedor : public Guion {
public:
    Respuesta mostrar(const Mensaje& mensaje) override
    {
        mensajes.push_back(mensaje);
        return mensaje.botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
    }
    QStringList elegirArchivos(const PeticionDeArchivo& peticion) override
    {
        peticiones.push_back(peticion);
        return {};
    }
};

/// Every entry of the menu, the toolbar and the launcher over the sample practice, with a commission current
/// and a user who has every right.
class Entradas : public testing::Test {
protected:
    Entradas()
    {
        instalar(app, carpeta.path());
        cargarMuestra(app);
        cargarReferencia(app);
        registrarPantallas(registro);
        const std::optional<Record> encargo = app.db.first(encargos);
        if (encargo)
            app.encargo = {(*encargo)[encargos.codigo], (*encargo)[encargos.titulo]};
        app.ajustes._password = true;
        app.usuario.identificado = true;
        app.usuario.supervisor = true;
        app.usuario._user_add = app.usuario._user_edit = app.usuario._user_del = app.usuario._user_print = true;
        app.alojar = [this](Formulario& f) { anotar(f); };
    }

    struct Informe {
        std::vector<std::string> sinPantalla; ///< entries whose screen is not registered
        std::vector<std::string> fallos;
    };

    /// Runs the entry, closing whatever screen it opens, modal or not; notes what opened.
    void probar(const QString& donde, const Opcion& opcion, Informe& informe)
    {
        if (opcion.pantalla.empty() || !opcion.abrir)
            return;
        const std::string que = donde.toStdString() + " -> " + opcion.pantalla;
        if (!registro.existe(opcion.pantalla)) {
            informe.sinPantalla.push_back(que);
            return;
        }
        // Every other condition holds here, so a registered screen that stays disabled takes another kind
        // of request than the entry builds.
        if (opcion.disponible && !opcion.disponible(app)) {
            informe.fallos.push_back(que + ": the screen takes another kind of request");
            return;
        }
        abiertas.clear();
        dialogos.mensajes.clear();
        try {
            cerrandoTodo([&] { opcion.abrir(app, escritorio); });
        } catch (const std::exception& e) {
            informe.fallos.push_back(que + ": throws " + e.what());
        }
        // Opened something, or told the user why not, as a card for a record that is not there.
        if (abiertas.empty() && dialogos.mensajes.empty())
            informe.fallos.push_back(que + ": opens nothing and says nothing");
    }

    /// Runs it while every modal screen it opens is noted and closed as soon as it waits for the user; then
    /// closes the modeless ones it left.
    void cerrandoTodo(const std::function<void()>& accion)
    {
        QTimer cerrador;
        QObject::connect(&cerrador, &QTimer::timeout, [&] {
            if (auto* modal = qobject_cast<Formulario*>(QApplication::activeModalWidget())) {
                anotar(*modal);
                modal->terminar();
            }
        });
        cerrador.start(20);
        accion();
        cerrador.stop();
        for (const QPointer<Formulario>& f : app.abiertas) {
            if (f) {
                f->terminar();
                delete f.data();
            }
        }
        app.abiertas.clear();
    }

    void anotar(const Formulario& f)
    {
        abiertas.insert(f.property("pantalla").toString().toStdString());
        temas.insert(f.ayuda());
    }

    static void contar(const char* que, const Informe& informe)
    {
        for (const std::string& entrada : informe.sinPantalla)
            ADD_FAILURE() << que << " entry without its screen: " << entrada;
        for (const std::string& fallo : informe.fallos)
            ADD_FAILURE() << que << ": " << fallo;
    }

    QTemporaryDir carpeta;
    Respondedor dialogos;
    Registro registro;
    Contexto app{dialogos, registro};
    SinVentanas escritorio;
    std::set<std::string> abiertas;
    std::set<QString> temas; ///< of every screen that opened
};

TEST_F(Entradas, CadaEntradaDelMenuYDeLaBarraAbreSuPantalla)
{
    Informe menu;
    const std::vector<Opcion> opciones = menuPrincipal(app);
    for (const Opcion& opcion : opciones)
        probar(opcion.ruta, opcion, menu);
    contar("Menu", menu);

    Informe barra;
    for (const std::vector<Boton>* botones : {&botonesDeLaBarra(), &calculosDeLaBarra()})
        for (const Boton& boton : *botones)
            probar(boton.nombre, boton.opcion, barra);
    contar("Toolbar", barra);

    // The topics that screens choose as they open, as the lists of the directory by their kind.
    for (const QString& tema : temas) {
        if (!tema.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(sourcePath("ayuda/" + paginaDeAyuda(tema) + ".html")))
                << "no help page for " << tema.toStdString();
        }
    }
}

// Each kind the launcher offers opens its card on a new record, when that card is in this build.
TEST_F(Entradas, CadaClaseDelLanzadorAbreSuFicha)
{
    Informe lanzador;
    const QStringList clases = FichaNueva(app).entradas();
    ASSERT_GE(clases.size(), 10);
    for (const QString& titulo : clases) {
        const std::string ficha = FichaNueva::fichaDe(titulo).toStdString();
        ASSERT_FALSE(ficha.empty()) << titulo.toStdString();
        const std::string que = titulo.toStdString() + " -> " + ficha;
        if (!registro.existe(ficha)) {
            lanzador.sinPantalla.push_back(que);
            continue;
        }
        if (!registro.template admite<Apertura>(ficha)) {
            lanzador.fallos.push_back(que + ": the card takes another kind of request");
            continue;
        }
        abiertas.clear();
        FichaNueva nueva(app);
        nueva.elegir(titulo);
        cerrandoTodo([&] { nueva.aceptar(); });
        // The invoice's card first asks for the kind and number of the new document, which is closed here
        // unanswered, so the card rightly does not open.
        if (abiertas.empty())
            lanzador.fallos.push_back(que + ": nothing opened");
    }
    contar("Launcher", lanzador);
}

// Every listing and document model of the catalogues names a template that is shipped and prints over the
// sample practice.
TEST_F(Entradas, CadaListadoYCadaHojaSeImprime)
{
    int impresas = 0;
    const auto imprimir = [&](const QString& donde, const QString& archivo) {
        SCOPED_TRACE(donde.toStdString());
        const QString plantilla = report::findTemplate(app.carpetas.trabajo, archivo.trimmed());
        ASSERT_FALSE(plantilla.isEmpty()) << "no template " << archivo.toStdString();
        auto documento = componerInforme(app, {plantilla, archivo, {}, {}, {}});
        ASSERT_TRUE(documento) << documento.error().message.toStdString();
        EXPECT_FALSE(documento->pages.empty());
        ++impresas;
    };
    for (const Record& fila : app.db.select(listados))
        if (!QString(fila[listados.ficheros]).trimmed().isEmpty() &&
            !fila.value(listados.f_multipe).toLogical())
            imprimir(fila[listados.opciones], fila[listados.ficheros]);
    EXPECT_GE(impresas, 5);
    for (const Record& fila : app.db.select(hojas))
        if (fila.value(hojas.opciones).toLogical() && !QString(fila[hojas.ficheros]).trimmed().isEmpty())
            imprimir(fila[hojas.concepto], fila[hojas.ficheros]);
}

} // namespace
} // namespace tavorix::test
