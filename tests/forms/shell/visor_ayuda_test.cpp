#include "clases/ayuda.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/shell.h"
#include "forms/shell/visor_ayuda.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace tavorix::test {
namespace {

TEST(PaginaDeAyuda, ElTemaDaSuArchivo)
{
    const std::pair<const char*, const char*> casos[] = {
        {"Clientes", "clientes"},
        {"Cálculo de Honorarios orientativos", "calculo_de_honorarios_orientativos"},
        {"Nuevo...", "nuevo"},
        {"Envio de e-mail", "envio_de_e_mail"},
        {"Cambiar Contraseña", "cambiar_contrasena"},
        {"Generador de Fórmulas", "generador_de_formulas"},
        {"  ", "index"},
        {"", "index"},
    };
    for (const auto& [tema, pagina] : casos)
        EXPECT_EQ(paginaDeAyuda(tema), pagina) << tema;
}

/// Every topic the screens name in their sources, as setAyuda("...") or a `.ayuda = "..."` of a table; the
/// texts a ternary compares against are not topics.
QStringList temasDeLosFuentes()
{
    static const QRegularExpression sentencia(R"x((?:setAyuda\(|\.ayuda = )([^;]*);)x");
    static const QRegularExpression literal(R"x("([^"]*)")x");
    QStringList temas;
    QDirIterator archivos(sourcePath("src"), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (archivos.hasNext()) {
        QFile archivo(archivos.next());
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(archivo.readAll());
        for (const QRegularExpressionMatch& s : sentencia.globalMatch(texto)) {
            const QString dentro = s.captured(1);
            for (const QRegularExpressionMatch& l : literal.globalMatch(dentro))
                if (!dentro.left(l.capturedStart()).trimmed().endsWith("=="))
                    temas << l.captured(1);
        }
    }
    temas.removeDuplicates();
    return temas;
}

TEST(Ayuda, CadaTemaQueNombraUnaPantallaTieneSuPagina)
{
    const QStringList temas = temasDeLosFuentes();
    ASSERT_GE(temas.size(), 25);
    for (const QString& tema : temas)
        EXPECT_TRUE(QFileInfo::exists(sourcePath("ayuda/" + paginaDeAyuda(tema) + ".html")))
            << tema.toStdString() << " -> " << paginaDeAyuda(tema).toStdString();
}

/// The practice's folder holds the help pages, as an installed one does.
class Ayuda_ : public ConPantallas {
public:
    ~Ayuda_() override
    {
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (qobject_cast<VisorAyuda*>(ventana))
                delete ventana;
    }

protected:
    static std::vector<VisorAyuda*> visores()
    {
        std::vector<VisorAyuda*> abiertos;
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (auto* visor = qobject_cast<VisorAyuda*>(ventana); visor && visor->isVisible())
                abiertos.push_back(visor);
        return abiertos;
    }
};

// The topic's page opens; a topic without one opens the first page; a second call reuses the open viewer.
TEST_F(Ayuda_, AbreLaPaginaDelTemaYSigueEnLaMismaVentana)
{
    verAyuda(app, "Clientes");
    ASSERT_EQ(visores().size(), 1u);
    EXPECT_EQ(visores()[0]->tituloMostrado(), "Clientes");
    EXPECT_GE(visores()[0]->titulos().size(), 30);
    EXPECT_EQ(visores()[0]->titulos().front(), "Ayuda de TAVORIX");

    verAyuda(app, "Tema que no existe");
    ASSERT_EQ(visores().size(), 1u);
    EXPECT_EQ(visores()[0]->tituloMostrado(), "Ayuda de TAVORIX");

    verAyuda(app, "Generador de Fórmulas");
    EXPECT_EQ(visores()[0]->tituloMostrado(), "Generador de fórmulas");
    EXPECT_TRUE(guion.mensajes.empty());

    // Every page takes its look from the one style sheet of the help folder: its heading is coloured.
    auto* pagina = visores()[0]->findChild<QTextBrowser*>();
    ASSERT_TRUE(pagina);
    const QTextBlock titulo = pagina->document()->begin();
    ASSERT_TRUE(titulo.begin() != titulo.end());
    EXPECT_EQ(titulo.begin().fragment().charFormat().foreground().color(), QColor("#1d4f7a"));
}

// The search keeps the pages with every word, whatever their case and accents.
TEST_F(Ayuda_, LaBusquedaDejaLasPaginasConTodasLasPalabras)
{
    verAyuda(app, {}, true);
    ASSERT_EQ(visores().size(), 1u);
    VisorAyuda& visor = *visores()[0];
    QApplication::setActiveWindow(&visor);
    EXPECT_EQ(enfocado(), "buscar");
    teclear("CONTRASENA minimo");
    const QStringList halladas = visor.titulos();
    EXPECT_TRUE(halladas.contains("Cambiar Contraseña"));
    EXPECT_LT(halladas.size(), 5);
    EXPECT_FALSE(halladas.contains("Clientes"));
    visor.buscar("palabraquenoesta");
    EXPECT_TRUE(visor.titulos().isEmpty());
    visor.buscar({});
    EXPECT_GE(visor.titulos().size(), 30);
}

// F1 in a screen shows that screen's page.
TEST_F(Ayuda_, F1EnUnaPantallaAbreSuTema)
{
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    ASSERT_TRUE(ficha);
    pulsar(Qt::Key_F1);
    ASSERT_EQ(visores().size(), 1u);
    EXPECT_EQ(visores()[0]->tituloMostrado(), "Clientes");
}

// In the main window F1 shows the page of the screen being worked in, and the contents when there is none.
TEST_F(Ayuda_, F1EnLaVentanaPrincipalSigueALaPantallaActiva)
{
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QTest::keyClick(&ventana, Qt::Key_F1);
    ASSERT_EQ(visores().size(), 1u);
    EXPECT_EQ(visores()[0]->tituloMostrado(), "Ayuda de TAVORIX");

    Formulario* ficha = registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::setActiveWindow(&ventana);
    ASSERT_EQ(ventana.activa(), ficha);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ficha, Qt::Key_F1);
    EXPECT_EQ(visores()[0]->tituloMostrado(), "Clientes");
}

// Over a modal screen the help belongs to that screen, or the screen would keep the user out of it; a viewer
// already open behind it gives way.
TEST_F(Ayuda_, SobreUnaPantallaModalLaAyudaEsSuya)
{
    verAyuda(app, "Clientes");
    ASSERT_EQ(visores().size(), 1u);
    const QPointer<VisorAyuda> detras = visores()[0];
    bool suyo = false;
    QString titulo;
    alAbrirse([&](QWidget& ventana) {
        pulsar(Qt::Key_F1);
        QApplication::processEvents();
        for (VisorAyuda* visor : visores())
            if (visor != detras) {
                suyo = visor->parentWidget() == &ventana;
                titulo = visor->tituloMostrado();
            }
        static_cast<Formulario&>(ventana).terminar();
    });
    registro.abrir(app, pantallas::camlogin, QString("ADMINISTRADOR"));
    EXPECT_TRUE(suyo);
    EXPECT_EQ(titulo, "Cambiar Contraseña");
    EXPECT_TRUE(detras.isNull() || !detras->isVisible());
}

TEST_F(Ayuda_, SinCarpetaDeAyudaLoDice)
{
    QDir(app.carpetas.trabajo + "/AYUDA").removeRecursively();
    verAyuda(app, "Clientes");
    ASSERT_EQ(visores().size(), 1u);
    EXPECT_THAT(visores()[0]->findChild<QTextBrowser*>("pagina")->toPlainText().toStdString(),
                testing::HasSubstr("No se encuentra la ayuda"));
}

// From the menu, Contenido shows the help's first page and Buscar ayuda sobre .. puts the user in the search;
// both open one viewer, which the second reuses.
TEST_F(Ayuda_, ElMenuAbreElIndiceOLaBusqueda)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    elegirEnMenu(*ventana.menuBar(), {"Ayuda", "Contenido"});
    QApplication::processEvents();
    ASSERT_EQ(visores().size(), 1u);
    EXPECT_EQ(visores()[0]->tituloMostrado(), "Ayuda de TAVORIX");
    QApplication::setActiveWindow(visores()[0]);
    EXPECT_NE(enfocado(), "buscar");

    elegirEnMenu(*ventana.menuBar(), {"Ayuda", "Buscar ayuda sobre .."});
    QApplication::processEvents();
    ASSERT_EQ(visores().size(), 1u);
    QApplication::setActiveWindow(visores()[0]);
    EXPECT_EQ(enfocado(), "buscar");
    EXPECT_TRUE(guion.mensajes.empty());
}

} // namespace
} // namespace tavorix::test
