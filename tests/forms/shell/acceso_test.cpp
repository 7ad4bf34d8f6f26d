#include "clases/pantallas/directorio.h"
#include "clases/pantallas/shell.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/utiles/acceso.h"
#include "prgs/utiles/claves.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

namespace tavorix::test {
namespace {

class Usuarios : public ConPantallas {
protected:
    void alta(const QString& id, const QString& clave, const QString& tipo, bool supervisor = false)
    {
        ASSERT_TRUE(app.db.transaction([&] {
            Record fila = app.db.newRecord(users);
            fila.set(users.userid, id);
            fila.set(users.password, *huellaDeClave(clave));
            fila.set(users.user_tipo, tipo);
            fila.set(users.super, supervisor);
            fila.set(users.user_print, tipo != "4");
            fila.set(users.user_add, tipo == "1");
            fila.set(users.user_edit, tipo == "1");
            fila.set(users.user_del, tipo == "1");
            fila.set(users.fecha_pass, app.hoy());
            app.db.insert(users, fila);
        }));
    }

    QLineEdit* caja(Formulario& f, const char* nombre) { return f.findChild<QLineEdit*>(nombre); }

    void escribir(QLineEdit* destino, const QString& texto)
    {
        destino->setFocus();
        destino->selectAll();
        teclear(texto);
    }
};

// Every wrong password counts, whether the box was left or Continuar pressed, and the third ends the login.
TEST_F(Usuarios, ThreeWrongPasswordsEndTheLoginAndTheRightOneLetsIn)
{
    alta("INVITADO1", "la clave buena", "4");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    escribir(caja(*login, "txtname"), "invitado1");
    EXPECT_EQ(caja(*login, "txtname")->text(), "INVITADO1");
    ASSERT_TRUE(caja(*login, "txtPassword")->isVisible());
    for (int intento = 0; intento < 2; ++intento) {
        escribir(caja(*login, "txtPassword"), "LA CLAVE");
        pulsar(Qt::Key_Return);
    }
    EXPECT_FALSE(login->cerradoAlAbrir());
    guion.espera("Se ha sobrepasado el nº de intentos permitidos");
    escribir(caja(*login, "txtPassword"), "otra");
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "DENEGADO EL ACCESO");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_FALSE(std::any_cast<bool>(login->resultado()));
    EXPECT_FALSE(app.usuario.identificado);

    std::unique_ptr<Formulario> segundo = abrir(pantallas::acceso);
    escribir(caja(*segundo, "txtname"), "INVITADO1");
    escribir(caja(*segundo, "txtPassword"), "La Clave Buena");
    pulsar(Qt::Key_Return);
    segundo->findChild<QPushButton*>("cmdOk")->click();
    EXPECT_TRUE(std::any_cast<bool>(segundo->resultado()));
    EXPECT_EQ(app.usuario.id, "INVITADO1");
    EXPECT_EQ(app.usuario._user_tipo, "Invitado");
}

// The user ids are found without regard to case, as their tag holds them in capitals: an id stored in small
// letters lets its user in all the same.
TEST_F(Usuarios, AnIdStoredInSmallLettersIsFoundAsItsCapitals)
{
    alta("tecnica3", "bóveda9", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    escribir(caja(*login, "txtname"), "tecnica3");
    ASSERT_TRUE(caja(*login, "txtPassword")->isVisible());
    escribir(caja(*login, "txtPassword"), "BÓVEDA9");
    pulsar(Qt::Key_Return);
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(std::any_cast<bool>(login->resultado()));
    EXPECT_TRUE(app.usuario.identificado);
}

// Enter in the password box only checks it, as leaving it does: the frame turns green, Continuar takes the
// focus, and only a second Enter, on Continuar, lets the user in. A wrong one turns it red and empties the box.
TEST_F(Usuarios, EnterInThePasswordBoxChecksItAndContinuarLetsIn)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    const auto fondo = [&] { return login->findChild<QFrame*>("Fondo")->palette().color(QPalette::Window); };
    auto* continuar = login->findChild<QPushButton*>("cmdOk");
    auto* cancelar = login->findChild<QPushButton*>("cmdCancel");
    escribir(caja(*login, "txtname"), "tecnica2");
    EXPECT_EQ(fondo(), QColor(255, 0, 0));

    escribir(caja(*login, "txtPassword"), "tejado");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(fondo(), QColor(255, 0, 0));
    EXPECT_TRUE(caja(*login, "txtPassword")->text().isEmpty());
    EXPECT_TRUE(cancelar->isVisible());
    EXPECT_FALSE(continuar->isVisible());

    escribir(caja(*login, "txtPassword"), "Tejado7");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(fondo(), QColor(0, 255, 0));
    EXPECT_TRUE(continuar->isVisible());
    EXPECT_FALSE(cancelar->isVisible());
    EXPECT_EQ(enfocado(), "cmdOk");
    EXPECT_FALSE(app.usuario.identificado);
    EXPECT_FALSE(std::any_cast<bool>(login->resultado()));

    pulsar(Qt::Key_Return);
    EXPECT_TRUE(std::any_cast<bool>(login->resultado()));
    EXPECT_EQ(app.usuario.id, "TECNICA2");
}

// Cancelar clicked, or Esc pressed, while a password is still in its box leaves at once: the box is not checked
// on the way, so a right password does not turn the frame green and take Cancelar away under the click, and a
// wrong one after two failures is not told of as the third.
TEST_F(Usuarios, CancelarOrEscFromThePasswordBoxRefusesAtOnce)
{
    alta("TECNICA2", "tejado7", "3");
    const struct {
        const char* como;
        int fallos;
        const char* clave;
        bool conEsc;
    } casos[] = {{"right password, Cancelar", 0, "tejado7", false},
                 {"wrong after two failures, Cancelar", 2, "tejado", false},
                 {"wrong after two failures, Esc", 2, "tejado", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
        escribir(caja(*login, "txtname"), "tecnica2");
        for (int i = 0; i < caso.fallos; ++i) {
            escribir(caja(*login, "txtPassword"), "mala");
            pulsar(Qt::Key_Return);
        }
        escribir(caja(*login, "txtPassword"), caso.clave);
        auto* cancelar = login->findChild<QPushButton*>("cmdCancel");
        ASSERT_TRUE(cancelar && cancelar->isVisible());
        if (caso.conEsc)
            pulsar(Qt::Key_Escape);
        else
            QTest::mouseClick(cancelar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_FALSE(login->isVisible());
        EXPECT_FALSE(std::any_cast<bool>(login->resultado()));
        EXPECT_FALSE(app.usuario.identificado);
        guion.mensajes.clear();
    }
}

// Closing the login with its close box refuses access even once the password has passed and Continuar stands
// ready: nobody is let in and the register access stays off.
TEST_F(Usuarios, TheCloseBoxRefusesAccessAlsoAfterAPassedPassword)
{
    alta("ADMINISTRA", "llave-maestra", "1", true);
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    escribir(caja(*login, "txtname"), "administra");
    escribir(caja(*login, "txtPassword"), "llave-maestra");
    pulsar(Qt::Key_Return);
    ASSERT_EQ(enfocado(), "cmdOk");
    login->close();
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(login->isVisible());
    EXPECT_FALSE(std::any_cast<bool>(login->resultado()));
    EXPECT_FALSE(app.usuario.identificado);
    EXPECT_FALSE(app.usuario.supervisor);
}
// A password that has passed is checked again when the user goes back into its box and changes it: a wrong
// one takes back the green frame and Continuar, and empties the box.
TEST_F(Usuarios, APassedPasswordChangedAgainIsCheckedAgain)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    const auto fondo = [&] { return login->findChild<QFrame*>("Fondo")->palette().color(QPalette::Window); };
    auto* continuar = login->findChild<QPushButton*>("cmdOk");
    auto* cancelar = login->findChild<QPushButton*>("cmdCancel");
    QLineEdit* clave = caja(*login, "txtPassword");
    escribir(caja(*login, "txtname"), "tecnica2");
    ASSERT_EQ(enfocado(), "txtPassword");
    teclear("tejado7");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "cmdOk");
    ASSERT_EQ(fondo(), QColor(0, 255, 0));

    QTest::mouseClick(clave, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "txtPassword");
    clave->selectAll();
    teclear("tejado");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(fondo(), QColor(255, 0, 0));
    EXPECT_FALSE(continuar->isVisible());
    EXPECT_TRUE(cancelar->isVisible());
    EXPECT_TRUE(cancelar->isEnabled());
    EXPECT_TRUE(clave->text().isEmpty());

    pulsar(Qt::Key_Escape);
    EXPECT_FALSE(std::any_cast<bool>(login->resultado()));
    EXPECT_FALSE(app.usuario.identificado);
}

// A password changed after it passed and taken to Continuar by a click is one wrong attempt, not two: the
// third wrong one, and not the second, ends the login.
TEST_F(Usuarios, AChangedPasswordClickedToContinuarCountsOnce)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    QLineEdit* clave = caja(*login, "txtPassword");
    escribir(caja(*login, "txtname"), "tecnica2");
    teclear("tejado7");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "cmdOk");
    QTest::mouseClick(clave, Qt::LeftButton);
    clave->selectAll();
    teclear("tejado");
    QTest::mouseClick(login->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(clave->text().isEmpty());
    escribir(clave, "tejado");
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(guion.mensajes.empty()) << "the second wrong password";
    EXPECT_TRUE(login->isVisible());
    guion.espera("Se ha sobrepasado el nº de intentos permitidos");
    escribir(clave, "tejado");
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(std::any_cast<bool>(login->resultado()));
}

// Going back to the name and making it whole again brings the password box back empty, with the focus in it;
// while the name is not whole, neither the box nor its label is shown.
TEST_F(Usuarios, AWholeNameTypedAgainBringsTheEmptyPasswordBoxBack)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    QLineEdit* nombre = caja(*login, "txtname");
    QLineEdit* clave = caja(*login, "txtPassword");
    escribir(nombre, "tecnica2");
    ASSERT_EQ(enfocado(), "txtPassword");
    teclear("teja");
    QTest::mouseClick(nombre, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "txtname");
    pulsar(Qt::Key_End);
    pulsar(Qt::Key_Backspace);
    EXPECT_FALSE(clave->isVisible());
    QLabel* etiqueta = nullptr;
    for (QLabel* l : login->findChildren<QLabel*>())
        if (l->text().remove('&') == "Contraseña")
            etiqueta = l;
    ASSERT_TRUE(etiqueta);
    EXPECT_FALSE(etiqueta->isVisible());
    teclear("2");
    EXPECT_TRUE(clave->isVisible());
    EXPECT_TRUE(etiqueta->isVisible());
    EXPECT_EQ(enfocado(), "txtPassword");
    EXPECT_TRUE(clave->text().isEmpty());
}

// The new password goes in capitals, and the confirmation is compared as the password is stored: without the
// surrounding blanks and without regard to case.
TEST_F(Usuarios, TheNewPasswordIsTakenInCapitalsAndConfirmedAsItIsStored)
{
    alta("TECNICA2", "antigua", "3");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    escribir(caja(*cambio, "txtOldPassword"), "antigua");
    escribir(caja(*cambio, "txtNewPassword"), "tejado7");
    EXPECT_EQ(caja(*cambio, "txtNewPassword")->text(), "TEJADO7");
    escribir(caja(*cambio, "txtConfirm"), "Tejado7 ");
    EXPECT_EQ(caja(*cambio, "txtConfirm")->text(), "TEJADO7 ");
    clic(cambio->findChild<QPushButton*>("cmdOK"));
    EXPECT_TRUE(claveCorrecta((*app.db.first(users))[users.password], "TEJADO7"));
}

// Each refusal of the password change leaves the user in the box he has to type again, emptied where the
// refusal throws his typing away.
TEST_F(Usuarios, APasswordChangeRefusalPutsTheUserInTheBoxToTypeAgain)
{
    alta("TECNICA2", "antigua", "3");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    QLineEdit* anterior = caja(*cambio, "txtOldPassword");
    QLineEdit* nueva = caja(*cambio, "txtNewPassword");
    QLineEdit* confirmar = caja(*cambio, "txtConfirm");
    auto* aceptar = cambio->findChild<QPushButton*>("cmdOK");

    escribir(anterior, "otra");
    guion.espera("Todavía no ha introducido la contraseña anterior. ¿Desea continuar?", Respuesta::Si);
    clic(aceptar);
    EXPECT_TRUE(cambio->isVisible());
    EXPECT_EQ(anterior->text(), "");
    EXPECT_EQ(enfocado(), "txtOldPassword");

    escribir(anterior, "antigua");
    ASSERT_TRUE(nueva->isEnabled());
    guion.espera("La nueva contraseña no puede estar vacía.");
    clic(aceptar);
    EXPECT_EQ(enfocado(), "txtNewPassword");

    teclear("teja");
    guion.espera("La contraseña debe tener un mínimo de 6 de caracteres");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(nueva->text(), "");
    EXPECT_EQ(enfocado(), "txtNewPassword");

    teclear("tejado7");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "txtConfirm");
    teclear("teja");
    guion.espera("La contraseña debe tener un mínimo de 6 de caracteres");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(confirmar->text(), "");
    EXPECT_EQ(enfocado(), "txtConfirm");

    teclear("tejado8");
    guion.espera("No se puede confirmar la nueva contraseña. Inténtelo de nuevo.");
    clic(aceptar);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(confirmar->text(), "");
    EXPECT_EQ(enfocado(), "txtConfirm");
    EXPECT_TRUE(claveCorrecta((*app.db.first(users))[users.password], "antigua"));
}

// The boxes that select their whole text on entry do so however the user enters them, with a click too: the
// login's name, the new password and its confirmation, and the register's user id.
TEST_F(Usuarios, TheBoxesThatSelectOnEntrySelectAlsoWhenClicked)
{
    const auto volverConClic = [](QLineEdit* caja) {
        pulsar(Qt::Key_Tab);
        ASSERT_FALSE(caja->hasFocus());
        QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(4, caja->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(caja->hasFocus());
        EXPECT_EQ(caja->selectedText(), caja->text()) << caja->objectName().toStdString();
        EXPECT_FALSE(caja->text().isEmpty());
    };
    alta("TECNICA2", "antigua", "3");

    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    escribir(caja(*login, "txtname"), "ana");
    volverConClic(caja(*login, "txtname"));
    login->terminar();

    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    escribir(caja(*cambio, "txtOldPassword"), "antigua");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "txtNewPassword");
    teclear("tejado7");
    volverConClic(caja(*cambio, "txtNewPassword"));
    escribir(caja(*cambio, "txtConfirm"), "tejado7");
    volverConClic(caja(*cambio, "txtConfirm"));
    cambio->terminar();

    std::unique_ptr<Formulario> registro = abrir(pantallas::usersLista);
    clic(registro->findChild<QPushButton*>("cmdAdd"));
    ASSERT_EQ(enfocado(), "userid");
    teclear("tecnico9");
    volverConClic(caja(*registro, "userid"));
    registro->terminar();
}

TEST_F(Usuarios, APasswordChangeNeedsTheOldOneAndStoresAHash)
{
    alta("ADMINISTRA", "antigua", "1", true);
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("administra"));
    QLineEdit* nueva = caja(*cambio, "txtNewPassword");
    escribir(caja(*cambio, "txtOldPassword"), "ANTIGUA-NO");
    EXPECT_FALSE(nueva->isEnabled());
    escribir(caja(*cambio, "txtOldPassword"), "Antigua");
    ASSERT_TRUE(nueva->isEnabled());
    escribir(nueva, "nueva-clave");
    escribir(caja(*cambio, "txtConfirm"), "nueva-clavex");
    guion.espera("No se puede confirmar la nueva contraseña");
    cambio->findChild<QPushButton*>("cmdOK")->click();
    escribir(caja(*cambio, "txtConfirm"), "nueva-clave");
    cambio->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(guion.cumplido());
    const Record fila = *app.db.first(users);
    EXPECT_TRUE(claveCorrecta(fila[users.password], "NUEVA-CLAVE"));
    EXPECT_FALSE(QString(fila[users.password]).contains("NUEVA"));
}

// The new boxes follow the old password as it is typed: a key more after it has been proved takes them back
// away, and removing that key gives them again.
TEST_F(Usuarios, TheNewPasswordBoxesFollowTheOldOneAsItIsTyped)
{
    alta("ADMINISTRA", "antigua", "1", true);
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("administra"));
    QLineEdit* nueva = caja(*cambio, "txtNewPassword");
    QLineEdit* confirmar = caja(*cambio, "txtConfirm");
    escribir(caja(*cambio, "txtOldPassword"), "antigua");
    ASSERT_TRUE(nueva->isEnabled() && confirmar->isEnabled());
    teclear("x");
    EXPECT_FALSE(nueva->isEnabled());
    EXPECT_FALSE(confirmar->isEnabled());
    pulsar(Qt::Key_Backspace);
    EXPECT_TRUE(nueva->isEnabled());
    EXPECT_TRUE(confirmar->isEnabled());
}

// A password that expires lets its owner in up to the last day of its lifetime and refuses him from the next,
// in three lines; a lifetime of 0 days ends on the day after the change.
TEST_F(Usuarios, AnExpiredPasswordIsRefusedFromTheDayAfterItsLifetime)
{
    alta("TECNICA2", "tejado7", "3");
    app.db.execute("UPDATE users SET user_pasw = 1, user_caduc = 30, fecha_pass = '2024-02-14'");
    const auto entrar = [&]() {
        std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
        escribir(caja(*login, "txtname"), "tecnica2");
        escribir(caja(*login, "txtPassword"), "tejado7");
        pulsar(Qt::Key_Return);
        clic(login->findChild<QPushButton*>("cmdOk"));
        return std::any_cast<bool>(login->resultado());
    };
    // 14 February and 30 days: 15 March, the sample's today, is the last day.
    EXPECT_TRUE(entrar());

    app.reloj.stopAt(Date(2024, 3, 16));
    guion.espera("DENEGADO el acceso a la aplicación");
    EXPECT_FALSE(entrar());
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& aviso = guion.mensajes.back();
    EXPECT_EQ(aviso.texto.split(QRegularExpression("[\r\n]+")),
              (QStringList{"DENEGADO el acceso a la aplicación", "Su contraseña ha caducado",
                           "Consulte con el administrador del Sistema"}));
    EXPECT_EQ(aviso.titulo, "Acceso a la aplicación");
    EXPECT_EQ(aviso.icono, Icono::Stop);
    EXPECT_FALSE(app.usuario.supervisor);

    app.db.execute("UPDATE users SET user_caduc = 0, fecha_pass = '2024-03-16'");
    EXPECT_TRUE(entrar());
    app.reloj.stopAt(Date(2024, 3, 17));
    guion.espera("Su contraseña ha caducado");
    EXPECT_FALSE(entrar());

    // A password that does not expire is never refused for its age.
    app.db.execute("UPDATE users SET user_pasw = 0, user_caduc = 0, fecha_pass = '2001-05-02'");
    EXPECT_TRUE(entrar());
    EXPECT_TRUE(guion.cumplido());
}

// An id that begins another is reached as soon as it is typed whole: the password box takes the focus.
TEST_F(Usuarios, AnIdThatBeginsAnotherTakesTheUserToThePasswordAtOnce)
{
    alta("TECNIC", "clave-corta", "3");
    alta("TECNICO", "clave-larga", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    caja(*login, "txtname")->setFocus();
    teclear("tecnic");
    EXPECT_TRUE(caja(*login, "txtPassword")->isVisible());
    EXPECT_EQ(enfocado(), "txtPassword");
    teclear("clave-corta");
    pulsar(Qt::Key_Return);
    clic(login->findChild<QPushButton*>("cmdOk"));
    EXPECT_TRUE(std::any_cast<bool>(login->resultado()));
    EXPECT_EQ(app.usuario.id, "TECNIC");
}

// A password shorter than six is refused as its box is left, which keeps the focus; six letters pass on.
TEST_F(Usuarios, ANewPasswordOfFewerThanSixIsRefusedAsItsBoxIsLeft)
{
    alta("TECNICA2", "antigua", "3");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    escribir(caja(*cambio, "txtOldPassword"), "antigua");
    for (const char* nombre : {"txtNewPassword", "txtConfirm"}) {
        SCOPED_TRACE(nombre);
        escribir(caja(*cambio, nombre), "12345");
        guion.espera("La contraseña debe tener un mínimo de 6 de caracteres");
        pulsar(Qt::Key_Tab);
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& aviso = guion.mensajes.back();
        EXPECT_EQ(aviso.titulo, "CONTRASEÑA");
        EXPECT_EQ(aviso.icono, Icono::Pregunta);
        EXPECT_EQ(aviso.botones, Botones::Aceptar);
        EXPECT_EQ(caja(*cambio, nombre)->text(), "");
        EXPECT_EQ(enfocado(), nombre);
    }
    escribir(caja(*cambio, "txtNewPassword"), "abcdef");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "txtConfirm");
}

// Aceptar leaves the confirmation box, by a click as by its key: a confirmation too short is refused there, in
// the words of its box, and nothing else is said or saved.
TEST_F(Usuarios, AceptarLeavesAShortConfirmationWithItsOwnRefusal)
{
    for (const bool porTecla : {false, true}) {
        SCOPED_TRACE(porTecla ? "Alt+A" : "click");
        alta("TECNICA2", "antigua", "3");
        const QString antes = app.db.find(users.userid, QString("TECNICA2")).value()[users.password];
        std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
        escribir(caja(*cambio, "txtOldPassword"), "antigua");
        escribir(caja(*cambio, "txtNewPassword"), "abcdef");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "txtConfirm");
        teclear("abc");
        guion.espera("La contraseña debe tener un mínimo de 6 de caracteres");
        if (porTecla) {
            pulsar(Qt::Key_A, Qt::AltModifier);
            QTest::qWait(200);
        } else {
            clic(cambio->findChild<QPushButton*>("cmdOK"));
        }
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), 1u);
        EXPECT_TRUE(cambio->isVisible());
        EXPECT_EQ(caja(*cambio, "txtConfirm")->text(), "");
        EXPECT_EQ(enfocado(), "txtConfirm");
        EXPECT_EQ(QString(app.db.find(users.userid, QString("TECNICA2")).value()[users.password]), antes);
        guion.mensajes.clear();
        app.db.execute("DELETE FROM users");
    }
}

// Aceptar before the old password is proved asks whether to go on: Sí sends the user back to the old password,
// No closes the dialog; neither saves. Then, proved, an empty new password and a confirmation that only
// begins with it are refused, each sending the focus where the user must type again; a save dates the change.
TEST_F(Usuarios, APasswordChangeSendsTheUserBackToWhatIsMissing)
{
    alta("TECNICA2", "antigua", "3");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    auto* aceptar = cambio->findChild<QPushButton*>("cmdOK");
    escribir(caja(*cambio, "txtOldPassword"), "mala");
    guion.espera("Todavía no ha introducido la contraseña anterior. ¿Desea continuar?", Respuesta::Si);
    clic(aceptar);
    ASSERT_TRUE(guion.cumplido());
    const Mensaje pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.titulo, "Cambio de contraseña");
    EXPECT_EQ(pregunta.icono, Icono::Pregunta);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_TRUE(cambio->isVisible());
    EXPECT_EQ(caja(*cambio, "txtOldPassword")->text(), "");
    EXPECT_EQ(enfocado(), "txtOldPassword");

    teclear("antigua");
    guion.espera("La nueva contraseña no puede estar vacía.");
    clic(aceptar);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Cambio de contraseña");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(enfocado(), "txtNewPassword");

    teclear("tejado7");
    escribir(caja(*cambio, "txtConfirm"), "tejado77");
    guion.espera("No se puede confirmar la nueva contraseña. Inténtelo de nuevo.");
    clic(aceptar);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(caja(*cambio, "txtConfirm")->text(), "");
    EXPECT_EQ(enfocado(), "txtConfirm");
    EXPECT_TRUE(claveCorrecta((*app.db.first(users))[users.password], "ANTIGUA"));

    app.reloj.stopAt(Date(2024, 5, 20));
    teclear("tejado7");
    clic(aceptar);
    EXPECT_FALSE(cambio->isVisible());
    const Record fila = *app.db.first(users);
    EXPECT_TRUE(claveCorrecta(fila[users.password], "TEJADO7"));
    EXPECT_EQ(Date(fila[users.fecha_pass]), Date(2024, 5, 20));

    std::unique_ptr<Formulario> otra = abrir(pantallas::camlogin, QString("TECNICA2"));
    guion.espera("Todavía no ha introducido la contraseña anterior", Respuesta::No);
    clic(otra->findChild<QPushButton*>("cmdOK"));
    EXPECT_FALSE(otra->isVisible());
    EXPECT_TRUE(claveCorrecta((*app.db.first(users))[users.password], "TEJADO7"));
}

// The password change opens with the keyboard in the old password's box: the user id above it is shown and
// never typed into.
TEST_F(Usuarios, ThePasswordChangeOpensOnTheOldPassword)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    EXPECT_EQ(enfocado(), "txtOldPassword");
    teclear("tejado7");
    EXPECT_EQ(caja(*cambio, "txtUserName")->text(), "TECNICA2");
    EXPECT_TRUE(caja(*cambio, "txtNewPassword")->isEnabled());
}

// A blank typed after a whole id still names that user: the ids are compared without their trailing blanks,
// so the password box stays, and the user gets in.
TEST_F(Usuarios, ABlankAfterAWholeIdKeepsThePasswordBox)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    escribir(caja(*login, "txtname"), "tecnica2");
    ASSERT_EQ(enfocado(), "txtPassword");
    QTest::mouseClick(caja(*login, "txtname"), Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" ");
    EXPECT_TRUE(caja(*login, "txtPassword")->isVisible());
    EXPECT_EQ(enfocado(), "txtPassword");
    teclear("tejado7");
    pulsar(Qt::Key_Return);
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(std::any_cast<bool>(login->resultado()));
    EXPECT_EQ(app.usuario.id, "TECNICA2");
}

// An empty password never passes, not even for an account whose stored password is empty.
TEST_F(Usuarios, AnEmptyPasswordNeverPasses)
{
    alta("TECNICA2", "tejado7", "3");
    app.db.execute("UPDATE users SET password = ''");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    const auto fondo = [&] { return login->findChild<QFrame*>("Fondo")->palette().color(QPalette::Window); };
    escribir(caja(*login, "txtname"), "tecnica2");
    ASSERT_EQ(enfocado(), "txtPassword");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(fondo(), QColor(255, 0, 0));
    EXPECT_FALSE(login->findChild<QPushButton*>("cmdOk")->isVisible());
    EXPECT_TRUE(login->findChild<QPushButton*>("cmdCancel")->isVisible());
    EXPECT_FALSE(app.usuario.identificado);
}

// Setting the same password again is a change all the same: it restarts the password's lifetime from today.
// The old password is proved with blanks around it too.
TEST_F(Usuarios, TheSamePasswordSetAgainRestartsItsLifetime)
{
    alta("TECNICA2", "tejado7", "3");
    app.db.execute("UPDATE users SET fecha_pass = '2023-11-02', user_pasw = 1, user_caduc = 60");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    escribir(caja(*cambio, "txtOldPassword"), "  tejado7 ");
    ASSERT_TRUE(caja(*cambio, "txtNewPassword")->isEnabled());
    escribir(caja(*cambio, "txtNewPassword"), "tejado7");
    escribir(caja(*cambio, "txtConfirm"), "tejado7");
    clic(cambio->findChild<QPushButton*>("cmdOK"));
    EXPECT_FALSE(cambio->isVisible());
    const Record fila = *app.db.first(users);
    EXPECT_TRUE(claveCorrecta(fila[users.password], "TEJADO7"));
    EXPECT_EQ(Date(fila[users.fecha_pass]), app.hoy());
    EXPECT_EQ(acceso::comprobar(fila, "tejado7", app.hoy().addDays(60)), acceso::Veredicto::Entra);
}

// A new password longer than ten letters is kept whole: the whole of it lets its owner in, its first ten do
// not.
TEST_F(Usuarios, ALongNewPasswordIsKeptWhole)
{
    alta("TECNICA2", "antigua", "3");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    escribir(caja(*cambio, "txtOldPassword"), "antigua");
    escribir(caja(*cambio, "txtNewPassword"), "tejadorojo77");
    escribir(caja(*cambio, "txtConfirm"), "tejadorojo77");
    clic(cambio->findChild<QPushButton*>("cmdOK"));
    const QString guardada = (*app.db.first(users))[users.password];
    EXPECT_TRUE(claveCorrecta(guardada, "TEJADOROJO77"));
    EXPECT_FALSE(claveCorrecta(guardada, "TEJADOROJO"));
}

// The key button of the settings' login page changes the password of the user chosen there: the dialog names
// him, asks for his own old password and writes his row, dated today, leaving the logged-in user's alone.
TEST_F(Usuarios, ThePasswordChangeOfTheSettingsIsForTheUserChosenThere)
{
    alta("ADMINISTRA", "antigua", "1", true);
    alta("DELINEANTE", "tejado7", "3");
    app.db.execute("UPDATE users SET fecha_pass = '2023-01-10'");
    app.ajustes._password = true;
    app.usuario = {.id = "ADMINISTRA", .identificado = true, .supervisor = true};
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* usuarios = config->findChild<QComboBox*>("usuario");
    ASSERT_TRUE(usuarios);
    auto* paginas = config->findChild<QTabWidget*>();
    for (int n = 0; n < paginas->count(); ++n)
        if (paginas->widget(n)->isAncestorOf(usuarios))
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(n).center());
    ASSERT_EQ(usuarios->currentText(), "ADMINISTRA");
    usuarios->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(usuarios->currentText(), "DELINEANTE");

    QString nombre;
    bool anteriorDeOtro = false;
    alAbrirse([&](QWidget& cambio) {
        nombre = cambio.findChild<QLineEdit*>("txtUserName")->text();
        escribir(caja(static_cast<Formulario&>(cambio), "txtOldPassword"), "antigua");
        anteriorDeOtro = !caja(static_cast<Formulario&>(cambio), "txtNewPassword")->isEnabled();
        escribir(caja(static_cast<Formulario&>(cambio), "txtOldPassword"), "tejado7");
        escribir(caja(static_cast<Formulario&>(cambio), "txtNewPassword"), "pizarra9");
        escribir(caja(static_cast<Formulario&>(cambio), "txtConfirm"), "pizarra9");
        clic(cambio.findChild<QPushButton*>("cmdOK"));
    });
    clic(config->findChild<QAbstractButton*>("cmdClave"));
    EXPECT_EQ(nombre, "DELINEANTE");
    EXPECT_TRUE(anteriorDeOtro) << "the logged-in user's password proves nothing here";
    const Record delineante = *acceso::cuenta(app.db, "DELINEANTE");
    EXPECT_TRUE(claveCorrecta(delineante[users.password], "PIZARRA9"));
    EXPECT_EQ(Date(delineante[users.fecha_pass]), app.hoy());
    const Record administrador = *acceso::cuenta(app.db, "ADMINISTRA");
    EXPECT_TRUE(claveCorrecta(administrador[users.password], "ANTIGUA"));
    EXPECT_EQ(Date(administrador[users.fecha_pass]), Date(2023, 1, 10));
}

// The password change goes through its boxes in order, the new ones taking capitals (ñ too); Cancelar then
// closes it and the user's row keeps its password and the date of its last change.
TEST_F(Usuarios, CancelarLeavesThePasswordAndItsDateAsTheyWere)
{
    alta("TECNICA2", "antigua", "3");
    app.db.execute("UPDATE users SET fecha_pass = '2023-01-10'");
    std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
    ASSERT_EQ(enfocado(), "txtOldPassword");
    teclear("antigua");
    for (const char* caja : {"txtNewPassword", "txtConfirm"}) {
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(enfocado(), caja);
        teclear("tejadoñ");
        EXPECT_EQ(this->caja(*cambio, caja)->text(), "TEJADOÑ");
    }
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "cmdOK");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "cmdCancel");
    clic(cambio->findChild<QPushButton*>("cmdCancel"));
    EXPECT_FALSE(cambio->isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    const Record fila = *app.db.first(users);
    EXPECT_TRUE(claveCorrecta(fila[users.password], "ANTIGUA"));
    EXPECT_EQ(Date(fila[users.fecha_pass]), Date(2023, 1, 10));
}

// Cancelar clicked, or Esc pressed, while a new password too short to keep is still in its box closes the
// password change without telling of its length: what was typed is thrown away.
TEST_F(Usuarios, CancelarOrEscFromAShortNewPasswordClosesWithoutAWord)
{
    alta("TECNICA2", "antigua", "3");
    for (const bool conEsc : {false, true}) {
        SCOPED_TRACE(conEsc ? "Esc" : "Cancelar");
        std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
        teclear("antigua");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "txtNewPassword");
        teclear("teja");
        if (conEsc)
            pulsar(Qt::Key_Escape);
        else
            QTest::mouseClick(cambio->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_FALSE(cambio->isVisible());
        EXPECT_TRUE(claveCorrecta((*app.db.first(users))[users.password], "ANTIGUA"));
        guion.mensajes.clear();
    }
}

// Once the password has passed, changing the name takes the user back to the name alone: the password box goes,
// the frame turns red and Cancelar comes back in place of Continuar. Esc then leaves without access.
TEST_F(Usuarios, ChangingTheNameAfterAPassedPasswordStartsAgainAndEscRefuses)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    const auto fondo = [&] { return login->findChild<QFrame*>("Fondo")->palette().color(QPalette::Window); };
    auto* continuar = login->findChild<QPushButton*>("cmdOk");
    auto* cancelar = login->findChild<QPushButton*>("cmdCancel");
    escribir(caja(*login, "txtname"), "tecnica2");
    escribir(caja(*login, "txtPassword"), "tejado7");
    pulsar(Qt::Key_Return);
    ASSERT_EQ(fondo(), QColor(0, 255, 0));
    ASSERT_TRUE(continuar->isVisible());

    caja(*login, "txtname")->setFocus();
    pulsar(Qt::Key_End);
    teclear("x");
    EXPECT_FALSE(caja(*login, "txtPassword")->isVisible());
    EXPECT_EQ(fondo(), QColor(255, 0, 0));
    EXPECT_FALSE(continuar->isVisible());
    EXPECT_TRUE(cancelar->isVisible());

    pulsar(Qt::Key_Backspace);
    EXPECT_TRUE(caja(*login, "txtPassword")->isVisible());
    EXPECT_EQ(caja(*login, "txtPassword")->text(), "") << "the box is emptied for the whole id";
    EXPECT_EQ(enfocado(), "txtPassword");
    pulsar(Qt::Key_Escape);
    EXPECT_FALSE(login->isVisible());
    EXPECT_FALSE(std::any_cast<bool>(login->resultado()));
    EXPECT_FALSE(app.usuario.identificado);
}

// A guest, logged in, finds disabled in the menu whatever needs a right he lacks, and the toolbar ignores it.
TEST_F(Usuarios, AGuestCanReachOnlyWhatHisRightsAllow)
{
    // A member card to be opened: the client card stands in for it.
    registro.registrar(pantallas::fichaColegiado, [](Contexto& a, const Apertura& apertura) -> Formulario* {
        return a.registro.crear(a, pantallas::fichaCliente, apertura).release();
    });
    app.ajustes._password = true;
    alta("INVITADO1", "clave-de-invitado", "4");
    app.usuario = {.id = "INVITADO1", .identificado = true};
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::processEvents();
    ventana.actualizar();
    const auto habilitada = [&](const QString& ruta) {
        QAction* accion = ventana.accion(ruta);
        EXPECT_TRUE(accion) << ruta.toStdString();
        return accion && accion->isEnabled();
    };
    EXPECT_FALSE(habilitada("Mantenimiento/Datos del Colegiado"));
    EXPECT_FALSE(habilitada("Varios/Seguridad/Registro de usuarios"));
    EXPECT_FALSE(habilitada("Archivo/Imprimir Listados"));
    EXPECT_TRUE(habilitada("Mantenimiento/Clientes"));
    EXPECT_TRUE(habilitada("Varios/Seguridad/Cambiar contraseña"));
    EXPECT_TRUE(habilitada("Ventana/Barra de herramientas ..."));
    EXPECT_TRUE(habilitada("Archivo/Configuración"));
    EXPECT_FALSE(habilitada("Archivo/Guardar"));
    EXPECT_EQ(ventana.accion("Varios/Ventana de comandos"), nullptr);
    // The toolbar's button stays as its screens leave it; a click on it does nothing.
    QAction* ficha = ventana.findChild<QAction*>("CmdFichaPersonal");
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(ficha->isEnabled());
    ficha->trigger();
    EXPECT_FALSE(ventana.abierta("ficha_colegiado"));

    // The same keys, pressed, open nothing that his rights deny.
    ventana.accion("Mantenimiento/Datos del Colegiado")->trigger();
    EXPECT_FALSE(ventana.abierta("ficha_colegiado"));

    app.usuario = {.id = "ADMINISTRA", .identificado = true, .supervisor = true, ._user_edit = true};
    ventana.actualizar();
    EXPECT_TRUE(habilitada("Mantenimiento/Datos del Colegiado"));
    EXPECT_TRUE(habilitada("Varios/Seguridad/Registro de usuarios"));
    EXPECT_TRUE(ficha->isEnabled());
}

using Barra = ConPantallas;

// The toolbar's college list loads another college's settings and saves them, unless a screen is at work.
TEST_F(Barra, SwitchingCollegeLoadsItsRowUnlessAScreenIsActive)
{
    app.ajustes._ciptabla = "C";
    VentanaPrincipal ventana(app);
    ventana.show();
    BarraHerramientas* barra = ventana.barra();
    ASSERT_TRUE(barra);
    EXPECT_EQ(barra->colegio()->currentText(), "DORVENTAL");

    barra->cambiarColegio("TOLEDO");
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(app.ajustes._ncolegio, 45);
    EXPECT_EQ(app.ajustes._ciptabla, "C");
    EXPECT_TRUE(
        QString::fromUtf8(*os::readFile(app.carpetas.ruta("vGlobal.var"))).contains("_nombrecol=TOLEDO"));

    barra->cambiarColegio("NINGUNO");
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(barra->colegio()->currentText(), "TOLEDO");

    std::unique_ptr<Formulario> ficha =
        registro.crear(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    QApplication::setActiveWindow(&ventana);
    Formulario* abierta = Registro::mostrar(app, std::move(ficha));
    ASSERT_TRUE(abierta);
    QApplication::processEvents();
    ASSERT_TRUE(ventana.activa());
    barra->cambiarColegio("ALBACETE");
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(barra->colegio()->currentText(), "TOLEDO");
}

// The toolbar's college list switches as it is left: the keys move through it and switch nothing until then,
// an entry chosen from the open list leaves it at once. A college chosen while a card is at work, or one that
// has no settings row, loads nothing: the settings and their file stay as they were and the list goes back.
TEST_F(Barra, TheCollegeIsSwitchedAsTheListIsLeftAndARefusalLeavesTheSettingsFileAlone)
{
    app.db.execute("INSERT INTO colegios (provincia, cod_provin, rgn) VALUES ('AAA SIN AJUSTES', 99, 1)");
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QComboBox* lista = ventana.barra()->colegio();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->currentText(), "DORVENTAL");
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    ASSERT_TRUE(ajustes::guardar(app));
    const QByteArray antes = *os::readFile(archivo);
    const auto elegirConTeclas = [&](const QString& colegio) {
        lista->setFocus(Qt::TabFocusReason);
        const int destino = lista->findText(colegio);
        ASSERT_GE(destino, 0) << colegio.toStdString();
        pulsar(Qt::Key_Home);
        for (int i = 0; i < destino; ++i)
            pulsar(Qt::Key_Down);
        ventana.centralWidget()->setFocus();
        QApplication::processEvents();
    };

    elegirConTeclas("AAA SIN AJUSTES");
    EXPECT_EQ(app.ajustes._nombrecol, "DORVENTAL");
    EXPECT_EQ(lista->currentText(), "DORVENTAL");
    EXPECT_EQ(*os::readFile(archivo), antes);

    std::unique_ptr<Formulario> ficha =
        registro.crear(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    QApplication::setActiveWindow(&ventana);
    QPointer<Formulario> abierta = Registro::mostrar(app, std::move(ficha));
    ASSERT_TRUE(abierta);
    QApplication::processEvents();
    ASSERT_TRUE(ventana.activa());
    elegirConTeclas("TOLEDO");
    EXPECT_EQ(app.ajustes._nombrecol, "DORVENTAL");
    EXPECT_EQ(lista->currentText(), "DORVENTAL");
    EXPECT_EQ(*os::readFile(archivo), antes);

    // The card closed, the same keys move through the list without switching, and leaving it switches.
    abierta->terminar();
    QApplication::processEvents();
    lista->setFocus(Qt::TabFocusReason);
    pulsar(Qt::Key_Home);
    EXPECT_EQ(app.ajustes._nombrecol, "DORVENTAL") << "moving through the list switches nothing";
    EXPECT_EQ(*os::readFile(archivo), antes);
    elegirConTeclas("TOLEDO");
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_NE(*os::readFile(archivo), antes);

    // The wheel over the closed list shows no other college.
    const QPoint centro = lista->rect().center();
    QWheelEvent rueda(centro, lista->mapToGlobal(centro), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(lista, &rueda);
    EXPECT_EQ(lista->currentText(), "TOLEDO");

    // An entry chosen from the open list with the mouse switches at once.
    lista->setFocus(Qt::MouseFocusReason);
    lista->showPopup();
    QApplication::processEvents();
    QAbstractItemView* vista = lista->view();
    ASSERT_TRUE(vista->isVisible());
    const QModelIndex dorvental = vista->model()->index(lista->findText("DORVENTAL"), 0);
    vista->scrollTo(dorvental);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(dorvental).center());
    QApplication::processEvents();
    EXPECT_EQ(app.ajustes._nombrecol, "DORVENTAL");
    EXPECT_EQ(lista->currentText(), "DORVENTAL");
}

// Leaving the toolbar's college list loads the row of the college it shows and saves the settings, also when
// the user kept the college it showed: what the settings held meanwhile gives way to that row.
TEST_F(Barra, LeavingTheCollegeListOnItsOwnCollegeLoadsItsRowAgain)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QComboBox* lista = ventana.barra()->colegio();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->currentText(), "DORVENTAL");
    const Decimal delColegio =
        app.db.scalar("SELECT civa FROM vglobal WHERE upper(trim(colegio)) = 'DORVENTAL'").toNumber();
    app.ajustes._iva = delColegio + Decimal(5);
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    QFile::remove(archivo);

    lista->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(lista->hasFocus());
    EXPECT_EQ(app.ajustes._iva, delColegio);
    ASSERT_TRUE(QFileInfo::exists(archivo));
    EXPECT_THAT(QString::fromUtf8(*os::readFile(archivo)), Contiene("_nombrecol=DORVENTAL"));
}

// While a screen is the active window, the college list is greyed as soon as the mouse comes over it, so it
// cannot be opened; the mouse leaving it gives it back. With no screen at work the mouse changes nothing.
TEST_F(Barra, TheCollegeListGreysUnderTheMouseWhileAScreenIsActive)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QComboBox* lista = ventana.barra()->colegio();
    ASSERT_TRUE(lista && lista->isVisible());
    const auto pasarPorEncima = [&] {
        QTest::mouseMove(lista, lista->rect().center());
        QApplication::processEvents();
        const bool habilitada = lista->isEnabled();
        QTest::mouseMove(ventana.centralWidget(), ventana.centralWidget()->rect().center());
        QApplication::processEvents();
        return habilitada;
    };
    EXPECT_TRUE(pasarPorEncima());
    EXPECT_TRUE(lista->isEnabled());

    std::unique_ptr<Formulario> ficha =
        registro.crear(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    QApplication::setActiveWindow(&ventana);
    QPointer<Formulario> abierta = Registro::mostrar(app, std::move(ficha));
    ASSERT_TRUE(abierta);
    QApplication::processEvents();
    ASSERT_TRUE(ventana.activa());
    EXPECT_FALSE(pasarPorEncima()) << "greyed under the mouse";
    EXPECT_TRUE(lista->isEnabled()) << "given back as the mouse leaves";
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A blank typed before the name is part of what is looked up: no id begins with it, so the password box stays
// hidden until the blank is taken away.
TEST_F(Usuarios, ABlankBeforeTheNameFindsNoUser)
{
    alta("TECNICA2", "tejado7", "3");
    std::unique_ptr<Formulario> login = abrir(pantallas::acceso);
    escribir(caja(*login, "txtname"), " tecnica2");
    EXPECT_FALSE(caja(*login, "txtPassword")->isVisible());
    EXPECT_EQ(enfocado(), "txtname");
    pulsar(Qt::Key_Home);
    pulsar(Qt::Key_Delete);
    EXPECT_TRUE(caja(*login, "txtPassword")->isVisible());
    EXPECT_EQ(enfocado(), "txtPassword");
}

// The access keys of the password change's buttons save and give up as their clicks do: Alt+A stores the new
// password with today's date, Alt+C leaves the row as it was.
TEST_F(Usuarios, ThePasswordChangesAccessKeysSaveAndGiveUpAsTheirButtons)
{
    alta("TECNICA2", "antigua", "3");
    const Date cambiada = app.hoy();
    app.reloj.stopAt(cambiada.addDays(20));
    for (const bool guardar : {false, true}) {
        SCOPED_TRACE(guardar ? "Alt+A" : "Alt+C");
        std::unique_ptr<Formulario> cambio = abrir(pantallas::camlogin, QString("TECNICA2"));
        ASSERT_EQ(enfocado(), "txtOldPassword");
        teclear("antigua");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "txtNewPassword");
        teclear("tejado7");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "txtConfirm");
        teclear("tejado7");
        pulsar(guardar ? Qt::Key_A : Qt::Key_C, Qt::AltModifier);
        QTest::qWait(300); // an access key presses its button a moment later
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_FALSE(cambio->isVisible());
        const Record fila = *app.db.first(users);
        EXPECT_EQ(claveCorrecta(fila[users.password], "TEJADO7"), guardar);
        EXPECT_EQ(Date(fila[users.fecha_pass]), guardar ? cambiada.addDays(20) : cambiada);
    }
}

} // namespace
} // namespace tavorix::test
