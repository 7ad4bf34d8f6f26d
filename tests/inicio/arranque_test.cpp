#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "inicio/arranque.h"
#include "inicio/ventana_principal.h"
#include "platform/db/snapshot.h"
#include "platform/db/sole_use.h"
#include "platform/os/lock_file.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/instalacion.h"
#include "prgs/settings/servidor.h"
#include "prgs/utiles/claves.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

namespace tavorix::test {
namespace {

/// A folder as the installer leaves it: the shipped reference files and, for the installation that holds
/// the data, an install to run.
void prepararCarpeta(const QString& carpeta, bool servidor)
{
    QDir().mkpath(carpeta + "/datos");
    for (const QFileInfo& csv : QDir(sourcePath("datos")).entryInfoList({"*.csv"}, QDir::Files))
        QFile::copy(csv.filePath(), carpeta + "/datos/" + csv.fileName());
    QFile estado(carpeta + "/Asetup.cfg");
    ASSERT_TRUE(estado.open(QIODevice::WriteOnly));
    estado.write(servidor ? "setup_servidor=.T.\n" : "setup_cliente=.T.\n");
}

void pulsarEn(QWidget& ventana, const char* boton)
{
    auto* b = ventana.findChild<QPushButton*>(boton);
    ASSERT_TRUE(b) << boton;
    b->click();
}

/// Types the technician's id and `clave` into the login, leaves the password box with Enter and presses
/// Continuar; `antes` runs just before that.
void entrarComoTecnico(QWidget& ventana, const char* clave, const std::function<void()>& antes = {})
{
    auto* nombre = ventana.findChild<QLineEdit*>("txtname");
    auto* caja = ventana.findChild<QLineEdit*>("txtPassword");
    ASSERT_TRUE(nombre && caja);
    nombre->setFocus();
    teclear("tecnico1");
    caja->setFocus();
    teclear(clave);
    pulsar(Qt::Key_Return);
    if (antes)
        antes();
    pulsarEn(ventana, "cmdOk");
}

class Arranque : public ConPantallas {
protected:
    Arranque() { app.db.close(); }

    /// The data installed in `inicio` and a first start there, the college proposed taken and no earlier
    /// version looked for.
    bool instalarYArrancar(const QString& inicio)
    {
        prepararCarpeta(inicio, true);
        alAbrirse([](QWidget& ventana) { pulsarEn(ventana, "cmdaceptar"); });
        guion.espera("Se va a proceder a la búsqueda de una versión anterior", Respuesta::No);
        return arrancar(app, inicio, 1024);
    }

    /// The login turned on over the data of the first start, with one user, TECNICO1, password "secreta",
    /// whose password lives `caducidad` days when one is given.
    bool conTecnico(std::optional<int> caducidad = std::nullopt)
    {
        app.ajustes._password = true;
        if (!ajustes::guardar(app))
            return false;
        return bool(app.db.transaction([&] {
            Record fila = app.db.newRecord(users);
            fila.set(users.userid, QString("TECNICO1"));
            fila.set(users.password, *huellaDeClave("secreta"));
            if (caducidad)
                fila.set(users.user_caduc, *caducidad);
            app.db.insert(users, fila);
        }));
    }

    /// The same, with the data closed for the starts that follow.
    bool conLoginDeTecnico()
    {
        const bool hecho = conTecnico();
        app.db.close();
        return hecho;
    }

    /// Today by the clock the next starts read.
    Date hoyDeLosArranques()
    {
        Guion otro;
        return Contexto(otro, registro).hoy();
    }

    QTemporaryDir otra;
};

// The first start on a new folder installs the data, asks for the college, saves the settings and makes
// the folders; the next start asks nothing.
TEST_F(Arranque, FirstStartInstallsAndChoosesTheCollegeThenASecondStartAsksNothing)
{
    const QString inicio = otra.path();
    prepararCarpeta(inicio, true);
    alAbrirse([](QWidget& ventana) {
        auto* lista = ventana.findChild<QComboBox*>("_vcolegio");
        ASSERT_TRUE(lista);
        lista->setCurrentIndex(lista->findText("ALBACETE"));
        pulsarEn(ventana, "cmdaceptar");
    });
    guion.espera("Se va a proceder a la búsqueda de una versión anterior", Respuesta::No);
    ASSERT_TRUE(arrancar(app, inicio, 1366));
    EXPECT_EQ(guion.mensajes.size(), 1) << guion.mensajes.back().texto.toStdString();
    EXPECT_EQ(app.ajustes._nombrecol, "ALBACETE");
    EXPECT_TRUE(app.ajustes._bigbotonesbarra);
    EXPECT_EQ(app.ajustes._tapiz, "");
    for (const char* hecha :
         {"vGlobal.var", "Setup.cfg", "PDFs", "Backup", "DEC", "DOCS", "COPIADBC/tavorix.dbc", "servidor.cfg"})
        EXPECT_TRUE(QFileInfo::exists(inicio + '/' + hecha)) << hecha;
    EXPECT_FALSE(QFileInfo::exists(inicio + "/Asetup.cfg"));
    EXPECT_GT(app.db.count(colegios), 0);

    Guion segundo;
    Contexto otraVez(segundo, registro);
    ASSERT_TRUE(arrancar(otraVez, inicio, 1366));
    EXPECT_TRUE(segundo.mensajes.empty());
    EXPECT_EQ(otraVez.ajustes._nombrecol, "ALBACETE");
}

// A restore that was stopped once the archive had been checked, as it leaves the working folder: the copy's
// database and picture in COPIATEMP and the list of what is still to take its place. The next start puts
// them in place before the data open, and rebuilds them.
TEST_F(Arranque, TheNextStartFinishesARestoreThatWasStoppedHalfway)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    ASSERT_TRUE(app.db.transaction([&] {
        Record cliente = app.db.newRecord(clientes);
        cliente.set(clientes.codigo, QString("00001"));
        app.db.insert(clientes, cliente);
    }));
    QDir(inicio).mkpath("COPIATEMP");
    QDir(inicio).mkpath("BMPS");
    ASSERT_TRUE(succeeds(snapshot(app.db, inicio + "/COPIATEMP/tavorix.dbc")));
    app.db.execute("DELETE FROM clientes");
    ASSERT_TRUE(os::replaceFile(inicio + "/COPIATEMP/foto.jpg", "de la copia"));
    ASSERT_TRUE(os::replaceFile(inicio + "/BMPS/foto.jpg", "de antes"));
    ASSERT_TRUE(os::replaceFile(inicio + "/Restauracion.cfg", "tavorix.dbc\nfoto.jpg\n"));
    app.db.close();
    use::release(app.carpetas.contenedor());

    Guion segundo;
    Contexto otraVez(segundo, registro);
    ASSERT_TRUE(arrancar(otraVez, inicio, 1024));
    EXPECT_EQ(otraVez.db.count(clientes), 1);
    EXPECT_EQ(*os::readFile(inicio + "/BMPS/foto.jpg"), "de la copia");
    EXPECT_FALSE(QFileInfo::exists(inicio + "/COPIATEMP"));
    EXPECT_FALSE(QFileInfo::exists(inicio + "/Restauracion.cfg"));
    EXPECT_THAT(segundo.pasos, testing::Contains("Creando las vistas de la aplicación TAVORIX..."));
}

// A workstation whose folder holds no data is pointed at the folder of the installation that holds them, and
// from then on starts there without asking.
TEST_F(Arranque, ASecondInstallationWorksOnTheFirstOnesData)
{
    QTemporaryDir primera;
    prepararCarpeta(primera.path(), true);
    alAbrirse([](QWidget& ventana) { pulsarEn(ventana, "cmdaceptar"); });
    guion.espera("Se va a proceder a la búsqueda de una versión anterior", Respuesta::No);
    ASSERT_TRUE(arrancar(app, primera.path(), 1024));
    ASSERT_TRUE(app.db.transaction([&] {
        Record cliente = app.db.newRecord(clientes);
        cliente.set(clientes.codigo, QString("00001"));
        app.db.insert(clientes, cliente);
    }));
    app.db.close();

    const QString puesto = otra.path();
    prepararCarpeta(puesto, false);
    alAbrirse([&](QWidget& ventana) {
        auto* carpeta = ventana.findChild<QLineEdit*>("servidor");
        ASSERT_TRUE(carpeta);
        carpeta->setText(primera.path());
        auto* aceptar = ventana.findChild<QPushButton*>("Cmdaceptar1");
        ASSERT_TRUE(aceptar);
        EXPECT_EQ(aceptar->toolTip(), "Aceptar") << "the accept button every dialog shares";
        pulsarEn(ventana, "Cmdaceptar1");
    });
    Guion segundo;
    Contexto cliente(segundo, registro);
    ASSERT_TRUE(arrancar(cliente, puesto, 1024));
    EXPECT_TRUE(segundo.mensajes.empty()) << segundo.mensajes.front().texto.toStdString();
    EXPECT_EQ(QDir(cliente.carpetas.trabajo), QDir(primera.path()));
    EXPECT_EQ(cliente.db.count(clientes), 1);
    EXPECT_FALSE(QFileInfo::exists(puesto + "/DATOS/tavorix.dbc"));
    EXPECT_FALSE(QFileInfo::exists(puesto + "/datos/tavorix.dbc"));
    cliente.db.close();

    Guion tercero;
    Contexto otraVez(tercero, registro);
    ASSERT_TRUE(arrancar(otraVez, puesto, 1024));
    EXPECT_TRUE(tercero.mensajes.empty());
}

// With the login on, a start with no user registered warns and goes on rather than lock everyone out; with
// a user, his login comes first and then the warning that his password is about to expire.
TEST_F(Arranque, TheLoginGuardsTheStartAndWarnsOfAnExpiringPassword)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    app.ajustes._password = true;
    ASSERT_TRUE(ajustes::guardar(app));
    app.db.close();

    Guion primero;
    Contexto sinUsuarios(primero, registro);
    primero.espera("No hay ningún USUARIO en el archivo.");
    EXPECT_TRUE(arrancar(sinUsuarios, inicio, 1024));
    ASSERT_TRUE(primero.cumplido());
    EXPECT_EQ(primero.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(primero.mensajes.back().icono, Icono::Aviso);
    ASSERT_TRUE(sinUsuarios.db.transaction([&] {
        Record fila = sinUsuarios.db.newRecord(users);
        fila.set(users.userid, QString("TECNICO1"));
        fila.set(users.password, *huellaDeClave("secreta"));
        fila.set(users.user_pasw, true);
        fila.set(users.user_caduc, 60);
        fila.set(users.fecha_pass, sinUsuarios.hoy().addDays(-50));
        sinUsuarios.db.insert(users, fila);
    }));
    sinUsuarios.db.close();

    Guion segundo;
    Contexto conUsuario(segundo, registro);
    alAbrirse([](QWidget& ventana) { entrarComoTecnico(ventana, "SECRETA"); });
    segundo.espera("Su contraseña caduca dentro de 10 días", Respuesta::No);
    EXPECT_TRUE(arrancar(conUsuario, inicio, 1024));
    EXPECT_TRUE(segundo.cumplido());
    EXPECT_EQ(conUsuario.usuario.id, "TECNICO1");
    EXPECT_TRUE(conUsuario.usuario.identificado);
}

// A start names the year in the main window's caption, and the current commission kept from the last session
// in brackets, trimmed; choosing a commission afterwards gives the caption without the year.
TEST_F(Arranque, TheCaptionOfAStartNamesTheYearAndTheCommissionKept)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    app.db.close();
    const QString ano = QString::number(hoyDeLosArranques().year());
    for (const bool conEncargo : {false, true}) {
        SCOPED_TRACE(conEncargo ? "with a commission" : "without one");
        Guion otro;
        Contexto siguiente(otro, registro);
        siguiente.carpetas = app.carpetas;
        if (conEncargo)
            ajustes::hacerActual(siguiente, {"00002", "  Reforma de cubierta  "});
        else
            QFile::remove(inicio + "/vEncargo.var");
        ASSERT_TRUE(arrancar(siguiente, inicio, 1024));
        VentanaPrincipal ventana(siguiente);
        EXPECT_EQ(ventana.windowTitle(),
                  ":: TAVORIX " + ano + " :: " + (conEncargo ? "[Reforma de cubierta]" : QString()));
        ajustes::hacerActual(siguiente, {"00003", "Nave"});
        EXPECT_EQ(ventana.windowTitle(), ":: TAVORIX :: [Nave]");
        siguiente.db.close();
    }
}

// Where the start folder holds the data, it is the data folder whatever servidor.cfg named before, and the file
// is written again with it.
TEST_F(Arranque, DataInTheStartFolderWinOverTheFolderSavedBefore)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    app.db.close();
    QTemporaryDir ajena;
    ASSERT_TRUE(servidor::guardar(inicio, {"", servidor::conBarra(ajena.path()), servidor::conBarra(inicio)}));
    Guion otro;
    Contexto siguiente(otro, registro);
    ASSERT_TRUE(arrancar(siguiente, inicio, 1024));
    EXPECT_TRUE(otro.mensajes.empty()) << otro.mensajes.front().texto.toStdString();
    EXPECT_EQ(QDir(siguiente.carpetas.trabajo), QDir(inicio));
    const std::optional<servidor::Directorios> guardados = servidor::leer(inicio);
    ASSERT_TRUE(guardados);
    EXPECT_EQ(QDir(guardados->_dir_serv), QDir(inicio));
    EXPECT_EQ(guardados->_dir_unid, "");
    siguiente.db.close();
}

// The first start takes the wallpaper shipped for it when the folder of wallpapers holds it, and keeps it
// through the college choice into the settings the next start reads.
TEST_F(Arranque, TheFirstStartKeepsTheWallpaperShippedForIt)
{
    const QString inicio = otra.path();
    QDir().mkpath(inicio + "/FONDOS");
    ASSERT_TRUE(os::replaceFile(inicio + "/FONDOS/Fondo_Tavorix06.JPG", "x"));
    ASSERT_TRUE(instalarYArrancar(inicio));
    EXPECT_EQ(app.ajustes._tapiz, "Fondo_Tavorix06.JPG");
    app.db.close();
    Guion otro;
    Contexto siguiente(otro, registro);
    ASSERT_TRUE(arrancar(siguiente, inicio, 1024));
    EXPECT_EQ(siguiente.ajustes._tapiz, "Fondo_Tavorix06.JPG");
    siguiente.db.close();
}

// The warning comes with fewer than 15 days left: 15 days left pass without it, 14 bring it.
TEST_F(Arranque, ThePasswordWarningComesWithFewerThanFifteenDaysLeft)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    ASSERT_TRUE(conTecnico(60));
    app.db.set(users.user_pasw, true, where(users.userid, "TECNICO1"));
    const Date hoy = hoyDeLosArranques();
    for (const int dias : {15, 14}) {
        SCOPED_TRACE(dias);
        app.db.set(users.fecha_pass, hoy.addDays(dias - 60), where(users.userid, "TECNICO1"));
        app.db.close();
        Guion g;
        Contexto a(g, registro);
        alAbrirse([](QWidget& ventana) { entrarComoTecnico(ventana, "secreta"); });
        if (dias < 15)
            g.espera("Su contraseña caduca dentro de 14 días", Respuesta::No);
        ASSERT_TRUE(arrancar(a, inicio, 1024));
        EXPECT_TRUE(g.cumplido());
        EXPECT_EQ(g.mensajes.size(), dias < 15 ? 1u : 0u);
        a.db.close();
        ASSERT_TRUE(test::succeeds(app.db.open(app.carpetas.contenedor())));
    }
}

// On the last day of its lifetime the password still lets the user in, and the start tells him it expires
// within 0 days; a password that does not expire brings no warning however old its last change.
TEST_F(Arranque, TheLastDayStillWarnsAndAPasswordThatDoesNotExpireNever)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    ASSERT_TRUE(conTecnico(60));
    const Date hoy = hoyDeLosArranques();
    const struct {
        bool caduca;
        int hace; ///< days since the last change
        const char* aviso;
    } casos[] = {
        {true, 60, "Su contraseña caduca dentro de 0 días"}, {false, 59, nullptr}, {false, 400, nullptr}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.hace);
        app.db.set(users.user_pasw, caso.caduca, where(users.userid, "TECNICO1"));
        app.db.set(users.fecha_pass, hoy.addDays(-caso.hace), where(users.userid, "TECNICO1"));
        app.db.close();
        Guion g;
        Contexto a(g, registro);
        alAbrirse([](QWidget& ventana) { entrarComoTecnico(ventana, "secreta"); });
        if (caso.aviso)
            g.espera(caso.aviso, Respuesta::No);
        ASSERT_TRUE(arrancar(a, inicio, 1024));
        EXPECT_TRUE(g.cumplido());
        EXPECT_EQ(g.mensajes.size(), caso.aviso ? 1u : 0u);
        EXPECT_TRUE(a.usuario.identificado);
        a.db.close();
        ASSERT_TRUE(test::succeeds(app.db.open(app.carpetas.contenedor())));
    }
}

// Told at the start that his password is about to expire, the user changes it there: the change dialog is his,
// the new password is stored dated today, and the next start lets him in with it and warns no more.
TEST_F(Arranque, AnExpiringPasswordChangedAtTheStartLastsAgainFromToday)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    app.ajustes._password = true;
    ASSERT_TRUE(ajustes::guardar(app));
    const Date hoy = hoyDeLosArranques();
    ASSERT_TRUE(app.db.transaction([&] {
        Record fila = app.db.newRecord(users);
        fila.set(users.userid, QString("TECNICO1"));
        fila.set(users.password, *huellaDeClave("secreta"));
        fila.set(users.user_tipo, QString("3"));
        fila.set(users.user_pasw, true);
        fila.set(users.user_caduc, 60);
        fila.set(users.fecha_pass, hoy.addDays(-50));
        app.db.insert(users, fila);
    }));
    app.db.close();

    const auto entrar = [](const char* clave, std::function<void()> despues) {
        alAbrirse([clave, despues](QWidget& ventana) { entrarComoTecnico(ventana, clave, despues); });
    };
    QString usuarioDelCambio;
    {
        Guion primero;
        Contexto conAviso(primero, registro);
        entrar("secreta", [&usuarioDelCambio] {
            alAbrirse([&usuarioDelCambio](QWidget& cambio) {
                usuarioDelCambio = cambio.findChild<QLineEdit*>("txtUserName")->text();
                for (const auto& [caja, texto] : {std::pair{"txtOldPassword", "secreta"},
                                                  {"txtNewPassword", "tejado77"},
                                                  {"txtConfirm", "tejado77"}}) {
                    cambio.findChild<QLineEdit*>(caja)->setFocus();
                    teclear(texto);
                }
                pulsarEn(cambio, "cmdOK");
            });
        });
        primero.espera("Su contraseña caduca dentro de 10 días", Respuesta::Si);
        ASSERT_TRUE(arrancar(conAviso, inicio, 1024));
        ASSERT_TRUE(primero.cumplido());
        const Mensaje& aviso = primero.mensajes.back();
        EXPECT_EQ(
            aviso.texto.split(QRegularExpression("[\\r\\n]+")),
            (QStringList{"Su contraseña caduca dentro de 10 días", "¿Desea cambiar su contraseña ahora?"}));
        EXPECT_EQ(aviso.titulo, "Contraseña próxima a caducar");
        EXPECT_EQ(aviso.botones, Botones::SiNo);
        EXPECT_EQ(usuarioDelCambio, "TECNICO1");
        const Record fila = *conAviso.db.first(users);
        EXPECT_TRUE(claveCorrecta(fila[users.password], "TEJADO77"));
        EXPECT_EQ(Date(fila[users.fecha_pass]), conAviso.hoy());
        conAviso.db.close();
    }

    Guion segundo;
    Contexto sinAviso(segundo, registro);
    entrar("tejado77", {});
    ASSERT_TRUE(arrancar(sinAviso, inicio, 1024));
    EXPECT_TRUE(segundo.mensajes.empty()) << segundo.mensajes.back().texto.toStdString();
    EXPECT_TRUE(sinAviso.usuario.identificado);
    EXPECT_EQ(sinAviso.usuario.id, "TECNICO1");
}

// Once the main window shows, a base currency other than the euro is offered the change, at every start until
// it is made; "EUROS" is the euro.
TEST_F(Arranque, EveryStartOffersTheEuroUntilTheChangeIsMade)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    app.ajustes._monedatxt = "EUROS";
    ASSERT_TRUE(ajustes::guardar(app));
    app.db.close();
    {
        Guion guionEuro;
        Contexto enEuros(guionEuro, registro);
        ASSERT_TRUE(arrancar(enEuros, inicio, 1024));
        alMostrarVentana(enEuros);
        EXPECT_TRUE(guionEuro.mensajes.empty()) << guionEuro.mensajes.back().texto.toStdString();
        enEuros.ajustes._monedatxt = "PTA";
        ASSERT_TRUE(ajustes::guardar(enEuros));
        enEuros.db.close();
    }
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        Guion otro;
        Contexto enPesetas(otro, registro);
        otro.espera("La moneda en vigor es el EURO", respuesta);
        if (respuesta == Respuesta::Si)
            otro.espera("El cambio de moneda se ha realizado con éxito");
        ASSERT_TRUE(arrancar(enPesetas, inicio, 1024));
        alMostrarVentana(enPesetas); // as the program does once its window is shown
        ASSERT_TRUE(otro.cumplido());
        const Mensaje& oferta = otro.mensajes.front();
        EXPECT_EQ(oferta.texto,
                  "La moneda en vigor es el EURO\n\nDebe señalar como moneda base de trabajo el EURO\n"
                  "en el formulario MONEDA <Menú Mantenimiento>\n\n"
                  "¿Desea que TAVORIX realize el cambio automáticamente?");
        EXPECT_EQ(oferta.titulo, "ATENCION: Cambio de moneda");
        EXPECT_EQ(oferta.icono, Icono::Aviso);
        EXPECT_EQ(oferta.botones, Botones::SiNo);
        if (respuesta == Respuesta::No) {
            EXPECT_EQ(enPesetas.ajustes._monedatxt.trimmed(), "PTA");
        }
        enPesetas.db.close();
    }
    Guion ultimo;
    Contexto cambiado(ultimo, registro);
    ASSERT_TRUE(arrancar(cambiado, inicio, 1024));
    alMostrarVentana(cambiado);
    EXPECT_TRUE(ultimo.mensajes.empty()) << ultimo.mensajes.back().texto.toStdString();
    EXPECT_TRUE(cambiado.ajustes._monedatxt.trimmed().toUpper().startsWith("EURO"));
}

class AlMostrarse : public ConPantallas {};

// Once the main window shows, a practice whose first member has no name, or has no member at all, opens the
// member card to be filled in; one whose member is named opens nothing.
TEST_F(AlMostrarse, AnUnnamedPrincipalMemberOpensTheMemberCardToFillIn)
{
    std::vector<Apertura> abiertas;
    registro.registrar(pantallas::fichaColegiado, [&](Contexto& a, const Apertura& apertura) -> Formulario* {
        abiertas.push_back(apertura);
        return a.registro.crear(a, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"}).release();
    });
    app.usuario = {.id = "ADMINISTRA", .identificado = true, .supervisor = true, ._user_edit = true};
    alMostrarVentana(app);
    EXPECT_TRUE(abiertas.empty());

    app.db.execute("UPDATE personal SET nombre = ''");
    alMostrarVentana(app);
    app.db.execute("DELETE FROM personal");
    alMostrarVentana(app);
    ASSERT_EQ(abiertas.size(), 2u);
    for (const Apertura& apertura : abiertas) {
        EXPECT_EQ(apertura.opcion, Accion::Editar);
        EXPECT_EQ(apertura.codigo, "");
    }
    EXPECT_TRUE(guion.mensajes.empty());
    for (const QPointer<Formulario>& f : std::vector(app.abiertas.begin(), app.abiertas.end()))
        if (f)
            f->terminar();
}

// The change to the euro rewrites every rate and the settings: with the login on, the start offers it only to a
// user who may change the rows, as the currency screen does; the others are not asked, and nothing changes.
TEST_F(AlMostrarse, TheEuroIsOfferedOnlyToAUserWhoMayEdit)
{
    app.ajustes._password = true;
    app.ajustes._monedatxt = "PTA  ";
    for (const bool puede : {false, true}) {
        SCOPED_TRACE(puede ? "may edit" : "may not");
        guion.mensajes.clear();
        app.usuario = {.id = "USUARIO", .identificado = true, ._user_edit = puede};
        if (puede)
            guion.espera("La moneda en vigor es el EURO", Respuesta::No);
        alMostrarVentana(app);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), puede ? 1u : 0u);
        EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "PTA");
    }
}

// The member card that the start opens for a first member without a name is asked for no code, and so shows
// the principal member, whoever is first, ready to be edited.
TEST_F(AlMostrarse, TheMemberCardOpenedAtTheStartShowsThePrincipal)
{
    app.db.execute("UPDATE personal SET nombre = '' WHERE codigo = '00001'");
    app.db.execute("UPDATE personal SET principal = (codigo = '00002')");
    app.usuario = {.id = "ADMINISTRA", .identificado = true, .supervisor = true, ._user_edit = true};
    alMostrarVentana(app);
    FormPlantilla* ficha = nullptr;
    for (const QPointer<Formulario>& f : app.abiertas)
        if (auto* abierta = dynamic_cast<FormPlantilla*>(f.data()))
            ficha = abierta;
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->control(personal.codigo)->valor().toText(), "00002");
    EXPECT_TRUE(ficha->editable());
    EXPECT_TRUE(guion.mensajes.empty());
    for (const QPointer<Formulario>& f : std::vector(app.abiertas.begin(), app.abiertas.end()))
        if (f)
            f->terminar();
}

// A member table that cannot be read offers the repair, No being the default: No ends the start, Sí rebuilds
// the tables and the views and the start goes on with the table back.
TEST_F(Arranque, AnUnreadableTableOffersTheRepairAndRefusingItEndsTheStart)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    app.db.execute("DROP TABLE personal");
    app.db.close();

    const QString pregunta = "Se ha producido un error en la apertura de tablas\n"
                             "Debe atualizar la aplicación a una versión mas reciente\n"
                             "Si desea puede proceder a la restauración de las tablas, pero\n"
                             "se recomienda realizar una copia de seguridad de la carpeta DATOS\n\n"
                             "¿Procede continuar con la restauración de las tablas";
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        Guion g;
        Contexto a(g, registro);
        g.espera(pregunta, respuesta);
        EXPECT_EQ(arrancar(a, inicio, 1024), respuesta == Respuesta::Si);
        ASSERT_TRUE(g.cumplido());
        const Mensaje& q = g.mensajes.front();
        EXPECT_EQ(q.texto, pregunta);
        EXPECT_EQ(q.titulo, "Error en apertura de tablas");
        EXPECT_EQ(q.icono, Icono::Pregunta);
        EXPECT_EQ(q.botones, Botones::SiNo);
        EXPECT_EQ(q.porDefecto, Respuesta::No);
        if (respuesta == Respuesta::Si) {
            EXPECT_EQ(a.db.count(personal), 0);
            EXPECT_THAT(g.pasos, testing::Contains("Creando las vistas de la aplicación TAVORIX..."));
        }
        if (a.db.isOpen())
            a.db.close();
        use::release(a.carpetas.contenedor());
    }
}

// A data folder that has lost its settings file is a first run again, without an install: the college is asked
// for, and the settings and the current-commission files are written anew.
TEST_F(Arranque, AFolderWithoutItsSettingsFileAsksForTheCollegeAgain)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    app.db.close();
    ASSERT_TRUE(QFile::remove(inicio + "/vGlobal.var"));
    QFile::remove(inicio + "/vEncargo.var");
    ASSERT_TRUE(QDir(inicio + "/DEC").removeRecursively());

    Guion segundo;
    Contexto otraVez(segundo, registro);
    bool preguntado = false;
    alAbrirse([&preguntado](QWidget& ventana) {
        auto* lista = ventana.findChild<QComboBox*>("_vcolegio");
        ASSERT_TRUE(lista);
        preguntado = true;
        lista->setCurrentIndex(lista->findText("ALBACETE"));
        pulsarEn(ventana, "cmdaceptar");
    });
    ASSERT_TRUE(arrancar(otraVez, inicio, 1024));
    EXPECT_TRUE(preguntado);
    EXPECT_TRUE(segundo.mensajes.empty()) << segundo.mensajes.front().texto.toStdString();
    EXPECT_EQ(otraVez.ajustes._nombrecol, "ALBACETE");
    EXPECT_TRUE(QFileInfo::exists(inicio + "/vGlobal.var"));
    EXPECT_TRUE(QFileInfo::exists(inicio + "/vEncargo.var"));
    EXPECT_TRUE(QFileInfo(inicio + "/DEC").isDir());
}

// Cancelling the login at the start ends the program before the main window.
TEST_F(Arranque, CancellingTheLoginEndsTheStart)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    ASSERT_TRUE(conLoginDeTecnico());

    Guion segundo;
    Contexto conLogin(segundo, registro);
    alAbrirse([](QWidget& ventana) { pulsarEn(ventana, "cmdCancel"); });
    EXPECT_FALSE(arrancar(conLogin, inicio, 1024));
    EXPECT_FALSE(conLogin.usuario.identificado);
}

// Whoever comes in is greeted once by the practice's sound, BMPS/musica.WAV of the working folder, found in
// any letter case; a start the login ends plays nothing, and a folder without the sound stays silent.
TEST_F(Arranque, ThePracticesSoundGreetsWhoeverComesIn)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(instalarYArrancar(inicio));
    EXPECT_THAT(guion.sonidos, testing::IsEmpty());
    ASSERT_TRUE(QDir().mkpath(inicio + "/bmps"));
    const QString sonido = inicio + "/bmps/musica.wav";
    ASSERT_TRUE(QFile::copy(sourcePath("bmps/musica.wav"), sonido));
    ASSERT_TRUE(conLoginDeTecnico());

    Guion fuera;
    Contexto sinEntrar(fuera, registro);
    alAbrirse([](QWidget& ventana) { pulsarEn(ventana, "cmdCancel"); });
    EXPECT_FALSE(arrancar(sinEntrar, inicio, 1024));
    EXPECT_THAT(fuera.sonidos, testing::IsEmpty());
    sinEntrar.db.close();

    Guion dentro;
    Contexto entrando(dentro, registro);
    alAbrirse([](QWidget& ventana) { entrarComoTecnico(ventana, "secreta"); });
    ASSERT_TRUE(arrancar(entrando, inicio, 1024));
    ASSERT_TRUE(entrando.usuario.identificado);
    ASSERT_EQ(dentro.sonidos.size(), 1);
    EXPECT_EQ(QFileInfo(dentro.sonidos[0]).canonicalFilePath(), QFileInfo(sonido).canonicalFilePath());
}

// A saved folder that can no longer be reached ends the start with one message and no saved folder, so that
// the next start asks again; nothing is logged.
TEST_F(Arranque, AnUnreachableDataFolderIsReportedAndForgotten)
{
    const QString inicio = otra.path();
    ASSERT_TRUE(servidor::guardar(inicio, {"", "/no/existe/tavorix/", inicio + '/'}));
    guion.espera("No es posible conectar con la BASE DE DATOS de la Aplicación\nCompruebe si está conectado el "
                 "Servidor de Datos");
    EXPECT_FALSE(arrancar(app, inicio, 1024));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.back().titulo, "Error");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_FALSE(QFileInfo::exists(inicio + "/servidor.cfg"));
    EXPECT_FALSE(QFileInfo::exists(inicio + "/Error.Txt"));
}

TEST(UnaInstancia, ASecondStartFindsTheFirstOneRunning)
{
    std::unique_ptr<os::LockFile> primera = unicaInstancia();
    ASSERT_TRUE(primera);
    EXPECT_FALSE(unicaInstancia());
    primera.reset();
    EXPECT_TRUE(unicaInstancia());
}

TEST(Borratmp, SweepsOnlyTheWorkFilesWhoseNamesBeginWithADigit)
{
    QTemporaryDir carpeta;
    for (const char* nombre : {"123.tmp", "9abc.cdx", "1.idx", "abc.tmp", "123.txt"})
        QFile(carpeta.filePath(nombre)).open(QIODevice::WriteOnly);
    EXPECT_EQ(borratmp(carpeta.path()), 3);
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), (QStringList{"123.txt", "abc.tmp"}));
}

/// A screen with work that its user does not want to lose.
class Pegajosa : public Formulario {
public:
    using Formulario::Formulario;
    bool puedeCerrar() override { return false; }
};

using Ventana = ConPantallas;

// Leaving the program lets each open screen keep itself open, and then nothing closes.
TEST_F(Ventana, LeavingLetsEachScreenWithUnsavedWorkStayOpen)
{
    registro.registrar(Pantalla<>{"pegajosa"},
                       [](Contexto& a, const SinDatos&) -> Formulario* { return new Pegajosa(a); });
    app.ajustes._msgexit = false;
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    VentanaPrincipal ventana(app);
    ventana.resize(1366, 768);
    ventana.show();
    ventana.aplicarAjustes();
    QApplication::processEvents();
    EXPECT_TRUE(ventana.grab().save(outputFolder("screens") + "/tavorix_menu.png"));
    Formulario* abierta = app.registro.abrirNoModal(app, Pantalla<>{"pegajosa"});
    ASSERT_TRUE(abierta);
    ventana.salir();
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_TRUE(ventana.abierta("pegajosa"));

    app.ajustes._msgexit = true;
    guion.espera("¿Desea abandonar la Aplicación?", Respuesta::No);
    ventana.salir();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ventana.isVisible());
}

/// A screen with one button whose access key is also a menu key.
class ConBoton : public Formulario {
public:
    explicit ConBoton(Contexto& a) : Formulario(a)
    {
        auto* marco = new QVBoxLayout(this);
        marco->addWidget(new QLineEdit);
        marco->addWidget(boton);
    }
    QPushButton* boton = new QPushButton("Ace&ptar");
};

// The screen in front keeps the keys of its buttons; the menu's entry with the same key gets it back once the
// screen is gone.
TEST_F(Ventana, AButtonsAccessKeyWinsOverTheSameMenuKey)
{
    registro.registrar(Pantalla<>{"con_boton"},
                       [](Contexto& a, const SinDatos&) -> Formulario* { return new ConBoton(a); });
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QAction* postales = ventana.accion("Mantenimiento/Codigos Postales");
    ASSERT_TRUE(postales);
    ASSERT_EQ(postales->shortcut(), QKeySequence("Alt+P"));

    auto* pantalla = static_cast<ConBoton*>(app.registro.abrirNoModal(app, Pantalla<>{"con_boton"}));
    ASSERT_TRUE(pantalla);
    QApplication::processEvents();
    pantalla->findChild<QLineEdit*>()->setFocus();
    int pulsado = 0;
    QObject::connect(pantalla->boton, &QPushButton::clicked, [&] { ++pulsado; });
    pulsar(Qt::Key_P, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(pulsado, 1);

    pantalla->terminar();
    QApplication::processEvents();
    EXPECT_EQ(postales->shortcut(), QKeySequence("Alt+P"));
}

/// A screen that would like to be taller than any desktop.
class Alta : public Formulario {
public:
    explicit Alta(Contexto& a) : Formulario(a)
    {
        auto* marco = new QVBoxLayout(this);
        auto* lista = new QListWidget;
        lista->addItems(QStringList(200, "fila"));
        lista->setMinimumHeight(50);
        marco->addWidget(lista);
        marco->addWidget(new QPushButton("&Aceptar"));
    }
    QSize sizeHint() const override { return {400, 3000}; }
};

// A tall screen opens inside the main window with its buttons in sight.
TEST_F(Ventana, ATallScreenFitsTheDesktop)
{
    registro.registrar(Pantalla<>{"alta"},
                       [](Contexto& a, const SinDatos&) -> Formulario* { return new Alta(a); });
    VentanaPrincipal ventana(app);
    ventana.resize(1000, 600);
    ventana.show();
    QApplication::processEvents();
    Formulario* alta = app.registro.abrirNoModal(app, Pantalla<>{"alta"});
    ASSERT_TRUE(alta);
    QApplication::processEvents();
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    QWidget* marco = escritorio->subWindowList().front();
    EXPECT_TRUE(escritorio->viewport()->rect().contains(marco->geometry()))
        << marco->geometry().height() << " > " << escritorio->viewport()->height();
}

} // namespace
} // namespace tavorix::test
