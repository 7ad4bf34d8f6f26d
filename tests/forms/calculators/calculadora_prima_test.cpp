#include "forms/calculators/calculadora_prima.h"

#include "prgs/database/referencia.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

class Prima : public ConPantallas {
protected:
    Prima()
    {
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla : std::initializer_list<const Table*>{&moneda, &seguro_t, &segurot1,
                                                                          &segurotk, &segurot3, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

TEST_F(Prima, TheCommissionsMembersAndTheirPremium)
{
    const Record primero = app.db.first(personal, Filter().orderBy(personal.codigo)).value();
    auto ventana = abrir(pantallas::calSrc, {.encargo = "00001",
                                             .moneda = "Euro",
                                             .presupuesto = 100'000,
                                             .tipoIntervencion = "14",
                                             .tipoObra = "11",
                                             .miembros = {{primero[personal.codigo], 100}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    EXPECT_EQ(calculadora.miembros()->count(), 1) << "one member: no row for all of them";
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    guion.espera("Se desconoce la TARIFA"); // no coefficient row names a tariff for these codes
    EXPECT_FALSE(calculadora.calcular());
    calculadora.elegirNodo("2_");
    ASSERT_TRUE(calculadora.calcular());
    EXPECT_GT(calculadora.importes().prima, 0);

    // Another currency restates the budget typed and the premium shown, then works the premium out again
    // in it: the same premium, in pesetas.
    const Decimal enEuros = calculadora.importes().prima;
    auto* moneda = calculadora.findChild<QComboBox*>("ComboMoneda");
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Presupuesto")->text(), "16.638.600");
    EXPECT_EQ(calculadora.importes().prima.rounded(0), (enEuros * 166.386_d).rounded(0));
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    moneda->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Presupuesto")->text(), "100.000,00");

    calculadora.findChild<QPushButton*>("Cmdaceptar")->click();
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(calculadora.resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->version, "*");
    EXPECT_EQ(dada->tarifa, "A");
}

} // namespace
} // namespace tavorix::test
