/*
 * Works the quota calculator opened from codes, and in one test the premium calculator, through
 * their widgets and checks what they show and hand back. The fixture fills the reference tables,
 * delEncargo builds the request of a commission, and abrir returns the form that the tests click
 * and type in. Messages and notes pass through guion: a message is announced with espera before
 * the step that raises it, and notes are read afterwards. Keys go to whichever widget has the
 * focus, so each key press follows a focus or a click.
 */
#include "forms/calculators/calculadora_codigos.h"

#include "platform/db/cursor.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tavorix::test {
namespace {

class PorCodigos : public ConPantallas {
protected:
    PorCodigos()
    {
        // Only a table with no rows is loaded, so rows already there are neither doubled nor
        // replaced. The file name is built from the table's own name.
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla :
                 std::initializer_list<const Table*>{&moneda, &t_hono_t, &t_honot1, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        // A constructor cannot hold an ASSERT, so a failed load is recorded here and the test body
        // still runs.
        EXPECT_TRUE(succeeds(hecho));
    }

    /// The quota of commission 00001 by the college's codes, intervention 14, on a budget in euros.
    static pantallas::PeticionCalculadora delEncargo(Decimal presupuesto)
    {
        // No tariff is named, so the EC the first test finds comes from the codes alone.
        // Designated initializers must keep the order in which the struct declares its fields.
        return {.encargo = "00001",
                .moneda = "Euro",
                .presupuesto = presupuesto,
                .cuota = true,
                .ambito = "C",
                .colegio = 37,
                .tipoIntervencion = "14"};
    }
};

TEST_F(PorCodigos, TheCommissionsCodesChooseTheTariffAndTheQuotaIsShownAtOnce)
{
    auto ventana = abrir(pantallas::calCipt, delEncargo(200'000));
    // The cast to a reference throws when the form is of another class, which fails the test at
    // this line.
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    EXPECT_EQ(calculadora.windowTitle(), "Cálculo de la Cuota I.P. (por códigos)");
    EXPECT_THAT(calculadora.arbol()->currentItem()->text(0), Contiene("EC"));
    EXPECT_EQ(calculadora.importes().cuota, 800); // the sample K coefficient 0.4 on 200,000

    calculadora.findChild<QPushButton*>("Cmdaceptar")->click();
    // The any must hold exactly this optional type, or any_cast throws. An empty optional means
    // nothing was handed back, hence the ASSERT before it is read.
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(calculadora.resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->tarifa, "EC");
    EXPECT_EQ(dada->version, "C");
    EXPECT_EQ(dada->importe, 800);
}

// Another currency restates every amount shown, typed or worked out, in its decimals.
TEST_F(PorCodigos, ChoosingAnotherCurrencyConvertsWhatIsShown)
{
    auto ventana = abrir(pantallas::calCipt, delEncargo(150'000));
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    // Reads the box anew at each call, so the same name gives the text after the latest key.
    const auto caja = [&](const char* nombre) { return calculadora.findChild<QLineEdit*>(nombre)->text(); };
    ASSERT_EQ(calculadora.importes().cuota, 600);
    auto* moneda = calculadora.findChild<QComboBox*>("ComboMoneda");

    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(caja("Presupuesto"), "24.957.900");
    EXPECT_EQ(calculadora.importes().cuota, 99'831.6_d); // 0,4 % of the budget in pesetas
    // The box rounds to whole pesetas while importes() keeps the 99,831.6.
    EXPECT_EQ(caja("Cuota"), "99.832");

    moneda->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(caja("Presupuesto"), "150.000,00");
    // Exactly 600 again, because the way back starts from the unrounded amount: 99,831.6 / 166.386
    // = 600, whereas the 99,832 shown would give about 600.0024.
    EXPECT_EQ(calculadora.importes().cuota, 600);
    EXPECT_EQ(caja("Cuota"), "600,00");
}

TEST_F(PorCodigos, WithoutAnInterventionTypeNothingIsComputed)
{
    auto ventana = abrir(pantallas::calCipt, {.cuota = true});
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    EXPECT_EQ(calculadora.arbol()->currentItem()->text(0), "Archivo de tablas");
    for (const char* caja : {"Cuota", "Minimo"})
        EXPECT_FALSE(calculadora.findChild<QLineEdit*>(caja)->isVisible()) << caja << ": shown with the button";
    guion.espera("Se desconoce Tipo de Intervención profesional");
    EXPECT_FALSE(calculadora.calcular());

    // A change of currency restates what is shown and computes nothing, so it asks for nothing either.
    auto* moneda = calculadora.findChild<QComboBox*>("ComboMoneda");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(moneda->currentText(), "PTA");
}

// Each calculator shows the description of the tariff chosen, of its own family; the premium tariffs'
// stand under a blank version and college 0.
TEST_F(PorCodigos, TheDescriptionOfTheTariffChosen)
{
    const Status hecho = app.db.transaction([&] {
        for (const Table* tabla : std::initializer_list<const Table*>{&seguro_t, &segurot1})
            if (app.db.count(*tabla) == 0)
                referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
    });
    ASSERT_TRUE(succeeds(hecho));
    const Record prima = app.db.first(seguro_t, Filter().orderBy(seguro_t.tarifa)).value();
    // Writes one description row in its own transaction. The text carries tipo, so the title read
    // later tells which row was found. The ASSERT inside leaves only the lambda, not the test.
    const auto describir = [&](const QString& tipo, const QString& version, int colegio,
                               const QString& tarifa) {
        Cursor fila(app.db, help_tar);
        Record& nueva = fila.append();
        nueva.set(help_tar.tipo, tipo);
        nueva.set(help_tar.version, version);
        nueva.set(help_tar.colegio, colegio);
        nueva.set(help_tar.tarifa, tarifa);
        nueva.set(help_tar.descripc, "Descrita " + tipo);
        ASSERT_TRUE(succeeds(app.db.transaction([&] { fila.write(); })));
    };
    describir("3", "C", 37, "EC"); // the commission's college's own
    // The code is stored as the tariff row holds it, while the case below expects it trimmed, as
    // the title shows it.
    describir("4", "", 0, prima[seguro_t.tarifa]);

    struct Caso {
        pantallas::PeticionCalculadora peticion;
        QString tarifa;
        QString descrita;
    };
    for (const Caso& caso :
         {Caso{{.encargo = "00001", .cuota = true, .ambito = "C", .colegio = 37, .tipoIntervencion = "14"},
               "EC",
               "Descrita 3"},
          Caso{{.miembros = {}}, prima[seguro_t.tarifa].trimmed(), "Descrita 4"}}) {
        SCOPED_TRACE(caso.descrita.toStdString());
        // The last character of the expected text picks the calculator: "Descrita 3" opens
        // calCipt, "Descrita 4" opens calSrc.
        auto ventana = caso.descrita.endsWith('3') ? abrir(pantallas::calCipt, caso.peticion)
                                                   : abrir(pantallas::calSrc, caso.peticion);
        auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
        // The tariff chosen by a click on its node.
        QTreeWidgetItem* nodo = nullptr;
        // There is no break, so the last node that starts with the code is the one clicked.
        for (QTreeWidgetItemIterator it(arbol); *it; ++it)
            if ((*it)->text(0).startsWith(caso.tarifa))
                nodo = *it;
        ASSERT_TRUE(nodo);
        // Scrolling opens the node's parents and brings it into view; without that visualItemRect
        // may give no place to click.
        arbol->scrollToItem(nodo);
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
        EXPECT_TRUE(ventana->findChild<QLineEdit*>("Minimo")->isVisible());
        QString titulo;
        // Set before the click that opens the description, which it also closes. If none opens,
        // titulo stays empty and the comparison fails.
        alAbrirse([&titulo](QWidget& descripcion) {
            titulo = descripcion.windowTitle();
            descripcion.findChild<QPushButton*>("Cmdaceptar")->click();
        });
        clic(ventana->findChild<QPushButton*>("Cmdhelp1"));
        EXPECT_EQ(titulo, "Descripción de la Tarifa: " + caso.tarifa + " [" + caso.descrita + "]");
    }
}

// Once the calculate button shows it stays, and leaving the share or clicking who collects works the quota out,
// also after a click on the tree's root, which leaves no tariff: the refusal says so.
TEST_F(PorCodigos, AfterAClickOnTheRootTheShareStillWorksTheQuotaOut)
{
    auto ventana = abrir(pantallas::calCipt, delEncargo(200'000));
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    QTreeWidget& arbol = *calculadora.arbol();
    arbol.scrollToItem(arbol.topLevelItem(0));
    QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {},
                      arbol.visualItemRect(arbol.topLevelItem(0)).center());
    ASSERT_TRUE(calculadora.findChild<QPushButton*>("Calcular")->isVisible());
    // Drops earlier notes, so the list compared below holds only what leaving the share adds.
    guion.notas.clear();
    auto* participacion = calculadora.findChild<QLineEdit*>("Participacion");
    QTest::mouseClick(participacion, Qt::LeftButton);
    // Selecting all makes the typed 50 replace the old share instead of joining it.
    participacion->selectAll();
    teclear("50");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
    EXPECT_EQ(enfocado(), arbol.objectName());
}

// Without an intervention type the calculate button says so and puts the user back in the tree.
TEST_F(PorCodigos, WithoutAnInterventionTypeTheButtonSendsTheUserBackToTheTree)
{
    auto ventana = abrir(pantallas::calCipt, {.cuota = true, .ambito = "C", .colegio = 37});
    auto& calculadora = dynamic_cast<CalculadoraCodigos&>(*ventana);
    mostrarActiva(calculadora);
    QTreeWidget& arbol = *calculadora.arbol();
    QTreeWidgetItem* tarifa = nullptr;
    // Stops at the first leaf that has a parent, so neither a group with tariffs nor the root is
    // taken.
    for (QTreeWidgetItemIterator it(&arbol); *it && !tarifa; ++it)
        if ((*it)->childCount() == 0 && (*it)->parent())
            tarifa = *it;
    ASSERT_TRUE(tarifa);
    clicNodo(&arbol, tarifa);
    auto* boton = calculadora.findChild<QPushButton*>("Calcular");
    ASSERT_TRUE(boton->isVisible());
    // Moves the focus out of the tree, where the node's click may have left it, so that the last
    // check shows the refusal brought it back.
    calculadora.findChild<QLineEdit*>("Presupuesto")->setFocus();
    guion.espera("Se desconoce Tipo de Intervención profesional");
    clic(boton);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR: Datos incompletos");
    EXPECT_EQ(enfocado(), arbol.objectName());
}

} // namespace
} // namespace tavorix::test
