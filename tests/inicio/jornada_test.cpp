/*
 * Runs two journeys through the real menus and forms: a first start in an empty folder up to a
 * stored client, and the import form's proposed path. Both find their menu entry by its visible
 * texts and trigger it. The forms are answered by handlers and replies that are registered before
 * the call that opens them, because that call runs them before it returns.
 */
#include "clases/lista.h"
#include "inicio/arranque.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/instalacion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace tavorix::test {
namespace {

// Walks the menus one level per text of `ruta` and gives the last action reached, or null when a
// text is not found or the path is empty. The `&` of the access letter is dropped from a copy of
// the text, so {"Archivo"} also matches "&Archivo".
QAction* entrada(QMainWindow& ventana, const QStringList& ruta)
{
    QList<QAction*> acciones = ventana.menuBar()->actions();
    QAction* hallada = nullptr;
    for (const QString& parte : ruta) {
        hallada = nullptr;
        for (QAction* accion : acciones)
            if (accion->text().remove('&') == parte)
                hallada = accion;
        if (!hallada)
            return nullptr;
        // An entry without a submenu leaves `acciones` as it was, so a further text would be
        // looked for on the same level.
        if (hallada->menu())
            acciones = hallada->menu()->actions();
    }
    return hallada;
}

class Jornada : public ConPantallas {
protected:
    // The test starts with the database closed; `arrancar` has to leave it open on the new folder,
    // since the client is later read through `app.db`.
    Jornada() { app.db.close(); }
    QTemporaryDir oficina;
};

// The start of a day's work on the real program: a new installation, the college, the main window, and a
// client stored through the menu, the list and its card, by keys and clicks.
TEST_F(Jornada, ANewOfficeStoresItsFirstClientFromTheMenu)
{
    const QString carpeta = oficina.path();
    for (const char* parte : {"datos", "reports", "bmps", "fondos"})
        for (const QFileInfo& archivo : QDir(sourcePath(parte)).entryInfoList(QDir::Files)) {
            // The folder is made per file, which does no harm when it exists; "datos" becomes
            // DATOS under the temporary folder.
            QDir().mkpath(carpeta + '/' + QString(parte).toUpper());
            QFile::copy(archivo.filePath(),
                        carpeta + '/' + QString(parte).toUpper() + '/' + archivo.fileName());
        }
    QFile estado(carpeta + "/Asetup.cfg");
    ASSERT_TRUE(estado.open(QIODevice::WriteOnly));
    estado.write("setup_cliente=.F.\nsetup_servidor=.T.\n");
    // Closing writes out the buffered text, so the start that follows finds the whole file.
    estado.close();

    alAbrirse([](QWidget& colegio) {
        auto* lista = colegio.findChild<QComboBox*>("_vcolegio");
        ASSERT_TRUE(lista);
        lista->setCurrentIndex(lista->findText("SALAMANCA"));
        colegio.findChild<QPushButton*>("cmdaceptar")->click();
    });
    guion.espera("Se va a proceder a la búsqueda de una versión anterior", Respuesta::No);
    ASSERT_TRUE(arrancar(app, carpeta, 1366));
    EXPECT_EQ(app.ajustes._nombrecol, "SALAMANCA");

    VentanaPrincipal ventana(app);
    ventana.show();
    // Typed keys go to the widget with the focus, which needs an active window.
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();

    QAction* clientes = entrada(ventana, {"Mantenimiento", "Clientes"});
    ASSERT_TRUE(clientes);
    ASSERT_TRUE(clientes->isEnabled());
    clientes->trigger();
    QApplication::processEvents();
    auto* lista = ventana.findChild<FormLista*>("buscar_c");
    ASSERT_TRUE(lista);

    alAbrirse([&](QWidget& ficha) {
        EXPECT_EQ(ficha.windowTitle(), "Datos del Cliente  [Nuevo]");
        teclear("Ana Álvarez Muñoz");
        pulsar(Qt::Key_Tab);
        teclear("Mayor");
        // The NIF is left blank, so accepting asks about it; the record is stored after the answer
        // No.
        guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
        clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
    });
    clic(lista->boton("cmd_nueva"));
    EXPECT_EQ(lista->codigoActual(), "00001");

    // Read back from the table, so the check does not depend on what the list shows.
    const std::optional<Record> guardado = app.db.find(tavorix::clientes.codigo, "00001");
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[tavorix::clientes.p_nombre], "Ana Álvarez Muñoz");
    EXPECT_EQ((*guardado)[tavorix::clientes.p_domicili], "Mayor");
    EXPECT_FALSE(QFileInfo::exists(carpeta + "/Error.Txt"));
}

// The Archivo entry of the import proposes the earlier installation that the install found.
TEST_F(ConPantallas, TheImportEntryProposesTheEarlierInstallationTheInstallFound)
{
    ASSERT_TRUE(
        instalacion::guardarEstado(app.carpetas.ruta(instalacion::archivoEstado),
                                   {.setup_servidor = true, .setup_anterior = "/antigua/TAVORIX2004/DATOS/"}));
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::processEvents();
    // Lives outside the handler because the form is already cancelled when the text is compared.
    QString propuesta;
    alAbrirse([&](QWidget& formulario) {
        auto* caja = formulario.findChild<QLineEdit*>("TxtArchivo");
        ASSERT_TRUE(caja);
        propuesta = caja->text();
        clic(formulario.findChild<QPushButton*>("CmdCancelar"));
    });
    QAction* importar = entrada(ventana, {"Archivo", "Importar datos versión anterior"});
    ASSERT_TRUE(importar);
    importar->trigger();
    // The stored path ends in "/DATOS/"; the proposal is the folder above it.
    EXPECT_EQ(propuesta, "/antigua/TAVORIX2004");
}

} // namespace
} // namespace tavorix::test
