#include "forms/calculators/calculadora_prima.h"

#include "prgs/database/referencia.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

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

    /// The premium calculator over commission 00001, works of type 11 and intervention 14 by its first member.
    CalculadoraPrima& abrirPrima(const QString& moneda, Decimal presupuesto)
    {
        ventana_ = abrir(pantallas::calSrc, {.encargo = "00001",
                                             .moneda = moneda,
                                             .presupuesto = presupuesto,
                                             .tipoIntervencion = "14",
                                             .tipoObra = "11",
                                             .miembros = {{primero[personal.codigo], 100}}});
        return dynamic_cast<CalculadoraPrima&>(*ventana_);
    }

    const Record primero = app.db.first(personal, Filter().orderBy(personal.codigo)).value();

private:
    std::unique_ptr<Formulario> ventana_;
};

TEST_F(Prima, TheCommissionsMembersAndTheirPremium)
{
    CalculadoraPrima& calculadora = abrirPrima("Euro", 100'000);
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

// Pesetas have no cents: the premium worked out in them is shown, and handed back, in whole pesetas, the
// minimum too.
TEST_F(Prima, APremiumInPesetasIsWholePesetas)
{
    CalculadoraPrima& calculadora = abrirPrima("PTA", 20'493'862);
    QTreeWidget& arbol = *calculadora.arbol();
    const QList<QTreeWidgetItem*> tarifa = arbol.findItems("A  ", Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_FALSE(tarifa.isEmpty());
    arbol.scrollToItem(tarifa.first());
    QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {}, arbol.visualItemRect(tarifa.first()).center());
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    clic(calculadora.findChild<QPushButton*>("Calcular"));

    // 20.493.862 pesetas at the sample's coefficients: 13.935,83 to the cent.
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), "13.936");
    EXPECT_EQ(calculadora.importes().prima, 13'936);
    EXPECT_EQ(calculadora.importes().minimo, calculadora.importes().minimo.rounded(0));
    clic(calculadora.findChild<QPushButton*>("Cmdaceptar"));
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(calculadora.resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 13'936);
    EXPECT_EQ(dada->moneda, "PTA");
}

} // namespace
} // namespace tavorix::test
