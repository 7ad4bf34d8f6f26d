#include "forms/calculators/calculadora_codigos.h"

#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class PorCodigos : public ConPantallas {
protected:
    PorCodigos()
    {
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla :
                 std::initializer_list<const Table*>{&moneda, &t_hono_t, &t_honot1, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

TEST_F(PorCodigos, TheCommissionsCodesChooseTheTariffAndTheQuotaIsShownAtOnce)
{
    auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                              .moneda = "Euro",
                                              .presupuesto = 200'000,
                                              .cuota = true,
                                              .ambito = "C",
                                              .colegio = 37,
                                              .tipoIntervencion = "14"});
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    EXPECT_EQ(calculadora.windowTitle(), "Cálculo de la Cuota I.P. (por códigos)");
    EXPECT_THAT(calculadora.arbol()->currentItem()->text(0), Contiene("EC"));
    EXPECT_EQ(calculadora.importes().cuota, 800); // the sample K coefficient 0.4 on 200,000

    calculadora.findChild<QPushButton*>("Cmdaceptar")->click();
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(calculadora.resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->tarifa, "EC");
    EXPECT_EQ(dada->version, "C");
    EXPECT_EQ(dada->importe, 800);
}

// Another currency restates the budget before the quota is worked out again, and shows its decimals.
TEST_F(PorCodigos, ChoosingAnotherCurrencyConvertsTheBudgetFirst)
{
    auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                              .moneda = "Euro",
                                              .presupuesto = 150'000,
                                              .cuota = true,
                                              .ambito = "C",
                                              .colegio = 37,
                                              .tipoIntervencion = "14"});
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    const auto caja = [&](const char* nombre) { return calculadora.findChild<QLineEdit*>(nombre)->text(); };
    ASSERT_EQ(calculadora.importes().cuota, 600);
    auto* moneda = calculadora.findChild<QComboBox*>("ComboMoneda");

    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(caja("Presupuesto"), "24.957.900");
    EXPECT_EQ(calculadora.importes().cuota, 99'831.6_d); // 0,4 % of the budget in pesetas
    EXPECT_EQ(caja("Cuota"), "99.832");

    moneda->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(caja("Presupuesto"), "150.000,00");
    EXPECT_EQ(calculadora.importes().cuota, 600);
    EXPECT_EQ(caja("Cuota"), "600,00");
}

TEST_F(PorCodigos, WithoutAnInterventionTypeNothingIsComputed)
{
    auto ventana = abrir(pantallas::calCipt, {.cuota = true});
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    EXPECT_EQ(calculadora.arbol()->currentItem()->text(0), "Archivo de tablas");
    guion.espera("Se desconoce Tipo de Intervención profesional");
    EXPECT_FALSE(calculadora.calcular());
}

} // namespace
} // namespace tavorix::test
