/*
 * Runs the import of an earlier installation against small DBF tables written on the spot, and
 * checks the moved rows, the messages and the progress steps. The fixture loads sample data, lists
 * the tables to move in `archivos` and writes the earlier tables under the working folder. Each
 * test then scripts the expected dialogs and their answers in guion, runs the import and reads the
 * database back. Tests of failure compare dumps from volcado taken before and after. The last part
 * of the crash test runs the import in a child process on the same files, so the parent closes its
 * database first.
 */
#include "prgs/copias/importar.h"

#include "datos_prueba.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"
#include "support/tablas_dbf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

namespace tavorix::test {
namespace {

// Builds the description of an earlier encargos table with three fixed rows and `cuantas` filler
// rows. Index 1 of "borradas" counts from zero, so it marks 00008 as deleted, and a full import
// yields 00007 and 00009. The fixed rows carry the awkward cases: accents, a line break inside a
// memo, a missing date and a memo of 2000 characters.
QJsonObject tablaEncargos(const QString& carpeta, int cuantas = 0)
{
    QJsonArray filas{
        QJsonArray{"00007", "Nave agrícola en Peñaranda", "2003-05-12", 120500.75, true,
                   "Visita: «sí»\r\nÑandú", "x"},
        QJsonArray{"00008", "borrado", "2003-06-01", 1, false, "", ""},
        QJsonArray{"00009", "Vivienda unifamiliar", QJsonValue(), 0, false, QString(2000, 'm'), "y"}};
    // Filler codes start at 10000, so they keep to the five characters of codigo and do not clash
    // with the fixed rows: 3000 rows run from 10000 to 12999.
    for (int i = 0; i < cuantas; ++i)
        filas.append(QJsonArray{QString::number(10000 + i), "relleno", "2004-01-01", i, false, "memo", ""});
    return {{"ruta", carpeta + "/ENCARGOS"},
            {"tipo", "vfp"},
            {"campos", "codigo C(5); titulo C(125); fecha D; pem N(14,2); obra_ofici L; notas M; ajena C(10)"},
            {"filas", filas},
            {"borradas", QJsonArray{1}}};
}

// Leaves one table in each situation the tests need: encargos and clientes can be moved, users
// exists on both sides with different rows, personal has no earlier file, and contrata has a file
// but is not marked for import.
class Importar : public ConPractica {
protected:
    Importar()
    {
        cargarMuestra(app);
        prepararArchivos(app, {{"encargos", "Encargos"},
                               {"clientes", "Clientes"},
                               {"users", "Usuarios"},
                               {"personal", "Colegiados"},
                               {"contrata", "Constructores", false}});
        // The earlier users table holds PEPE instead, so a replaced users table would show up in
        // the dump.
        app.db.execute("INSERT INTO users (userid, password) VALUES ('ANA', 'secreto')");
        // The folder name and its DATOS subfolder matter: the form tests pass the parent folder,
        // and the child process rebuilds this same path from the working folder.
        origen = app.carpetas.trabajo + "/TAVORIX2004/DATOS";
        QDir().mkpath(origen);
        // The tables differ in format on purpose: clientes is written as "fp" with code page
        // cp850, encargos as "vfp", so accented text is read back from more than one kind of file.
        escribirDbf({tablaEncargos(origen),
                     QJsonObject{{"ruta", origen + "/clientes"},
                                 {"tipo", "fp"},
                                 {"codigo", "cp850"},
                                 {"campos", "codigo C(5); p_nombre C(45); notas M"},
                                 {"filas", QJsonArray{QJsonArray{"00001", "Íñigo Martínez Peña", "Ático 3º"}}}},
                     QJsonObject{{"ruta", origen + "/users"},
                                 {"campos", "userid C(20); password C(20)"},
                                 {"filas", QJsonArray{QJsonArray{"PEPE", "xyzzy"}}}},
                     QJsonObject{{"ruta", origen + "/contrata"},
                                 {"campos", "codigo C(5)"},
                                 {"filas", QJsonArray{QJsonArray{"00077"}}}}});
    }

    // Passing true makes the import ask for confirmation, so callers must script an answer to that
    // question first. The tests that pass false script none.
    void importar(bool esperado) { EXPECT_EQ(copias::importarw7(app, origen, true, importada), esperado); }

    QString origen;
    bool importada = false;
};

TEST_F(Importar, MovesTheEarlierTablesExactlyAndLeavesTheOthersAlone)
{
    // Taken before the import. The pattern relies on volcado starting every line with the table
    // name.
    const QStringList usuarios = volcado(app.db).filter(QRegularExpression("^(users|personal|contrata)\\|"));
    // The missing personal table only produces a message; the import goes on and still returns
    // true.
    guion.espera("ESTA OPERACIÓN SUPONE LA ELIMINACIÓN DE LOS DATOS", Respuesta::Si)
        .espera("Archivo " + origen + "/personal no encontrado");
    importar(true);
    EXPECT_TRUE(importada);

    const Records movidos = app.db.select(encargos);
    // Two rows, not three, because the row marked as deleted in the earlier table is not brought
    // over.
    ASSERT_EQ(movidos.size(), 2u);
    EXPECT_EQ(movidos[0][encargos.codigo], "00007");
    EXPECT_EQ(movidos[0][encargos.titulo], "Nave agrícola en Peñaranda");
    EXPECT_EQ(movidos[0][encargos.fecha], Date(2003, 5, 12));
    EXPECT_EQ(movidos[0][encargos.pem], Decimal::parse("120500.75").value());
    EXPECT_TRUE(movidos[0][encargos.obra_ofici]);
    EXPECT_EQ(movidos[0][encargos.notas], "Visita: «sí»\r\nÑandú");
    // The earlier row has no date, which arrives as an empty Date.
    EXPECT_EQ(movidos[1][encargos.fecha], Date());
    EXPECT_EQ(movidos[1][encargos.notas], QString(2000, 'm'));
    EXPECT_EQ(movidos[1][encargos.cobro_col], true) << "a column the old table lacks takes its default";

    const Records cliente = app.db.select(clientes);
    ASSERT_EQ(cliente.size(), 1u);
    EXPECT_EQ(cliente[0][clientes.p_nombre], "Íñigo Martínez Peña");
    EXPECT_EQ(cliente[0][clientes.notas], "Ático 3º");
    EXPECT_EQ(volcado(app.db).filter(QRegularExpression("^(users|personal|contrata)\\|")), usuarios);
}

TEST_F(Importar, ContractsTheOldProgramStoredTwiceAreBothBroughtOver)
{
    // Replaces the fixture's list, so contrato is the only table to move and no message about
    // personal is expected.
    prepararArchivos(app, {{"contrato", "Contratos"}});
    escribirDbf({QJsonObject{{"ruta", origen + "/contrato"},
                             {"campos", "contrato C(10); cod_expte C(5); tipo_contr C(120)"},
                             {"filas", QJsonArray{QJsonArray{"contrato01", "00007", "Primero"},
                                                  QJsonArray{"contrato01", "00007", "Segundo"}}}}});
    guion.espera("ESTA OPERACIÓN SUPONE LA ELIMINACIÓN DE LOS DATOS", Respuesta::Si);
    importar(true);
    // Both rows carry the code contrato01, so the count of 2 shows that a repeated code neither
    // stops the import nor drops a row.
    EXPECT_EQ(app.db.count(contrato, where(contrato.cod_expte, "00007")), 2);
}

// Each earlier value is brought to the type and width of the field that receives it: a longer text is cut
// to the field's width, and a number kept as text becomes the number.
TEST_F(Importar, EachValueTakesTheTypeAndWidthOfItsNewField)
{
    prepararArchivos(app, {{"clientes", "Clientes"}});
    // Sixty characters: they fit the earlier C(70) field, but only the first 45 are kept, ending
    // in "Tormes, So".
    const QString largo = "Construcciones y Reformas del Alto Tormes, Sociedad Limitada";
    escribirDbf({QJsonObject{{"ruta", origen + "/clientes"},
                             {"campos", "codigo C(5); p_nombre C(70); p_cod_post N(5,0)"},
                             {"filas", QJsonArray{QJsonArray{"00001", largo, 37008}}}}});
    guion.espera("ESTA OPERACIÓN", Respuesta::Si);
    importar(true);
    const Records filas = app.db.select(clientes);
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][clientes.p_nombre], largo.left(45));
    // The earlier field is numeric, N(5,0), and its value arrives as the text 37008, without
    // decimals or padding.
    EXPECT_EQ(filas[0][clientes.p_cod_post], "37008");
}

TEST_F(Importar, AnUnreadableTableLeavesEveryTableAsItWas)
{
    const QStringList antes = volcado(app.db);
    QFile clientesViejos(origen + "/clientes.dbf");
    ASSERT_TRUE(clientesViejos.open(QIODevice::ReadWrite));
    // Cutting the last 40 bytes leaves the file shorter than its contents need. clientes is second
    // in the list, so encargos has had its turn when the damage is met, and the equal dumps below
    // show that encargos was not left replaced either.
    clientesViejos.resize(clientesViejos.size() - 40);
    clientesViejos.close();

    guion.espera("ESTA OPERACIÓN", Respuesta::Si)
        .espera(
            "Ha ocurrido un error durante la importación de datos\nError: La tabla clientes.dbf está dañada");
    importar(false);
    EXPECT_FALSE(importada);
    EXPECT_EQ(volcado(app.db), antes);
    const Mensaje& error = guion.mensajes.back();
    EXPECT_EQ(error.titulo, "TAVORIX: Error de importación de datos");
    EXPECT_EQ(error.icono, Icono::Stop);
    const QStringList lineas = error.texto.split('\n');
    // The seven lines are the heading, the error, the procedure, the line number, the detail, an
    // empty line and the closing advice. Joining the last two therefore gives a text that begins
    // with a line break.
    ASSERT_EQ(lineas.size(), 7) << error.texto.toStdString();
    EXPECT_EQ(lineas[2], "Procedimiento: ADD_REG");
    EXPECT_EQ(lineas[3], "Línea nº 2"); // the second table to move
    EXPECT_EQ(lineas[4], "Detalle: " + origen + "/clientes.dbf");
    EXPECT_EQ(lineas.mid(lineas.size() - 2).join('\n'),
              "\nCierre e inicie de nuevo TAVORIX y prosiga con la importación de datos");
}

// A row of `archivos` whose table this version does not have is told by the earlier table's path, as a
// missing earlier table is, and the rows after it are still moved.
TEST_F(Importar, ARowWhoseTableThisVersionLacksIsToldAndSkipped)
{
    // fantasma goes first, so finding encargos moved afterwards shows that the import carried on
    // past it.
    prepararArchivos(app, {{"fantasma", "Fantasma"}, {"encargos", "Encargos"}});
    // The earlier file does exist here, so the message cannot come from a missing file.
    escribirDbf({QJsonObject{{"ruta", origen + "/fantasma"},
                             {"campos", "codigo C(5)"},
                             {"filas", QJsonArray{QJsonArray{"00001"}}}}});
    guion.espera("ESTA OPERACIÓN", Respuesta::Si).espera("no encontrado");
    importar(true);
    // Must hold before the search below, whose result is dereferenced without comparing it with
    // the end.
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& falta = *std::ranges::find_if(
        guion.mensajes, [](const Mensaje& m) { return m.texto.endsWith("no encontrado"); });
    // The message may show the path with the platform's own separators, so they are normalised
    // before comparing.
    EXPECT_EQ(QDir::fromNativeSeparators(falta.texto), "Archivo " + origen + "/fantasma no encontrado");
    EXPECT_EQ(falta.titulo, "Error");
    EXPECT_EQ(falta.icono, Icono::Stop);
    EXPECT_EQ(app.db.select(encargos).size(), 2u);
}

// The question names both folders without their final separator, line by line as the user reads it.
TEST_F(Importar, TheQuestionNamesTheEarlierAndThePresentDataFolders)
{
    guion.espera("ESTA OPERACIÓN", Respuesta::No);
    // The folder is passed with a final slash, while the question is expected to show it without
    // one.
    EXPECT_FALSE(copias::importarw7(app, origen + "/", true, importada));
    ASSERT_FALSE(guion.mensajes.empty());
    const Mensaje& pregunta = guion.mensajes.back();
    const QStringList lineas = pregunta.texto.split('\n');
    // Counting the empty lines, the text has eight: 0 to 3 hold the warning, 4 and 5 the two
    // folders, 6 is empty and 7 asks for confirmation.
    ASSERT_EQ(lineas.size(), 8) << pregunta.texto.toStdString();
    EXPECT_EQ(
        lineas.mid(0, 4).join('\n'),
        "Se va a proceder al traslado de los datos de la aplicación TAVORIX 2004 versión 2.0x\n\n"
        "!!! ATENCION¡¡¡\n"
        "ESTA OPERACIÓN SUPONE LA ELIMINACIÓN DE LOS DATOS CONTENIDOS EN ESTA VERSIÓN Y SUSTITUIDOS POR LOS "
        "DATOS GENERADOS CON LA ANTERIOR VERSION");
    EXPECT_EQ(lineas[4], "Base de datos ORIGEN: " + QDir::toNativeSeparators(origen));
    // The present folder may be shown in capitals; it is the working folder's DATOS all the same.
    EXPECT_EQ(
        lineas[5].toUpper(),
        ("Base de datos DESTINO: " + QDir::toNativeSeparators(app.carpetas.trabajo + "/DATOS")).toUpper());
    EXPECT_EQ(lineas.mid(6).join('\n'), "\n¿Confirma el traslado de los datos?");
    EXPECT_EQ(pregunta.titulo, "Importar de datos");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_FALSE(importada);
}

// Without a folder, or declined, nothing is imported; a folder with none of the earlier tables is reported
// table by table and still counts as imported, with both rebuilds.
TEST_F(Importar, AFolderWithoutTheEarlierTablesStillEndsTheImport)
{
    // An empty folder name ends the import with this message, before any question.
    guion.espera("Los datos de la aplicación antigua no se han encontrado");
    EXPECT_FALSE(copias::importarw7(app, "", true, importada));
    EXPECT_EQ(guion.mensajes.back().titulo, "Cancelación de importación de datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    guion.espera("ESTA OPERACIÓN", Respuesta::No);
    importar(false);
    EXPECT_FALSE(importada);

    const QString vacia = app.carpetas.trabajo + "/vacia";
    QDir().mkpath(vacia);
    const QStringList antes = volcado(app.db);
    // Four tables are marked for import, but only three are expected to be reported: users is left
    // out, although its file is missing too.
    guion.espera("encargos no encontrado").espera("clientes no encontrado").espera("personal no encontrado");
    // Drops the steps recorded so far, so the checks on pasos below see only the next run.
    guion.pasos.clear();
    EXPECT_TRUE(copias::importarw7(app, vacia, false, importada));
    EXPECT_TRUE(importada);
    const Mensaje& falta = guion.mensajes.back();
    EXPECT_EQ(QDir::fromNativeSeparators(falta.texto), "Archivo " + vacia + "/personal no encontrado");
    EXPECT_EQ(falta.titulo, "Error");
    EXPECT_EQ(falta.icono, Icono::Stop);
    // A table whose earlier file is missing keeps its present rows; it is not emptied.
    EXPECT_EQ(volcado(app.db), antes);
    EXPECT_THAT(guion.pasos, testing::Contains("Creando las vistas de la aplicación TAVORIX..."));
    EXPECT_THAT(guion.pasos, testing::Contains(Contiene("Tabla: ")));
}

TEST_F(Importar, TheFormRefusesAFolderWithoutAnEarlierInstallationOrThePresentOne)
{
    // A remembered data folder, even with a final slash, leads to its parent:
    // .../TAVORIX2004/DATOS/ gives .../TAVORIX2004. With no remembered value the programs folder
    // is used, while an empty one stays empty, so nullopt and "" are different cases.
    EXPECT_EQ(copias::carpetaPropuesta(origen + "/", "C:/Archivos de programa"),
              app.carpetas.trabajo + "/TAVORIX2004");
    EXPECT_EQ(copias::carpetaPropuesta(std::nullopt, "C:/Archivos de programa"),
              "C:/Archivos de programa/TAVORIX2004");
    EXPECT_EQ(copias::carpetaPropuesta("", "C:/Archivos de programa"), "");

    guion.espera("no es válida\nLocalice la carpeta de la anterior versión 2.xx");
    EXPECT_EQ(copias::importarDesde(app, app.carpetas.trabajo + "/BMPS", importada),
              copias::Desde::CarpetaNoValida);
    guion.espera("ERROR. Las carpetas origen seleccionada y destino de la copia son las mismas");
    // The working folder is also the destination, so choosing it is refused before any question.
    EXPECT_EQ(copias::importarDesde(app, app.carpetas.trabajo, importada), copias::Desde::MismaCarpeta);
    guion.espera("ESTA OPERACIÓN", Respuesta::Si).espera("personal no encontrado");
    // The form takes the installation folder, not the DATOS folder inside it that importarw7
    // receives.
    EXPECT_EQ(copias::importarDesde(app, app.carpetas.trabajo + "/TAVORIX2004", importada),
              copias::Desde::Hecho);
    EXPECT_TRUE(importada);
}

// A program file of the earlier installation that declares another edition is refused; one of the earlier
// edition, or one that declares nothing, lets the import go on to its question.
TEST_F(Importar, TheFormRefusesTheFolderOfAnotherEdition)
{
    const auto programa = [&](const QString& carpeta, std::optional<std::pair<quint16, quint16>> version) {
        QDir().mkpath(carpeta);
        QByteArray contenido("MZ");
        contenido.append(200, '\0');
        if (version) {
            const auto palabra = [&](quint32 valor) {
                // Writes the lowest byte first, so 0x00030001 is stored as 01 00 03 00.
                for (int i = 0; i < 4; ++i)
                    contenido.append(char(valor >> (8 * i) & 0xFF));
            };
            palabra(0xFEEF04BD);
            palabra(0x00010000);
            // The first number goes in the upper 16 bits and the second in the lower: {3, 1} gives
            // 0x00030001.
            palabra(quint32(version->first) << 16 | version->second);
            palabra(0);
        }
        contenido.append(64, '\0');
        QFile archivo(carpeta + "/Tavorix.exe");
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
    };
    const struct {
        const char* carpeta;
        std::optional<std::pair<quint16, quint16>> version;
        copias::Desde desde;
    } casos[] = {
        {"v31", std::pair<quint16, quint16>{3, 1}, copias::Desde::OtraVersion},
        {"v20", std::pair<quint16, quint16>{2, 0}, copias::Desde::Hecho},
        {"sin", std::nullopt, copias::Desde::Hecho},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.carpeta);
        const QString carpeta = app.carpetas.trabajo + "/" + caso.carpeta;
        programa(carpeta, caso.version);
        if (caso.desde == copias::Desde::OtraVersion)
            guion.espera("ERROR. Están siendo utilizados los archivos de la carpeta " + carpeta +
                         "\n\nLocalice la carpeta de la anterior versión 2.xx");
        else
            guion.espera("ESTA OPERACIÓN", Respuesta::No);
        // In the accepted cases the user answers No, yet Hecho is returned and importada stays
        // false. Hecho therefore means that the folder was accepted, not that data was moved, and
        // callers must look at importada for that.
        EXPECT_EQ(copias::importarDesde(app, carpeta, importada), caso.desde);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(importada);
    }
}

TEST_F(Importar, WithAConditionReplacesOnlyTheRowsThatMeetItOnBothSides)
{
    prepararArchivos(app,
                     {{"encargos", "Encargos", true, true, "codigo >= \"00002\" AND titulo <> \"borrado\""}});
    guion.espera("ESTA OPERACIÓN", Respuesta::Si);
    importar(true);
    QStringList codigos;
    for (const Record& fila : app.db.select(encargos))
        codigos << fila[encargos.codigo];
    // 00001 is not in the earlier table: it is a present row that fails codigo >= "00002", so it
    // stays. 00007 and 00009 meet the condition and come from the earlier table.
    EXPECT_EQ(codigos, (QStringList{"00001", "00007", "00009"}));

    const auto datos = [&] { return volcado(app.db).filter(QRegularExpression("^(?!archivos\\|)")); };
    // Taken after the successful import, so each failing condition below must leave exactly that
    // result.
    const QStringList antes = datos();
    // An unfinished comparison, one on a field that the earlier table lacks, and a bare field
    // name. All three must end in the error message with the data unchanged.
    for (const char* condicion : {"codigo >=", "precio > 3", "codigo"}) {
        SCOPED_TRACE(condicion);
        prepararArchivos(app, {{"encargos", "Encargos", true, true, condicion}});
        guion.espera("ESTA OPERACIÓN", Respuesta::Si).espera("Ha ocurrido un error durante la importación");
        EXPECT_FALSE(copias::importarw7(app, origen, true, importada));
        EXPECT_EQ(datos(), antes);
    }
}

// In a child process that the next test kills at random.
TEST(ImportarHijo, DISABLED_Importa)
{
    // The DISABLED_ prefix keeps this test out of normal runs. The variable names the working
    // folder, and without it the test is skipped even when disabled tests are run.
    const QString carpeta = qEnvironmentVariable("TAVORIX_IMPORTAR");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "only as a child of the test below";
    SiATodo dialogos;
    Entorno app(dialogos);
    app.carpetas = {carpeta, carpeta};
    app.db.open(app.carpetas.contenedor()).require();
    bool importada = false;
    // Passes false, so the import starts without the confirmation question.
    ASSERT_TRUE(copias::importarw7(app, carpeta + "/TAVORIX2004/DATOS", false, importada))
        << dialogos.mensajes.join('\n').toStdString();
}

TEST_F(Importar, AnImportKilledAtRandomLeavesTheOldDataOrTheNewNeverAMix)
{
    // The 3000 extra rows lengthen the import, which gives a random kill more chance of landing in
    // the middle of it.
    escribirDbf({tablaEncargos(origen, 3000)});
    const QStringList viejos = volcado(app.db);
    // Closed before the file is copied and the child opens it, so neither works on a file this
    // process still holds open.
    app.db.close();
    const QString contenedor = app.carpetas.contenedor();
    QFile::copy(contenedor, contenedor + ".viejo");

    QElapsedTimer reloj;
    reloj.start();
    // The first run is left to finish, with a limit of 60 seconds. It provides both the finished
    // data to compare with and the time a whole run takes.
    ASSERT_TRUE(hijoHasta("ImportarHijo.DISABLED_Importa", "TAVORIX_IMPORTAR", app.carpetas.trabajo, 60000));
    const int duracion = int(reloj.elapsed());
    Database db(app.db.schema());
    ASSERT_TRUE(succeeds(db.open(contenedor)));
    const QStringList nuevos = volcado(db);
    db.close();
    // If both dumps were equal, the comparison in the loop could not tell an import that finished
    // from one that never began.
    ASSERT_NE(nuevos, viejos);
    for (int vez = 0; vez < 8; ++vez) {
        // QFile::copy does not overwrite an existing file, so the container must be removed before
        // the old one is put back.
        QFile::remove(contenedor);
        QFile::copy(contenedor + ".viejo", contenedor);
        // The limit falls between 0 and duracion, both included; for a run of 1200 ms, from 0 to
        // 1200. The result is ignored because the child may either be killed or finish in time.
        hijoHasta("ImportarHijo.DISABLED_Importa", "TAVORIX_IMPORTAR", app.carpetas.trabajo,
                  int(QRandomGenerator::global()->bounded(duracion + 1)));
        ASSERT_TRUE(succeeds(db.open(contenedor)));
        // SQLite answers "ok" when it finds no damage, so this checks the file itself, apart from
        // the rows compared below.
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toText(), "ok");
        const QStringList ahora = volcado(db);
        db.close();
        ASSERT_TRUE(ahora == viejos || ahora == nuevos) << "a mix after " << vez;
    }
}

// The progress window names each table moved by its title, at its share of the tables to move.
TEST_F(Importar, TheProgressNamesEachTableByItsTitleAtItsShare)
{
    guion.espera("ESTA OPERACIÓN", Respuesta::Si).espera("personal no encontrado");
    importar(true);
    const qsizetype titulo = guion.pasos.indexOf("Trasladando datos...");
    // The position is used as an offset below, so the test must stop here if the step is not
    // found.
    ASSERT_GE(titulo, 0);
    EXPECT_EQ(
        guion.pasos.mid(titulo, 5),
        (QStringList{"Trasladando datos...", "Copiando de la tabla: Encargos", "Copiando de la tabla: Clientes",
                     "Copiando de la tabla: Usuarios", "Copiando de la tabla: Colegiados"}));
    // porcentajes runs parallel to pasos, so one position serves both. The heading carries -1, and
    // four tables give steps of 25. contrata is not marked and does not count, while personal
    // counts although its file is missing.
    EXPECT_EQ(std::vector<int>(guion.porcentajes.begin() + titulo, guion.porcentajes.begin() + titulo + 5),
              (std::vector<int>{-1, 25, 50, 75, 100}));
}
} // namespace
} // namespace tavorix::test
