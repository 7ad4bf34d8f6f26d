/*
 * Exercises signing in and the completion of web addresses. The account tests build a user row
 * with a hashed password, judge typed passwords against it, change the stored password and carry
 * the account into the session. The web test needs no database and compares each text with the
 * address that would be opened.
 */
#include "prgs/utiles/acceso.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/claves.h"
#include "prgs/utiles/web.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class Acceso : public ConPractica {
protected:
    // Builds an account in memory only; a test that needs it stored must insert it. caduca
    // switches expiry on, and dias is the age in days the password may reach.
    Record cuenta(const QString& clave, bool caduca, Date cambio, int dias)
    {
        Record fila = app.db.newRecord(users);
        fila.set(users.userid, QString("TECNICO1"));
        fila.set(users.password, *huellaDeClave(clave));
        fila.set(users.user_pasw, caduca);
        fila.set(users.fecha_pass, cambio);
        fila.set(users.user_caduc, dias);
        fila.set(users.user_tipo, QString("4"));
        return fila;
    }
};

TEST_F(Acceso, ThePasswordIsCheckedWholeWithoutRegardToCaseAndItsAgeCounts)
{
    const Date hoy = app.hoy();
    const Record fila = cuenta("Clave-Muy-Larga-2024", false, hoy, 60);
    using V = acceso::Veredicto;
    EXPECT_EQ(acceso::comprobar(fila, "clave-muy-larga-2024", hoy), V::Entra);
    EXPECT_EQ(acceso::comprobar(fila, "CLAVE-MUY-L", hoy), V::ClaveIncorrecta); // no cut at ten characters
    EXPECT_EQ(acceso::comprobar(fila, "", hoy), V::ClaveIncorrecta);

    // The last day still counts: at 60 days the password is accepted and at 61 it has expired.
    // With expiry off, even 900 days make no difference.
    EXPECT_EQ(acceso::comprobar(cuenta("abcdef", true, hoy.addDays(-60), 60), "abcdef", hoy), V::Entra);
    EXPECT_EQ(acceso::comprobar(cuenta("abcdef", true, hoy.addDays(-61), 60), "abcdef", hoy), V::Caducada);
    EXPECT_EQ(acceso::comprobar(cuenta("abcdef", false, hoy.addDays(-900), 60), "abcdef", hoy), V::Entra);
}

TEST_F(Acceso, AChangedPasswordIsStoredAsAHashWithTheDate)
{
    // The old date makes sure that today's date, checked below, can only come from the change.
    Record fila = cuenta("primera", false, Date(2020, 1, 1), 60);
    ASSERT_TRUE(app.db.transaction([&] { app.db.insert(users, fila); }));
    ASSERT_TRUE(acceso::cambiarClave(app, "tecnico1", "segunda"));
    // The account is found despite lower case and surrounding spaces.
    const Record guardada = *acceso::cuenta(app.db, " tecnico1 ");
    EXPECT_FALSE(QString(guardada[users.password]).contains("SEGUNDA"));
    EXPECT_EQ(acceso::comprobar(guardada, "Segunda", app.hoy()), acceso::Veredicto::Entra);
    EXPECT_EQ(Date(guardada[users.fecha_pass]), app.hoy());

    // An unknown account makes the change fail.
    EXPECT_FALSE(acceso::cambiarClave(app, "NADIE1", "tercera"));

    acceso::identificar(app, guardada);
    EXPECT_EQ(app.usuario.id, "TECNICO1");
    // The stored type 4 reaches the session as a name.
    EXPECT_EQ(app.usuario._user_tipo, "Invitado");
    EXPECT_TRUE(app.usuario.identificado);
}

TEST(Web, OnlyWebAddressesAreOpenedAfterCompletion)
{
    for (const auto& [dada, abierta] : std::initializer_list<std::pair<const char*, const char*>>{
             {"www.colegio.es", "HTTP://www.colegio.es"},
             {"https://colegio.es/a", "https://colegio.es/a"},
             {"  HTTP://colegio.es ", "HTTP://colegio.es"},
             {"", ""},
             {"http://", ""},
             {"javascript:alert(1)//http://x", ""},
             {"file:///etc/passwd?https://x", ""}})
        EXPECT_EQ(direccionWeb(dada), QString(abierta)) << dada;
}

} // namespace
} // namespace tavorix::test
