#include "clases/pantallas/directorio.h"
#include "forms/directory/buscar_cp.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

class BuscarCpTest : public ConPantallas {
protected:
    BuscarCpTest()
    {
        app.db.execute("DELETE FROM cciudad");
        app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES ('37', 'Salamanca'), ('05', 'Ávila')");
        app.db.execute("DELETE FROM cpostal");
        app.db.execute(R"(INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES
            ('37', '37185', 'LOS ALMENDROS', ''),
            ('37', '37185', 'VILLAMAYOR', '0354'),
            ('37', '37800', 'ALBA DE TORMES', '0008'),
            ('05', '05001', 'AVILA', '0019'))");
        app.ajustes._ncolegio = 37;
        app.ajustes._nombrecol = "DORVENTAL";
    }

    std::unique_ptr<BuscarCodigoPostal> buscar(const pantallas::PeticionCodigoPostal& peticion)
    {
        auto formulario = abrir(pantallas::buscarcp, peticion);
        return std::unique_ptr<BuscarCodigoPostal>(dynamic_cast<BuscarCodigoPostal*>(formulario.release()));
    }

    static std::optional<pantallas::LugarElegido> lugar(const Formulario& f)
    {
        return std::any_cast<std::optional<pantallas::LugarElegido>>(f.resultado());
    }
};

TEST_F(BuscarCpTest, ASharedCodeListsEveryLocalityAndPreselectsTheOneTyped)
{
    auto dialogo = buscar({"37185", "Villamayor"});
    EXPECT_EQ(dialogo->windowTitle(), "Buscar código postal");
    ASSERT_EQ(dialogo->localidades()->count(), 2);
    EXPECT_EQ(dialogo->localidades()->currentIndex(), 1);
    EXPECT_EQ(dialogo->provincia()->text(), "Salamanca");

    dialogo->aceptar();
    const auto elegido = lugar(*dialogo);
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->municipio, QString("VILLAMAYOR").leftJustified(45));
    EXPECT_EQ(elegido->codigoMusaat, "0354");
    EXPECT_EQ(elegido->codigoPostal, "37185");
    EXPECT_EQ(elegido->provincia, QString("Salamanca").leftJustified(30));

    // A typed locality that the code lacks selects nothing, and nothing comes back.
    auto otro = buscar({"37185", "Ledesma"});
    EXPECT_EQ(otro->localidades()->currentIndex(), -1);
    otro->aceptar();
    EXPECT_FALSE(lugar(*otro));
}

TEST_F(BuscarCpTest, UnknownCodesAndCancellingGiveNothing)
{
    auto dialogo = buscar({"3718", ""});
    EXPECT_EQ(dialogo->localidades()->currentText(), " ?");
    EXPECT_EQ(dialogo->provincia()->text(), " ?");
    dialogo->aceptar();
    EXPECT_FALSE(lugar(*dialogo));

    auto cancelado = buscar({"37800", ""});
    EXPECT_EQ(cancelado->localidades()->currentText(), "ALBA DE TORMES");
    pulsar(Qt::Key_Escape);
    EXPECT_FALSE(lugar(*cancelado));

    // The dialog's buttons are the shared accept and cancel ones, with their tooltips.
    auto conBoton = buscar({"37800", ""});
    auto* aceptar = conBoton->findChild<QPushButton*>("cmdaceptar");
    auto* cancelar = conBoton->findChild<QPushButton*>("cmdcancelar");
    ASSERT_TRUE(aceptar && cancelar);
    EXPECT_EQ(aceptar->toolTip(), "Aceptar");
    EXPECT_EQ(cancelar->toolTip(), "Cancelar");
    clic(cancelar);
    EXPECT_FALSE(lugar(*conBoton));
}

TEST_F(BuscarCpTest, ForACommissionTheCodeIsIgnoredAndOnlyTheCollegesProvinceCounts)
{
    // The code passed is ignored; "AVILA" lies in another province.
    auto fuera = buscar({"05001", "Ávila", true});
    EXPECT_EQ(fuera->localidades()->currentText(), " ?");
    EXPECT_EQ(fuera->provincia()->text(), "DORVENTAL");

    auto dialogo = buscar({"", "almendros", true});
    EXPECT_EQ(dialogo->codigoPostal()->text(), "37185");
    guion.espera("Es posible que la localidad elegida no sea un Municipio", Respuesta::No);
    dialogo->aceptar();
    EXPECT_TRUE(dialogo->isVisible());
    guion.espera("¿Desea confirmar dicha localidad?", Respuesta::Si);
    dialogo->aceptar();
    const auto elegido = lugar(*dialogo);
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->codigoMusaat, "    ");
}

} // namespace
} // namespace tavorix::test
