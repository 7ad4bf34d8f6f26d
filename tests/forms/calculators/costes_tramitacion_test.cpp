/*
 * Drives the commission's processing-cost screen through its real buttons and keys, then compares
 * its rows in memory, the text it displays, the result it hands back and the stored table. Tests
 * start from a small set of request parameters, which they adjust before opening a window. A click
 * that opens a second window returns only once that window has closed, so the reaction to it is
 * queued with alAbrirse beforehand, and message boxes are likewise announced to guion before the
 * click that raises them. The settings in app.ajustes and edits to the currency table are also
 * made before the screen opens, except where a test is about a change made while it is open.
 */
#include "forms/calculators/calculadora_tablas.h"
#include "forms/calculators/costes_tramitacion.h"
#include "forms/calculators/linea_coste.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tavorix::test {
namespace {

// Fixture for the screen on a commission of one intervention. Tests change its settings,
// parameters and tables freely before opening a window.
class Costes : public ConPantallas {
protected:
    // Fills the reference tables that quotas, conversions and intervention types are read from,
    // then picks version A of the quota table, which the expected amounts are based on.
    Costes()
    {
        // One transaction covers the four tables, so a failed load does not leave some of them
        // filled. A table that already has rows is skipped, which keeps its data from being loaded
        // twice. Each file is found by its table's name under datos/.
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla :
                 std::initializer_list<const Table*>{&moneda, &cuota_ip, &cuota_t1, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        // EXPECT and not ASSERT: GoogleTest's fatal assertions return from the function, which a
        // constructor does not allow. A failed load is therefore reported, but the test body still
        // runs.
        EXPECT_TRUE(succeeds(hecho));
        app.ajustes._ciptabla = "A";
    }

    // Two cost letters for one intervention open the screen with two rows: row 0 is the quota (C)
    // and row 1 the processing costs (T). A line added by hand thus lands in row 2. The currency
    // is left out, and the screen then opens in euros.
    honorarios::ParametrosCostes parametros{.codigo = "00001",
                                            .tiposCoste = "CT",
                                            .demarcacion = 37,
                                            .tarifa = "Q1",
                                            .presupuesto = 200'000,
                                            .tiposIntervencion = {"14"}};
};

// Follows a quota from the calculator to the table: 0.4 % of the budget of 200,000 is 800, which
// goes into row 0, into the totals of the result and, on Aceptar, into costes_col.
TEST_F(Costes, TheQuotaComesFromItsCalculatorAndIsStoredWithTheCommission)
{
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    ASSERT_EQ(costes.filas().size(), 2);

    // Queued before the click below, because that click does not return until the calculator has
    // closed. The amount has to be worked out before Cmdaceptar, which hands it back to the row.
    alAbrirse([](QWidget& ventana) {
        auto& calculadora = dynamic_cast<CalculadoraTablas&>(ventana);
        EXPECT_TRUE(calculadora.calcular());
        calculadora.findChild<QPushButton*>("Cmdaceptar")->click();
    });
    clic(costes.findChild<QPushButton*>("cmdCalcula0"));
    EXPECT_EQ(costes.filas().at(0)[costes_col.importe], 800); // the sample tariff Q1 of version A: 0.4 %
    EXPECT_EQ(costes.filas().at(0)[costes_col.tarifa], "Q1");

    clic(costes.boton("Cmdaceptar"));
    // The result is an optional wrapped in std::any, so the cast must name that exact type or it
    // throws. It holds totals after Aceptar and is empty when the screen is closed without
    // storing.
    const auto totales = std::any_cast<std::optional<honorarios::TotalesCostes>>(costes.resultado());
    ASSERT_TRUE(totales);
    EXPECT_EQ(totales->total, 800);
    EXPECT_EQ(totales->cuota, 800);
    // Both rows are stored, including the processing costs that were not worked out.
    EXPECT_EQ(app.db.count(costes_col, where(costes_col.codigo, "00001")), 2);
}

// Another currency converts every row, and the rows and totals are shown in its decimals.
// Each method of the quota opens its own calculator for a row of the quota, in quota mode.
TEST_F(Costes, EachQuotaMethodOpensItsCalculator)
{
    // Each pair is a value of the _cip setting and the object name of the window it must lead to.
    // The names are compared exactly, so renaming one of those windows breaks this test.
    for (const auto& [metodo, ventanaEsperada] :
         {std::pair{1, "CALCULO_CIP"}, std::pair{2, "CALCULOHONORARIOS"}, std::pair{3, "CALCULOPRIMA"},
          std::pair{4, "Calculo_CIP_Codigos"}}) {
        SCOPED_TRACE(metodo);
        app.ajustes._cip = metodo;
        auto ventana = abrir(pantallas::formCostes, parametros);
        auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
        // Stays empty if no window opens, so a click that does nothing fails the comparison below
        // and does not pass unnoticed.
        QString abierta;
        alAbrirse([&abierta](QWidget& calculadora) {
            abierta = calculadora.objectName();
            calculadora.findChild<QPushButton*>("Cmdcancelar")->click();
        });
        clic(costes.findChild<QPushButton*>("cmdCalcula0"));
        EXPECT_EQ(abierta, ventanaEsperada);
        EXPECT_EQ(costes.filas().at(0)[costes_col.concepto], "Sin Calcular") << "cancelled: the row stays";
    }
}

// Turns a line of 287 euros to pesetas and back. The stored value is rounded to the decimals of
// the new currency: 287 / 0.0060101210 is about 47,752.8, hence 47,753, and turning that back
// gives 287.0013, shown as 287,00.
TEST_F(Costes, RowsAndTotalsShowTheDecimalsOfTheCurrencyChosen)
{
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    alAbrirse([](QWidget& ventana) {
        auto& linea = dynamic_cast<LineaDeCoste&>(ventana);
        linea.findChild<QLineEdit*>("txtImporte")->setFocus();
        teclear("287");
        linea.aceptar();
    });
    clic(costes.boton("CmdNuevo"));
    auto* rejilla = costes.findChild<QTableWidget*>();
    ASSERT_TRUE(rejilla);
    // Reads the field again at each call, so the same lambda serves before and after a change of
    // currency.
    const auto total = [&] { return costes.findChild<QLineEdit*>("txtTotal")->text(); };
    EXPECT_EQ(rejilla->item(2, 2)->text(), "287,00");
    EXPECT_EQ(total(), "287,00");

    auto* moneda = costes.findChild<QComboBox*>("ComboMoneda");
    // The key goes to the widget with the focus, so the selector needs it first. Moving with the
    // arrows goes through the same path as a user's choice; PTA comes right after Euro in the
    // list.
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(costes.filas().at(2)[costes_col.importe], 47'753); // 287 euros, to the peseta
    EXPECT_EQ(rejilla->item(2, 2)->text(), "47.753");
    EXPECT_EQ(total(), "47.753");

    moneda->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(rejilla->item(2, 2)->text(), "287,00");
    EXPECT_EQ(total(), "287,00");
}

// A rate of 0 counts as 1 on either side of a change: from a euro of rate 0, 287 goes to 287 / 0.0060101210 =
// 47.753 pesetas, and back to 47.753 x 0.0060101210 = 287,00.
TEST_F(Costes, ACurrencyOfRateZeroCountsAsOne)
{
    // Changed before the screen opens, so that it works with the rate of 0 from the start. Only
    // the euro's row is touched; the peseta keeps its own rate, which alone then decides the
    // conversion.
    app.db.execute("UPDATE moneda SET cambio = 0 WHERE abreviado = 'Euro'");
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    alAbrirse([](QWidget& ventana) {
        auto& linea = dynamic_cast<LineaDeCoste&>(ventana);
        linea.findChild<QLineEdit*>("txtImporte")->setFocus();
        teclear("287");
        linea.aceptar();
    });
    clic(costes.boton("CmdNuevo"));
    auto* rejilla = costes.findChild<QTableWidget*>();
    ASSERT_TRUE(rejilla);
    auto* moneda = costes.findChild<QComboBox*>("ComboMoneda");
    // The steps depend on their order: the second starts from the pesetas the first one left.
    // Together they put the zero rate first on the side converted from, then on the side converted
    // to.
    const struct {
        Qt::Key tecla;
        const char* abreviado;
        const char* importe;
    } pasos[] = {{Qt::Key_Down, "PTA", "47.753"}, {Qt::Key_Up, "Euro", "287,00"}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.abreviado);
        moneda->setFocus();
        pulsar(paso.tecla);
        ASSERT_EQ(moneda->currentText(), paso.abreviado);
        EXPECT_EQ(rejilla->item(2, 2)->text(), paso.importe);
        EXPECT_EQ(costes.findChild<QLineEdit*>("txtTotal")->text(), paso.importe);
    }
}

// Beside the currency stands its picture: the one of the currency chosen, and, each time the user comes back to
// the screen, the one the currency has then.
TEST_F(Costes, TheCurrencyShowsItsPictureAsItStandsWhenTheUserComesBack)
{
    QDir(carpeta.path()).mkpath("BMPS");
    // Saves a plain square of one colour, so that a single pixel tells which file is on show. The
    // ASSERT inside ends only this lambda, not the test.
    const auto dibujo = [&](const QString& nombre, Qt::GlobalColor color) {
        QImage imagen(16, 16, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(carpeta.filePath("BMPS/" + nombre)));
    };
    dibujo("rojo.png", Qt::red);
    dibujo("azul.png", Qt::blue);
    dibujo("verde.png", Qt::green);
    // With bmp emptied, the picture is named by imagen alone, and the colour seen can be traced to
    // that column.
    app.db.execute("UPDATE moneda SET bmp = '', imagen = 'rojo.png' WHERE abreviado = 'Euro'");
    app.db.execute("UPDATE moneda SET bmp = '', imagen = 'verde.png' WHERE abreviado = 'PTA'");
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    mostrarActiva(costes);
    auto* imagen = costes.findChild<QLabel*>("imagen_moneda");
    ASSERT_TRUE(imagen);
    // Samples the middle of the label's picture, away from its edges. Without a picture it returns
    // an invalid QColor, which equals none of the expected colours, so a missing image fails the
    // check.
    const auto color = [&] {
        const QImage dibujado = imagen->pixmap().toImage();
        return dibujado.isNull() ? QColor() : dibujado.pixelColor(dibujado.width() / 2, dibujado.height() / 2);
    };
    auto* moneda = costes.findChild<QComboBox*>("ComboMoneda");
    ASSERT_EQ(moneda->currentText(), "Euro");
    EXPECT_EQ(color(), QColor(Qt::red));

    // The row changes behind the open screen while the currency chosen stays the same, so blue can
    // only appear if the picture is read again.
    app.db.execute("UPDATE moneda SET imagen = 'azul.png' WHERE abreviado = 'Euro'");
    // A second window takes the activation away, so that showing the costs screen again really is
    // a return to it. Without this step the screen would have been active all along.
    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(costes);
    EXPECT_EQ(color(), QColor(Qt::blue));

    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(color(), QColor(Qt::green));
}

// Adds a line through the editor, deletes it again and leaves by reject. It also holds the rule
// that the grid gets the keyboard back after both actions.
TEST_F(Costes, ALineByHandAndTheCloseBoxThatStoresNothing)
{
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    alAbrirse([](QWidget& ventana) {
        auto& linea = dynamic_cast<LineaDeCoste&>(ventana);
        // The editor opens on the tariff of the screen's parameters. Only the amount is typed
        // here, and the concept checked further down comes from that tariff.
        EXPECT_EQ(linea.findChild<QLineEdit*>("txtTarifa")->text(), "Q1");
        linea.findChild<QLineEdit*>("txtImporte")->setFocus();
        teclear("2.5");
        linea.aceptar();
    });
    clic(costes.boton("CmdNuevo"));
    ASSERT_EQ(costes.filas().size(), 3);
    EXPECT_EQ(costes.filas().at(2)[costes_col.importe], 2.5_d);
    EXPECT_EQ(costes.filas().at(2)[costes_col.concepto], "EJEMPLO Cuota por tramos del presupuesto (muestra)");
    auto* rejilla = costes.findChild<QTableWidget*>("Grid1");
    EXPECT_EQ(rejilla->currentRow(), 2) << "the new line is the current one";
    EXPECT_EQ(costes.focusWidget(), rejilla);

    // Deleting a line goes back to the first one.
    guion.espera("¿Confirma la eliminación del coste de tramitación seleccionado?", Respuesta::Si);
    alAbrirse([](QWidget& linea) { clic(linea.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(costes.boton("CmdBorrar"));
    ASSERT_EQ(costes.filas().size(), 2);
    EXPECT_EQ(rejilla->currentRow(), 0);
    EXPECT_EQ(costes.focusWidget(), rejilla);

    // Leaving this way gives an empty optional, not an empty any, so callers can cast the result
    // in the same way however the screen ended. The count of 0 shows that the two opening rows
    // were not written either.
    costes.reject();
    EXPECT_FALSE(std::any_cast<std::optional<honorarios::TotalesCostes>>(costes.resultado()));
    EXPECT_EQ(app.db.count(costes_col), 0);
}

// A line added by hand and accepted as the editor proposes it is a quota line of the scale of the settings,
// for the screen's tariff, first intervention type and college, with the commission's data and no amount.
TEST_F(Costes, ANewLineAcceptedAsProposedTakesTheScreensValues)
{
    // These values differ from the fixture's so that each can be recognised in the new row. The
    // budget counts as an amount in the currency given: with pesetas here it stays 200,000 and is
    // not converted.
    parametros.moneda = "PTA";
    parametros.superficie = 120;
    parametros.volumen = 400;
    parametros.tipoObra = "11";
    parametros.destino = "21";
    parametros.oficial = true;
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    // The number of rows before the addition is also the index of the new one, as it is appended
    // at the end.
    const int antes = costes.filas().size();
    alAbrirse([](QWidget& linea) { clic(linea.findChild<QPushButton*>("Cmdaceptar")); });
    clic(costes.boton("CmdNuevo"));
    ASSERT_EQ(costes.filas().size(), antes + 1);
    const Record nueva = costes.filas().at(antes);
    EXPECT_EQ(nueva[costes_col.codigo], "00001");
    EXPECT_EQ(nueva[costes_col.tipo_coste], "C");
    EXPECT_EQ(nueva[costes_col.version], "A");
    EXPECT_EQ(nueva[costes_col.tarifa], "Q1");
    EXPECT_EQ(nueva[costes_col.tipo_in], "14");
    EXPECT_EQ(nueva[costes_col.colegio], 37);
    EXPECT_EQ(nueva[costes_col.importe], Decimal(0));
    EXPECT_EQ(QString(nueva[costes_col.moneda]).trimmed(), "PTA");
    EXPECT_EQ(nueva[costes_col.pem], Decimal(200'000));
    EXPECT_EQ(nueva[costes_col.superficie], 120);
    EXPECT_EQ(nueva[costes_col.volumen], 400);
    EXPECT_TRUE(nueva[costes_col.ob_oficial]);
    // The parameters give no percentage; a new line starts at the full 100.
    EXPECT_EQ(nueva[costes_col.porcentaje], Decimal(100));
    EXPECT_EQ(nueva[costes_col.tipo_ob], "11");
    EXPECT_EQ(nueva[costes_col.destino], "21");
}

// Opens the line editor by itself, without the costs screen, under a setting for which the college
// does not bill the quota. Accepting then has no tariff to take: it warns, keeps the window open
// and moves on to the processing costs, whose concepts can be chosen.
TEST_F(Costes, TheLineEditorWithoutTariffsOfItsKind)
{
    app.ajustes._cip = 5;
    auto ventana = abrir(pantallas::formCostesLinea, {.opcion = "NUEVO", .tipoCoste = "CT", .colegio = 37});
    auto& linea = dynamic_cast<LineaDeCoste&>(*ventana);
    EXPECT_FALSE(linea.windowFlags() & Qt::WindowCloseButtonHint) << "it ends only through its buttons";
    EXPECT_TRUE(linea.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_THAT(linea.findChild<QLabel*>("SinTarifas")->text(), Contiene("no factura por C.I.P."));
    guion.espera("Seleccione un concepto de tarifación colegial");
    linea.aceptar();
    EXPECT_TRUE(linea.isVisible());
    EXPECT_THAT(linea.conceptos()->currentText(), Contiene("EJEMPLO Tramitación"));
    EXPECT_EQ(enfocado(), "Opciones") << "on the kind of cost it moved to";

    // The same editor opened to delete. Answering No must reach the caller as borrar being false,
    // since the caller goes by that answer to keep or remove its row.
    auto borrar = abrir(pantallas::formCostesLinea, {.opcion = "BORRAR", .tipoCoste = "T", .colegio = 37});
    guion.espera("¿Confirma la eliminación del coste de tramitación seleccionado?", Respuesta::No);
    clic(dynamic_cast<LineaDeCoste&>(*borrar).boton("Cmdeliminar1"));
    EXPECT_FALSE(std::any_cast<pantallas::RespuestaLinea>(borrar->resultado()).borrar);
}

// The line buttons name their action under the mouse and say more of it in the status bar.
TEST_F(Costes, TheLineButtonsTellWhatTheyDo)
{
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    for (const auto& [nombre, consejo, estado] : {
             std::tuple{"CmdNuevo", "Nuevo concepto", "Nuevo coste colegial (Concepto)"},
             std::tuple{"cmdVer", "Editar concepto", "Editar concepto"},
             std::tuple{"CmdBorrar", "Borrar concepto", "Borrar concepto"},
         }) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(costes.boton(nombre)->toolTip(), consejo);
        EXPECT_EQ(costes.boton(nombre)->statusTip(), estado);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A quota handed back in another currency first turns the whole screen to it: every row and budget is
// converted, the selector shows it, and the row then takes the amount as handed back. 800 euros are 133,109
// pesetas; the budget of 200,000 euros is 33,277,200.
TEST_F(Costes, AQuotaInAnotherCurrencyTurnsTheScreenToIt)
{
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    ASSERT_EQ(costes.filas().size(), 2);
    // The amount is worked out in euros and the calculator is turned to pesetas afterwards, so
    // what comes back is 800 euros already converted: 133,109 pesetas. Converting it once more on
    // the screen would give a wrong amount.
    alAbrirse([](QWidget& ventana) {
        auto& calculadora = dynamic_cast<CalculadoraTablas&>(ventana);
        EXPECT_TRUE(calculadora.calcular());
        auto* moneda = calculadora.findChild<QComboBox*>("ComboMoneda");
        moneda->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(moneda->currentText(), "PTA");
        calculadora.findChild<QPushButton*>("Cmdaceptar")->click();
    });
    clic(costes.findChild<QPushButton*>("cmdCalcula0"));
    EXPECT_EQ(costes.findChild<QComboBox*>("ComboMoneda")->currentText(), "PTA");
    EXPECT_EQ(costes.filas().at(0)[costes_col.importe], 133'109);
    for (int fila : {0, 1}) {
        SCOPED_TRACE(fila);
        EXPECT_EQ(costes.filas().at(fila)[costes_col.moneda].trimmed(), "PTA");
        EXPECT_EQ(costes.filas().at(fila)[costes_col.pem], 33'277'200);
    }
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTotal")->text(), "133.109");
    costes.reject();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The college of Quelmar charges at most the quota for the quota and the processing costs together. A quota
// worked out while its processing costs are still 0 offers to work them out, and stays whole; worked out again
// once they are known, it gives up their amount, saying so in a note that closes by itself; the totals follow.
// Its calculator answers 500 for the quota and 120 for the processing costs of the intervention, TIP-14.
TEST_F(Costes, QuelmarsQuotaGivesUpTheProcessingCostsOnTheScreen)
{
    app.ajustes._cip = 1;
    app.ajustes._visados = 4;
    std::vector<pantallas::PeticionCalculadora> pedidas;
    registro.registrar(
        pantallas::calCip,
        [&pedidas](Contexto& app, const pantallas::PeticionCalculadora& peticion) -> Formulario* {
            pedidas.push_back(peticion);
            const bool tramitacion = peticion.tarifa == "TIP-14";
            return new Contesta(
                app, std::optional(honorarios::ResultadoCalculadora{.importe = tramitacion ? 120 : 500,
                                                                    .moneda = "Euro",
                                                                    .version = tramitacion ? "T" : "C",
                                                                    .tarifa = tramitacion ? "TIP-14" : "Q1",
                                                                    .denominacion = "EJEMPLO"}));
        });
    auto peticion = parametros;
    peticion.demarcacion = 42;
    auto ventana = abrir(pantallas::formCostes, peticion);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    ASSERT_EQ(costes.filas().size(), 2);
    const auto importe = [&](int fila) { return costes.filas().at(fila)[costes_col.importe]; };
    const auto total = [&](const char* nombre) { return costes.findChild<QLineEdit*>(nombre)->text(); };

    guion.espera("El COAAT de Quelmar factura derechos de visado y/o registro colegial\n¿Desea realizar el "
                 "cálculo de los derechos correspondientes a este encargo",
                 Respuesta::Si);
    clic(costes.findChild<QPushButton*>("cmdCalcula0"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "derechos de visado y/o registro colegial");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    // One click made two requests: the quota it was for, then the processing costs accepted with
    // Yes.
    ASSERT_EQ(pedidas.size(), 2u);
    EXPECT_EQ(pedidas[0].colegio, 42);
    EXPECT_EQ(pedidas[0].ambito, "C") << "the college's own version";
    EXPECT_EQ(importe(0), 500) << "the quota stays whole";
    EXPECT_EQ(importe(1), 120);
    EXPECT_EQ(total("txtTotal"), "620,00");

    // Messages pile up in guion, so the list is emptied to let the next check prove that the
    // second click shows the note and no further question.
    guion.mensajes.clear();
    guion.espera("La suma de los importes correspondientes a la Cuota de Intervención");
    clic(costes.findChild<QPushButton*>("cmdCalcula0"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].texto, "La suma de los importes correspondientes a la Cuota de Intervención\n"
                                       "Profesional [CIP] y de gestión/tramitación colegial será como maximo\n"
                                       "el que resulte de la CIP");
    EXPECT_EQ(guion.mensajes[0].titulo, "Coste de visado y/o registro colegial");
    // The time after which the note closes by itself; the question before it waits for an answer.
    EXPECT_EQ(guion.mensajes[0].plazo, std::chrono::seconds(8));
    EXPECT_EQ(importe(0), 380);
    EXPECT_EQ(total("txtTotal"), "500,00");
    EXPECT_EQ(total("txtCuota"), "380,00");
    EXPECT_EQ(total("txtTramitacion"), "120,00");

    // Storing must keep the reduced quota of 380 and not the 500 the calculator gave.
    clic(costes.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(costes_col, where(costes_col.importe, 380)), 1);
    EXPECT_EQ(app.db.count(costes_col, where(costes_col.importe, 120)), 1);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Processing costs of Quelmar worked out while the quota is still 0 offer to work the quota out; Yes does, and
// the quota then gives up the processing costs, down to 0 when they exceed it, which a note says.
TEST_F(Costes, QuelmarsProcessingCostsWorkTheQuotaOutFirst)
{
    app.ajustes._cip = 1;
    app.ajustes._visados = 4;
    for (const auto& [tramitacion, cuota, excede] : {std::tuple{120, 380, false}, {600, 0, true}}) {
        SCOPED_TRACE(tramitacion);
        // Registered again in each pass, because the answer depends on the amount of the case.
        // That amount is captured by value, so the factory does not refer to the loop's variables.
        registro.registrar(
            pantallas::calCip,
            [tramitacion](Contexto& app, const pantallas::PeticionCalculadora& peticion) -> Formulario* {
                const bool costes = peticion.tarifa == "TIP-14";
                return new Contesta(app, std::optional(honorarios::ResultadoCalculadora{
                                             .importe = costes ? Decimal(tramitacion) : Decimal(500),
                                             .moneda = "Euro",
                                             .version = costes ? "T" : "C",
                                             .tarifa = costes ? "TIP-14" : "Q1",
                                             .denominacion = "EJEMPLO"}));
            });
        auto peticion = parametros;
        peticion.demarcacion = 42;
        auto ventana = abrir(pantallas::formCostes, peticion);
        auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
        // guion is shared by both passes. Emptying its messages makes front() the question of this
        // pass and not that of the one before.
        guion.mensajes.clear();
        guion.espera("El COAAT de Quelmar factura Cuota de Intervención Profesional [CIP]\n¿Desea realizar el "
                     "cálculo de la CIP correspondiente a este encargo",
                     Respuesta::Si);
        // Announced after the question because it is shown after it. Only the case whose costs
        // exceed the quota has this note, so only there is it expected.
        if (excede)
            guion.espera(
                "El importe correspondiente a la Cuota de Intervención Profesional [CIP]\nexcede del "
                "coste de gestión/tramitación colegial, por lo que el Colegio\nde Quelmar no factura por "
                "dicho concepto");
        clic(costes.findChild<QPushButton*>("cmdCalcula1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.front().titulo, "Coste de visado y/o registro colegial");
        EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
        if (excede) {
            EXPECT_EQ(guion.mensajes.back().plazo, std::chrono::seconds(8));
            EXPECT_EQ(guion.mensajes.back().titulo, "Coste de visado y/o registro colegial");
        }
        // The processing costs keep their full amount in both cases; it is the quota that gives
        // way.
        EXPECT_EQ(costes.filas().at(0)[costes_col.importe], cuota);
        EXPECT_EQ(costes.filas().at(1)[costes_col.importe], tramitacion);
        clic(costes.boton("Cmdcancelar"));
    }
}

} // namespace
} // namespace tavorix::test
