/*
 * Starts the database rebuild from the main window's menu and checks what it does to tables,
 * views, settings and files. The fixture answers the confirmation and supplies the paths of the
 * report and the settings file. Two tricks recur: a column is dropped from clientes so that its
 * return shows the tables were regenerated, and a file is dated two days back so that a later
 * write shows. Settings are checked in memory and again through a second Entorno that reads them
 * from the file. The last test reaches the same rebuild by way of a restore.
 */
#include "forms/database/form_backup.h"
#include "platform/os/paths.h"
#include "prgs/copias/copia.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tavorix::test {
namespace {

// The rebuild of the database as the user starts it from the menu Varios.
class ReconstruirDesdeElMenu : public ConVentana {
protected:
    static constexpr const char* entrada = "Varios/Reconstruir Base de datos";

    // Queues the answer, chooses the entry and checks that the question was really asked. The
    // callers look at the results straight away, so the rebuild has to be complete when
    // elegirDelMenu returns.
    void reconstruir(Respuesta respuesta = Respuesta::Si)
    {
        guion.espera("¿Desea continuar?", respuesta);
        elegirDelMenu(entrada);
        EXPECT_TRUE(guion.cumplido());
    }

    /// Puts the file's date two days back, so that a later write shows.
    QDateTime envejecer(const QString& ruta)
    {
        // Callers compare with the returned date plus one day. A rewritten file is dated now,
        // about a day past that limit, and an untouched one lies a day before it, so coarse file
        // times cannot blur the answer.
        const QDateTime antes = QDateTime::currentDateTime().addDays(-2);
        QFile archivo(ruta);
        // setFileTime works on an open file, and ReadWrite opens it without emptying it. The
        // destructor closes it on return.
        EXPECT_TRUE(archivo.open(QIODevice::ReadWrite));
        EXPECT_TRUE(archivo.setFileTime(antes, QFileDevice::FileModificationTime));
        return antes;
    }

    QString informe() const { return app.carpetas.ruta("DATOS/Tavorix.err"); }
    QString archivoDeAjustes() const { return app.carpetas.ruta(ajustes::archivoAjustes); }
};

TEST_F(ReconstruirDesdeElMenu, AsksFirstAndNoLeavesTablesViewsAndFilesAsTheyWere)
{
    QAction* accion = entradaDelMenu(entrada);
    ASSERT_TRUE(accion);
    EXPECT_EQ(accion->statusTip(), "Se reconstruye la base de datos de la Aplicación");
    // The missing column is the marker: a regeneration would put it back, so finding it still
    // absent at the end proves that the No was obeyed.
    app.db.executeScript("ALTER TABLE clientes DROP COLUMN r_puerta");
    reconstruir(Respuesta::No);

    // Fatal, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(guion.mensajes.empty());
    const Mensaje& pregunta = guion.mensajes.front();
    EXPECT_EQ(pregunta.texto,
              "Se va a proceder a resconstruir la base de datos TAVORIX.DBC\n¿Desea continuar?");
    EXPECT_EQ(pregunta.titulo, "Reconstrucción de la base de datos TAVORIX");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_EQ(guion.mensajes.size(), 1u);
    // No step was announced, and neither the report nor the settings file came into being, so the
    // refusal takes effect before any work begins.
    EXPECT_TRUE(guion.pasos.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(informe()));
    EXPECT_FALSE(QFileInfo::exists(archivoDeAjustes()));
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM pragma_table_info('clientes') WHERE name = 'r_puerta'"),
              Value(0));
}

// Yes regenerates the 26 tables and then makes every view, each step announced with how far it stands.
TEST_F(ReconstruirDesdeElMenu, YesRegeneratesTheTablesThenTheViewsStepByStep)
{
    // Drops the column that the regeneration must bring back, as checked at the end.
    app.db.executeScript("ALTER TABLE clientes DROP COLUMN r_puerta");
    reconstruir();

    // The order is part of the check, since the announced steps are compared as one list. A table
    // added to the rebuild needs its place here.
    const QStringList tablas{"PERSONAL", "FACTURAL",  "FACTURAD", "FINAL_OB", "ESTUDIO",  "CERTIFIC",
                             "DOCUMEN",  "ENC_APAS",  "ENC_CLIE", "ENC_DIRE", "ENC_PROY", "ENCARGOS",
                             "PRESENTA", "SEGUROTG",  "BANCOS",   "CONTRATO", "TECNICOS", "CLIENTES",
                             "USERS",    "SOC_PROF",  "SOC_APA",  "OTROSSOC", "CONTRATA", "DEC",
                             "ENC_PROM", "COSTES_COL"};
    const QStringList vistas{"VRCLIENTESLISTA",
                             "VRTECNICOSLISTA",
                             "VRPERSONALLISTA",
                             "VRENCARGOSLISTA",
                             "VRPERSONAL",
                             "VRCLIENTES",
                             "VRTECNICOS",
                             "VROTROSSOC",
                             "VROTROSSOCLISTA",
                             "VRSOC_PROF",
                             "VRSOC_PROFLISTA",
                             "VRSOC_APALISTA",
                             "VRENCARGO_APAS",
                             "VRENCARGO_CLIE",
                             "VRENCARGO_DIRE",
                             "VRENCARGO_PROY",
                             "VRENCARGOS",
                             "VRENCARGO_APAS_DATOS",
                             "VRENCARGO_CLIE_DATOS",
                             "VRENCARGO_SOC_DATOS",
                             "VRCOLEGIOS",
                             "VRSOC_APA",
                             "VRCONTRATOSMODELO",
                             "ORDENCLAUSULAS",
                             "VRFACTURASEJERCICIO",
                             "VRENCARGO_FACTURAS",
                             "VRFACTURASCONCEPTOS",
                             "VRCERTIFICADOS",
                             "VRHOJA_PRESENTACION",
                             "VRFACTURASLISTA",
                             "VRHELP_TAR",
                             "VRHOJA_DOCUMENTO",
                             "VRFACTURAL",
                             "VRFACTURAD",
                             "VRFACTURAS",
                             "VRFACTURASTODAS",
                             "VRMINUTASTODAS",
                             "VRFACTURASFISCAL",
                             "VRCONTRATAS",
                             "VRCONTRATASLISTA",
                             "VRDOCUMENTOSLISTA",
                             "VRHOJA_CERTIFICADO",
                             "VRCERTIFICADOSLISTA",
                             "VRDOCUMENTOS",
                             "VRESTUDIOS",
                             "VRCOL_PROFESIONALES",
                             "VRCOL_PROFESIONALESLISTA",
                             "VRPRESENTACION",
                             "VRPRESENTACIONLISTA",
                             "VRFACTURAD_ENCARGO",
                             "VRFACTURASENCARGOS",
                             "VRCLIENTESENCARGOS",
                             "VRFACTURASORDEN",
                             "VRFACTURASINGRESOS",
                             "TV_HONO_T1",
                             "TV_HONO_T2",
                             "TV_HONO_T3",
                             "TV_CUOTA_T1",
                             "TV_CUOTA_T2",
                             "TV_CUOTA_T3",
                             "TV_T_HONOT1",
                             "TV_T_HONOT2",
                             "TV_T_HONOTC",
                             "VRFINALOBRA",
                             "VRCONTRATO",
                             "VRENCARGOSEJERCICIO",
                             "VRDEC",
                             "VRENCARGO_PROM",
                             "VRENCARGO_PROM_DATOS",
                             "VRCOSTES_COL",
                             "VRCONTRATOSLISTA"};
    // The loop below reads vistas[n - 2] for n from 2 to 72, which takes exactly 71 names.
    ASSERT_EQ(vistas.size(), 71);

    // Steps and percentages are parallel lists, one number for each text. A phase opens with its
    // heading at -1 and an empty text at 0, and the counting starts after that.
    QStringList pasos{"Regenerando las tablas de la aplicación TAVORIX...", ""};
    std::vector<int> porcentajes{-1, 0};
    for (int n = 1; n <= tablas.size(); ++n) {
        pasos << "Tabla: " + tablas[n - 1];
        // This is 100 * n / 26 rounded to the nearest whole number with integers alone. Table 1
        // gives 226 / 52 = 4, from 3.85, and table 26 gives 5226 / 52 = 100.
        porcentajes.push_back((200 * n + 26) / 52);
    }
    pasos << "Creando las vistas de la aplicación TAVORIX..."
          << ""
          << "Creando conexión CONEXIONVISTAS";
    // The view phase counts 75 steps: the connection, 71 views and three closing ones. The
    // connection is step 1, hence the 1 after the -1 and the 0.
    porcentajes.insert(porcentajes.end(), {-1, 0, 1});
    for (int n = 2; n <= 72; ++n) {
        pasos << "Vista: " + vistas[n - 2];
        // The same rounding over 75 steps: the first view is step 2 and gives 475 / 150 = 3, and
        // the last is step 72 and gives 14475 / 150 = 96.
        porcentajes.push_back((200 * n + 75) / 150);
    }
    pasos << "Tabla: SEGUROTG"
          << "Vista: VRFACTURASPROFORMA"
          << "Terminado";
    // Steps 73, 74 and 75 by the same formula: 97, 99 and 100.
    porcentajes.insert(porcentajes.end(), {97, 99, 100});

    EXPECT_EQ(guion.pasos, pasos);
    EXPECT_EQ(guion.porcentajes, porcentajes);
    // Worked out by hand as a control on the formula: 38 of 75 is 50.67, which must show as 51,
    // where cutting off the decimals would show 50.
    EXPECT_EQ(porcentajes[pasos.indexOf("Vista: VRMINUTASTODAS")], 51); // step 38
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM pragma_table_info('clientes') WHERE name = 'r_puerta'"),
              Value(1));
    EXPECT_TRUE(QFileInfo::exists(informe()));
}

// What the view rebuild adds to the tables and the widths it gives them survive the tables' rebuild that
// runs before it, to the last character.
TEST_F(ReconstruirDesdeElMenu, KeepsEveryValueOfTheColumnsThatTheViewsAddOrWiden)
{
    // Padded with dots to 99 characters and closed with a Z, which makes 100. Losing even one
    // character at the end loses the Z, and the accented letters, two bytes each in UTF-8, would
    // expose a width counted in bytes.
    const QString cien =
        QString("Dirección de ejecución material, coordinación de seguridad y salud ").leftJustified(99, '.') +
        "Z";
    const QString cincuenta =
        QString("Avenida de los Reyes de España, esquina Peñaranda").leftJustified(49, '.') + "Z";
    app.db.execute("UPDATE facturad SET concepto = ?", {cien});
    // The emplazam text has exactly 50 characters. The values '123' and '045' are codes kept as
    // text, and the leading zero of the second would vanish if the column came back as a number.
    app.db.execute(
        "UPDATE encargos SET emplazam = ?, t_interv = '123', t_interv2 = '045', tarifa_der = 'TARIFA2020',"
        " clien_prom = 1, ref_cat = '9872023VH5797S0001WX', durac_obra = 18, iva_porc = 10.5"
        " WHERE codigo = '00001'",
        {cincuenta});
    app.db.execute("UPDATE enc_apas SET col_nombre = ? WHERE codigo = '00001' AND col_id = '00001'",
                   {QString("Maximilianaaa Bartolomeeeeee Villafañeeeeeee")});
    app.db.execute("INSERT INTO enc_dire (codigo, tecnico_id, nombre, cometido) VALUES "
                   "('00001', '00001', 'Lucía Sáez Montero', 'Coordinadora de S.S.')");
    app.db.execute(
        "INSERT INTO documen (cod_expte, cod_hoja, concepto, vc_coor_ss, pr_notif, pr_porc_ob, constr_cod,"
        " fo_tipo_ob, fo_ejec, fo_legal, fo_porc) VALUES ('00001', '00077', 'Acta', "
        "'Lucía Sáez Montero, arquitecta técnica', 365, 87.25, '00001', 3, 2, 1, 55.5)");
    // Reads the same columns before and after. Ordering by _id gives both pictures the same row
    // order, so rows can be compared by position.
    const auto foto = [&] {
        return std::tuple{
            app.db.select("SELECT concepto FROM facturad ORDER BY _id"),
            app.db.select("SELECT emplazam, t_interv, t_interv2, tarifa_der, clien_prom, ref_cat, durac_obra,"
                          " iva_porc FROM encargos ORDER BY _id"),
            app.db.select("SELECT col_nombre FROM enc_apas ORDER BY _id"),
            app.db.select("SELECT cometido FROM enc_dire ORDER BY _id"),
            app.db.select("SELECT vc_coor_ss, pr_notif, pr_porc_ob, constr_cod, fo_tipo_ob, fo_ejec, fo_legal,"
                          " fo_porc FROM documen ORDER BY _id")};
    };
    const auto antes = foto();
    // With no rows in facturad the UPDATE above would change nothing and the comparison would pass
    // without having tested anything.
    ASSERT_FALSE(std::get<0>(antes).empty());

    reconstruir();
    const auto despues = foto();
    const auto iguales = [](const Records& a, const Records& b, const char* que) {
        // The sizes must agree before b is indexed with positions taken from a. The ASSERT returns
        // from the lambda alone, so the other tables are still compared.
        ASSERT_EQ(a.size(), b.size()) << que;
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t c = 0; c < a[i].values().size(); ++c)
                EXPECT_EQ(a[i].values()[c].toText(), b[i].values()[c].toText())
                    << que << " row " << i << " column " << c;
    };
    iguales(std::get<0>(antes), std::get<0>(despues), "facturad");
    iguales(std::get<1>(antes), std::get<1>(despues), "encargos");
    iguales(std::get<2>(antes), std::get<2>(despues), "enc_apas");
    iguales(std::get<3>(antes), std::get<3>(despues), "enc_dire");
    iguales(std::get<4>(antes), std::get<4>(despues), "documen");
    // The comparison above would also pass if the text had been cut before the first picture was
    // taken; this one holds it against the original.
    EXPECT_EQ(app.db.scalar("SELECT concepto FROM facturad LIMIT 1").toText(), cien);
}

// The upgrade at the end of the rebuild copies the college's row into the settings and writes their file
// anew, also over one already there; a college without a row leaves the file as it was.
TEST_F(ReconstruirDesdeElMenu, WritesTheSettingsFileAnewFromTheCollegesRow)
{
    // The college number tells the upgrade which settings row to copy. The values set with it
    // differ from those expected afterwards (16 against 21, 19 against 15, 3 against 15), so each
    // check shows a real change.
    app.ajustes._ncolegio = 37;
    app.ajustes._iva = 16;
    app.ajustes._irpf = 19;
    app.ajustes._ob_of_min = 3;
    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    // The old bytes are kept as well as the old date: the file must be both rewritten and
    // different.
    const QByteArray viejo = *os::readFile(archivoDeAjustes());
    const QDateTime antes = envejecer(archivoDeAjustes());

    reconstruir();
    EXPECT_GT(QFileInfo(archivoDeAjustes()).lastModified(), antes.addDays(1)) << "written anew";
    EXPECT_NE(*os::readFile(archivoDeAjustes()), viejo);
    EXPECT_EQ(app.ajustes._nombrecol, "DORVENTAL");
    EXPECT_EQ(app.ajustes._iva, Decimal(21));
    EXPECT_EQ(app.ajustes._irpf, Decimal(15));
    EXPECT_EQ(app.ajustes._ob_of_min, Decimal(15));
    // Parsed from text, so the expected decimal is exact and free of binary rounding.
    EXPECT_EQ(app.ajustes._fa, Decimal::parse("9.39").value());

    // What the file holds is what the next start reads.
    Entorno otro{guion};
    // The second environment takes over just the folders; its settings can therefore come from the
    // file and not from app.
    otro.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(otro, false));
    EXPECT_EQ(otro.ajustes._iva, Decimal(21));
    EXPECT_EQ(otro.ajustes._irpf, Decimal(15));
    EXPECT_EQ(otro.ajustes._ob_of_min, Decimal(15));
    EXPECT_EQ(otro.ajustes._nombrecol, "DORVENTAL");

    // After the rebuild a commission added without a VAT takes the one now in force.
    Record nuevo = app.db.newRecord(encargos);
    // Only the code is set, so the VAT found after the insert must have been filled in on the way
    // into the table.
    nuevo.set(encargos.codigo, "00050");
    app.db.insert(encargos, nuevo);
    // Read back from the database and not from nuevo, since it is the stored row that has to carry
    // the default.
    EXPECT_EQ(app.db.find(encargos.codigo, "00050").value()[encargos.iva_porc], Decimal(21));

    // A college without a settings row: the file keeps its bytes and its date.
    app.ajustes._ncolegio = 28;
    // Saves under the new college number first, so that the bytes and the date taken next belong
    // to the file as the rebuild will find it.
    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    const QByteArray sinFila = *os::readFile(archivoDeAjustes());
    const QDateTime luego = envejecer(archivoDeAjustes());
    reconstruir();
    EXPECT_EQ(*os::readFile(archivoDeAjustes()), sinFila);
    // The check runs the other way round from the one for a rewritten file: staying below the
    // limit means that nobody wrote it.
    EXPECT_LT(QFileInfo(archivoDeAjustes()).lastModified(), luego.addDays(1));
}

// Each field of the college's settings row lands in its own setting, and the next start reads the same from
// the file; the fixed values of the upgrade win over what the row held.
TEST_F(ReconstruirDesdeElMenu, TheCollegesRowLandsFieldByFieldInTheSettingsAndTheirFile)
{
    // The factors all differ from one another (1.11, 1.22, 1.33, 1.44), so two fields swapped in
    // the copy would show. Four values are there to be overridden: factor_fa 6.66, factor_ci 2.5,
    // civa 18 and cirpf 7 must end as 9.39, 1.411, 21 and 15.
    app.db.execute(R"(UPDATE vglobal SET sociedad = 1, actuacion = 'J', col_pral = '00002', soc_pral = '00001',
        logotipo = 'LOGO_SA.BMP', calculocip = 1, tablacip = 'C', porc_hono = 7.5, factor_cc1 = 1.11,
        factor_cc2 = 1.22, factor_cco = 1.33, factor_ref = 1.44, factor_oof = 0.55, factor_fa = 6.66,
        factor_ca = 1.77, factor_ci = 2.5, derechos_v = 4, dere_tabla = 'VISAD0SA', dere_porc = 3.25,
        dere_vcurg = 12.5, dere_vcdo = 30.75, moneda = 'Pts', fijomusaat = 45.5, oofmusaat = 0.66,
        czmusaat = 0.77, civa = 18, cirpf = 7, serv_email = 2, email_cons = 'antes@example.com',
        web_act = 'https://colegio.example.com/act', logopers = 'yo.png', pcabecera = 'Cabecera propia',
        ppiepagina = 'Pie propio', acceso = 1, cbarras = 0, picture = 'mia.gif'
        WHERE codigo_col = 37)");
    // Gives colleges 2 and 45 a picture of their own, which must survive although college 37 loses
    // its mia.gif.
    app.db.execute("UPDATE vglobal SET picture = 'suya.gif' WHERE codigo_col IN (2, 45)");
    app.ajustes._ncolegio = 37;
    reconstruir();

    // One list of expectations serves both the settings in memory and those read back from the
    // file, so the two cannot drift apart. The trace at each call tells which one failed.
    const auto comprobar = [](const Ajustes& a) {
        EXPECT_EQ(a._nombrecol, "DORVENTAL");
        EXPECT_EQ(a._ncolegio, 37);
        EXPECT_TRUE(a._sociedad);
        EXPECT_EQ(a._actuacion, "J");
        EXPECT_EQ(a._colpral, "00002");
        EXPECT_EQ(a._socpral, "00001");
        EXPECT_EQ(a._logo, "LOGO_SA.BMP");
        EXPECT_EQ(a._cip, 1);
        EXPECT_EQ(a._ciptabla, "C");
        EXPECT_EQ(a._porc_hon, Decimal::parse("7.5").value());
        EXPECT_EQ(a._cc, Decimal::parse("1.11").value());
        EXPECT_EQ(a._cc2, Decimal::parse("1.22").value());
        EXPECT_EQ(a._ccof, Decimal::parse("1.33").value());
        EXPECT_EQ(a._k_reforma, Decimal::parse("1.44").value());
        EXPECT_EQ(a._k_obra_of, Decimal::parse("0.55").value());
        EXPECT_EQ(a._fa, Decimal::parse("9.39").value());
        EXPECT_EQ(a._ca, Decimal::parse("1.77").value());
        EXPECT_EQ(a._ci, Decimal::parse("1.411").value());
        EXPECT_EQ(a._visados, 4);
        EXPECT_EQ(a._vis_tab, "VISAD0SA");
        EXPECT_EQ(a._vis_porc, Decimal::parse("3.25").value());
        EXPECT_EQ(a._vis_urg, Decimal::parse("12.5").value());
        EXPECT_EQ(a._vis_do, Decimal::parse("30.75").value());
        EXPECT_EQ(a._vis_moneda, "Pts");
        EXPECT_EQ(a._fijo, Decimal::parse("45.5").value());
        EXPECT_EQ(a._s_obra_of, Decimal::parse("0.66").value());
        EXPECT_EQ(a._cz, Decimal::parse("0.77").value());
        EXPECT_EQ(a._iva, Decimal(21));
        EXPECT_EQ(a._irpf, Decimal(15));
        EXPECT_EQ(a._email, 2);
        EXPECT_EQ(a._web, "https://colegio.example.com/act");
        // The row holds a bare yo.png; the setting must hold it resolved to a path in the BMPS
        // folder.
        EXPECT_TRUE(a._logopersonal.endsWith("/BMPS/yo.png")) << a._logopersonal.toStdString(); // found there
        EXPECT_EQ(a._cabecera, "Cabecera propia");
        EXPECT_EQ(a._piepagina, "Pie propio");
        EXPECT_TRUE(a._password);
        EXPECT_FALSE(a._codigobarras);
        // No column of the UPDATE above supplies this value; it is 15 here as in the test before,
        // where the setting started at 3.
        EXPECT_EQ(a._ob_of_min, Decimal(15));
    };
    {
        SCOPED_TRACE("in force");
        comprobar(app.ajustes);
    }
    Entorno otro{guion};
    otro.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(otro, false));
    {
        SCOPED_TRACE("read back from the file");
        comprobar(otro.ajustes);
    }

    const auto imagen = [&](int colegio) {
        return app.db.scalar("SELECT picture FROM vglobal WHERE codigo_col = ?", {colegio}).toText();
    };
    EXPECT_TRUE(imagen(37).startsWith("IconProvince")) << imagen(37).toStdString();
    EXPECT_TRUE(imagen(37).endsWith(".gif"));
    EXPECT_EQ(imagen(2), "suya.gif");
    EXPECT_EQ(imagen(45), "suya.gif");
    // The count runs over the whole table with no filter on codigo_col, so the fixed values have
    // to reach the rows of the other colleges too.
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM vglobal WHERE factor_ci <> 1.411 OR civa <> 21 OR cirpf <> 15"
                            " OR factor_fa <> 9.39"),
              Value(0));
}

// A restore chosen from the menu ends with the rebuild: a copy made by an older layout comes back with the
// columns its views read, and the settings and their file are those of the college's row.
TEST_F(ReconstruirDesdeElMenu, ARestoreFromTheMenuRebuildsTheViewsAndTheSettings)
{
    app.db.execute("DELETE FROM archivos");
    app.db.execute("INSERT INTO archivos (tabla, titulo, backup) VALUES ('clientes', 'Clientes', 1), "
                   "('encargos', 'Encargos', 1)");
    // Dropped before the copy is made, so the archive carries the older layout and the restore
    // really brings back a table without the column.
    app.db.executeScript("ALTER TABLE clientes DROP COLUMN r_puerta");
    QDir(app.carpetas.trabajo).mkpath("Backup");
    const QString copia = app.carpetas.ruta("Backup") + "/copia.zip";
    // Making the copy announces its own end, so that message is queued before the call.
    guion.espera("Copia de seguridad finalizada.");
    ASSERT_TRUE(copias::realizarCopia(app, {copia, copias::Tipo::Zip, copias::titulosDeCopia(app)}));
    // Set and saved after the copy: the 21 expected at the end can then come only from the work
    // done by the restore and the rebuild after it.
    app.ajustes._iva = 16;
    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    const QDateTime antes = envejecer(archivoDeAjustes());
    // Forgets the steps announced so far, so the ones looked for below must come from the restore.
    guion.pasos.clear();

    elegirDelMenu("Varios/Copias de Seguridad");
    QWidget* pantalla = nullptr;
    // The menu returns no pointer, so the visible FormBackup is looked for among all the widgets
    // of the application.
    for (QWidget* w : QApplication::allWidgets())
        if (dynamic_cast<FormBackup*>(w) && w->isVisible())
            pantalla = w;
    ASSERT_TRUE(pantalla);
    clic(pantalla->findChild<QRadioButton*>("optRestaurar"));
    guion.elige({copia});
    clic(pantalla->findChild<QToolButton*>("cmdArchivo"));
    // Two messages in order: the warning about losing information, which must be answered Yes for
    // the restore to go ahead, and the notice at the end.
    guion.espera("puede perder la información", Respuesta::Si).espera("finalizada");
    clic(pantalla->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_TRUE(guion.cumplido());

    EXPECT_TRUE(guion.pasos.contains("Creando las vistas de la aplicación TAVORIX..."));
    // This step belongs to the closing part of the view phase, so finding it shows that the
    // rebuild went past the views and did not merely start them.
    EXPECT_TRUE(guion.pasos.contains("Tabla: SEGUROTG"));
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM pragma_table_info('clientes') WHERE name = 'r_puerta'"),
              Value(1));
    // The rows of clientes must come through both the restore and the regeneration that follows
    // it, along with the column regained.
    EXPECT_EQ(app.db.count(clientes), 3);
    EXPECT_EQ(app.ajustes._iva, Decimal(21));
    EXPECT_GT(QFileInfo(archivoDeAjustes()).lastModified(), antes.addDays(1)) << "written anew";
    Entorno otro{guion};
    otro.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(otro, false));
    EXPECT_EQ(otro.ajustes._iva, Decimal(21));
}

} // namespace
} // namespace tavorix::test
