#include "clases/pantallas/directorio.h"
#include "forms/directory/buscar_cp.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavorix::test {
namespace {

class CpDeEncargoTest : public ConPantallas {
protected:
    CpDeEncargoTest()
    {
        app.db.execute("DELETE FROM cpostal");
        app.db.execute(R"(INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES
            ('37', '37185', 'VILLAMAYOR', '0354'),
            ('37', '37800', 'ALBA DE TORMES', '0008'))");
        app.ajustes._ncolegio = 37;
    }
};

// For a commission's site only the locality is sought: a postal code without one finds nothing, and Aceptar
// hands nothing back; the same code outside a commission finds its locality.
TEST_F(CpDeEncargoTest, ForACommissionAPostalCodeWithoutALocalityFindsNothing)
{
    std::unique_ptr<Formulario> formulario = abrir(pantallas::buscarcp, {"37185", "", true});
    auto* dialogo = dynamic_cast<BuscarCodigoPostal*>(formulario.get());
    ASSERT_TRUE(dialogo);
    EXPECT_EQ(dialogo->localidades()->currentText(), " ?");
    EXPECT_EQ(dialogo->provincia()->text(), " ?");
    dialogo->aceptar();
    EXPECT_FALSE(std::any_cast<std::optional<pantallas::LugarElegido>>(dialogo->resultado()));
    EXPECT_TRUE(guion.mensajes.empty());

    std::unique_ptr<Formulario> fuera = abrir(pantallas::buscarcp, {"37185", ""});
    EXPECT_EQ(dynamic_cast<BuscarCodigoPostal*>(fuera.get())->localidades()->currentText(), "VILLAMAYOR");
}

} // namespace
} // namespace tavorix::test
