/*
 * Checks how the settings and the current commission are saved to their files and read back by
 * var_leer. Each test works in a temporary folder of its own, usually by writing a vGlobal.var by
 * hand, loading it and looking at the resulting Ajustes. Guion takes the messages the program
 * would show, so a test announces the expected ones before the load. Three situations give
 * different values: no file at all, a file that lacks a setting, and a file that cannot be read.
 */
#include "prgs/settings/archivo_ajustes.h"

#include "platform/os/paths.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {
namespace {

class ArchivoAjustes : public testing::Test {
protected:
    // Both folders of the environment are the same temporary one, so everything written can be
    // found through ruta().
    ArchivoAjustes() { app.carpetas = {carpeta.path(), carpeta.path()}; }

    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    // ASSERT_TRUE leaves only this helper, not the test that calls it.
    void escribir(const QByteArray& contenido) { ASSERT_TRUE(os::replaceFile(ruta("vGlobal.var"), contenido)); }
    // The result is dereferenced unchecked, so the file has to exist.
    QByteArray leido(const QString& nombre) const { return *os::readFile(ruta(nombre)); }

    QTemporaryDir carpeta;
    // Declared before app, which is constructed from it.
    Guion guion;
    Entorno app{guion};
};

TEST_F(ArchivoAjustes, WithoutFilesEverySettingTakesItsDefaultAndTheMissingFilesAreReported)
{
    // A value other than the default shows that the load really resets it to 37.
    app.ajustes._ncolegio = 28;
    guion.espera("No se encuentra el archivo de variables vGlobal.var").espera("Deberá seleccionar un encargo");
    EXPECT_FALSE(ajustes::var_leer(app));

    const Ajustes& a = app.ajustes;
    EXPECT_EQ(a._ciptabla, "A");
    EXPECT_EQ(a._email, 1);
    EXPECT_TRUE(a._contador);
    EXPECT_EQ(a._nombrecol, "DORVENTAL");
    EXPECT_EQ(a._ncolegio, 37);
    EXPECT_EQ(a._vis_tab, "VISAD0DV");
    EXPECT_EQ(a._tapiz, "fondo_tavorix10.jpg");
    EXPECT_EQ(a._logopersonal, ruta("BMPS/NADA.BMP"));
    EXPECT_TRUE(std::ranges::all_of(a._acontador, &Contador::automatico));
    EXPECT_TRUE(app.encargo.codigo.isEmpty());
    EXPECT_FALSE(app.usuario.supervisor);

    // With false as second argument the missing files give no message, so none is announced to
    // guion.
    EXPECT_FALSE(ajustes::var_leer(app, false)); // quietly
}

TEST_F(ArchivoAjustes, WhatIsSavedIsReadBackAndThePasswordTravelsEnciphered)
{
    Ajustes& a = app.ajustes;
    a._nombrecol = "ZARAGOZA";
    a._ncolegio = 50;
    a._fa = Decimal::parse("9.39").value();
    a._cip = 4;
    a._pdcppers = true;
    // Leading blanks, a line break and a backslash would be lost or misread in a file of one
    // setting per line unless they are escaped.
    a._pdcptexto = "  Sus datos\nse tratan\\conforme a la ley";
    // The password contains the = that separates name and value, and a letter outside ASCII.
    a._emailpassw = "s3creta=ñ";
    a._acontador[5].automatico = false;
    a._logopersonal = "C:\\Mis logos\\mio.bmp";
    app.encargo = {"00042", "Nave industrial"};
    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    ASSERT_TRUE(succeeds(ajustes::guardarEncargo(app)));

    EXPECT_THAT(leido("vGlobal.var").toStdString(), testing::Not(testing::HasSubstr("s3creta")));
    EXPECT_THAT(leido("vGlobal.var").toStdString(), testing::HasSubstr("_emailpassw=sealed:"));
    EXPECT_TRUE(QFileInfo::exists(ruta("tavorix.key")));

    // A second environment shares only the folders, so whatever it holds after loading must have
    // come from the files.
    Guion otroGuion;
    Entorno otra{otroGuion};
    otra.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(otra));
    const Ajustes& b = otra.ajustes;
    EXPECT_EQ(b._nombrecol, "ZARAGOZA");
    EXPECT_EQ(b._ncolegio, 50);
    EXPECT_EQ(b._fa, a._fa);
    EXPECT_EQ(b._ciptabla, ""); // the scale belongs to the first quota method only
    EXPECT_EQ(b._pdcptexto, a._pdcptexto);
    EXPECT_EQ(b._emailpassw, "s3creta=ñ");
    EXPECT_FALSE(b._acontador[5].automatico);
    EXPECT_EQ(b._acontador[5].lista, "VRENCARGOSLISTA");
    // Only the file name of the logo survives; the folder is always BMPS of this installation.
    EXPECT_EQ(b._logopersonal, ruta("BMPS/mio.bmp"));
    EXPECT_EQ(otra.encargo.codigo, "00042");
    EXPECT_EQ(otra.encargo.titulo, "Nave industrial");

    // Another installation's key cannot open it.
    QFile::remove(ruta("tavorix.key"));
    ASSERT_TRUE(ajustes::var_leer(otra));
    // The load itself still succeeds: a password that cannot be opened is left empty and the other
    // settings are read.
    EXPECT_EQ(otra.ajustes._emailpassw, "");
}

TEST_F(ArchivoAjustes, MissingOrOddValuesArePutRight)
{
    // Each case is the whole content of a settings file and a check of what loading it leaves
    // behind.
    struct Caso {
        const char* archivo;
        std::function<void(const Ajustes&)> comprobar;
    };
    const std::vector<Caso> casos{
        {"_iva=21\n",
         [](const Ajustes& a) {
             // A file that lacks these settings does not give the values of a missing file, which
             // are 1 and true.
             EXPECT_EQ(a._email, 2);
             EXPECT_FALSE(a._contador);
         }},
        {"_email=3\n", [](const Ajustes& a) { EXPECT_EQ(a._email, 2); }},
        {"_email=uno\n", [](const Ajustes& a) { EXPECT_EQ(a._email, 2); }},
        {"_fileerror=false\n_sizefileerror=50\n", [](const Ajustes& a) { EXPECT_EQ(a._sizefileerror, 10); }},
        {"_fileerror=true\n_sizefileerror=50\n", [](const Ajustes& a) { EXPECT_EQ(a._sizefileerror, 50); }},
        {"_pdcppers=false\n_pdcptexto=mía\n_pdcppersemail=false\n_pdcpemail=mía\n",
         [](const Ajustes& a) {
             // The texts are kept only while their switches are on; here both are false, so what
             // the file says is discarded.
             EXPECT_EQ(a._pdcptexto, "");
             EXPECT_EQ(a._pdcpemail, "");
         }},
        {"_cip=2\n_ciptabla=C\n", [](const Ajustes& a) { EXPECT_EQ(a._ciptabla, ""); }},
        {"_cip=1\n", [](const Ajustes& a) { EXPECT_EQ(a._ciptabla, "N"); }},
        {"_logo=  LOGO_ZA.BMP  \n_tapiz=mio.jpg\n",
         [](const Ajustes& a) {
             EXPECT_EQ(a._logo, "LOGO_ZA.BMP");
             EXPECT_EQ(a._tapiz, "mio.jpg");
         }},
        {"_ncolegio=5\n",
         [](const Ajustes& a) {
             // Without a logo or wallpaper in the file, college 5 gets the empty logo and no
             // wallpaper.
             EXPECT_EQ(a._logo, "NADA.BMP");
             EXPECT_EQ(a._tapiz, "");
         }},
        {"_emailpassw=en claro\n", [](const Ajustes& a) { EXPECT_EQ(a._emailpassw, "en claro"); }},
        {"_separadordec=\n_separadormiles=\n",
         [](const Ajustes& a) {
             EXPECT_EQ(a._separadordec, "");
             // With both separators empty, the decimals still get a comma and the thousands are
             // not grouped.
             EXPECT_EQ(a.numeros().format(Decimal(1234), 2), "1234,00");
         }},
    };
    // All cases load into the same app, one after another, so a load must not depend on what the
    // previous one left.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        escribir(caso.archivo);
        EXPECT_TRUE(ajustes::var_leer(app, false));
        caso.comprobar(app.ajustes);
    }
}

// A file of an older installation, with settings missing or held as another kind of value: each takes the
// value it has after loading, whatever the program held before the load.
TEST_F(ArchivoAjustes, SettingsAFileLacksTakeTheirValueAfterLoading)
{
    // The first file lacks all the settings checked below; the second has several of them with a
    // value of the wrong kind. Both must end in the same values.
    for (const char* archivo :
         {"_iva=21\n", "_soc_porc=mucho\n_costemodo=x\n_fondo=azul\n_clasemaps=tres\n_emailauten=si\n"
                       "_ob_of_min=nada\n_msgexit=quizá\n_vistamaps=2\n_etiquetasbarra=no lo sé\n"}) {
        SCOPED_TRACE(archivo);
        Ajustes& a = app.ajustes;
        // Everything is first set to something other than the expected result; a setting that the
        // load left alone would otherwise pass unnoticed.
        a._soc_porc = 70;
        a._costemodo = 0;
        a._fondo = 0x112233;
        a._clasemaps = 1;
        a._vistamapstipo = "HYBRID";
        a._emailauten = true;
        a._emailssl = true;
        a._ob_of_min = Decimal(99);
        a._msgexit = false;
        a._vistamaps = false;
        a._etiquetasbarra = false;
        a._bigbotonesbarra = true;
        a._pdcp = false;
        a._cteweb = "https://otra.example/";
        escribir(archivo);
        EXPECT_TRUE(ajustes::var_leer(app, false));
        EXPECT_EQ(a._soc_porc, 50);
        EXPECT_EQ(a._costemodo, 1);
        EXPECT_EQ(a._fondo, 0xFFFFFF);
        EXPECT_EQ(a._clasemaps, 2);
        EXPECT_EQ(a._vistamapstipo, "ROADMAP");
        EXPECT_FALSE(a._emailauten);
        EXPECT_FALSE(a._emailssl);
        EXPECT_EQ(a._ob_of_min, Decimal(15));
        EXPECT_TRUE(a._msgexit);
        EXPECT_TRUE(a._vistamaps);
        EXPECT_TRUE(a._etiquetasbarra);
        EXPECT_FALSE(a._bigbotonesbarra);
        EXPECT_TRUE(a._pdcp);
        EXPECT_EQ(a._cteweb, Ajustes()._cteweb);
    }
}

// Without a settings file the wallpaper already chosen stays: the first run picks it before the college.
TEST_F(ArchivoAjustes, WithoutAFileTheWallpaperAlreadyChosenStays)
{
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    EXPECT_FALSE(ajustes::var_leer(app, false));
    EXPECT_EQ(app.ajustes._tapiz, "Fondo_Tavorix06.JPG");
}

TEST_F(ArchivoAjustes, FoldersAndRightsAreNeverTakenFromTheSharedFile)
{
    app.usuario._user_del = false;
    app.usuario._user_tipo = "3";
    // The rights and the folder in the file contradict those in memory, while _iva is an ordinary
    // setting that shows the file was read.
    escribir("_user_del=true\n_user_tipo=1\n_dir_serv=//otro/equipo\n_iva=21\n");
    EXPECT_TRUE(ajustes::var_leer(app, false));
    EXPECT_FALSE(app.usuario._user_del);
    EXPECT_EQ(app.usuario._user_tipo, "3");
    EXPECT_EQ(app.ajustes._iva, Decimal(21));

    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    // Saving leaves these names out as well, so a file that once held them loses them at the next
    // save.
    EXPECT_THAT(leido("vGlobal.var").toStdString(), testing::Not(testing::HasSubstr("_user_")));
    EXPECT_THAT(leido("vGlobal.var").toStdString(), testing::Not(testing::HasSubstr("_dir_")));
}

TEST_F(ArchivoAjustes, ADamagedFileIsReportedAndKeptAside)
{
    // The first line is valid and the second has no equals sign. One bad line discards the whole
    // file, which is why _iva ends at the default 16 and not at 21.
    const QByteArray danado = "_iva=21\nbasura sin igual\n";
    escribir(danado);
    guion.espera("está dañado");
    EXPECT_FALSE(ajustes::var_leer(app, false));
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_FALSE(QFileInfo::exists(ruta("vGlobal.var")));
    EXPECT_EQ(leido("vGlobal.var.dañado"), danado);

    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    // These bytes are not valid UTF-8, another way for a file to be damaged. The name for the copy
    // is already taken, so this one gets a number and the first copy stays untouched.
    escribir("\xff\xfe\n");
    guion.espera("vGlobal.var.dañado2");
    EXPECT_FALSE(ajustes::var_leer(app, false));
    EXPECT_EQ(leido("vGlobal.var.dañado"), danado);
}

// The two warnings of a load without files say in full what is missing and what follows.
TEST_F(ArchivoAjustes, TheWarningsOfMissingFilesSayWhatFollows)
{
    guion.espera("vGlobal.var").espera("vEncargo.var");
    ajustes::var_leer(app);
    // Stops here if the count is wrong, because the loop below indexes both messages.
    ASSERT_EQ(guion.mensajes.size(), 2u);
    const QString esperados[] = {
        "No se encuentra el archivo de variables vGlobal.var\nSe restablecerán los valores por defecto.\n\n"
        "PONGASE EN CONTACTO CON EL ADMINISTRADOR DE LA APLICACION",
        "No se encuentra el archivo de configuración vEncargo.var\nDeberá seleccionar un encargo.\n\n"
        "PONGASE EN CONTACTO CON EL ADMINISTRADOR DE LA APLICACION",
    };
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(guion.mensajes[i].texto, esperados[i]);
        EXPECT_EQ(guion.mensajes[i].titulo, "Archivo no encontrado");
        EXPECT_EQ(guion.mensajes[i].icono, Icono::Aviso);
    }
}
} // namespace
} // namespace tavorix::test
