#include "clases/pantallas/shell.h"
#include "platform/xbase/table.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/servidor.h"
#include "support/pantallas/pantallas.h"
#include "support/tablas_dbf.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class DialogosDeArranque : public ConPantallas {};

// The two dialogs of a start accept with the button every dialog shares.
TEST_F(DialogosDeArranque, TheyAcceptWithTheSharedButton)
{
    std::unique_ptr<Formulario> carpeta = abrir(pantallas::servidor);
    std::unique_ptr<Formulario> colegio = abrir(pantallas::selColegio);
    for (const auto& [ventana, aceptar] :
         {std::pair{carpeta.get(), "Cmdaceptar1"}, std::pair{colegio.get(), "cmdaceptar"}}) {
        SCOPED_TRACE(ventana->objectName().toStdString());
        auto* boton = ventana->findChild<QPushButton*>(aceptar);
        ASSERT_TRUE(boton);
        EXPECT_EQ(boton->toolTip(), "Aceptar");
        EXPECT_EQ(boton->text(), "&Aceptar");
    }
}

// The data-folder dialog proposes the folder the program started in, whatever servidor.cfg named before,
// and its browse button asks for the container by its own words.
TEST_F(DialogosDeArranque, TheDataFolderDialogProposesTheStartFolder)
{
    app.carpetas.inicio = carpeta.path();
    ASSERT_TRUE(
        servidor::guardar(app.carpetas.inicio, {"", "/otra/carpeta/", servidor::conBarra(carpeta.path())}));
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    ASSERT_TRUE(caja);
    EXPECT_EQ(caja->text(), servidor::conBarra(carpeta.path()));
    guion.elige({});
    clic(dialogo->findChild<QAbstractButton*>("CmdBuscarDir"));
    ASSERT_EQ(guion.peticiones.size(), 1u);
    EXPECT_EQ(guion.peticiones[0].titulo, "Abrir Base de Datos");
    EXPECT_EQ(guion.peticiones[0].rotulo, "Abrir DBC:");
    EXPECT_EQ(guion.peticiones[0].boton, "Abrir");
    EXPECT_EQ(guion.peticiones[0].clase, PeticionDeArchivo::Clase::Abrir);
    EXPECT_TRUE(guion.peticiones[0].filtro.contains("*.DBC", Qt::CaseInsensitive))
        << guion.peticiones[0].filtro.toStdString();
    EXPECT_EQ(caja->text(), servidor::conBarra(carpeta.path()));
}

// The data folder typed without its final slash gets it on leaving the box; a container chosen outside a
// DATOS folder is refused and one inside gives its folder; Aceptar saves the folder for the next start.
TEST_F(DialogosDeArranque, TheDataFolderIsTypedOrChosenAndSavedForTheNextStart)
{
    app.carpetas.inicio = carpeta.path();
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    ASSERT_TRUE(caja);
    caja->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("//servidor/despacho/tavorix");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(caja->text(), "//servidor/despacho/tavorix/");

    guion.elige({"/srv/app/OTRA/tavorix.dbc"}).espera("La base de datos seleccionada no es la solicitada");
    clic(dialogo->findChild<QAbstractButton*>("CmdBuscarDir"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Base de datos no encontrada");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(caja->text(), "//servidor/despacho/tavorix/");

    guion.elige({"/srv/app/Datos/Tavorix.dbc"});
    clic(dialogo->findChild<QAbstractButton*>("CmdBuscarDir"));
    EXPECT_EQ(caja->text(), "/srv/app/");

    clic(dialogo->findChild<QPushButton*>("Cmdaceptar1"));
    EXPECT_FALSE(dialogo->isVisible());
    const std::optional<servidor::Directorios> guardados = servidor::leer(carpeta.path());
    ASSERT_TRUE(guardados);
    EXPECT_EQ(guardados->_dir_unid, "");
    EXPECT_EQ(guardados->_dir_serv, "/srv/app/");
    EXPECT_EQ(guardados->_dir_local, servidor::conBarra(carpeta.path()));
}

// Aceptar pressed by its access key leaves the folder box first, so the folder typed is saved with its final
// slash as with a click.
TEST_F(DialogosDeArranque, TheDataFolderTypedGetsItsSlashAlsoWhenAceptarIsPressedByItsKey)
{
    app.carpetas.inicio = carpeta.path();
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    ASSERT_TRUE(caja);
    caja->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("/srv/app");
    pulsar(Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300); // an access key presses its button a moment later
    EXPECT_FALSE(dialogo->isVisible());
    const std::optional<servidor::Directorios> guardados = servidor::leer(carpeta.path());
    ASSERT_TRUE(guardados);
    EXPECT_EQ(guardados->_dir_serv, "/srv/app/");
}

// Only the container by its own name, inside a DATOS folder in any case, gives a data folder: the folder
// that holds DATOS, with its final slash.
TEST_F(DialogosDeArranque, TheBrowsedContainerMustBeTheApplicationsOwnInsideDatos)
{
    app.carpetas.inicio = carpeta.path();
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    auto* buscar = dialogo->findChild<QAbstractButton*>("CmdBuscarDir");
    ASSERT_TRUE(caja && buscar);
    const QString antes = caja->text();
    for (const char* ajeno :
         {"/srv/app/DATOS/copia.dbc", "/srv/app/tavorix.dbc", "/srv/app/DATOS/tavorix.dbf"}) {
        SCOPED_TRACE(ajeno);
        guion.elige({ajeno}).espera("La base de datos seleccionada no es la solicitada");
        clic(buscar);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(caja->text(), antes);
    }
    guion.elige({"/srv/app/datos/TAVORIX.DBC"});
    clic(buscar);
    EXPECT_EQ(caja->text(), "/srv/app/");
}

// The college chosen by keys and Aceptar fills the settings from its row and from the base currency (the
// defaults when no currency is the base), and saves them for the next start; the region's colleges are
// offered in province order, the practice's own first shown.
TEST_F(DialogosDeArranque, TheCollegeChosenFillsAndSavesTheSettings)
{
    app.db.execute("UPDATE vglobal SET civa = 10, cirpf = 7, tablacip = 'B' WHERE colegio = 'ALBACETE'");
    app.db.execute("UPDATE moneda SET base = 0");
    app.ajustes._nombrecol = "TOLEDO";
    app.ajustes._msgexit = false;
    app.ajustes._clasemaps = 1;
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(archivo);
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->currentText(), "TOLEDO");
    lista->setFocus();
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Up);
    ASSERT_EQ(lista->currentText(), "ALBACETE");
    clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
    EXPECT_FALSE(dialogo->isVisible());
    ASSERT_TRUE(QFile::exists(archivo));

    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    const Ajustes& a = siguiente.ajustes;
    EXPECT_EQ(a._nombrecol, "ALBACETE");
    EXPECT_EQ(a._ncolegio, 2);
    EXPECT_EQ(a._iva, Decimal(10));
    EXPECT_EQ(a._irpf, Decimal(7));
    EXPECT_NE(a._ciptabla, "B") << "the college's table is not the practice's";
    EXPECT_TRUE(a._msgexit);
    EXPECT_EQ(a._clasemaps, 2);
    EXPECT_EQ(a._monedatxt.trimmed(), "Euro");
    EXPECT_EQ(a._monedadec, 2);
    EXPECT_EQ(a._monedaplr, "Euros");
    EXPECT_EQ(a._separadormiles, ".");
    EXPECT_EQ(a._separadordec, ",");
}

// The college must be chosen: the dialog has no close box and no Cancelar, and Esc does not leave it either;
// Enter accepts the college shown.
TEST_F(DialogosDeArranque, TheCollegeDialogIsLeftOnlyByAccepting)
{
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(archivo);
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    EXPECT_FALSE(dialogo->windowFlags() & Qt::WindowCloseButtonHint);
    pulsar(Qt::Key_Escape);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(QFile::exists(archivo));
    pulsar(Qt::Key_Return);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(QFile::exists(archivo));
}

// Beside the list, the picture of the province chosen, by the two letters of its province among the shipped
// pictures, whatever their letter case; a province without one shows none of another's.
TEST_F(DialogosDeArranque, TheCollegeDialogShowsThePictureOfTheProvinceChosen)
{
    QImage roja(40, 40, QImage::Format_RGB32);
    roja.fill(Qt::red);
    QDir().mkpath(app.carpetas.ruta("BMPS"));
    ASSERT_TRUE(roja.save(app.carpetas.ruta("BMPS") + "/IconProvinceVA.gif", "PNG"));
    app.ajustes._nombrecol = "TOLEDO";
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
    auto* imagen = dialogo->findChild<QLabel*>("Image1");
    ASSERT_TRUE(lista && imagen);
    const auto esRoja = [&] {
        const QImage vista = imagen->pixmap().toImage();
        return !vista.isNull() && vista.pixelColor(vista.width() / 2, vista.height() / 2) == QColor(Qt::red);
    };
    ASSERT_EQ(lista->currentText(), "TOLEDO");
    EXPECT_FALSE(esRoja());
    lista->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->currentText(), "VALLADOLID");
    EXPECT_TRUE(esRoja());
    pulsar(Qt::Key_Up);
    EXPECT_FALSE(esRoja());
}

// A college of the list without its settings row is reported, and nothing is saved: the next start asks again.
TEST_F(DialogosDeArranque, ACollegeWithoutItsSettingsRowIsReportedAndNothingSaved)
{
    app.db.execute("DELETE FROM vglobal WHERE colegio = 'VALLADOLID'");
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(archivo);
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
    ASSERT_TRUE(lista);
    lista->setFocus();
    while (lista->currentText() != "VALLADOLID" && lista->currentIndex() < lista->count() - 1)
        pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->currentText(), "VALLADOLID");
    guion.espera("Se ha producido un error en el ARCHIVO de CONFIGURACION");
    clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error: Configuración");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_FALSE(QFile::exists(archivo));
}

// Where the workstation keeps its own table of the data folder, the dialog proposes the folder it names, and
// Aceptar notes there the folders chosen (the whole one with one more slash) and the day of the choice.
TEST_F(DialogosDeArranque, TheWorkstationsOwnTableProposesTheFolderAndNotesTheChoice)
{
    app.carpetas.inicio = carpeta.path();
    escribirDbf({QJsonObject{
        {"ruta", carpeta.filePath("DATOS/usercfg")},
        {"campos", "d_servidor C(120); d_serv C(120); d_unid C(2); d_local C(120); actual_exe L; fechaconex D"},
        {"filas", QJsonArray{QJsonArray{"/srv/anterior//", "/srv/anterior/", "", "/x/", true, "2020-01-02"},
                             QJsonArray{"/otro//", "/otro/", "", "/x/", false, "2020-01-02"}}}}});
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    ASSERT_TRUE(caja);
    EXPECT_EQ(caja->text(), "/srv/anterior/");

    caja->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("/srv/despacho/año");
    pulsar(Qt::Key_Tab);
    clic(dialogo->findChild<QPushButton*>("Cmdaceptar1"));
    EXPECT_FALSE(dialogo->isVisible());
    ASSERT_EQ(servidor::leer(carpeta.path())->_dir_serv, "/srv/despacho/año/");

    const Result<xbase::Table> tabla = xbase::Table::open(carpeta.filePath("DATOS/usercfg.dbf"));
    ASSERT_TRUE(tabla);
    const auto celda = [&](qint64 fila, QStringView nombre) {
        return tabla->row(fila)->values.at(tabla->columnIndex(nombre));
    };
    EXPECT_EQ(celda(0, u"d_servidor").toText(), "/srv/despacho/año//");
    EXPECT_EQ(celda(0, u"d_serv").toText(), "/srv/despacho/año/");
    EXPECT_EQ(celda(0, u"d_unid").toText(), "");
    EXPECT_EQ(celda(0, u"d_local").toText(), servidor::conBarra(carpeta.path()));
    EXPECT_FALSE(celda(0, u"actual_exe").toLogical());
    EXPECT_EQ(celda(0, u"fechaconex").toDate(), app.hoy());
    EXPECT_EQ(celda(1, u"d_serv").toText(), "/otro/") << "only the first row";
}

// The college choice gives the session the rights of the users table's first row, and writes the
// current-commission file anew whether or not the college has its settings row; the settings file is written
// anew with the row, even when it would hold what it held.
TEST_F(DialogosDeArranque, TheCollegeChoiceTakesTheFirstUsersRightsAndWritesTheCommissionFileAnew)
{
    app.db.execute("DELETE FROM users");
    app.db.execute(
        "INSERT INTO users (userid, user_add, user_edit, user_del, user_print, user_pasw, user_caduc, "
        "user_tipo, fecha_pass) VALUES ('PRIMERO', 1, 0, 1, 0, 1, 30, '2', '2024-01-10'), "
        "('SEGUNDO', 0, 1, 0, 1, 0, 90, '4', '2023-05-05')");
    const QString encargo = app.carpetas.ruta(ajustes::archivoEncargo);
    const QString ajustesGuardados = app.carpetas.ruta(ajustes::archivoAjustes);
    const QDateTime anteayer = QDateTime::currentDateTime().addDays(-2);
    for (const bool conFila : {true, false}) {
        SCOPED_TRACE(conFila ? "with its row" : "without its row");
        if (!conFila)
            app.db.execute("DELETE FROM vglobal WHERE colegio = 'ALBACETE'");
        ajustes::hacerActual(app, {"00002", "Reforma de cubierta en Béjar"});
        ASSERT_TRUE(ajustes::guardar(app));
        for (const QString& archivo : {encargo, ajustesGuardados}) {
            QFile viejo(archivo);
            ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
            ASSERT_TRUE(viejo.setFileTime(anteayer, QFileDevice::FileModificationTime));
        }
        app.usuario = {};
        std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
        auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
        ASSERT_TRUE(lista);
        lista->setFocus();
        while (lista->currentIndex() > 0)
            pulsar(Qt::Key_Up);
        ASSERT_EQ(lista->currentText(), "ALBACETE");
        if (!conFila)
            guion.espera("Se ha producido un error en el ARCHIVO de CONFIGURACION");
        clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_GT(QFileInfo(encargo).lastModified(), anteayer.addDays(1)) << "written anew";
        EXPECT_EQ(QFileInfo(ajustesGuardados).lastModified() > anteayer.addDays(1), conFila)
            << "the settings are saved only with the college's row";
        if (conFila) {
            const Usuario& u = app.usuario;
            EXPECT_TRUE(u._user_add);
            EXPECT_FALSE(u._user_edit);
            EXPECT_TRUE(u._user_del);
            EXPECT_FALSE(u._user_print);
            EXPECT_TRUE(u._user_pasw);
            EXPECT_EQ(u._user_caduc, 30);
            EXPECT_EQ(u._user_tipo, "2");
            EXPECT_EQ(u._user_fecha, Date(2024, 1, 10));
        }
    }
}

// The data-folder dialog has no close box; left by Esc it saves nothing, and the folder saved before stays.
TEST_F(DialogosDeArranque, TheDataFolderDialogLeftByEscSavesNothing)
{
    app.carpetas.inicio = carpeta.path();
    ASSERT_TRUE(
        servidor::guardar(app.carpetas.inicio, {"", "/srv/antes/", servidor::conBarra(carpeta.path())}));
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    EXPECT_FALSE(dialogo->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialogo->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    ASSERT_TRUE(caja);
    caja->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("/srv/nueva");
    pulsar(Qt::Key_Escape);
    EXPECT_FALSE(dialogo->isVisible());
    const std::optional<servidor::Directorios> guardados = servidor::leer(carpeta.path());
    ASSERT_TRUE(guardados);
    EXPECT_EQ(guardados->_dir_serv, "/srv/antes/");
}

// The browse button looks for container files only; Aceptar writes the workstation's file anew even when the
// folder is the one saved before.
TEST_F(DialogosDeArranque, TheDataFolderIsLookedForAsAContainerAndSavedAnewOnEveryAceptar)
{
    app.carpetas.inicio = carpeta.path();
    const QString cfg = carpeta.filePath("servidor.cfg");
    ASSERT_TRUE(
        servidor::guardar(app.carpetas.inicio, {"", "//srv/datos/", servidor::conBarra(carpeta.path())}));
    {
        QFile viejo(cfg);
        ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            viejo.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    guion.elige({});
    clic(dialogo->findChild<QAbstractButton*>("CmdBuscarDir"));
    ASSERT_EQ(guion.peticiones.size(), 1u);
    const PeticionDeArchivo& peticion = guion.peticiones[0];
    EXPECT_TRUE(peticion.filtro.contains("*.dbc", Qt::CaseInsensitive)) << peticion.filtro.toStdString();
    EXPECT_FALSE(peticion.filtro.contains("*.*")) << peticion.filtro.toStdString();

    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    caja->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("//srv/datos");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(caja->text(), "//srv/datos/");
    clic(dialogo->findChild<QPushButton*>("Cmdaceptar1"));
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_GT(QFileInfo(cfg).lastModified(), QDateTime::currentDateTime().addDays(-1)) << "written anew";
    EXPECT_EQ(servidor::leer(carpeta.path())->_dir_serv, "//srv/datos/");
}

// The college list shows twelve colleges at a time; a settings table without rows is reported on opening.
TEST_F(DialogosDeArranque, TheCollegeDialogReportsASettingsTableWithoutRows)
{
    {
        std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
        auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->maxVisibleItems(), 12);
    }
    app.db.execute("DELETE FROM vglobal");
    guion.espera("Se ha producido un error en el ARCHIVO de CONFIGURACION");
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error: Configuración");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
}

// The college chosen gives its row's values, the visa amounts and the logo among them; the scale stays as the
// settings file had it, and the materials page goes back to its own address.
TEST_F(DialogosDeArranque, TheCollegeChosenKeepsThePracticesScaleAndResetsTheMaterialsPage)
{
    app.db.execute("UPDATE vglobal SET dere_vcurg = 60.5, dere_vcdo = 12, logotipo = 'LOGO_AB.BMP', "
                   "tablacip = 'N', calculocip = 1, serv_email = 2 WHERE colegio = 'ALBACETE'");
    app.ajustes._ciptabla = "C";
    app.ajustes._cteweb = "https://materiales.example/propia";
    ASSERT_TRUE(ajustes::guardar(app));
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
    ASSERT_TRUE(lista);
    lista->setFocus();
    while (lista->currentIndex() > 0)
        pulsar(Qt::Key_Up);
    ASSERT_EQ(lista->currentText(), "ALBACETE");
    clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
    ASSERT_TRUE(QFile::exists(archivo));
    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    const Ajustes& a = siguiente.ajustes;
    EXPECT_EQ(a._vis_urg, 60.5_d);
    EXPECT_EQ(a._vis_do, Decimal(12));
    EXPECT_EQ(a._logo, "LOGO_AB.BMP");
    EXPECT_EQ(a._email, 2);
    EXPECT_EQ(a._ciptabla, "C");
    EXPECT_EQ(a._cteweb, Ajustes()._cteweb);
}

// The workstation's table is looked for as every file named without a folder is: in the start folder too. The
// dialog proposes the folder it names, and notes the choice only in the table of the start folder's DATOS.
TEST_F(DialogosDeArranque, TheWorkstationsTableIsFoundAlongTheSearchPathButNotedOnlyInDatos)
{
    app.carpetas.inicio = carpeta.path();
    escribirDbf({QJsonObject{
        {"ruta", carpeta.filePath("usercfg")},
        {"campos", "d_servidor C(120); d_serv C(120); d_unid C(2); d_local C(120); actual_exe L; fechaconex D"},
        {"filas", QJsonArray{QJsonArray{"/srv/raiz//", "/srv/raiz/", "", "/x/", false, "2020-01-02"}}}}});
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::servidor);
    auto* caja = dialogo->findChild<QLineEdit*>("servidor");
    ASSERT_TRUE(caja);
    EXPECT_EQ(caja->text(), "/srv/raiz/");
    clic(dialogo->findChild<QPushButton*>("Cmdaceptar1"));
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(servidor::leer(carpeta.path())->_dir_serv, "/srv/raiz/");
    const Result<xbase::Table> tabla = xbase::Table::open(carpeta.filePath("usercfg.dbf"));
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->row(0)->values.at(tabla->columnIndex(u"fechaconex")).toDate(), Date(2020, 1, 2));
}

// On a first start the settings still hold the default college name, which the colleges an installation ships
// with do not hold: the list stands on the first college, and Enter saves it.
TEST_F(DialogosDeArranque, AFirstStartsCollegeListStandsOnTheFirstCollege)
{
    app.db.execute("DELETE FROM colegios WHERE provincia = 'DORVENTAL'");
    app.db.execute("DELETE FROM vglobal WHERE colegio = 'DORVENTAL'");
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(archivo);
    app.ajustes = {};
    ASSERT_EQ(app.ajustes._nombrecol, "DORVENTAL");
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(lista->currentText(), lista->itemText(0));
    const QString primero = lista->itemText(0);
    pulsar(Qt::Key_Return);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    EXPECT_EQ(siguiente.ajustes._nombrecol, primero);
}

// The colleges offered are those of the region only, in the order of their province codes, not of their names.
TEST_F(DialogosDeArranque, TheCollegeListOffersTheRegionsCollegesByProvinceCode)
{
    app.db.execute("INSERT INTO colegios (codigo, cod_provin, provincia, rgn) VALUES ('50', 1, 'ZARAGOZA', 1), "
                   "('49', 49, 'ZAMORA', 0), ('06', 6, 'BADAJOZ', 1)");
    QFile::remove(app.carpetas.ruta(ajustes::archivoAjustes));
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::selColegio);
    auto* lista = dialogo->findChild<QComboBox*>("_vcolegio");
    ASSERT_TRUE(lista);
    QStringList ofrecidos;
    for (int i = 0; i < lista->count(); ++i)
        ofrecidos << lista->itemText(i);
    EXPECT_EQ(ofrecidos, (QStringList{"ZARAGOZA", "ALBACETE", "BADAJOZ", "DORVENTAL", "TOLEDO", "VALLADOLID"}));
}

} // namespace
} // namespace tavorix::test
