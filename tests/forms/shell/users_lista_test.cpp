#include "clases/form_tabla.h"
#include "clases/pantallas/shell.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/acceso.h"
#include "prgs/utiles/claves.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

using Registro_ = ConPantallas;

// A new user starts as an administrator whose password is his own id; an id in use is refused, and passing
// through an existing user's id resets his password only when the question is answered yes.
TEST_F(Registro_, ANewUserLogsInWithHisIdAndAnIdInUseIsRefused)
{
    std::unique_ptr<Formulario> pantalla = abrir(pantallas::usersLista);
    auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    teclear("tecnico1");
    pulsar(Qt::Key_Tab);
    clic(tabla->boton("cmdAdd"));
    const std::optional<Record> nuevo = acceso::cuenta(app.db, "TECNICO1");
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(acceso::comprobar(*nuevo, "Tecnico1", app.hoy()), acceso::Veredicto::Entra);
    EXPECT_TRUE(bool((*nuevo)[users.super]));
    EXPECT_TRUE(bool((*nuevo)[users.user_del]));
    EXPECT_EQ(QString((*nuevo)[users.user_tipo]), "1");

    clic(tabla->boton("cmdAdd"));
    teclear("TECNICO1");
    pulsar(Qt::Key_Tab);
    guion.espera("El usuario TECNICO1 ya existe");
    clic(tabla->boton("cmdAdd"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(users), 1);
    clic(tabla->boton("cmdEdit")); // discards the refused row

    ASSERT_TRUE(acceso::cambiarClave(app, "TECNICO1", "propia-clave"));
    tabla->primero();
    clic(tabla->boton("cmdEdit"));
    guion.espera("vuelva a ser su nombre de usuario", Respuesta::No);
    pulsar(Qt::Key_Tab);
    clic(tabla->boton("cmdAdd"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(acceso::comprobar(*acceso::cuenta(app.db, "TECNICO1"), "propia-clave", app.hoy()),
              acceso::Veredicto::Entra);
}

// An id in use is refused whatever letters it was stored in: the ids are compared in capitals.
TEST_F(Registro_, AnIdStoredInSmallLettersIsInUseForItsCapitals)
{
    app.db.execute("INSERT INTO users (userid, user_tipo) VALUES ('tecnico2', '1')");
    std::unique_ptr<Formulario> pantalla = abrir(pantallas::usersLista);
    auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    teclear("TECNICO2");
    pulsar(Qt::Key_Tab);
    guion.espera("El usuario TECNICO2 ya existe");
    clic(tabla->boton("cmdAdd"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(users), 1);
}

// The register goes by id: a user added before another in that order stands first, and the bar goes on to
// the next one.
TEST_F(Registro_, ANewUserStandsInTheOrderOfTheIds)
{
    std::unique_ptr<Formulario> pantalla = abrir(pantallas::usersLista);
    auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    for (const char* id : {"tecnico1", "analista"}) {
        clic(tabla->boton("cmdAdd"));
        teclear(id);
        pulsar(Qt::Key_Tab);
        clic(tabla->boton("cmdAdd"));
        ASSERT_FALSE(tabla->editable());
    }
    EXPECT_EQ(tabla->fila()[users.userid], "ANALISTA");
    EXPECT_EQ(tabla->rejilla()->currentIndex().row(), 0);
    EXPECT_FALSE(tabla->boton("cmdPrev")->isEnabled());
    clic(tabla->boton("cmdNext"));
    EXPECT_EQ(tabla->fila()[users.userid], "TECNICO1");
}

// The id is typed in capitals; the data page shows the password under it, only as asterisks, following the
// id as it is typed, and Tab goes past it. The list page draws no grid lines.
TEST_F(Registro_, TheIdTakesCapitalsAndThePasswordUnderItFollowsItAsAsterisks)
{
    std::unique_ptr<Formulario> pantalla = abrir(pantallas::usersLista);
    auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    auto* clave = tabla->findChild<QLineEdit*>("password");
    ASSERT_TRUE(clave);
    EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(clave->isVisibleTo(tabla));
    EXPECT_FALSE(tabla->rejilla()->showGrid()) << "the list page has no grid lines";
    clic(tabla->boton("cmdAdd"));
    teclear("tecnico1");
    EXPECT_EQ(clave->text(), "TECNICO1");
    EXPECT_TRUE(clave->isReadOnly());
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "password") << "the password cannot be typed";
}

class RegistroDeUsuarios : public ConPantallas {
protected:
    RegistroDeUsuarios()
    {
        for (const auto& [id, tipo] : {std::pair{"ANALISTA", "1"}, {"DELINEANTE", "3"}, {"VISITANTE", "4"}})
            app.db.execute("INSERT INTO users (userid, nombre, user_tipo, fecha_pass) VALUES (?, ?, ?, ?)",
                           {QString(id), QString(id).toLower(), QString(tipo), QString("2023-01-10")});
        pantalla = abrir(pantallas::usersLista);
        tabla = dynamic_cast<FormTabla*>(pantalla.get());
    }

    void pagina(const QString& titulo)
    {
        auto* paginas = tabla->findChild<QTabWidget*>();
        auto* pestanas = paginas->findChild<QTabBar*>();
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->tabText(n).remove('&').compare(titulo, Qt::CaseInsensitive) == 0)
                QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(n).center());
        QApplication::processEvents();
    }

    QString id() const { return tabla->findChild<QLineEdit*>("userid")->text(); }

    std::unique_ptr<Formulario> pantalla;
    FormTabla* tabla = nullptr;
};

// Saving a new user straight from his empty id box is stopped by the box itself: it cannot be left without an
// id, so the user stays in it and nothing is stored.
TEST_F(RegistroDeUsuarios, SavingWithoutAnIdKeepsTheUserInTheIdBoxAndStoresNothing)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    ASSERT_EQ(enfocado(), "userid");
    guion.espera("El nombre de usuario debe tener un mínimo de 6 de caracteres");
    clic(tabla->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "userid");
    EXPECT_TRUE(tabla->editable()) << "the new row stays to be completed";
    EXPECT_EQ(app.db.count(users), 3);
}

// An id of five letters cannot be left; one of six or more can, and the new user is stored as an administrator
// whose password lasts 60 days from today and does not expire.
TEST_F(RegistroDeUsuarios, AShortIdCannotBeLeftAndANewUserIsStoredWithTheAdministratorsPresets)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    ASSERT_EQ(enfocado(), "userid");
    teclear("abcde");
    guion.espera("El nombre de usuario debe tener un mínimo de 6 de caracteres");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "USUARIO");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(id(), "");
    EXPECT_EQ(enfocado(), "userid");

    teclear("abcdef");
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "userid");
    clic(tabla->boton("cmdAdd"));
    const std::optional<Record> nuevo = acceso::cuenta(app.db, "ABCDEF");
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(QString((*nuevo)[users.user_tipo]), "1");
    EXPECT_FALSE(bool((*nuevo)[users.user_pasw]));
    EXPECT_EQ((*nuevo)[users.user_caduc], 60);
    for (const Logical* derecho : {&users.user_print, &users.user_add, &users.user_edit, &users.user_del})
        EXPECT_TRUE(bool((*nuevo)[*derecho])) << derecho->name().toStdString();
    EXPECT_EQ(Date((*nuevo)[users.fecha_pass]), Date(2024, 3, 15));
}

// A long id is its owner's first password whole: what he types at the first login is the id he was given.
TEST_F(RegistroDeUsuarios, ALongIdIsTheFirstPasswordWhole)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    teclear("tecnicomayor01");
    pulsar(Qt::Key_Tab);
    clic(tabla->boton("cmdAdd"));
    const std::optional<Record> nuevo = acceso::cuenta(app.db, "TECNICOMAYOR01");
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(acceso::comprobar(*nuevo, "tecnicomayor01", app.hoy()), acceso::Veredicto::Entra);
}

// Passing through an existing user's id while he is edited, and agreeing, makes his id his password again; the
// date of his last change stays, so his password's lifetime is not restarted.
TEST_F(RegistroDeUsuarios, ResettingAPasswordToTheIdKeepsTheDateOfTheLastChange)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdNext"));
    ASSERT_EQ(id(), "DELINEANTE");
    clic(tabla->boton("cmdEdit"));
    ASSERT_EQ(enfocado(), "userid");
    guion.espera("vuelva a ser su nombre de usuario", Respuesta::Si);
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    clic(tabla->boton("cmdAdd"));
    const std::optional<Record> fila = acceso::cuenta(app.db, "DELINEANTE");
    ASSERT_TRUE(fila);
    EXPECT_TRUE(claveCorrecta((*fila)[users.password], "DELINEANTE"));
    EXPECT_EQ(Date((*fila)[users.fecha_pass]), Date(2023, 1, 10));
}

// Every choice of a type, also of the type the user already has, gives him its presets and restarts his
// password's lifetime from today: rights that drifted from the type are set again.
TEST_F(RegistroDeUsuarios, ChoosingATypeEvenTheSameOneSetsItsPresetsAndTheDateOfTheChange)
{
    ASSERT_TRUE(tabla);
    struct Caso {
        const char* tipo;
        const char* codigo;
        bool imprimir;
    };
    for (const Caso& c : {Caso{"Usuario", "3", true}, Caso{"Invitado", "4", false}}) {
        SCOPED_TRACE(c.tipo);
        app.db.execute("UPDATE users SET user_print = ?, user_caduc = 30, fecha_pass = '2023-01-10' "
                       "WHERE userid = 'DELINEANTE'",
                       {!c.imprimir});
        pantalla.reset();
        pantalla = abrir(pantallas::usersLista);
        tabla = dynamic_cast<FormTabla*>(pantalla.get());
        clic(tabla->boton("cmdNext"));
        ASSERT_EQ(id(), "DELINEANTE");
        clic(tabla->boton("cmdEdit"));
        auto* lista = tabla->findChild<QComboBox*>("user_tipo");
        ASSERT_TRUE(lista);
        lista->setFocus(Qt::MouseFocusReason);
        lista->showPopup();
        QApplication::processEvents();
        QAbstractItemView* opciones = lista->view();
        ASSERT_TRUE(opciones->isVisible());
        const int fila = lista->findText(c.tipo);
        ASSERT_GE(fila, 0);
        QTest::mouseClick(opciones->viewport(), Qt::LeftButton, {},
                          opciones->visualRect(opciones->model()->index(fila, 0)).center());
        QApplication::processEvents();
        ASSERT_EQ(lista->currentText(), c.tipo);
        clic(tabla->boton("cmdAdd"));
        ASSERT_FALSE(tabla->editable());
        const std::optional<Record> guardada = acceso::cuenta(app.db, "DELINEANTE");
        ASSERT_TRUE(guardada);
        EXPECT_EQ(QString((*guardada)[users.user_tipo]), c.codigo);
        EXPECT_EQ(bool((*guardada)[users.user_print]), c.imprimir);
        EXPECT_EQ((*guardada)[users.user_caduc], 60);
        EXPECT_TRUE(bool((*guardada)[users.user_pasw]));
        EXPECT_EQ(Date((*guardada)[users.fecha_pass]), app.hoy());
    }
}

// A password reset goes only with the save it was meant for: after a new user is discarded, or a reset agreed
// for an existing one and then discarded, deleting a user leaves the password of the one the register then
// stands on as it was.
TEST_F(RegistroDeUsuarios, AResetGivenUpTouchesNoOtherUsersPassword)
{
    ASSERT_TRUE(tabla);
    for (const char* id : {"ANALISTA", "DELINEANTE", "VISITANTE"})
        ASSERT_TRUE(acceso::cambiarClave(app, id, QString("propia-") + id));
    pantalla->terminar();
    pantalla = abrir(pantallas::usersLista);
    tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    const auto entraConLaSuya = [&](const char* id) {
        return acceso::comprobar(*acceso::cuenta(app.db, id), QString("propia-") + id, app.hoy()) ==
               acceso::Veredicto::Entra;
    };
    const auto borrar = [&] {
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
    };

    // A new user typed and discarded: the register goes back to the first user, who is deleted.
    clic(tabla->boton("cmdAdd"));
    teclear("nuevousuario");
    pulsar(Qt::Key_Tab);
    clic(tabla->boton("cmdEdit"));
    ASSERT_EQ(id(), "ANALISTA");
    borrar();
    ASSERT_FALSE(acceso::cuenta(app.db, "ANALISTA"));
    ASSERT_EQ(id(), "DELINEANTE");
    EXPECT_TRUE(entraConLaSuya("DELINEANTE"));

    // A reset agreed and discarded; the last user is deleted, and the register stands on the one before.
    clic(tabla->boton("cmdEdit"));
    guion.espera("vuelva a ser su nombre de usuario", Respuesta::Si);
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    clic(tabla->boton("cmdEdit"));
    clic(tabla->boton("cmdNext"));
    ASSERT_EQ(id(), "VISITANTE");
    borrar();
    ASSERT_EQ(id(), "DELINEANTE");
    EXPECT_TRUE(entraConLaSuya("DELINEANTE"));
}

// A row chosen in the list is the one the data page shows, with the navigation that fits it; the register
// access of a user who is not an administrator cannot be changed while he is edited.
TEST_F(RegistroDeUsuarios, TheRowChosenInTheListIsShownWithTheNavigationThatFitsIt)
{
    ASSERT_TRUE(tabla);
    pagina("Lista");
    clicCelda(tabla->rejilla(), 2);
    pagina("USUARIO");
    EXPECT_EQ(id(), "VISITANTE");
    EXPECT_TRUE(tabla->boton("cmdPrev")->isEnabled());
    EXPECT_FALSE(tabla->boton("cmdNext")->isEnabled());
    EXPECT_FALSE(tabla->boton("cmdEnd")->isEnabled());
    clic(tabla->boton("cmdPrev"));
    EXPECT_EQ(id(), "DELINEANTE");
    clic(tabla->boton("cmdEdit"));
    EXPECT_FALSE(tabla->findChild<QWidget*>("super")->isEnabled());
    clic(tabla->boton("cmdEdit"));

    pagina("Lista");
    clicCelda(tabla->rejilla(), 0);
    pagina("USUARIO");
    EXPECT_EQ(id(), "ANALISTA");
    EXPECT_FALSE(tabla->boton("cmdPrev")->isEnabled());
    EXPECT_TRUE(tabla->boton("cmdNext")->isEnabled());
}

// Turning to the list while editing asks; No throws the change away.
TEST_F(RegistroDeUsuarios, NoToTheListsQuestionDiscardsTheEdit)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdEdit"));
    guion.espera("vuelva a ser su nombre de usuario", Respuesta::No);
    tabla->findChild<QLineEdit*>("nombre")->setFocus();
    pulsar(Qt::Key_End);
    teclear(" bis");
    guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", Respuesta::No);
    pagina("Lista");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(QString((*acceso::cuenta(app.db, "ANALISTA"))[users.nombre]), "analista");
    EXPECT_FALSE(tabla->editable());
    EXPECT_FALSE(tabla->boton("cmdAdd")->isEnabled());
    EXPECT_TRUE(tabla->boton("cmdDelete")->isEnabled());
}

// Turning to the list while adding: an id too short keeps the user in its box on the data page and stores
// nothing; a whole one is left as the tab is clicked, so Sí to the list's question stores the new user with
// his id as password, and the list stands on him with only Eliminar offered.
TEST_F(RegistroDeUsuarios, ANewUserSavedByTheListsQuestionLogsInWithHisIdAndTheListStandsOnHim)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    teclear("abc");
    guion.espera("El nombre de usuario debe tener un mínimo de 6 de caracteres");
    pagina("Lista");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(tabla->findChild<QTabWidget*>()->currentIndex(), 0);
    EXPECT_EQ(enfocado(), "userid");
    EXPECT_TRUE(tabla->editable());
    EXPECT_EQ(app.db.count(users), 3);

    teclear("abcdefgh");
    guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    pagina("Lista");
    ASSERT_TRUE(guion.cumplido());
    const std::optional<Record> nuevo = acceso::cuenta(app.db, "ABCDEFGH");
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(acceso::comprobar(*nuevo, "abcdefgh", app.hoy()), acceso::Veredicto::Entra);
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(enfocado(), "Grid1");
    EXPECT_EQ(tabla->rejilla()->currentIndex().row(), 0) << "the new user, first by his id";
    EXPECT_FALSE(tabla->boton("cmdAdd")->isEnabled());
    EXPECT_TRUE(tabla->boton("cmdDelete")->isEnabled());
    pagina("USUARIO");
    EXPECT_EQ(id(), "ABCDEFGH");
}

// Closing while adding asks only once something was typed, and the empty id box the user is merely in does
// not stop the close with its check; Sí then stores the new user.
TEST_F(RegistroDeUsuarios, ClosingWhileAddingAsksOnlyOnceSomethingWasTyped)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    pantalla->close();
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(app.db.count(users), 3);

    pantalla = abrir(pantallas::usersLista);
    tabla = dynamic_cast<FormTabla*>(pantalla.get());
    clic(tabla->boton("cmdAdd"));
    teclear("tecnico7");
    pulsar(Qt::Key_Tab);
    guion.espera("Se encontraba editando un registro", Respuesta::Si);
    pantalla->close();
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(acceso::cuenta(app.db, "TECNICO7"));
}

// The register's list has no cell search: typing a letter or F3 in it opens nothing and says nothing.
TEST_F(RegistroDeUsuarios, TheListSearchesNothingWhenTypedIn)
{
    ASSERT_TRUE(tabla);
    pagina("Lista");
    ASSERT_EQ(QApplication::focusWidget(), tabla->rejilla());
    bool abierta = false;
    alAbrirse([&](QWidget& ventana) {
        abierta = true;
        ventana.close();
    });
    teclear("v");
    pulsar(Qt::Key_F3);
    alAbrirse({});
    EXPECT_FALSE(abierta);
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(guion.notas.empty());
    EXPECT_EQ(tabla->rejilla()->currentIndex().row(), 0);
}

// The register access can be given or taken while a user is added, and while an administrator is edited: a
// click on its box, saved, is what his row keeps.
TEST_F(RegistroDeUsuarios, TheRegisterAccessOfAnAdministratorIsChangedByItsBox)
{
    ASSERT_TRUE(tabla);
    auto* acceso = tabla->findChild<QCheckBox*>("super");
    ASSERT_TRUE(acceso);
    ASSERT_EQ(id(), "ANALISTA");
    EXPECT_FALSE(acceso->isEnabled() && tabla->campoEditable(users.super));
    clic(tabla->boton("cmdAdd"));
    EXPECT_TRUE(acceso->isEnabled());
    EXPECT_TRUE(acceso->isChecked());
    clic(tabla->boton("cmdEdit"));

    ASSERT_EQ(id(), "ANALISTA");
    guion.espera("vuelva a ser su nombre de usuario", Respuesta::No);
    clic(tabla->boton("cmdEdit"));
    ASSERT_TRUE(tabla->editable());
    ASSERT_TRUE(acceso->isEnabled());
    const bool antes = acceso->isChecked();
    clic(acceso);
    clic(tabla->boton("cmdAdd"));
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(bool((*acceso::cuenta(app.db, "ANALISTA"))[users.super]), !antes);
}

// The register access of a user that is not an administrator cannot be changed while he is edited, whatever
// his type; an administrator's can. Discarded, neither change is stored.
TEST_F(RegistroDeUsuarios, OnlyAnAdministratorsRegisterAccessIsChangedWhileEditing)
{
    ASSERT_TRUE(tabla);
    auto* acceso = tabla->findChild<QCheckBox*>("super");
    ASSERT_TRUE(acceso);
    const struct {
        const char* id;
        bool cambia;
    } casos[] = {{"ANALISTA", true}, {"DELINEANTE", false}, {"VISITANTE", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.id);
        ASSERT_EQ(id(), caso.id);
        clic(tabla->boton("cmdEdit"));
        ASSERT_TRUE(tabla->editable());
        // Leaving his id for the box offers to reset his password.
        if (caso.cambia)
            guion.espera("vuelva a ser su nombre de usuario", Respuesta::No);
        EXPECT_EQ(acceso->isEnabled(), caso.cambia);
        const bool antes = acceso->isChecked();
        clic(acceso);
        EXPECT_EQ(acceso->isChecked(), caso.cambia ? !antes : antes);
        clic(tabla->boton("cmdEdit")); // discards
        ASSERT_TRUE(guion.cumplido());
        ASSERT_FALSE(tabla->editable());
        EXPECT_EQ(bool((*acceso::cuenta(app.db, caso.id))[users.super]), false) << "nothing stored";
        clic(tabla->boton("cmdNext"));
    }
}

// A user registered with an id of eight letters logs in at the login screen with his id as his password, and
// goes in as an administrator: register access, every right, no expiry, dated today.
TEST_F(RegistroDeUsuarios, ANewUserLogsInAtTheLoginScreenWithHisIdAsAnAdministrator)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    teclear("tecnico9");
    pulsar(Qt::Key_Tab);
    clic(tabla->boton("cmdAdd"));
    ASSERT_FALSE(tabla->editable());
    pantalla->close();
    QApplication::processEvents();

    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    auto* nombre = login->findChild<QLineEdit*>("txtname");
    auto* clave = login->findChild<QLineEdit*>("txtPassword");
    ASSERT_TRUE(nombre && clave);
    nombre->setFocus();
    teclear("tecnico9");
    ASSERT_TRUE(clave->isVisible());
    EXPECT_EQ(enfocado(), "txtPassword");
    teclear("TECNICO9");
    pulsar(Qt::Key_Return);
    pulsar(Qt::Key_Return);
    ASSERT_TRUE(std::any_cast<bool>(login->resultado()));
    EXPECT_EQ(app.usuario.id, "TECNICO9");
    EXPECT_TRUE(app.usuario.supervisor);
    EXPECT_TRUE(app.usuario._user_add && app.usuario._user_edit && app.usuario._user_del &&
                app.usuario._user_print);
    EXPECT_FALSE(app.usuario._user_pasw);
    EXPECT_EQ(app.usuario._user_caduc, 60);
    EXPECT_EQ(app.usuario._user_fecha, app.hoy());
    EXPECT_EQ(app.usuario._user_tipo, "Administrador del Sistema");
}

// A user stored without a type cannot be saved until he is given one: the save is stopped with its message and
// nothing of the edit reaches the table.
TEST_F(RegistroDeUsuarios, AUserWithoutATypeIsNotSavedUntilHeIsGivenOne)
{
    app.db.execute("INSERT INTO users (userid, nombre, user_tipo, fecha_pass) VALUES (?, ?, ?, ?)",
                   {QString("SINCLASE"), QString("sin clase"), QString(""), QString("2023-01-10")});
    pantalla->terminar();
    pantalla = abrir(pantallas::usersLista);
    tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    while (id() != "SINCLASE" && tabla->boton("cmdNext")->isEnabled())
        clic(tabla->boton("cmdNext"));
    ASSERT_EQ(id(), "SINCLASE");
    clic(tabla->boton("cmdEdit"));
    ASSERT_EQ(enfocado(), "userid");
    guion.espera("vuelva a ser su nombre de usuario", Respuesta::No);
    QTest::mouseClick(tabla->findChild<QLineEdit*>("nombre"), Qt::LeftButton);
    ASSERT_TRUE(guion.cumplido());
    teclear("otro nombre");

    guion.espera("Deben asignarse los priviliegios de Usuario");
    clic(tabla->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro de Usuarios");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_TRUE(tabla->editable()) << "the user stays to be given a type";
    EXPECT_EQ(QString((*acceso::cuenta(app.db, "SINCLASE"))[users.nombre]).trimmed(), "sin clase");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using RegistroMayusculas = ConPantallas;

// The password change shows its picture of keys beside its boxes, and the register's data page its key.
TEST_F(RegistroMayusculas, ThePasswordChangeAndTheRegistersPageShowAPictureOfKeys)
{
    const auto conDibujo = [](QWidget& ventana) {
        for (const QLabel* etiqueta : ventana.findChildren<QLabel*>())
            if (etiqueta->isVisible() && !etiqueta->pixmap().isNull())
                return true;
        return false;
    };
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("ANALISTA"));
    EXPECT_TRUE(conDibujo(*cambio));
    cambio->terminar();
    std::unique_ptr<Formulario> registro = abrir(pantallas::usersLista);
    auto* paginas = registro->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()).remove('&'), "USUARIO");
    EXPECT_TRUE(conDibujo(*paginas->currentWidget()));
}

// The password under the id follows it key by key in capitals, the letter just typed as well as those before.
TEST_F(RegistroMayusculas, ThePasswordFollowsEachLetterOfTheIdInCapitals)
{
    std::unique_ptr<Formulario> pantalla = abrir(pantallas::usersLista);
    auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    auto* clave = tabla->findChild<QLineEdit*>("password");
    auto* usuario = tabla->findChild<QLineEdit*>("userid");
    clic(tabla->boton("cmdAdd"));
    ASSERT_EQ(enfocado(), "userid");
    QString tecleado;
    for (const QChar letra : QString("peñalba")) {
        teclear(letra);
        tecleado += letra.toUpper();
        EXPECT_EQ(usuario->text(), tecleado);
        EXPECT_EQ(clave->text(), tecleado);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Saving leaves the id box first: an id too short is refused in the words of the box, the user stays in it,
// and no user is stored. The Edit button gives the new user up instead, and the id goes with him unchecked.
TEST_F(RegistroDeUsuarios, AShortIdIsRefusedBySavingAndDroppedUncheckedByGivingUp)
{
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdAdd"));
    ASSERT_EQ(enfocado(), "userid");
    teclear("abc");
    guion.espera("El nombre de usuario debe tener un mínimo de 6 de caracteres");
    clic(tabla->boton("cmdAdd"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(enfocado(), "userid");
    EXPECT_TRUE(tabla->editable());
    EXPECT_EQ(app.db.count(users), 3);

    guion.mensajes.clear();
    teclear("abc");
    clic(tabla->boton("cmdEdit"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(app.db.count(users), 3);

    // Nor is a user being edited asked about his password as the edit is given up from his id.
    clic(tabla->boton("cmdEdit"));
    ASSERT_EQ(enfocado(), "userid");
    clic(tabla->boton("cmdEdit"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(tabla->editable());
}

// A new user saved from the question that leaving asks, before his id box was ever left, is stored as one
// saved with the bar's button: his id is his password, with the administrator's presets and today's date.
TEST_F(RegistroDeUsuarios, ANewUserSavedByLeavingBeforeHisIdBoxIsLeftLogsInWithHisId)
{
    ASSERT_TRUE(tabla);
    const struct {
        const char* como;
        const char* id;
    } casos[] = {{"the close box", "TECNICO8"}, {"the list page", "TECNICO9"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        if (!pantalla) {
            pantalla = abrir(pantallas::usersLista);
            tabla = dynamic_cast<FormTabla*>(pantalla.get());
        }
        clic(tabla->boton("cmdAdd"));
        ASSERT_EQ(enfocado(), "userid");
        teclear(QString(caso.id).toLower());
        guion.espera("Se encontraba editando un registro", Respuesta::Si);
        if (QString(caso.como) == "the close box") {
            pantalla->close();
            QApplication::processEvents();
            pantalla.reset();
        } else {
            pagina("Lista");
        }
        ASSERT_TRUE(guion.cumplido());
        const std::optional<Record> nuevo = acceso::cuenta(app.db, caso.id);
        ASSERT_TRUE(nuevo);
        EXPECT_NE(QString((*nuevo)[users.password]).trimmed(), QString(caso.id)) << "never the id in clear";
        EXPECT_EQ(acceso::comprobar(*nuevo, caso.id, app.hoy()), acceso::Veredicto::Entra);
        EXPECT_EQ(QString((*nuevo)[users.user_tipo]), "1");
        EXPECT_TRUE(bool((*nuevo)[users.super]));
        EXPECT_EQ(Date((*nuevo)[users.fecha_pass]), app.hoy());
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

/// Chooses a type in the register's type list as the user does: the list dropped and the row clicked.
void elegirClase(FormTabla& tabla, const QString& clase)
{
    auto* lista = tabla.findChild<QComboBox*>("user_tipo");
    ASSERT_TRUE(lista);
    lista->setFocus(Qt::MouseFocusReason);
    lista->showPopup();
    QApplication::processEvents();
    QAbstractItemView* opciones = lista->view();
    const int fila = lista->findText(clase);
    ASSERT_GE(fila, 0) << clase.toStdString();
    QTest::mouseClick(opciones->viewport(), Qt::LeftButton, {},
                      opciones->visualRect(opciones->model()->index(fila, 0)).center());
    QApplication::processEvents();
    ASSERT_EQ(lista->currentText(), clase);
}

// The register access of a new user can be changed while he is an administrator only: choosing another type
// locks it and choosing the administrator again frees it. The type list itself is open only while a user is
// added or edited, and locked again once he is saved or his edit given up.
TEST_F(RegistroDeUsuarios, TheTypeChosenDecidesTheRegisterAccessAndTheListOpensOnlyToEdit)
{
    ASSERT_TRUE(tabla);
    auto* acceso = tabla->findChild<QCheckBox*>("super");
    auto* lista = tabla->findChild<QComboBox*>("user_tipo");
    ASSERT_TRUE(acceso && lista);
    EXPECT_FALSE(lista->isEnabled());
    clic(tabla->boton("cmdAdd"));
    EXPECT_TRUE(lista->isEnabled());
    teclear("tecnico7");
    pulsar(Qt::Key_Tab);
    const struct {
        const char* clase;
        bool libre;
    } clases[] = {{"Usuario", false},
                  {"Administrador del sistema", true},
                  {"Invitado", false},
                  {"Usuario avanzado", false},
                  {"Administrador del sistema", true}};
    for (const auto& c : clases) {
        SCOPED_TRACE(c.clase);
        elegirClase(*tabla, c.clase);
        EXPECT_EQ(acceso->isEnabled(), c.libre);
    }
    clic(tabla->boton("cmdAdd"));
    ASSERT_FALSE(tabla->editable());
    ASSERT_TRUE(acceso::cuenta(app.db, "TECNICO7"));
    EXPECT_FALSE(lista->isEnabled()) << "saved";
    EXPECT_FALSE(acceso->isEnabled());

    clic(tabla->boton("cmdEdit"));
    ASSERT_TRUE(tabla->editable());
    EXPECT_TRUE(lista->isEnabled());
    clic(tabla->boton("cmdEdit"));
    ASSERT_FALSE(tabla->editable());
    EXPECT_FALSE(lista->isEnabled()) << "given up";
    EXPECT_FALSE(acceso->isEnabled());
}

} // namespace
} // namespace tavorix::test
