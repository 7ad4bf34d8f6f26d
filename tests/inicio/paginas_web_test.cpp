// The menu's web pages: the address as the browser is given it, and what the user is told when there is none
// or it cannot be reached. And the error log, which the settings form opens with the desktop's own program.

#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace tavorix::test {
namespace {

/// Stands in for the desktop's browser: keeps what it is given.
class Navegador : public QObject {
    Q_OBJECT
public:
    Navegador()
    {
        for (const char* esquema : {"http", "https"})
            QDesktopServices::setUrlHandler(esquema, this, "abrir");
    }
    ~Navegador() override
    {
        for (const char* esquema : {"http", "https"})
            QDesktopServices::unsetUrlHandler(esquema);
    }
    QList<QUrl> abiertas;

public slots:
    void abrir(const QUrl& url) { abiertas << url; }
};

class PaginasWeb : public ConVentana {
protected:
    PaginasWeb() { EXPECT_TRUE(servidor.listen(QHostAddress::LocalHost)); }

    /// A local address that answers, written as a user types it.
    QString alcanzable(const QString& delante = {}) const
    {
        return delante + "localhost:" + QString::number(servidor.serverPort());
    }

    QTcpServer servidor;
    Navegador navegador;
};

const QString materiales = "Documentos/CTE. Ficha de materiales";

// The address of the materials sheet: without a scheme it is opened with "HTTP://" in front, with one as it
// is; an empty one is refused as unknown, and one that cannot be reached as a missing connection.
TEST_F(PaginasWeb, TheMaterialsSheetOpensItsAddressOrSaysWhyNot)
{
    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost));
    const QString inalcanzable = "localhost:" + QString::number(cerrado.serverPort());
    cerrado.close();

    const struct {
        QString direccion;
        QString abierta; ///< empty when nothing opens
        const char* mensaje;
        const char* titulo;
        Icono icono;
    } casos[] = {
        {alcanzable(), "http://" + alcanzable(), nullptr, nullptr, Icono::Ninguno},
        {alcanzable("https://") + "/ficha", "https://" + alcanzable() + "/ficha", nullptr, nullptr,
         Icono::Ninguno},
        {"", {}, "Se desconoce la dirección de la página Web solicitada", "Dirección desconocida", Icono::Stop},
        {"http://",
         {},
         "Se desconoce la dirección de la página Web solicitada",
         "Dirección desconocida",
         Icono::Stop},
        {inalcanzable, {}, "No dispone de conexión a Internet\nVerifique la conexión", "TAVORIX", Icono::Aviso},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.direccion.toStdString());
        navegador.abiertas.clear();
        app.ajustes._cteweb = caso.direccion;
        if (caso.mensaje)
            guion.espera(caso.mensaje);
        elegirDelMenu(materiales);
        ASSERT_TRUE(guion.cumplido());
        if (caso.mensaje) {
            EXPECT_EQ(guion.mensajes.back().texto, caso.mensaje);
            EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
            EXPECT_EQ(guion.mensajes.back().icono, caso.icono);
            EXPECT_TRUE(navegador.abiertas.isEmpty());
        } else {
            ASSERT_EQ(navegador.abiertas.size(), 1);
            EXPECT_EQ(navegador.abiertas[0], QUrl(caso.abierta));
        }
    }
}

// The college's page is the address of the colleges row of the member's college; a college that has no row
// has no address.
TEST_F(PaginasWeb, TheCollegesPageIsTheOneOfTheMembersCollege)
{
    app.db.set(colegios.web, alcanzable(), where(colegios.cod_provin, app.ajustes._ncolegio));
    elegirDelMenu("Ayuda/Visitar Web del Colegio");
    ASSERT_EQ(navegador.abiertas.size(), 1);
    EXPECT_EQ(navegador.abiertas[0], QUrl("http://" + alcanzable()));

    app.ajustes._ncolegio = 99;
    guion.espera("Se desconoce la dirección de la página Web solicitada");
    elegirDelMenu("Ayuda/Visitar Web del Colegio");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(navegador.abiertas.size(), 1);
}

// The toolbar's materials button opens the same address as the menu's entry.
TEST_F(PaginasWeb, TheToolbarsMaterialsButtonOpensTheSameAddress)
{
    app.ajustes._cteweb = alcanzable();
    entradaDelMenu(materiales); // makes the window
    auto* accion = ventana->barra()->findChild<QAction*>("Command1");
    ASSERT_TRUE(accion);
    auto* boton = qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(accion));
    ASSERT_TRUE(boton);
    clic(boton);
    QApplication::processEvents();
    ASSERT_EQ(navegador.abiertas.size(), 1);
    EXPECT_EQ(navegador.abiertas[0], QUrl("http://" + alcanzable()));
}

// The program's page, "Actualizaciones del programa", is the address of the settings' `_web` without its
// surrounding blanks; a setting of blanks only names no page, and the user is told so.
TEST_F(PaginasWeb, TheUpdatesEntryOpensTheProgramsPage)
{
    app.ajustes._web = "  " + alcanzable() + "/actualizaciones ";
    elegirDelMenu("Ayuda/Actualizaciones del programa");
    ASSERT_EQ(navegador.abiertas.size(), 1);
    EXPECT_EQ(navegador.abiertas[0], QUrl("http://" + alcanzable() + "/actualizaciones"));

    app.ajustes._web = "   ";
    guion.espera("Se desconoce la dirección de la página Web solicitada");
    elegirDelMenu("Ayuda/Actualizaciones del programa");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(navegador.abiertas.size(), 1);
}

/// Stands in for the desktop: keeps the files it is asked to open.
class Escritorio : public QObject {
    Q_OBJECT
public:
    Escritorio() { QDesktopServices::setUrlHandler("file", this, "abrir"); }
    ~Escritorio() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> abiertos;

public slots:
    void abrir(const QUrl& url) { abiertos << url; }
};

class ArchivoDeErrores : public ConVentana {
protected:
    ArchivoDeErrores() { app.ajustes._nombrecol = "ALBACETE"; }

    /// Opens the settings form from the menu, runs `accion` on its page Opciones and cancels the form.
    void enOpciones()
    {
        alAbrirse([this](QWidget& config) {
            auto* paginas = config.findChild<QTabWidget*>("paginas");
            ASSERT_TRUE(paginas);
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(4).center());
            accion(config);
            auto* cancelar = config.findChild<QPushButton*>("cmdcancelar");
            ASSERT_TRUE(cancelar);
            clic(cancelar);
        });
        elegirDelMenu("Archivo/Configuración");
    }

    std::function<void(QWidget&)> accion;
    Escritorio escritorio;
};

// "Ver archivo" opens the working folder's log with the program the desktop gives it; without a log there is
// nothing to open. "Vaciar archivo" answered Yes leaves an empty log, also where there was none.
TEST_F(ArchivoDeErrores, TheLogIsOpenedWithTheDesktopsProgramAndEmptiedEvenWhereThereWasNone)
{
    const QString log = app.carpetas.ruta("Error.Txt");
    QFile::remove(log);
    accion = [&](QWidget& config) {
        auto* ver = config.findChild<QPushButton*>("cmdVerErrores");
        auto* vaciar = config.findChild<QPushButton*>("cmdVaciar");
        ASSERT_TRUE(ver && vaciar);
        clic(ver);
        EXPECT_TRUE(escritorio.abiertos.isEmpty());
        guion.espera("¿Borrar el contenido del archivo de errores?", Respuesta::Si);
        clic(vaciar);
        ASSERT_TRUE(QFileInfo(log).isFile());
        EXPECT_EQ(QFileInfo(log).size(), 0);
        ASSERT_TRUE(os::replaceFile(log, "*** un error ***\r\n"));
        clic(ver);
        ASSERT_EQ(escritorio.abiertos.size(), 1);
        EXPECT_EQ(QFileInfo(escritorio.abiertos[0].toLocalFile()).canonicalFilePath(),
                  QFileInfo(log).canonicalFilePath());
    };
    enOpciones();
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test

#include "paginas_web_test.moc"
