#include "clases/controles/cajas.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

namespace tavorix::test {
namespace {

using Numeros = ConPantallas;

// A member number or a year reads as written; an amount, or pesetas as a whole number, keeps its points.
TEST_F(Numeros, CodesAndYearsHaveNoThousandsPoint)
{
    const NumberFormat numeros = app.ajustes.numeros();
    const struct {
        const FieldBase& campo;
        Decimal valor;
        const char* visto;
    } casos[] = {
        {personal.colegiado, 1204, "1204"},
        {personal.garantia_a, 2026, "2026"},
        {personal.garantia, 150000000, "150.000.000"},
        {encargos.honorarios, 1204, "1.204,00"},
    };
    for (const auto& caso : casos) {
        CajaNumero caja(caso.campo.width(), caso.campo.decimals(), formatoPara(caso.campo, numeros));
        caja.mostrar(caso.valor);
        EXPECT_EQ(caja.text(), caso.visto) << caso.campo.name().toStdString();
    }

    // The member card shows its year box so, and reads back what it shows.
    auto ficha = abrir(pantallas::fichaColegiado, Apertura{Accion::Editar});
    auto* anio = ficha->findChild<QLineEdit*>("garantia_a");
    ASSERT_TRUE(anio);
    EXPECT_FALSE(anio->text().contains('.')) << anio->text().toStdString();
    EXPECT_EQ(anio->text().size(), 4);
}

} // namespace
} // namespace tavorix::test
