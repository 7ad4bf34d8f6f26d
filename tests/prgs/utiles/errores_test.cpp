/*
 * Follows an error report from its text to the log file. bloque writes the report as lines between
 * rows of asterisks, sizeFile shortens a log that has grown past its limit, and verError shows the
 * message and, if the settings ask for it, appends the block and applies the limit. The log tests
 * use temporary folders, so they never meet a real log.
 */
#include "prgs/utiles/errores.h"

#include "platform/os/paths.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {
namespace {

// The row that opens and closes a block. The cut in sizeFile looks for it, so its length of 35
// matters to the byte counts below.
const QString asteriscos(35, '*');

TEST(Errores, TheBlockNamesTheUserTheErrorAndTheCallChain)
{
    // The report gives the error number, the failing method, its line, the call chain and the
    // message. The method is written in capitals, and the line number goes after the last entry of
    // the chain only.
    const errores::Informe informe{42, "guardar", 7, {"INICIO_VISTA", "FICHA.GUARDAR"}, "Falta el código"};
    const QDateTime cuando({2024, 3, 15}, {9, 5, 7});
    const QStringList lineas = errores::bloque(informe, "Versión: 2.00", QString("ANA"), cuando).split("\r\n");
    // The block ends in two line breaks, which leave two empty items after the split.
    EXPECT_EQ(lineas, (QStringList{asteriscos, "* Registro de error [TAVORIX]", "* Versión: 2.00", "*",
                                   "* Fecha: 15-03-2024 09:05:07", "* Usuario: ANA",
                                   "* Error(42): Falta el código", "* Acción: \tGUARDAR",
                                   "* Tabla actual: ", "* Relación de métodos: ", "*    INICIO_VISTA",
                                   "*    FICHA.GUARDAR(7)", asteriscos, "", ""}));

    // A blank user name and no user at all are different cases with different texts.
    for (const auto& [usuario, visto] :
         {std::pair{std::optional<QString>(QString("  ")), "USUARIO DESCONOCIDO"},
          std::pair{std::optional<QString>(), "Aplicación"}})
        EXPECT_TRUE(errores::bloque(informe, {}, usuario, cuando).contains("* Usuario: " + QString(visto)));
}

TEST(Errores, TheLogIsCutAfterTheFirstWholeBlockOfItsTail)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Error.Txt");
    // A file that does not exist gives -2.
    EXPECT_EQ(errores::sizeFile(ruta, 1), -2);

    const QByteArray bloque = (asteriscos + "\r\nlinea\r\n").toUtf8();
    // The filler brings the file to exactly 1,025 bytes: 981 of filler and a block of 44.
    QByteArray contenido(1024 + 1 - bloque.size(), 'x');
    contenido += bloque;
    ASSERT_TRUE(os::replaceFile(ruta, contenido));
    EXPECT_EQ(errores::sizeFile(ruta, 1), 0); // one byte over the limit is allowed

    // Now the file has 1,027 bytes and is cut. Of its last 1,024, everything up to and including
    // the first row of asterisks goes; what follows is kept between the header line and a closing
    // line break.
    contenido.prepend("y");
    contenido += "z";
    ASSERT_TRUE(os::replaceFile(ruta, contenido));
    EXPECT_EQ(errores::sizeFile(ruta, 1), 1);
    EXPECT_EQ(*os::readFile(ruta), "TAVORIX: Archivo de GESTION DE ERRORES \r\n\r\nlinea\r\nz\r\n");
}

TEST(Errores, AReportIsShownAndLoggedOnlyWhileTheLogIsOn)
{
    QTemporaryDir carpeta;
    Guion guion;
    Entorno app(guion);
    app.carpetas = {carpeta.path(), carpeta.path()};
    const errores::Informe informe{5000, "INICIO.PRG", 85, {"INICIO_VISTA"}, "Sin datos"};

    app.ajustes._fileerror = false;
    guion.espera("Error 5000: Sin datos");
    errores::verError(app, informe);
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("Error.Txt")));

    app.ajustes._fileerror = true;
    // Each report shows its own message, so two reports need two expectations.
    guion.espera("Error 5000: Sin datos").espera("Error 5000: Sin datos");
    errores::verError(app, informe);
    errores::verError(app, informe);
    const QString log = QString::fromUtf8(*os::readFile(carpeta.filePath("Error.Txt")));
    EXPECT_EQ(log.count("* Registro de error [TAVORIX]"), 2);
    // The header appears only when the log is cut, and two blocks are well under the limit.
    EXPECT_FALSE(log.startsWith("TAVORIX:"));
    // Nobody has signed in to this new environment, and the block then names INICIAR as the user.
    EXPECT_TRUE(log.contains("* Usuario: INICIAR"));
}

// The date of a block is the program's own, like every other date it writes.
TEST(Errores, TheBlockIsDatedByTheProgramsClock)
{
    QTemporaryDir carpeta;
    Guion guion;
    Entorno app(guion);
    app.carpetas = {carpeta.path(), carpeta.path()};
    // With the clock stopped, the date and time in the block can be compared exactly.
    app.reloj.stopAt(Date(2019, 11, 4), {16, 30, 9});
    guion.espera("Error 12: Sin tabla");
    errores::verError(app, {12, "abrir", 4, {"INICIO_VISTA"}, "Sin tabla"});
    const QString log = QString::fromUtf8(*os::readFile(carpeta.filePath("Error.Txt")));
    EXPECT_TRUE(log.contains("* Fecha: 04-11-2019 16:30:09\r\n")) << log.toStdString();
}

// A tail without a whole row of asterisks loses its first 34 characters instead; and a report caps the log at
// the size the settings give.
TEST(Errores, ATailWithoutAsterisksLosesItsHeadAndAReportCapsTheLogAtTheSettingsSize)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Error.Txt");
    ASSERT_TRUE(os::replaceFile(ruta, QByteArray(2000, 'a')));
    EXPECT_EQ(errores::sizeFile(ruta, 1), 1);
    EXPECT_EQ(*os::readFile(ruta),
              "TAVORIX: Archivo de GESTION DE ERRORES \r\n" + QByteArray(1024 - 34, 'a') + "\r\n");

    Guion guion;
    Entorno app(guion);
    app.carpetas = {carpeta.path(), carpeta.path()};
    app.ajustes._sizefileerror = 1;
    QByteArray viejo;
    // Forty blocks of 53 or 54 bytes make 2,150 bytes, well over the limit of 1 kilobyte, so the
    // next report must cut the log.
    for (int i = 0; i < 40; ++i)
        viejo += (asteriscos + "\r\nbloque viejo " + QString::number(i) + "\r\n").toUtf8();
    ASSERT_TRUE(os::replaceFile(ruta, viejo));
    guion.espera("Error 7: Nuevo");
    errores::verError(app, {7, "guardar", 3, {"INICIO_VISTA"}, "Nuevo"});
    const QByteArray log = *os::readFile(ruta);
    EXPECT_TRUE(log.startsWith("TAVORIX: Archivo de GESTION DE ERRORES \r\n"));
    // The kept tail is at most 1,024 bytes; the header adds 41 and the closing line break 2, which
    // fits within the 45 allowed.
    EXPECT_LE(log.size(), 1024 + 45);
    // The newest report must survive the cut, while the oldest block is gone.
    EXPECT_TRUE(log.contains("* Error(7): Nuevo"));
    EXPECT_FALSE(log.contains("bloque viejo 0\r\n"));
}

// A cut that falls exactly between two blocks takes the opening row of the first block kept.
TEST(Errores, ALevelOneReportAndACutBetweenTwoBlocks)
{
    // The optional last value is the current table, which fills the line that stays empty in the
    // first test.
    const errores::Informe uno{1705, "abrir", 12, {"TAVORIX"}, "Acceso denegado", "ENCARGOS"};
    const QStringList lineas =
        errores::bloque(uno, "Versión: 2.00", QString(" ana "), QDateTime({2025, 1, 2}, {23, 4, 5}))
            .split("\r\n");
    EXPECT_EQ(lineas.size(), 14); // a program level of 1 lists only the failing program
    EXPECT_EQ(lineas[11], asteriscos);
    EXPECT_EQ(lineas[4], "* Fecha: 02-01-2025 23:04:05");
    EXPECT_EQ(lineas[5], "* Usuario: ana");
    EXPECT_EQ(lineas[6], "* Error(1705): Acceso denegado");
    EXPECT_EQ(lineas[7], QString::fromUtf8("* Acción: \tABRIR"));
    EXPECT_EQ(lineas[8], "* Tabla actual: ENCARGOS");
    EXPECT_EQ(lineas[10], "*    TAVORIX(12)");

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Error.Txt");
    // The cut falls exactly between two blocks: the first kept block loses its opening row.
    const QByteArray fila = asteriscos.toLatin1();
    const QByteArray b1 = fila + "\r\nprimero\r\n" + fila + "\r\n\r\n";
    QByteArray b2 = fila + "\r\nsegundo\r\n";
    // The filler is computed from the part already written: 46 bytes, 939 of filler and 39 for the
    // closing row and line breaks make 1,024. The tail then starts exactly at the first byte of
    // b2.
    b2 += QByteArray(1024 - b2.size() - fila.size() - 4, 'x') + "\r\n" + fila + "\r\n";
    ASSERT_EQ(b2.size(), 1024);
    ASSERT_TRUE(os::replaceFile(ruta, b1 + b2));
    EXPECT_EQ(errores::sizeFile(ruta, 1), 1);
    // The 35 bytes removed are the opening row of b2; its text and closing row remain.
    EXPECT_EQ(*os::readFile(ruta), "TAVORIX: Archivo de GESTION DE ERRORES \r\n" + b2.mid(35) + "\r\n");
    EXPECT_EQ(errores::sizeFile(ruta, 0), 0); // the default size of 10 kilobytes
}

} // namespace
} // namespace tavorix::test
