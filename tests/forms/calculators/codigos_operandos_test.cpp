// The quota calculator by codes worked out by hand where its operands are read in pesetas and brought back, or
// taken as the settings stand; what a click on the tree chooses under a scope; what a change of currency
// restates; and how the window goes back to its opener.
#include "clases/controles/cajas.h"
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/calculadora_codigos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tavorix::test {
namespace {

class CodigosOperandos : public ConPantallas {
protected:
    CodigosOperandos()
    {
        const Status hecho = app.db.transaction([&] { sinTarifasPorCodigos(app, {&moneda, &interven}); });
        EXPECT_TRUE(succeeds(hecho));
        app.ajustes._porc_hon = 0;
        app.ajustes._cc = 1;
        app.ajustes._ccof = 1;
        app.ajustes._fa = 6.78_d;
    }

    /// A euro tariff of college 37's own version with its formula, K 1 for intervention 14; `ajustar` sets
    /// its other columns.
    void tarifa(const QString& codigo, const QString& formula, const std::function<void(Record&)>& ajustar = {})
    {
        const Status hecho = app.db.transaction([&] {
            Record fila = tarifaPorCodigos(app, codigo, 37, "EJEMPLO " + codigo);
            fila.set(t_hono_t.formula, formula);
            fila.set(t_hono_t.moneda, "Euro");
            if (ajustar)
                ajustar(fila);
            app.db.insert(t_hono_t, fila);
            coeficienteK(app, codigo, 37, 14, 0, Decimal(1));
        });
        ASSERT_TRUE(succeeds(hecho));
    }

    void subtabla(const QString& codigo, int numero, const QString& tipo, Decimal valor)
    {
        Record fila = app.db.newRecord(t_honot2);
        fila.set(t_honot2.tarifa, codigo);
        fila.set(t_honot2.subtabla, numero);
        fila.set(t_honot2.tipo, tipo);
        fila.set(t_honot2.k_tipo, valor);
        fila.set(t_honot2.version, "C");
        fila.set(t_honot2.colegio, 37);
        app.db.insert(t_honot2, fila);
    }

    std::unique_ptr<Formulario> abrirCon(pantallas::PeticionCalculadora peticion)
    {
        auto ventana = abrir(pantallas::calCipt, peticion);
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    }

    /// The commission's quota by intervention 14, in euros, under college 37's own scope.
    static pantallas::PeticionCalculadora delEncargo(Decimal presupuesto = 0, Decimal superficie = 0)
    {
        return {.encargo = "00001",
                .moneda = "Euro",
                .presupuesto = presupuesto,
                .superficie = superficie,
                .cuota = true,
                .ambito = "C",
                .colegio = 37,
                .volumen = superficie,
                .tipoIntervencion = "14"};
    }

    static void elegir(QWidget& ventana, const QString& texto)
    {
        auto* arbol = ventana.findChild<QTreeWidget*>("Arbol");
        ASSERT_TRUE(arbol);
        QTreeWidgetItem* nodo = nullptr;
        for (QTreeWidgetItemIterator it(arbol); *it; ++it)
            if ((*it)->text(0) == texto)
                nodo = *it;
        ASSERT_TRUE(nodo) << texto.toStdString();
        clicNodo(arbol, nodo);
    }
};

// Operands read in pesetas from a euro tariff bring the quota back into euros: the datum that sought the
// bracket (C 50 in the bracket of coefficient 2: 100 pesetas, 0.60 euros), and a sub-table value kept in
// pesetas (10 euros are 1,663.86 pesetas; plus 100, 1,763.86 pesetas, 10.60 euros). Read as typed, the same
// tariffs give 100.00 and 110.00.
TEST_F(CodigosOperandos, OperandsReadInPesetasBringTheQuotaBackIntoEuros)
{
    const struct {
        const char* codigo;
        bool pesetas;
        const char* cuota;
    } casos[] = {{"KD", true, "0,60"}, {"KE", true, "10,60"}, {"KF", false, "100,00"}, {"KG", false, "110,00"}};
    for (const auto& caso : casos) {
        const bool porDato = caso.codigo == QString("KD") || caso.codigo == QString("KF");
        tarifa(caso.codigo, porDato ? "m._B*m._C" : "m._E1+100", [&](Record& t) {
            if (porDato) {
                t.set(t_hono_t.c_dato, true);
                t.set(t_hono_t.label_dato, "Volumen");
                t.set(t_hono_t.tabla_cc, true);
                t.set(t_hono_t.tabla_euro, true);
                t.set(t_hono_t.valor_euro, 1);
                if (!caso.pesetas)
                    t.set(t_hono_t.moneda, "PTA");
            } else {
                t.set(t_hono_t.e_tabla_1, true);
                t.set(t_hono_t.label_t_e1, "Uso");
                t.set(t_hono_t.tab_e1euro, caso.pesetas);
            }
        });
        ASSERT_TRUE(succeeds(app.db.transaction([&] {
            coeficienteC(app, caso.codigo, 37, 0, 100, Decimal(2));
            subtabla(caso.codigo, 1, "Vivienda", Decimal(10));
        })));
    }
    auto ventana = abrirCon(delEncargo(0, 50));
    ASSERT_EQ(textoDeCaja(*ventana, "Dato"), "50,00");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        elegir(*ventana, QString(caso.codigo) + "EJEMPLO " + caso.codigo);
        clic(ventana->findChild<QPushButton*>("Calcular"));
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), caso.cuota);
    }
}

// The minimum's factor is taken as the setting stands, 0 included, while the divisor of the budget counts a 0
// as 1: the budget 1,000 falls in the bracket of coefficient 3 and the formula gives 30; the minimum 50 by an
// Fa of 0 is 0. The theoretical fees divide by a college coefficient of 0 as by 1: 30 / 1 = 30.00, of which
// 50 % is the quota.
TEST_F(CodigosOperandos, ZeroSettingsAsTheMinimumTheDivisorAndTheFeesTakeThem)
{
    app.ajustes._fa = 0;
    app.ajustes._cc = 0;
    app.ajustes._porc_hon = 50;
    tarifa("KM", "m._B*10", [](Record& t) {
        t.set(t_hono_t.d_pem, true);
        t.set(t_hono_t.tabla_fa, 1);
        t.set(t_hono_t.tminimo, Decimal(50));
        t.set(t_hono_t.fa_ca, 1);
    });
    ASSERT_TRUE(succeeds(app.db.transaction([&] { coeficienteC(app, "KM", 37, 0, 2000, Decimal(3)); })));
    auto ventana = abrirCon(delEncargo(1000));
    EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "0,00");
    EXPECT_EQ(textoDeCaja(*ventana, "Teoricos"), "30,00");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "15,00");
}

// The operand KB is the bracket value as typed when the bracket was sought by it or by the budget, and 0 when
// the tariff seeks no bracket.
TEST_F(CodigosOperandos, TheBracketValueIsAnOperandOnlyWhereABracketWasSought)
{
    tarifa("KK", "m._KB", [](Record& t) {
        t.set(t_hono_t.tabla_cc, true);
        t.set(t_hono_t.label_tabc, "Superficie");
    });
    tarifa("KP", "m._KB", [](Record& t) { t.set(t_hono_t.d_pem, true); });
    tarifa("KL", "m._KB+1");
    auto ventana = abrirCon(delEncargo(1000, 150));
    for (const auto& [codigo, cuota] : {std::pair{"KK", "150,00"}, {"KP", "150,00"}, {"KL", "1,00"}}) {
        SCOPED_TRACE(codigo);
        elegir(*ventana, QString(codigo) + "EJEMPLO " + codigo);
        clic(ventana->findChild<QPushButton*>("Calcular"));
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), cuota);
    }
}

// A tariff that tells works types apart and has no coefficient for the commission's: "TARIFA incorrecta",
// and the user is back in the tree with nothing worked out.
TEST_F(CodigosOperandos, NoCoefficientForTheWorksTypeIsAnIncorrectTariff)
{
    tarifa("KT", "100", [](Record& t) { t.set(t_hono_t.tabla_ck, true); });
    auto peticion = delEncargo(1000);
    peticion.tipoObra = "22";
    auto ventana = abrirCon(peticion);
    elegir(*ventana, "KTEJEMPLO KT");
    ventana->findChild<QComboBox*>("ComboMoneda")->setFocus();
    guion.espera("TARIFA incorrecta");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error de datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "Arbol");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "0,00");
}

// A change of currency restates the theoretical fees, the datum of a tariff that reads it by amount, and the
// hidden bracket value of a tariff whose brackets are amounts once the datum is 0. The datum 400 read in
// pesetas is 66,554.4, and the quota comes back as 400.00 euros.
TEST_F(CodigosOperandos, AChangeOfCurrencyRestatesTheFeesTheDatumAndTheBracketValue)
{
    app.ajustes._porc_hon = 80;
    tarifa("KV", "m._C", [](Record& t) {
        t.set(t_hono_t.c_dato, true);
        t.set(t_hono_t.label_dato, "Volumen");
        t.set(t_hono_t.valor_euro, 4);
    });
    tarifa("KW", "100", [](Record& t) {
        t.set(t_hono_t.c_dato, true);
        t.set(t_hono_t.label_dato, "Volumen");
        t.set(t_hono_t.valor_euro, 1);
        t.set(t_hono_t.tabla_cc, true);
        t.set(t_hono_t.tabla_euro, true);
    });
    auto ventana = abrirCon(delEncargo(0, 400));
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    auto* moneda = ventana->findChild<QComboBox*>("ComboMoneda");
    const auto cambiar = [&](Qt::Key tecla) {
        moneda->setFocus();
        pulsar(tecla);
    };

    elegir(*ventana, "KVEJEMPLO KV");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    ASSERT_EQ(textoDeCaja(*ventana, "Teoricos"), "400,00");
    ASSERT_EQ(textoDeCaja(*ventana, "Cuota"), "320,00");
    cambiar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(calculadora.importes().honorariosTeoricos, 66'554.4_d);
    EXPECT_EQ(textoDeCaja(*ventana, "Teoricos"), "66.554");
    EXPECT_EQ(textoDeCaja(*ventana, "Dato"), "66.554");
    cambiar(Qt::Key_Up);
    EXPECT_EQ(textoDeCaja(*ventana, "Teoricos"), "400,00");
    EXPECT_EQ(textoDeCaja(*ventana, "Dato"), "400,00");

    elegir(*ventana, "KWEJEMPLO KW");
    auto* dato = ventana->findChild<QLineEdit*>("Dato");
    QTest::mouseClick(dato, Qt::LeftButton);
    pulsar(Qt::Key_Delete);
    cambiar(Qt::Key_Down);
    EXPECT_EQ(textoDeCaja(*ventana, "Dato"), "0,00");
    auto* tramo = dynamic_cast<CajaNumero*>(ventana->findChild<QLineEdit*>("ValorTramo"));
    ASSERT_TRUE(tramo);
    EXPECT_EQ(tramo->valor().toNumber(), 66'554.4_d);
}

// Under a scope a click takes the scope's version, whatever the group: a tariff of another version chooses
// none. Without a scope the group's version and, for versions other than the college's own, college 0.
TEST_F(CodigosOperandos, AClickTakesTheScopesVersionWhateverTheGroup)
{
    tarifa("KC", "200");
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        Record antigua = tarifaPorCodigos(app, "KA", 0, "EJEMPLO Antigua");
        antigua.set(t_hono_t.version, "A");
        antigua.set(t_hono_t.formula, "100");
        antigua.set(t_hono_t.moneda, "Euro");
        app.db.insert(t_hono_t, antigua);
    })));
    auto sinAmbito = delEncargo();
    sinAmbito.ambito = "";
    auto ventana = abrirCon(sinAmbito);
    elegir(*ventana, "KAEJEMPLO Antigua");
    EXPECT_EQ(ventana->findChild<QLabel*>("Tarifa")->text().trimmed(), "EJEMPLO Antigua");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "100,00");

    auto conAmbito = abrirCon(delEncargo());
    ASSERT_EQ(textoDeCaja(*conAmbito, "Cuota"), "200,00") << "the commission's own tariff";
    elegir(*conAmbito, "KAEJEMPLO Antigua");
    EXPECT_EQ(conAmbito->findChild<QLabel*>("Tarifa")->text().trimmed(), "");
    guion.notas.clear();
    clic(conAmbito->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
    EXPECT_EQ(enfocado(), "Arbol");
}

// Opened without a commission, Aceptar asks nothing though nothing was worked out; the close box gives back
// what Cancelar gives.
TEST_F(CodigosOperandos, WithoutACommissionAceptarAsksNothingAndTheCloseBoxCancels)
{
    tarifa("KC", "200");
    auto libre = abrirCon({.cuota = true});
    clic(libre->findChild<QPushButton*>("Cmdaceptar"));
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(libre->isVisible());

    auto ventana = abrirCon(delEncargo());
    ASSERT_EQ(textoDeCaja(*ventana, "Cuota"), "200,00");
    ventana->close();
    QApplication::processEvents();
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(ventana->resultado());
    EXPECT_FALSE(dada);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Once worked out, a datum that is an amount both ways takes the mask "999,999,999" in the decimals of the
// currency shown; any other the whole figures of the budget and two decimals.
TEST_F(CodigosOperandos, TheDatumsMaskFollowsWhatItIs)
{
    const auto conDato = [](int valorEuro) {
        return [valorEuro](Record& fila) {
            fila.set(t_hono_t.c_dato, true);
            fila.set(t_hono_t.valor_euro, valorEuro);
        };
    };
    tarifa("DA", "m._C", conDato(4));
    tarifa("DN", "m._C", conDato(1));
    pantallas::PeticionCalculadora peticion = delEncargo();
    peticion.moneda = "PTA";
    auto ventana = abrirCon(peticion);
    for (const auto& [nodo, visto] :
         {std::pair{"DAEJEMPLO DA", "123.456.789"}, std::pair{"DNEJEMPLO DN", "12.345.678.901,50"}}) {
        SCOPED_TRACE(nodo);
        elegir(*ventana, nodo);
        clic(ventana->findChild<QPushButton*>("Calcular"));
        auto* dato = ventana->findChild<QLineEdit*>("Dato");
        ASSERT_TRUE(dato && dato->isVisible());
        QTest::mouseClick(dato, Qt::LeftButton);
        teclear("123456789012.5");
        EXPECT_EQ(dato->text(), visto);
    }
}

// A tariff's node holds its code in the two characters of the field, so a code of one letter stands apart
// from the name; clicking it chooses that tariff.
TEST_F(CodigosOperandos, AOneLetterCodeFillsItsTwoCharactersInTheTree)
{
    tarifa("H", "300");
    auto ventana = abrirCon(delEncargo());
    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    ASSERT_TRUE(arbol);
    QStringList textos;
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        if (!(*it)->text(0).startsWith("Archivo") && (*it)->parent() && (*it)->parent()->parent())
            textos << (*it)->text(0);
    EXPECT_EQ(textos, QStringList{"H EJEMPLO H"});
    elegir(*ventana, "H EJEMPLO H");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "300,00");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A peseta tariff shown in euros. Reading the budget in pesetas brings the quota and the minimum back into
// euros: 1,000 euros are 166,386 pesetas, a hundredth of them 1,663.86, 10.00 euros; a minimum of 1,000 pesetas
// is 6.01 euros and 2,000 are 12.02, which then decide. A tariff that reads nothing in pesetas keeps its
// formula's value as it stands, 100, while its minimum in pesetas is still shown in euros, 6.01, and never
// counts as 1,000 euros.
TEST_F(CodigosOperandos, APesetaTariffShownInEurosConvertsOnlyWhatItReadInPesetas)
{
    const auto enPesetas = [](Decimal minimo, int valorEuro) {
        return [minimo, valorEuro](Record& t) {
            t.set(t_hono_t.moneda, "PTA");
            t.set(t_hono_t.d_pem, true);
            t.set(t_hono_t.valor_euro, valorEuro);
            t.set(t_hono_t.tminimo, minimo);
        };
    };
    tarifa("P1", "m._PEM/100", enPesetas(1000, 3));
    tarifa("P2", "m._PEM/100", enPesetas(2000, 3));
    tarifa("P3", "100", enPesetas(1000, 1));
    auto ventana = abrirCon(delEncargo(1000));
    const struct {
        const char* codigo;
        const char* cuota;
        const char* minimo;
    } casos[] = {{"P1", "10,00", "6,01"}, {"P2", "12,02", "12,02"}, {"P3", "100,00", "6,01"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        elegir(*ventana, QString(caso.codigo) + "EJEMPLO " + caso.codigo);
        clic(ventana->findChild<QPushButton*>("Calcular"));
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), caso.cuota);
        EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), caso.minimo);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Opened in pesetas for a euro tariff, the budget passed is taken in pesetas as it stands and the formula's
// value is not converted, while the minimum of 10 euros is shown in pesetas: a budget of 1,000,000 pesetas
// gives 10,000, above the minimum of 1,663.86, shown without decimals.
TEST_F(CodigosOperandos, OpenedInPesetasTheBudgetIsTakenAsPassed)
{
    tarifa("KE", "m._PEM/100", [](Record& t) {
        t.set(t_hono_t.d_pem, true);
        t.set(t_hono_t.valor_euro, 3);
        t.set(t_hono_t.tminimo, Decimal(10));
    });
    auto peticion = delEncargo(1'000'000);
    peticion.moneda = "pta ";
    auto ventana = abrirCon(peticion);
    EXPECT_EQ(ventana->findChild<QComboBox*>("ComboMoneda")->currentText(), "PTA");
    EXPECT_EQ(textoDeCaja(*ventana, "Presupuesto"), "1.000.000");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "10.000");
    EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "1.664");
    EXPECT_EQ(dynamic_cast<CalculadoraCodigos&>(*ventana).importes().minimo, 1'663.86_d);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Lists E1 and E2 each hold the entries of their own list of the tariff chosen, and their values belong to it:
// E1 2 x 10 + E2 3 = 23.00; another tariff whose lists have no entries computes with both at 0, 1.00.
TEST_F(CodigosOperandos, EachListHoldsItsOwnEntriesAndAnotherTariffDropsThem)
{
    const auto conListas = [](Record& t) {
        t.set(t_hono_t.e_tabla_1, true);
        t.set(t_hono_t.e_tabla_2, true);
    };
    tarifa("L1", "m._E1*10+m._E2", conListas);
    tarifa("L2", "m._E1*10+m._E2+1", conListas);
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        subtabla("L1", 1, "Primera", Decimal(2));
        subtabla("L1", 2, "Segunda", Decimal(3));
        subtabla("L1", 2, "Tercera", Decimal(4));
    })));
    auto ventana = abrirCon(delEncargo());
    elegir(*ventana, "L1EJEMPLO L1");
    const auto entradas = [&](const char* nombre) {
        QStringList todas;
        auto* lista = ventana->findChild<QComboBox*>(nombre);
        for (int i = 0; lista && i < lista->count(); ++i)
            todas << lista->itemText(i).trimmed();
        return todas;
    };
    EXPECT_EQ(entradas("ListaE1"), QStringList{"Primera"});
    EXPECT_EQ(entradas("ListaE2"), (QStringList{"Segunda", "Tercera"}));
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "23,00");

    elegir(*ventana, "L2EJEMPLO L2");
    EXPECT_TRUE(entradas("ListaE1").isEmpty());
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "1,00");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Without a scope the commission's code chooses the last tariff of that code as stored, whatever its version.
TEST_F(CodigosOperandos, WithoutAScopeTheLastTariffOfTheCodeIsChosen)
{
    for (const bool antiguaPrimero : {true, false}) {
        SCOPED_TRACE(antiguaPrimero);
        app.db.execute("DELETE FROM t_hono_t");
        app.db.execute("DELETE FROM t_honot1");
        const auto antigua = [&] {
            Record fila = tarifaPorCodigos(app, "KA", 0, "EJEMPLO Antigua");
            fila.set(t_hono_t.version, "A");
            fila.set(t_hono_t.formula, "100");
            app.db.insert(t_hono_t, fila);
        };
        if (antiguaPrimero)
            antigua();
        tarifa("KA", "200");
        if (!antiguaPrimero)
            antigua();
        auto peticion = delEncargo();
        peticion.ambito = "";
        auto ventana = abrirCon(peticion);
        EXPECT_EQ(ventana->findChild<QLabel*>("Tarifa")->text().trimmed(),
                  antiguaPrimero ? "EJEMPLO KA" : "EJEMPLO Antigua");
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), antiguaPrimero ? "200,00" : "100,00");
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The tree of the quota by codes: the root open over the three groups, the college's named in proper case as
// the collection box is, and under it only the commission's college's own tariffs.
TEST_F(CodigosOperandos, TheTreesGroupsNameTheCollege)
{
    app.ajustes._nombrecol = "DORVENTAL DEL NORTE";
    app.db.execute("DELETE FROM colegios");
    tarifa("KC", "200");
    ASSERT_TRUE(succeeds(app.db.transaction(
        [&] { app.db.insert(t_hono_t, tarifaPorCodigos(app, "KO", 12, "EJEMPLO De otro colegio")); })));
    auto ventana = abrirCon(delEncargo());
    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    ASSERT_TRUE(arbol);
    ASSERT_EQ(arbol->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "Archivo de tablas");
    EXPECT_TRUE(raiz->isExpanded());
    QStringList grupos;
    for (int i = 0; i < raiz->childCount(); ++i)
        grupos << raiz->child(i)->text(0);
    EXPECT_EQ(grupos, (QStringList{"Tarifas R.D. 314/1979 - Baremos 1987", "Nuevos Baremos",
                                   "Del Colegio actual [Dorvental Del Norte]"}));
    ASSERT_EQ(raiz->childCount(), 3);
    QTreeWidgetItem* propio = raiz->child(2);
    ASSERT_EQ(propio->childCount(), 1);
    EXPECT_EQ(propio->child(0)->text(0), "KCEJEMPLO KC");
    EXPECT_EQ(ventana->findChild<QCheckBox*>("PerteneceAlColegio")->text(),
              "Cobro a través del Colegio de Dorvental Del Norte");
}

} // namespace
} // namespace tavorix::test
