#include "clases/form_tabla.h"
#include "clases/pantallas/shell.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/acceso.h"
#include "prgs/utiles/claves.h"
#include "support/pantallas/pantallas.h"

#include <QLineEdit>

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

} // namespace
} // namespace tavorix::test
