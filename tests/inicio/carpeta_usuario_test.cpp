/*
 * Checks how the program finds what was installed with it, prepares the user's working folder from
 * that, and starts there. The first tests build small trees in temporary folders with `escribir`,
 * call one function at a time and read the outcome back with `leer`. The last one joins the steps:
 * it prepares a folder from the source tree and then runs `arrancar` on it, answering the windows
 * that open on the way.
 */
#include "inicio/arranque.h"
#include "inicio/carpeta_usuario.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace tavorix::test {
namespace {

// Creates the parent folders first, since opening a file for writing does not make them. A failed
// ASSERT leaves only this helper: the calling test goes on.
void escribir(const QString& archivo, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(archivo).path());
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// A file that cannot be opened reads as empty, so comparing with non-empty text also proves that
// the file is there.
QByteArray leer(const QString& archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CarpetaUsuario, ElProgramaInstaladoHallaLoQueSeInstaloConEl)
{
    QTemporaryDir prefijo;
    QDir().mkpath(prefijo.path() + "/bin");
    EXPECT_EQ(carpetaInstalada(prefijo.path() + "/bin"), "") << "nothing shipped yet";
    // The `datos` folder is what marks an installation: the same `bin` gave an empty path before
    // it existed.
    QDir().mkpath(prefijo.path() + "/share/tavorix/datos");
    EXPECT_EQ(carpetaInstalada(prefijo.path() + "/bin"), prefijo.path() + "/share/tavorix");
    // `build` has the same `share/tavorix` beside it as `bin`, yet is refused, so the name of the
    // program's folder counts too.
    EXPECT_EQ(carpetaInstalada(prefijo.path() + "/build"), "") << "a build tree is no installation";
}

TEST(CarpetaUsuario, PorDefectoEsTavorixEnLaCarpetaDeDatosDelUsuario)
{
    // The variable belongs to the whole process, so it is put back for the tests that follow.
    // `qgetenv` gives an empty value for an unset variable, hence the `qunsetenv` below.
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/datos-de-prueba");
    EXPECT_EQ(carpetaPorDefecto(), "/tmp/datos-de-prueba/tavorix");
    if (antes.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", antes);
}

// The first start copies everything under its folder in capitals and leaves an install to run; a later one
// brings back only what is missing and keeps what the user changed.
TEST(CarpetaUsuario, PrepararCopiaLoQueFaltaYRespetaLoDelUsuario)
{
    QTemporaryDir instalada, casa;
    escribir(instalada.path() + "/datos/colegios.csv", "codigo\n");
    escribir(instalada.path() + "/reports/l_client.FRX", "original");
    escribir(instalada.path() + "/ayuda/index.html", "<html/>");
    escribir(instalada.path() + "/bmps/iconos/uno.png", "png");
    const QString trabajo = casa.path() + "/.local/share/tavorix";

    ASSERT_TRUE(prepararCarpeta(instalada.path(), trabajo));
    for (const char* copiado :
         {"DATOS/colegios.csv", "REPORTS/l_client.FRX", "AYUDA/index.html", "BMPS/iconos/uno.png"})
        EXPECT_TRUE(QFileInfo::exists(trabajo + '/' + copiado)) << copiado;
    EXPECT_EQ(leer(trabajo + "/Asetup.cfg"), "setup_cliente=.F.\nsetup_servidor=.T.\n");

    // Installed and started once: the install has run, the user edited a template and lost a help page.
    QFile::remove(trabajo + "/Asetup.cfg");
    // With `Setup.cfg` in place the second call must not write `Asetup.cfg` again, although that
    // file is missing like the help page.
    escribir(trabajo + "/Setup.cfg", "setup_servidor=.T.\n");
    escribir(trabajo + "/REPORTS/l_client.FRX", "editado");
    QFile::remove(trabajo + "/AYUDA/index.html");
    ASSERT_TRUE(prepararCarpeta(instalada.path(), trabajo));
    EXPECT_EQ(leer(trabajo + "/REPORTS/l_client.FRX"), "editado");
    EXPECT_TRUE(QFileInfo::exists(trabajo + "/AYUDA/index.html"));
    EXPECT_FALSE(QFileInfo::exists(trabajo + "/Asetup.cfg"));
}

TEST(CarpetaUsuario, UnaCarpetaQueNoSePuedeCrearSeDice)
{
    QTemporaryDir instalada, casa;
    // A plain file stands where a parent folder is needed, so creating `fichero/tavorix` below it
    // must fail.
    escribir(casa.path() + "/fichero", "x");
    const Status preparada = prepararCarpeta(instalada.path(), casa.path() + "/fichero/tavorix");
    ASSERT_FALSE(preparada);
    EXPECT_THAT(preparada.error().message.toStdString(), testing::HasSubstr("No se puede crear la carpeta"));
}

class DesdeLaInstalacion : public ConPantallas {
protected:
    // Closes the fixture's database, so that `arrancar` begins without one open.
    DesdeLaInstalacion() { app.db.close(); }
};

// What the package ships is enough for a first start in a new home folder: the data are created, the
// college chosen and the help found.
TEST_F(DesdeLaInstalacion, ElPrimerArranqueTrabajaEnLaCarpetaPreparada)
{
    QTemporaryDir casa;
    const QString trabajo = casa.path() + "/tavorix";
    ASSERT_TRUE(prepararCarpeta(sourcePath(""), trabajo));
    // Set up before `arrancar`, which opens the college window itself and goes on only once it is
    // answered.
    alAbrirse([](QWidget& ventana) {
        auto* lista = ventana.findChild<QComboBox*>("_vcolegio");
        ASSERT_TRUE(lista);
        lista->setCurrentIndex(lista->findText("ALBACETE"));
        ventana.findChild<QPushButton*>("cmdaceptar")->click();
    });
    guion.espera("Se va a proceder a la búsqueda de una versión anterior", Respuesta::No);
    ASSERT_TRUE(arrancar(app, trabajo, 1366));
    // The search for an earlier version is the one message expected; a second would mean that
    // something shipped was not found or not accepted.
    EXPECT_EQ(guion.mensajes.size(), 1) << guion.mensajes.back().texto.toStdString();
    EXPECT_GT(app.db.count(colegios), 0);
    EXPECT_TRUE(QFileInfo::exists(app.carpetas.ruta("AYUDA/clientes.html")));
    EXPECT_TRUE(QFileInfo::exists(app.carpetas.ruta("REPORTS/l_client.FRX")));
}

} // namespace
} // namespace tavorix::test
