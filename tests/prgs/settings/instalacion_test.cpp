#include "prgs/settings/instalacion.h"

#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/primera_vez.h"
#include "prgs/settings/servidor.h"
#include "support/practica/practica.h"

#include <QDir>

namespace tavorix::test {
namespace {

class Instalacion : public ConPractica {
protected:
    void pendiente(const QString& contenido)
    {
        ASSERT_TRUE(os::replaceFile(carpeta.filePath("Asetup.cfg"), contenido.toUtf8()));
    }
};

// A repeated install puts the spare container back only over a container that holds nothing of the user's.
TEST_F(Instalacion, TheSpareContainerNeverReplacesTheUsersRows)
{
    QDir().mkpath(carpeta.filePath("COPIADBC"));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("COPIADBC/tavorix.dbc"), "not a database"));
    ASSERT_TRUE(app.db.transaction([&] {
        Record cliente = app.db.newRecord(clientes);
        cliente.set(clientes.codigo, QString("00077"));
        app.db.insert(clientes, cliente);
    }));
    pendiente("setup_servidor=.T.\nsetup_actualizacion=.T.\nsetup_act_instaladas=|2.00|\n");

    EXPECT_EQ(instalacion::ejecutar(app, "2.00"), instalacion::Resultado::Instalada);
    ASSERT_TRUE(app.db.isOpen());
    EXPECT_EQ(app.db.count(clientes), 1);
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Asetup.cfg")));
    const instalacion::Estado estado = instalacion::leerEstado(carpeta.filePath("Setup.cfg"));
    EXPECT_EQ(estado.setup_act_instaladas, "|2.00|2.00|");
    EXPECT_TRUE(estado.setup_actualizacion);
    EXPECT_EQ(estado.setup_fecha, app.hoy());
}

TEST_F(Instalacion, AClientOrASettledInstallationRunsNothing)
{
    pendiente("setup_cliente=.T.\nsetup_servidor=.T.\n");
    EXPECT_FALSE(instalacion::instalacionPendiente(carpeta.path()));
    EXPECT_EQ(instalacion::ejecutar(app, "2.00"), instalacion::Resultado::NadaPendiente);
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("Asetup.cfg")));

    QFile::remove(carpeta.filePath("Asetup.cfg"));
    EXPECT_EQ(instalacion::ejecutar(app, "2.00"), instalacion::Resultado::NadaPendiente);
}

// A failed update stays an update: the next start does not take it for an install.
TEST_F(Instalacion, AFailedUpdateIsLeftPendingAsAnUpdate)
{
    ASSERT_TRUE(instalacion::guardarEstado(carpeta.filePath("Setup.cfg"), {.setup_servidor = true}));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("Update.cfg"), {}));
    guion.espera("");
    EXPECT_EQ(instalacion::ejecutar(app, "2.10"), instalacion::Resultado::Fallida);
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("Update.cfg")));
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("Setup.cfg")));
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Asetup.cfg")));
}

TEST_F(Instalacion, FirstRunHelpers)
{
    Ajustes a;
    primeraVez::cfgfondo(a, app.carpetas, 1280, "Fondo_Tavorix06");
    EXPECT_TRUE(a._bigbotonesbarra);
    EXPECT_EQ(a._tapiz, "Fondo_Tavorix06.JPG");
    primeraVez::cfgfondo(a, app.carpetas, 1152, "Fondo_Nada");
    EXPECT_FALSE(a._bigbotonesbarra);
    EXPECT_EQ(a._tapiz, "");

    QDir().mkpath(carpeta.filePath("DOCS"));
    ASSERT_TRUE(os::replaceFile(carpeta.filePath("DOCS/mio.txt"), "x"));
    ASSERT_TRUE(primeraVez::creafolders(app.carpetas));
    for (const char* hecha : {"PDFs", "Backup", "DEC", "DOCS/mio.txt"})
        EXPECT_TRUE(QFileInfo::exists(carpeta.filePath(hecha))) << hecha;
}

TEST(Servidor, TheChosenContainerGivesTheFolderAboveDatos)
{
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/DATOS/tavorix.dbc"), "/srv/app/");
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/datos/TAVORIX.DBC"), "/srv/app/");
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/otra/tavorix.dbc"), "");
    EXPECT_EQ(servidor::carpetaDelContenedor("/srv/app/DATOS/copia.dbc"), "");
    EXPECT_EQ(servidor::conBarra(" /srv/app// "), "/srv/app/");
}

} // namespace
} // namespace tavorix::test
