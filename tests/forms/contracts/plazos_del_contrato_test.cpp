// The periods and percentages of a contract as the user types them on its card.

#include "clases/pantallas/contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "support/pantallas/pantallas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tavorix::test {
namespace {

class PlazosDelContrato : public ConPantallas {
protected:
    PlazosDelContrato() { cargarReferencia(app); }
};

// Each period and percentage takes the whole digits its field holds and no more: four days to pay, two of
// indemnity for a transfer, three months of stoppage, and so on; the complementary fees four and two decimals.
// The contract is stored with what the boxes show.
TEST_F(PlazosDelContrato, EachPeriodTakesTheDigitsItsFieldHolds)
{
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirFicha<FichaContrato>(
        pantallas::fichaContrato, pantallas::aperturaDeContrato({"00002", "contrato04", 1, 1, modelo, false}));
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    paginas->setCurrentIndex(2);
    const struct {
        const FieldBase* campo;
        const char* tecleado;
        Decimal queda;
    } casos[] = {
        {&contrato.plazo_pago, "123456", 1234}, {&contrato.porc_compl, "12345.678", 1234.67_d},
        {&contrato.plazo_resc, "98765", 9876},  {&contrato.porc_rescc, "1234", 123},
        {&contrato.porc_resct, "4567", 456},    {&contrato.plazo_entr, "55555", 5555},
        {&contrato.porc_indem, "345", 34},      {&contrato.plazo_para, "1234", 123},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo->name().toStdString());
        escribirEnCampo(*ficha, *c.campo, c.tecleado);
        EXPECT_EQ(ficha->fila().value(*c.campo).toNumber(), c.queda);
    }

    paginas->setCurrentIndex(0);
    auto* fecha = ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>();
    ASSERT_TRUE(fecha);
    reescribir(fecha, "15/03/2024");
    clic(ficha->boton("Cmdaceptar"));
    const std::optional<Record> guardado = contratoDe(app.db, "00002", "contrato04");
    ASSERT_TRUE(guardado);
    for (const auto& c : casos)
        EXPECT_EQ((*guardado).value(*c.campo).toNumber(), c.queda) << c.campo->name().toStdString();
}

} // namespace
} // namespace tavorix::test
