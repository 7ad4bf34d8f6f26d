/*
 * Runs the DEC dialog twice against a folder named like a diskette drive, first answering Cancelar
 * and then Aceptar, and checks the messages, the stored row and the file after each run. Both runs
 * use the same open dialog, so the second starts from what the first one left behind.
 */
#include "clases/pantallas/encargos.h"
#include "forms/commissions/generar_dec.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/dec.h"
#include "prgs/encargos/exportar_dec.h"
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

class DisqueteDecTest : public ConPantallas {};

// On the diskette drive the file waits for the disk: Cancelar keeps the lines just stored and writes nothing,
// and the dialog stays open; Aceptar writes the file.
TEST_F(DisqueteDecTest, TheDiskettesQuestionCancelledKeepsTheStoredLinesAndWritesNoFile)
{
    // The commission is made current before the dialog opens, and the expected file name is worked
    // out from the same code.
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::genDec);
    ASSERT_TRUE(dialogo);
    const QString nombre = nombreFicheroDec(*leerDatosDec(app.db, "00002"));
    // Where A:/ is not an absolute path, filePath joins it to the working folder, so the drive is
    // an ordinary directory there.
    QDir().mkpath(QDir(app.carpetas.trabajo).filePath("A:/dec"));
    const QString fichero = QDir(app.carpetas.trabajo).filePath("A:/dec/" + nombre);
    reescribir(dialogo->findChild<QLineEdit*>("Directorio"), "A:/dec/");

    guion.espera("Introduzca el Diskette , y pulse ACEPTAR o CANCELAR", Respuesta::Cancelar)
        .espera("No se ha realizado la operación solicitada");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    // Exactly two messages, which also makes the indexes 0 and 1 below valid.
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Generar: A:/dec/");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::AceptarCancelar);
    EXPECT_EQ(guion.mensajes[1].titulo, "Generar fichero DEC");
    EXPECT_EQ(guion.mensajes[1].icono, Icono::Stop);
    EXPECT_TRUE(dialogo->isVisible());
    const auto guardado = app.db.find(dec.cod_expte, "00002");
    ASSERT_TRUE(guardado) << "the lines are stored before the disk is asked for";
    EXPECT_TRUE((*guardado)[dec.texto].startsWith("01"));
    EXPECT_FALSE(QFile::exists(fichero));

    guion.espera("Introduzca el Diskette , y pulse ACEPTAR o CANCELAR", Respuesta::Aceptar)
        .espera("Se ha grabado con éxito el fichero " + nombre);
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFile::exists(fichero));
    // Still one row: accepting after the cancelled run does not add a second one for the same
    // code.
    EXPECT_EQ(app.db.count(dec, where(dec.cod_expte, "00002")), 1);
    EXPECT_FALSE(dialogo->isVisible());
}

} // namespace
} // namespace tavorix::test
