#include "clases/pantallas/directorio.h"
#include "forms/directory/buscar_cp.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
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

TEST_F(BuscarCpTest, ChoosingAnotherLocalityShowsItsCodeAndASiteWithoutMunicipalityCodeIsAskedAbout)
{
    app.db.execute(
        "INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES ('37', '37001', 'ARRABAL', '')");
    auto dialogo = buscar({"", "a", true});
    QComboBox* lista = dialogo->localidades();
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(dialogo->codigoPostal()->text(), "37001");

    // Down the list with the keyboard: the boxes follow the locality.
    QApplication::setActiveWindow(dialogo.get());
    lista->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    // Found by name, each shows its province and postal code beside it.
    EXPECT_EQ(lista->currentText(), "ALBA DE TORMES  Salamanca  37800");
    EXPECT_EQ(dialogo->codigoPostal()->text(), "37800");
    EXPECT_EQ(dialogo->provincia()->text(), "Salamanca");
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Up);
    ASSERT_TRUE(lista->currentText().startsWith("LOS ALMENDROS"));
    EXPECT_EQ(dialogo->codigoPostal()->text(), "37185");

    // No leaves the dialog open on the first locality without a code, which is shown with its own postal code.
    const QString pregunta =
        "Es posible que la localidad elegida no sea un Municipio\n¿Desea confirmar dicha localidad?";
    guion.espera(pregunta, Respuesta::No);
    clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Localidad sin código INE");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
    EXPECT_EQ(guion.mensajes[0].porDefecto, Respuesta::No);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(lista->currentText().startsWith("ARRABAL"));
    EXPECT_EQ(dialogo->codigoPostal()->text(), "37001");

    guion.espera(pregunta, Respuesta::Si);
    clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
    const auto elegido = lugar(*dialogo);
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->municipio.trimmed(), "ARRABAL");
    EXPECT_EQ(elegido->codigoPostal, "37001");
    EXPECT_EQ(elegido->codigoMusaat, "    ");
}

// The locality is sought as the very text typed: characters that patterns give a meaning to match only
// themselves, and the case counts.
TEST_F(BuscarCpTest, TheLocalityIsSoughtAsTheVeryTextTyped)
{
    for (const char* escrito : {"alb_", "a%b", "%", "_"}) {
        SCOPED_TRACE(escrito);
        auto dialogo = buscar({"", escrito});
        EXPECT_EQ(dialogo->localidades()->count(), 1);
        EXPECT_EQ(dialogo->localidades()->currentText(), " ?");
        EXPECT_EQ(dialogo->provincia()->text(), " ?");
    }
    app.db.execute("INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES "
                   "('37', '37900', 'VILLA_100%', ''), ('37', '37901', 'Villamayor de abajo', '')");
    auto dialogo = buscar({"", "_100%"});
    ASSERT_EQ(dialogo->localidades()->count(), 1);
    EXPECT_TRUE(dialogo->localidades()->currentText().startsWith("VILLA_100%"));
    // Upper-cased, the text finds only the names stored in capitals.
    auto mayusculas = buscar({"", "villamayor"});
    ASSERT_EQ(mayusculas->localidades()->count(), 1);
    EXPECT_TRUE(mayusculas->localidades()->currentText().startsWith("VILLAMAYOR  "));
}

// Outside a commission: a code alone stands on its first locality, and one without a municipality code is
// handed back without a question; a name is sought in every province, the first found standing with its
// province and code. The close box hands back nothing even with a locality chosen.
TEST_F(BuscarCpTest, OutsideACommissionEveryProvinceCountsAndNothingIsAsked)
{
    auto codigo = buscar({"37185", ""});
    EXPECT_EQ(codigo->localidades()->currentText(), "LOS ALMENDROS");
    codigo->aceptar();
    const auto elegido = lugar(*codigo);
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->municipio, QString("LOS ALMENDROS").leftJustified(45));
    EXPECT_EQ(elegido->codigoMusaat, "    ");
    EXPECT_TRUE(guion.mensajes.empty());

    auto nombre = buscar({"", "a"});
    EXPECT_EQ(nombre->localidades()->count(), 4);
    EXPECT_TRUE(nombre->localidades()->currentText().startsWith("AVILA"));
    EXPECT_EQ(nombre->codigoPostal()->text(), "05001");
    EXPECT_EQ(nombre->provincia()->text(), "Ávila");
    nombre->close();
    EXPECT_FALSE(lugar(*nombre));

    // The article is not part of the name sought, so with the code no locality is its equal.
    EXPECT_EQ(buscar({"37185", "Los Almendros"})->localidades()->currentIndex(), -1);
    // For a commission with no locality given nothing is found.
    auto vacio = buscar({"37185", "", true});
    EXPECT_EQ(vacio->localidades()->currentText(), " ?");
    EXPECT_EQ(vacio->provincia()->text(), " ?");
}

} // namespace
} // namespace tavorix::test
