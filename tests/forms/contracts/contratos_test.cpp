#include "clases/pantallas/contratos.h"
#include "forms/contracts/simulacion.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class PantallasContratos : public ConPantallas {
protected:
    PantallasContratos() { cargarReferencia(app); }
};

TEST_F(PantallasContratos, TheModelPickerAnswersTitleAndCodeAndStandsOnTheFirstWhenTheCodeIsUnknown)
{
    auto lista = abrir(pantallas::listaContrato, {"contrato03"});
    pulsar(Qt::Key_Return);
    const QString elegido = std::any_cast<QString>(lista->resultado());
    ASSERT_EQ(elegido.size(), 130);
    EXPECT_EQ(elegido.left(120).trimmed(), "Proyecto y dirección de obra");
    EXPECT_EQ(elegido.right(10), "contrato03");

    auto otra = abrir(pantallas::listaContrato, {"nadie"});
    pulsar(Qt::Key_Return);
    EXPECT_EQ(std::any_cast<QString>(otra->resultado()).left(120).trimmed(),
              "Coordinación de seguridad y salud");

    auto cancelada = abrir(pantallas::listaContrato, {});
    pulsar(Qt::Key_Escape);
    EXPECT_EQ(std::any_cast<QString>(cancelada->resultado()), "");
}

TEST_F(PantallasContratos, TheContractPickerListsTheCommissionsContractsOrRefuses)
{
    guion.espera("Debe seleccionar un contrato");
    EXPECT_EQ(registro.abrir(app, pantallas::listaContratosEncargo, {"00002"}), "");

    auto lista = abrir(pantallas::listaContratosEncargo, {"00001"});
    EXPECT_EQ(lista->windowTitle(), "Selecionar contrato del encargo 00001");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "contrato02");
}

TEST_F(PantallasContratos, ThePreviewShowsSampleValues)
{
    auto vista = abrir(pantallas::clausver, {"{TIPO_CONTRATO} / {MUNICIPIO} / {OTRO}", "Peritaje"});
    EXPECT_EQ(dynamic_cast<Simulacion&>(*vista).texto(), "PERITAJE / SALAMANCA / {OTRO}");
}

} // namespace
} // namespace tavorix::test
