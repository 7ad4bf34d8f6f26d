#include "clases/lista.h"
#include "clases/pantallas/participantes.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

using pantallas::SocioElegido;

class SelSocioTest : public ConPantallas {
protected:
    static SocioElegido aceptar(Formulario& selector)
    {
        clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
        const auto socio = std::any_cast<std::optional<SocioElegido>>(selector.resultado());
        EXPECT_TRUE(socio);
        return socio.value_or(SocioElegido{});
    }

    /// Chooses the other kind of partner with the keyboard, as the user does in the drop-down.
    static void cambiarClase(Formulario& selector, Qt::Key tecla)
    {
        auto* clase = selector.findChild<QComboBox*>("ComboTipoSocio");
        QApplication::setActiveWindow(&selector);
        clase->setFocus();
        pulsar(tecla);
    }
};

// A change of kind empties the partner shown, his share and his insurance with him, before the search opens on
// the code that was shown; a search cancelled then leaves the picker empty.
TEST_F(SelSocioTest, AChangeOfKindEmptiesTheShareAndTheInsuranceOfThePartnerShown)
{
    app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES "
                   "('00001', 'Zoe', 'Vidal', 'Rey'), ('00003', 'Ana', 'Abad', 'Gil')");
    auto selector =
        abrir(pantallas::selSocio, {.codigo = "00001", .porcentaje = 60, .cargo = "Administradora"});
    ASSERT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Begoña");
    QString codigoBuscado;
    alAbrirse([&](QWidget& ventana) {
        codigoBuscado = dynamic_cast<FormLista&>(ventana).codigoActual();
        pulsar(Qt::Key_Escape);
    });
    cambiarClase(*selector, Qt::Key_Down);
    EXPECT_EQ(codigoBuscado, "00001");
    EXPECT_EQ(selector->findChild<QLineEdit*>("nPorc")->text(), "0,000");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text().trimmed(), "");
    EXPECT_EQ(selector->focusWidget(), selector->findChild<QWidget*>("Cmdaceptar1"));
    const SocioElegido socio = aceptar(*selector);
    EXPECT_EQ(socio.codigo.trimmed(), "");
    EXPECT_EQ(socio.porcentaje, 0);
    EXPECT_FALSE(socio.musaat);
    EXPECT_EQ(socio.colegio.trimmed(), "");
    EXPECT_EQ(socio.apellido1.trimmed(), "");
}

// The search of a member opens on the member shown; cancelled, the picker keeps him and Aceptar is next.
TEST_F(SelSocioTest, TheSearchOpensOnTheMemberShownAndCancelledKeepsHim)
{
    auto selector = abrir(pantallas::selSocio, {.codigo = "00002", .porcentaje = 40, .cargo = "Socio"});
    QString enFila;
    alAbrirse([&](QWidget& ventana) {
        auto& lista = dynamic_cast<FormLista&>(ventana);
        enFila = lista.codigoActual();
        pulsar(Qt::Key_Escape);
    });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_EQ(enFila, "00002");
    EXPECT_EQ(selector->focusWidget(), selector->findChild<QWidget*>("Cmdaceptar1"));
    const SocioElegido socio = aceptar(*selector);
    EXPECT_EQ(socio.codigo, "00002");
    EXPECT_EQ(socio.apellido1.trimmed(), "Ortega");
    EXPECT_EQ(socio.colegiado, 1377);
    EXPECT_FALSE(socio.musaat);
    EXPECT_EQ(socio.porcentaje, 40);
    EXPECT_TRUE(socio.apa);
}

// A member chosen in the search replaces the one shown, with his number, college and insurance; the share and
// post typed are handed back as typed.
TEST_F(SelSocioTest, AMemberChosenInTheSearchIsHandedBackWithTheShareAndPostTyped)
{
    auto selector = abrir(pantallas::selSocio, {.codigo = "00002", .porcentaje = 40, .cargo = "Socio"});
    alAbrirse([&](QWidget& ventana) {
        auto& lista = dynamic_cast<FormLista&>(ventana);
        clicCelda(lista.rejilla(), 0);
        aceptarLista(ventana);
    });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Begoña");
    reescribir(selector->findChild<QLineEdit*>("nPorc"), "12.5");
    reescribir(selector->findChild<QLineEdit*>("cCargo"), "Gerente");
    const SocioElegido socio = aceptar(*selector);
    EXPECT_EQ(socio.codigo, "00001");
    EXPECT_EQ(socio.colegiado, 1204);
    EXPECT_EQ(socio.codCol, 37);
    EXPECT_TRUE(socio.musaat);
    EXPECT_EQ(socio.porcentaje, Decimal::parse(std::string_view("12.5")).value());
    EXPECT_EQ(socio.cargo.trimmed(), "Gerente");
}

} // namespace
} // namespace tavorix::test
