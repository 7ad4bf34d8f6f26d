/*
 * Drives the line editors of the tariff tables with clicks, keys and scripted answers, and checks
 * both the lines they hold and the rows they store. A typical test opens a window, adds a line,
 * writes cells through escribir or teclearEnCelda and leaves by Aceptar, Cancelar or the close
 * box. Until the changes are accepted they live in filas(), and app.db shows them only afterwards.
 * A question has to be announced to guion before the action that raises it. Amounts pair pesetas
 * with euros at 166.386 pesetas to the euro, rounded to whole pesetas and to cents.
 */
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/tarifas.h"
#include "forms/calculators/calculadora_tablas.h"
#include "forms/tariffs/editor_lineas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

/// Types into a cell of the grid as the user does: a click on it, the keys, and Tab to leave it.
void teclearEnCelda(QTableView& rejilla, int fila, int columna, const QString& texto)
{
    const QModelIndex celda = rejilla.model()->index(fila, columna);
    // The cell is scrolled into view first because visualRect is measured in the viewport: for a
    // row below the visible part it would lie outside, and the click would miss the cell.
    rejilla.scrollTo(celda);
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
    teclear(texto);
    // Tab closes the cell's editor and hands its text to the model. Tests that need a cell still
    // open send the click and the keys themselves and leave this step out.
    pulsar(Qt::Key_Tab);
}

QString cabecera(const QTableView& rejilla, int columna)
{
    return rejilla.model()->headerData(columna, Qt::Horizontal).toString();
}

// Meant for the grids whose euro bounds are columns 2 and 3, such as those of tablasK and tablatC;
// in tablac1 the euro bound is column 1, so the answer would be about other cells. A disagreement
// between the two columns is recorded as a failure without stopping the test, and column 3 decides
// the answer.
bool conEuros(const QTableView& rejilla)
{
    EXPECT_EQ(rejilla.isColumnHidden(2), rejilla.isColumnHidden(3)) << "both euro columns or neither";
    return !rejilla.isColumnHidden(3);
}

// Stands its tests on one stored quota tariff, Q6 of version C and college 37, to which the
// fixture adds no brackets, so the tests can count the rows of Q6 in cuota_t1 from nothing. The
// college has to be the one the editors work for: a bracket added through a request that names no
// college is expected to carry 37.
class EditoresDeTablas : public ConPantallas {
protected:
    EditoresDeTablas()
    {
        // The currency table is loaded only when it is empty, so rows already there are not loaded
        // twice. The Status is checked below, because a fixture that failed here would otherwise
        // show up as puzzling failures in the tests.
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            Record tarifa = app.db.newRecord(cuota_ip);
            // The tests lean on several of these values: tabla_euro lets pesetas typed give euros,
            // label_tabla1 is the heading expected over the key column, denominacion is the name
            // shown with the grid, and the formula divides by 100, so coefficients are
            // percentages.
            for (const auto& [campo, valor] :
                 std::initializer_list<std::pair<QString, Value>>{{"tarifa", "Q6"},
                                                                  {"version", "C"},
                                                                  {"colegio", 37},
                                                                  {"tipo", "1"},
                                                                  {"denominacion", "EJEMPLO Cuota"},
                                                                  {"formula", "m._D*m._A/100"},
                                                                  {"a_tabla1", true},
                                                                  {"d_pem", true},
                                                                  {"tabla_euro", true},
                                                                  {"tabla_fa", 4},
                                                                  {"valor_euro", 3},
                                                                  {"label_tabla1", "Presupuesto"}})
                tarifa.setValue(*cuota_ip.field(campo), valor);
            app.db.insert(cuota_ip, tarifa);
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    // The cast to a reference throws std::bad_cast when the window is not a line editor, which
    // ends the test at once. The reference points into the window, so the owner returned by abrir
    // must outlive it.
    static EditorLineas& editor(Formulario& ventana) { return dynamic_cast<EditorLineas&>(ventana); }
};

// Follows two brackets from the typed text to the stored rows and on to a calculation. In this
// grid column 0 is the bound in pesetas, 1 the bound in euros and 2 the coefficient. Writing
// either bound works out the other, and escribir answers false when the value is not taken.
TEST_F(EditoresDeTablas, BracketsTypedInAreStoredAndTheCalculatorUsesThem)
{
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q6", .euros = true, .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    EXPECT_EQ(tabla.windowTitle(), "Mantenimiento de TABLAS (C.I.P.)");
    clic(tabla.boton("CmdNuevo"));
    // 100,000.00 euros are exactly 16,638,600 pesetas, so no rounding enters this first check. The
    // text uses a point for thousands and a comma for decimals.
    ASSERT_TRUE(tabla.escribir(0, 1, "100.000,00")); // euros
    EXPECT_EQ(tabla.filas().at(0)[cuota_t1.hasta], 16'638'600);
    // 84 / 166.386 is 0.5049, kept as 0.50. The way back is not exact: 0.50 × 166.386 is 83.19,
    // that is 83 pesetas. The pair therefore shows whether writing the same euros again
    // recalculates the pesetas; the bound has to stay at 84.
    ASSERT_TRUE(tabla.escribir(0, 0, "84"));
    EXPECT_EQ(tabla.filas().at(0)[cuota_t1.hasta_euro], 0.50_d);
    ASSERT_TRUE(tabla.escribir(0, 1, "0,50")) << "passing through the euro cell";
    EXPECT_EQ(tabla.filas().at(0)[cuota_t1.hasta], 84);
    ASSERT_TRUE(tabla.escribir(0, 0, "16.638.600"));
    ASSERT_TRUE(tabla.escribir(0, 2, "0,5"));
    clic(tabla.boton("CmdNuevo"));
    EXPECT_FALSE(tabla.escribir(1, 1, "9.999.999.999,99")) << "more than the column holds";
    ASSERT_TRUE(tabla.escribir(1, 1, "600.000.000"));
    ASSERT_TRUE(tabla.escribir(1, 2, "0,4"));
    EXPECT_EQ(tabla.filas().at(1)[cuota_t1.version], "C");
    EXPECT_EQ(tabla.filas().at(1)[cuota_t1.colegio], 37);
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(cuota_t1, where(cuota_t1.tarifa, "Q6")), 2);

    // Opened after Aceptar, so that the brackets are there as stored rows. The result tells the
    // two apart: 50,000 × 0.5 / 100 is 250, while the 0.4 of the second bracket would give 200.
    auto calculo =
        abrir(pantallas::calCip, {.encargo = "00001", .presupuesto = 50'000, .tarifa = "Q6", .ambito = "C"});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*calculo);
    ASSERT_TRUE(calculadora.calcular());
    EXPECT_EQ(calculadora.importe(), 250); // 50,000 euros fall in the first bracket: 0.5 %
}

// Alt+A is Aceptar's key, as its caption shows, and no other button of a table editor shares it: it stores the
// bracket added and closes the editor.
TEST_F(EditoresDeTablas, AltAIsAceptar)
{
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q6", .euros = true, .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    // A button's key works only in the active window, and the activation takes effect through the
    // event loop; without these two lines the Alt+A below could go nowhere.
    QApplication::setActiveWindow(&tabla);
    QApplication::processEvents();
    clic(tabla.boton("CmdNuevo"));
    ASSERT_TRUE(tabla.escribir(0, 1, "100.000,00"));
    ASSERT_TRUE(tabla.escribir(0, 2, "0,5"));
    pulsar(Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300); // a button pressed by its key comes up again a moment later
    EXPECT_FALSE(tabla.isVisible());
    EXPECT_EQ(app.db.count(cuota_t1, where(cuota_t1.tarifa, "Q6")), 1);
}

// While the login is on, a table editor adds and deletes lines only for a user who holds the right: for another
// its buttons are greyed and a click adds nothing.
TEST_F(EditoresDeTablas, TheLineButtonsFollowTheRights)
{
    app.ajustes._password = true;
    const Usuario nadie{.id = "INVITADO", .identificado = true};
    const Usuario todos{
        .id = "AVANZADO", .identificado = true, ._user_add = true, ._user_edit = true, ._user_del = true};
    for (const Usuario& usuario : {nadie, todos}) {
        SCOPED_TRACE(usuario.id.toStdString());
        app.usuario = usuario;
        auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q6", .euros = true, .ambito = "C"});
        EditorLineas& tabla = editor(*ventana);
        EXPECT_EQ(tabla.boton("CmdNuevo")->isEnabled(), usuario._user_add);
        EXPECT_EQ(tabla.boton("CmdBorrar")->isEnabled(), usuario._user_del);
        const int antes = tabla.filas().size();
        clic(tabla.boton("CmdNuevo"));
        EXPECT_EQ(tabla.filas().size(), antes + (usuario._user_add ? 1 : 0));
        clic(tabla.boton("Cmdcancelar"));
    }
}

// Two lines are added, one with a bound and one left blank, and the save is made to fail. The
// editor must stay open with both lines, so the user can try again or leave. Leaving through
// reject() brings the question about changes, and the answer No drops them.
TEST_F(EditoresDeTablas, ClosingAsksForAnyChangeAndAFailedSaveKeepsTheScreenOpen)
{
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q6", .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    clic(tabla.boton("CmdNuevo"));
    ASSERT_TRUE(tabla.escribir(0, 0, "1000"));
    clic(tabla.boton("CmdNuevo"));

    // The table is spoiled only once the window is open and its lines are added, so that the
    // failure meets the saving and not the loading.
    estropear(app, cuota_t1);
    guion.espera("Fallo al actualizar la tabla");
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_TRUE(tabla.isVisible());
    EXPECT_EQ(tabla.filas().size(), 2);

    // The table is repaired before leaving, since the count at the end reads it. That count of 0
    // covers both steps: neither the failed save nor the changes dismissed with No left a row.
    reparar(app, cuota_t1);
    guion.espera("Se han realizado cambios", Respuesta::No);
    tabla.reject();
    EXPECT_FALSE(tabla.isVisible());
    EXPECT_EQ(app.db.count(cuota_t1), 0);
}

// Two tariffs of the same version and college differ in name, heading and tabla_euro, and the list
// is moved from one to the other. The euro column stays visible for both, as it follows the
// request's .euros; whether pesetas typed give euros follows the tariff's own tabla_euro.
TEST_F(EditoresDeTablas, TheKeyColumnAndTheEurosFollowTheTariffChosen)
{
    Record pesetas = app.db.first(cuota_ip, where(cuota_ip.tarifa, "Q6")).value();
    pesetas.set(cuota_ip.tarifa, "Q7");
    pesetas.set(cuota_ip.denominacion, "EJEMPLO Cuota en pesetas");
    pesetas.set(cuota_ip.tabla_euro, false);
    pesetas.set(cuota_ip.label_tabla1, "");
    ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(cuota_ip, pesetas); })));

    auto ventana = abrir(pantallas::tablac1, {.tarifa = "", .euros = true, .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    // For Q6, 1,000,000 / 166.386 gives 6,010.12 euros; for Q7, with tabla_euro off, the euros
    // stay at 0. The first case presses no key and checks the tariff the window opens on.
    const struct {
        std::optional<Qt::Key> tecla;
        QString tarifa;
        QString cabecera;
        QString descripcion;
        Decimal eurosDeUnMillon;
    } casos[] = {
        {{}, "Q6", "Presupuesto", "EJEMPLO Cuota", 6010.12_d},
        {Qt::Key_Down, "Q7", "Tramos", "EJEMPLO Cuota en pesetas", Decimal(0)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tarifa.toStdString());
        if (caso.tecla) {
            // The list needs the focus before the key is sent, and the choice itself then passes
            // it to the grid. A Down key pressed in the grid would move the cell cursor and leave
            // the tariff as it was.
            tabla.selector()->setFocus();
            pulsar(*caso.tecla);
            EXPECT_EQ(QApplication::focusWidget(), &rejilla) << "on to the tariff's lines";
        }
        EXPECT_EQ(tabla.selector()->currentData().toString(), caso.tarifa);
        EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString(), caso.cabecera);
        EXPECT_EQ(tabla.descripcion()->text(), caso.descripcion);
        EXPECT_FALSE(rejilla.isColumnHidden(1)) << "the caller's euro column, whatever the tariff";
        clic(tabla.boton("CmdNuevo"));
        // The new line is the last of the grid and also the last of filas(). Each side is indexed
        // by its own count, so the check does not need the grid to show as many lines as the
        // editor holds.
        teclearEnCelda(rejilla, rejilla.model()->rowCount() - 1, 0, "1.000.000");
        EXPECT_EQ(tabla.filas().at(tabla.filas().size() - 1)[cuota_t1.hasta_euro], caso.eurosDeUnMillon);
    }
}

// A tariff whose bounds are stored without euros, shown with the caller's euro column: euros typed there give
// the pesetas all the same, while pesetas typed give no euros.
TEST_F(EditoresDeTablas, EurosTypedGiveThePesetasOfATariffWithoutEuros)
{
    // Q6 itself is changed, before the window opens: its tabla_euro goes off while the request
    // still asks for the euro column. Of the two directions of conversion, just the one from euros
    // to pesetas is left.
    Record pesetas = app.db.first(cuota_ip, where(cuota_ip.tarifa, "Q6")).value();
    pesetas.set(cuota_ip.tabla_euro, false);
    ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.update(cuota_ip, pesetas); })));
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q6", .euros = true, .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_FALSE(rejilla.isColumnHidden(1));
    clic(tabla.boton("CmdNuevo"));
    const int fila = rejilla.model()->rowCount() - 1;
    // 100 × 166.386 is 16,638.6, rounded up to 16,639.
    teclearEnCelda(rejilla, fila, 1, "100");
    EXPECT_EQ(tabla.filas().at(fila)[cuota_t1.hasta], 16'639) << "100 euros, to the peseta";
    // 20,000 pesetas would be 120.20 euros, but the 100 typed before must remain. From here on the
    // two bounds no longer match, and for such a tariff that is the expected state.
    teclearEnCelda(rejilla, fila, 0, "20.000");
    EXPECT_EQ(tabla.filas().at(fila)[cuota_t1.hasta], 20'000);
    EXPECT_EQ(tabla.filas().at(fila)[cuota_t1.hasta_euro], 100) << "the euros stay as typed";
}

// Opened on a stored tariff, a table editor is that tariff's alone: no list of tariffs, its name across the
// grid, its own label over the key column and the class's caption.
TEST_F(EditoresDeTablas, OpenedOnAStoredTariffItOffersNoOther)
{
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q6", .euros = true, .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    QApplication::setActiveWindow(&tabla);
    QApplication::processEvents();
    EXPECT_EQ(tabla.windowTitle(), "Mantenimiento de TABLAS (C.I.P.)");
    auto* selector = tabla.selector();
    EXPECT_FALSE(selector && selector->isVisible());
    ASSERT_TRUE(tabla.descripcion());
    EXPECT_TRUE(tabla.descripcion()->isVisible());
    EXPECT_EQ(tabla.descripcion()->text(), "EJEMPLO Cuota");
    // Only the list's label goes with it; the name keeps its own.
    const auto* rotulo = tabla.findChild<QLabel*>("Label2");
    ASSERT_TRUE(rotulo);
    EXPECT_TRUE(rotulo->isVisible());
    EXPECT_EQ(rotulo->text(), "Descripción");
    EXPECT_EQ(cabecera(*tabla.rejilla(), 0), "Presupuesto");
    EXPECT_FALSE(tabla.boton("CmdNuevaTarifa")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), tabla.rejilla());
}

// A tariff its generator has not stored yet takes the euros it shows: its brackets keep both bounds in step.
TEST_F(EditoresDeTablas, ATariffNotStoredYetKeepsItsEurosInStep)
{
    // Q9 is not stored in cuota_ip, so its currency choice cannot be read from a row there; the
    // .euros of the request decides instead. The editor also opens with one bracket, without a
    // click on CmdNuevo.
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q9", .euros = true, .nueva = true, .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1) << "its first bracket";
    teclearEnCelda(*tabla.rejilla(), 0, 0, "1.000.000");
    EXPECT_EQ(tabla.filas().at(0)[cuota_t1.hasta_euro], 6010.12_d);
}

// With .lectura the visa rights serve to choose a tariff: nothing can be added or written, and
// Aceptar answers the current row through resultado(). The answer holds a value even when no row
// matched, so a caller has to look at its contents and not just at whether there is one.
TEST_F(EditoresDeTablas, TheRightsByTariffAsAPicker)
{
    const Status hecho = app.db.transaction([&] {
        for (const auto& [tarifa, euros] : {std::pair{"VIP-11", "30.05"}, {"VIP-14", "60.10"}}) {
            Record fila = app.db.newRecord(dtvisado);
            fila.set(dtvisado.colegio, 37);
            fila.set(dtvisado.tarifa, tarifa);
            fila.set(dtvisado.importeeuro, *Decimal::parse(std::string_view(euros)));
            app.db.insert(dtvisado, fila);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    // The code given is sought as a prefix; when no row begins with it, none is current and none is picked.
    const struct {
        QString buscada;
        QString tarifa;
        Decimal euros;
    } casos[] = {{"VIP-14", "VIP-14", 60.10_d}, {"VIP-1", "VIP-11", 30.05_d}, {"RIP", "", Decimal(0)}};
    // VIP-1 begins both stored codes and lands on VIP-11, the first of them in code order; VIP-14
    // has a single match. RIP has none, and its answer carries an amount of 0.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.buscada.toStdString());
        auto ventana = abrir(pantallas::tablaDV, {.colegio = 37, .tarifa = caso.buscada, .lectura = true});
        EditorLineas& tabla = editor(*ventana);
        EXPECT_FALSE(tabla.boton("CmdNuevo")->isVisible());
        EXPECT_FALSE(tabla.escribir(0, 2, "5"));
        clic(tabla.boton("Cmdaceptar"));
        // any_cast to a value throws unless the type held is exactly this optional, so a change in
        // the type of the result shows up here.
        const auto elegida = std::any_cast<std::optional<tarifas::SeleccionVisado>>(tabla.resultado());
        ASSERT_TRUE(elegida);
        EXPECT_EQ(elegida->tarifa, caso.tarifa);
        EXPECT_EQ(elegida->importeEuro, caso.euros);
    }
}

using EditoresPorCodigo = ConPantallas;

// The code ZZ has no row in t_hono_t, yet its coefficients can be entered and stored. Column 0 is
// the intervention type and column 2 the coefficient. The editor itself adds the code and, for
// scope C, the college of the settings.
TEST_F(EditoresPorCodigo, ACoefficientTableOfACodeNotYetStored)
{
    auto ventana = abrir(pantallas::tablatK, {.tarifa = "ZZ", .ambito = "C"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    EXPECT_EQ(tabla.windowTitle(), "Nueva tabla para la Tarifa ZZ");
    tabla.agregar();
    ASSERT_TRUE(tabla.escribir(0, 0, "14"));
    ASSERT_TRUE(tabla.escribir(0, 2, "1,2"));
    tabla.aceptar();
    const Record fila = app.db.first(t_honot1).value();
    EXPECT_EQ(fila[t_honot1.tabla], "ZZ");
    EXPECT_EQ(fila[t_honot1.tipo_i], 14);
    EXPECT_EQ(fila[t_honot1.colegio], app.ajustes._ncolegio);
    EXPECT_EQ(app.db.count(t_hono_t), 0) << "no master row is made here";
}

// Column 3 is the upper bound in euros. 700,000,000 × 166.386 would be 116,470,200,000 pesetas,
// but the peseta bound stops at 99,999,999,999: the result is held at that limit and escribir
// still answers true. An overflow in the currency worked out is thus not refused, unlike an amount
// typed that is too large for its own column. Version A is a general scale, hence the college 0.
TEST_F(EditoresPorCodigo, TheBracketsOfTheCodesKeepTheirPesetasFromTheEuros)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "ZZ", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    tabla.agregar();
    ASSERT_TRUE(tabla.escribir(0, 3, "700,000,000.00"));
    EXPECT_EQ(tabla.filas().at(0)[t_honotc.hasta], 99'999'999'999) << "the largest the peseta bound holds";
    EXPECT_EQ(tabla.filas().at(0)[t_honotc.version], "A");
    EXPECT_EQ(tabla.filas().at(0)[t_honotc.colegio], 0);
}

// After a deletion the coefficient C brackets stand on the first bracket's upper bound, the premium brackets on
// the first bracket; a deletion refused leaves the cursor on the key of the row it was asked for.
TEST_F(EditoresPorCodigo, ADeletedBracketLeavesTheCursorWhereEachTableWantsIt)
{
    Record prima = app.db.newRecord(seguro_t);
    prima.setValue(seguro_t.tarifa, QString("P1"));
    prima.setValue(seguro_t.denominacion, QString("EJEMPLO Prima"));
    prima.setValue(seguro_t.tabla_k, true);
    app.db.insert(seguro_t, prima);
    const struct {
        pantallas::EditorDeTabla pantalla;
        QString tarifa;
        int columna;
    } casos[] = {{pantallas::tablatC, "ZZ", 1}, {pantallas::tablasK, "P1", 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ventana = abrir(caso.pantalla, {.tarifa = caso.tarifa, .ambito = "A"});
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        auto* rejilla = tabla.findChild<QTableView*>("Grid1");
        // Two lines added guarantee a row 1 to delete and a row 0 to land on. The check asks for
        // at least 2, as a code not stored yet can open with a first bracket of its own, which
        // makes 3.
        for (int i = 0; i < 2; ++i)
            clic(tabla.boton("CmdNuevo"));
        ASSERT_GE(rejilla->model()->rowCount(), 2);
        // Column 4 is neither the key column nor the place either table wants after a deletion, so
        // the checks below prove that the cursor was moved.
        rejilla->setCurrentIndex(rejilla->model()->index(1, 4));
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::No);
        clic(tabla.boton("CmdBorrar"));
        EXPECT_EQ(rejilla->currentIndex().row(), 1);
        EXPECT_EQ(rejilla->currentIndex().column(), 0) << "a deletion refused goes back to the row's key";
        // The refusal left the cursor on row 1, so the second click asks about the same line. Once
        // it is gone the cursor goes to row 0, in column 1 for tablatC and column 0 for tablasK.
        const int antes = rejilla->model()->rowCount();
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
        clic(tabla.boton("CmdBorrar"));
        EXPECT_EQ(rejilla->model()->rowCount(), antes - 1);
        EXPECT_EQ(QApplication::focusWidget(), rejilla);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(rejilla->currentIndex().column(), caso.columna);
    }
}

// The premium brackets of a tariff in euros keep each bound in step with its own other currency: the lower
// bounds with the lower, the upper with the upper. Passing through a cell keeps what was typed in the other.
TEST_F(EditoresPorCodigo, EachPremiumBoundKeepsItsOwnOtherCurrency)
{
    // The grid's columns run desde, hasta, desde_euro, hasta_euro, and with tabla_euro set column
    // 0 is tied to 2 and column 1 to 3.
    Record prima = app.db.newRecord(seguro_t);
    prima.setValue(seguro_t.tarifa, QString("P1"));
    prima.setValue(seguro_t.denominacion, QString("EJEMPLO Prima"));
    prima.setValue(seguro_t.tabla_k, true);
    prima.setValue(seguro_t.tabla_euro, true);
    app.db.insert(seguro_t, prima);
    auto ventana = abrir(pantallas::tablasK, {.tarifa = "P1"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    tabla.agregar();
    ASSERT_TRUE(tabla.escribir(0, 0, "84"));
    ASSERT_TRUE(tabla.escribir(0, 1, "1,000,000"));
    // Returns a copy of the line as it is at the moment of the call, so each check sees the last
    // write; one copy kept from the start would go on showing old amounts.
    const auto fila = [&] { return tabla.filas().at(0); };
    EXPECT_EQ(fila()[segurotk.desde_euro], 0.50_d);
    EXPECT_EQ(fila()[segurotk.hasta_euro], 6010.12_d);

    // The click enters the lower euro bound, the first Tab moves on to the upper one and the
    // second leaves it. Recalculated, 0.50 euros would turn the 84 pesetas into 83, while 6,010.12
    // euros come back to 1,000,000 after rounding; the lower bound is the one that would betray a
    // needless conversion.
    clicCelda(tabla.rejilla(), 0, 2);
    pulsar(Qt::Key_Tab);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(fila()[segurotk.desde], Decimal(84)) << "passing through";
    EXPECT_EQ(fila()[segurotk.hasta], Decimal(1'000'000));

    // 0.51 × 166.386 is 84.86, so the lower bound becomes 85; the upper one must not move.
    ASSERT_TRUE(tabla.escribir(0, 2, "0.51"));
    EXPECT_EQ(fila()[segurotk.desde], Decimal(85));
    EXPECT_EQ(fila()[segurotk.hasta], Decimal(1'000'000));
    // 6,010.00 × 166.386 is 999,979.86, rounded to 999,980. The lower pair is looked at again
    // because a conversion tied to the wrong column would alter it.
    ASSERT_TRUE(tabla.escribir(0, 3, "6,010.00"));
    EXPECT_EQ(fila()[segurotk.hasta], Decimal(999'980));
    EXPECT_EQ(fila()[segurotk.desde], Decimal(85));
    EXPECT_EQ(fila()[segurotk.desde_euro], 0.51_d);
    tabla.aceptar();
    EXPECT_EQ(app.db.count(segurotk, where(segurotk.tarifa, "P1")), 1);
}

TEST_F(EditoresPorCodigo, ThePremiumBracketsFollowTheTariffChosenInTheList)
{
    // Two premium tariffs by brackets: A's brackets carry euros, C's are in pesetas only; B has none.
    const Status hecho = app.db.transaction([&] {
        // tabla_k decides which tariffs enter the list, tabla_euro whether the euro columns show.
        // B has euros but no brackets: if it were listed there would be three entries, and Down
        // from A would stop at B instead of C.
        for (const auto& [codigo, nombre, brackets, euros, titulo] :
             {std::tuple{"A", "EJEMPLO Prima por presupuesto", true, true, "Presupuesto"},
              {"B", "EJEMPLO Prima por volumen", false, true, ""},
              {"C", "EJEMPLO Prima por superficie", true, false, "Superficie"}}) {
            Record tarifa = app.db.newRecord(seguro_t);
            tarifa.set(seguro_t.tarifa, codigo);
            tarifa.set(seguro_t.denominacion, nombre);
            tarifa.set(seguro_t.tabla_k, brackets);
            tarifa.set(seguro_t.tabla_euro, euros);
            tarifa.set(seguro_t.label_tabla_k, titulo);
            app.db.insert(seguro_t, tarifa);
        }
    });
    ASSERT_TRUE(succeeds(hecho));

    auto ventana = abrir(pantallas::tablasK);
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(tabla.selector()->count(), 2) << "only the tariffs that have brackets";
    EXPECT_TRUE(tabla.findChild<QLabel*>("Label2")->isVisible());
    struct Caso {
        std::optional<Qt::Key> tecla; ///< how the tariff is chosen in the list; none for the one at opening
        QString tarifa;
        QString cabecera;
        bool euros;
        QString descripcion;
        Decimal eurosDeUnMillon; ///< the upper bound in euros once 1,000,000 pesetas are typed
    };
    // The list is walked from A to C and back to A. The return matters: the euro columns hidden
    // for C have to appear again under A's heading, and the bracket added then must carry A's
    // code. As A gets a bracket in two of the rounds, the new line is read from the end.
    const Caso casos[] = {
        {{}, "A", "Presupuesto", true, "EJEMPLO Prima por presupuesto", 6010.12_d},
        {Qt::Key_Down, "C", "Superficie", false, "EJEMPLO Prima por superficie", Decimal(0)},
        {Qt::Key_Up, "A", "Presupuesto", true, "EJEMPLO Prima por presupuesto", 6010.12_d},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tarifa.toStdString());
        if (caso.tecla) {
            tabla.selector()->setFocus();
            pulsar(*caso.tecla);
        }
        EXPECT_EQ(tabla.selector()->currentData().toString(), caso.tarifa);
        EXPECT_EQ(cabecera(rejilla, 0), caso.cabecera);
        EXPECT_EQ(conEuros(rejilla), caso.euros);
        EXPECT_EQ(tabla.descripcion()->text(), caso.descripcion);
        EXPECT_TRUE(tabla.descripcion()->isVisible());

        clic(tabla.boton("CmdNuevo"));
        const int nueva = rejilla.model()->rowCount() - 1;
        teclearEnCelda(rejilla, nueva, 1, "1,000,000");
        const Record& tramo = tabla.filas().at(tabla.filas().size() - 1);
        EXPECT_EQ(tramo[segurotk.tarifa], caso.tarifa);
        EXPECT_EQ(tramo[segurotk.hasta], 1'000'000);
        EXPECT_EQ(tramo[segurotk.hasta_euro], caso.eurosDeUnMillon);
    }
    // The last round ended on A, so the last row is a bracket of that tariff. This reads the text
    // displayed in column 3, with its comma for thousands, where the loop compared the number
    // held.
    EXPECT_EQ(rejilla.model()->index(rejilla.model()->rowCount() - 1, 3).data().toString(), "6,010.12");
}

TEST_F(EditoresPorCodigo, ThePremiumCoefficientsOfATariffGoByInterventionThenWorksType)
{
    // Stored out of order, and another tariff's rows among them.
    const Status hecho = app.db.transaction([&] {
        for (const char* codigo : {"A9", "B2"}) {
            Record tarifa = app.db.newRecord(seguro_t);
            tarifa.set(seguro_t.tarifa, codigo);
            tarifa.set(seguro_t.denominacion, QString("EJEMPLO Prima ") + codigo);
            app.db.insert(seguro_t, tarifa);
        }
        // A9's rows go in as 32/11, 14/12 and 14/11, with 10/10 of B2 among them. Sorted by
        // intervention and then works type they must read 14/11, 14/12, 32/11; if B2's row leaked
        // in, its lower numbers would place it first.
        for (const auto& [codigo, intervencion, obra] :
             {std::tuple{"A9", 32, 11}, {"B2", 10, 10}, {"A9", 14, 12}, {"A9", 14, 11}}) {
            Record fila = app.db.newRecord(segurot1);
            fila.set(segurot1.tabla, codigo);
            fila.set(segurot1.tipo_i, intervencion);
            fila.set(segurot1.tipo_o, obra);
            app.db.insert(segurot1, fila);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    // From the menu, with the tariffs to choose from, and opened on one tariff.
    for (const QString& tarifa : {QString(), QString("A9")}) {
        SCOPED_TRACE(tarifa.toStdString());
        auto ventana = abrir(pantallas::tablasC, {.tarifa = tarifa});
        QTableView& rejilla = *dynamic_cast<EditorLineas&>(*ventana).rejilla();
        // Hidden rows are passed over, since the grid may hold lines it does not show. EditRole
        // takes the value to be edited, not the display text.
        QStringList tipos;
        for (int fila = 0; fila < rejilla.model()->rowCount(); ++fila)
            if (!rejilla.isRowHidden(fila))
                tipos << rejilla.model()->index(fila, 0).data(Qt::EditRole).toString() + "/" +
                             rejilla.model()->index(fila, 1).data(Qt::EditRole).toString();
        EXPECT_EQ(tipos, QStringList({"14/11", "14/12", "32/11"}));
    }
}

// ZZ is not stored and the request gives neither scope nor euros, so version C and the visible
// euro columns come from defaults. The editor opens with one bracket at zero, already tied to the
// code, and its bounds convert before the tariff exists. Aceptar then stores the bracket alone.
TEST_F(EditoresPorCodigo, ANewCodeOpensWithItsFirstBracketInEuros)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "ZZ", .titulo = "EJEMPLO Nueva por códigos"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(tabla.windowTitle(), "Nueva tabla para la Tarifa ZZ");
    EXPECT_EQ(tabla.selector(), nullptr) << "no list with a tariff given";
    EXPECT_EQ(tabla.findChild<QLabel*>("Label2"), nullptr);
    EXPECT_EQ(tabla.descripcion()->text(), "EJEMPLO Nueva por códigos");
    EXPECT_EQ(cabecera(rejilla, 0), "Desde");
    EXPECT_TRUE(conEuros(rejilla));

    ASSERT_EQ(rejilla.model()->rowCount(), 1) << "its first bracket";
    const Record& tramo = tabla.filas().at(0);
    EXPECT_EQ(tramo[t_honotc.tarifa], "ZZ");
    EXPECT_EQ(tramo[t_honotc.version], "C");
    for (const FieldBase* campo : std::initializer_list<const FieldBase*>{
             &t_honotc.desde, &t_honotc.hasta, &t_honotc.desde_euro, &t_honotc.hasta_euro, &t_honotc.coef_c})
        EXPECT_TRUE(tramo.value(*campo).toNumber().isZero()) << campo->name().toStdString();
    teclearEnCelda(rejilla, 0, 1, "1,000,000");
    EXPECT_EQ(tabla.filas().at(0)[t_honotc.hasta_euro], 6010.12_d);
    EXPECT_EQ(rejilla.model()->index(0, 3).data().toString(), "6,010.12");

    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(t_honotc, where(t_honotc.tarifa, "ZZ")), 1);
    EXPECT_EQ(app.db.count(t_hono_t, where(t_hono_t.tarifa, "ZZ")), 0) << "the caller stores its tariff";
}

// The tariff is created in a dialog opened from the editor, and its choice about euros has to
// reach the grid behind: the columns are hidden, and 1,000,000 pesetas typed leave the euro bound
// at 0 instead of 6,010.12.
TEST_F(EditoresPorCodigo, ATariffMadeInTheDialogWithoutEurosHidesThem)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    // The handler is set before the click, because the dialog is worked while that click is still
    // being handled: the checks after it already expect the new tariff in the list.
    alAbrirse([](QWidget& dialogo) {
        teclear("PE");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO en pesetas");
        pulsar(Qt::Key_Tab);
        pulsar(Qt::Key_Space);
        EXPECT_FALSE(dialogo.findChild<QCheckBox*>("Euros")->isChecked());
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(tabla.boton("CmdNuevaTarifa"));
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(tabla.selector()->currentData().toString(), "PE");
    EXPECT_EQ(tabla.descripcion()->text(), "EJEMPLO en pesetas");
    EXPECT_FALSE(conEuros(rejilla));
    ASSERT_EQ(rejilla.model()->rowCount(), 1);
    teclearEnCelda(rejilla, 0, 1, "1,000,000");
    EXPECT_EQ(tabla.filas().at(tabla.filas().size() - 1)[t_honotc.hasta], 1'000'000);
    EXPECT_EQ(tabla.filas().at(tabla.filas().size() - 1)[t_honotc.hasta_euro], Decimal(0)) << "left as it was";
}

// Writing a minimum in one line asks whether it should go to the whole tariff. With No, the other
// line keeps its 0; with Yes it takes the new value, whichever line was written: 40 goes from the
// first to the second, 50 from the second to the first.
TEST_F(EditoresPorCodigo, AMinimumOfThePremiumCoefficientsForTheWholeTariff)
{
    if (!app.db.first(seguro_t, where(seguro_t.tarifa, "A"))) {
        Record prima = app.db.newRecord(seguro_t);
        prima.set(seguro_t.tarifa, "A");
        prima.set(seguro_t.denominacion, QString("EJEMPLO Prima A"));
        app.db.insert(seguro_t, prima);
    }
    auto ventana = abrir(pantallas::tablasC, {.tarifa = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    tabla.agregar();
    tabla.agregar();
    EXPECT_EQ(tabla.filas().at(1)[segurot1.tabla], "A");
    guion.espera("¿Desea aplicar la cuantía mínima de 30 a la Tarifa  A ?", Respuesta::No);
    ASSERT_TRUE(tabla.escribir(0, 3, "30"));
    EXPECT_EQ(tabla.filas().at(1)[segurot1.minimo], 0);
    guion.espera("¿Desea aplicar la cuantía mínima de 40 a la Tarifa  A ?", Respuesta::Si);
    ASSERT_TRUE(tabla.escribir(0, 3, "40"));
    EXPECT_EQ(tabla.filas().at(1)[segurot1.minimo], 40);

    QTableView& rejilla = *tabla.rejilla();
    guion.espera("¿Desea aplicar la cuantía mínima de 50 a la Tarifa  A ?", Respuesta::Si);
    teclearEnCelda(rejilla, 1, 3, "50");
    QCoreApplication::processEvents();
    EXPECT_EQ(tabla.filas().at(0)[segurot1.minimo], 50);
    EXPECT_EQ(rejilla.currentIndex(), rejilla.model()->index(1, 0)) << "back on the row's intervention type";
}

// Changes to several lists are held together until one Aceptar: the code 9 added to list 3 has to
// survive the switch to list 4 and be stored with the 8 added there, two rows more in all.
TEST_F(EditoresPorCodigo, CodesOfSeveralListsAreStoredTogether)
{
    const qint64 antes = app.db.count(interven);
    auto ventana = abrir(pantallas::tablaIn, {.grupo = "3"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    EXPECT_EQ(tabla.selector()->currentText(), "Destino Principal de la Obra");
    tabla.agregar();
    ASSERT_TRUE(tabla.escribir(tabla.rejilla()->model()->rowCount() - 1, 0, "9"));
    tabla.elegir("4");
    // The grid shows one list at a time, so the count before adding is also the index of the row
    // about to be added.
    const int promotores = tabla.rejilla()->model()->rowCount();
    tabla.agregar();
    EXPECT_EQ(tabla.rejilla()->model()->rowCount(), promotores + 1) << "only the list chosen is shown";
    ASSERT_TRUE(tabla.escribir(promotores, 0, "8"));
    tabla.aceptar();
    EXPECT_EQ(app.db.count(interven), antes + 2);
    EXPECT_TRUE(app.db.first(interven, where(interven.grupo, "3").also(interven.codi, "9")));
    EXPECT_TRUE(app.db.first(interven, where(interven.grupo, "4").also(interven.codi, "8")));
}

TEST_F(EditoresPorCodigo, ACodeIsTypedAsTwoCharactersAtMost)
{
    auto ventana = abrir(pantallas::tablaIn, {});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    clic(tabla.boton("CmdNuevo"));
    QTableView& rejilla = *tabla.rejilla();
    teclearEnCelda(rejilla, rejilla.model()->rowCount() - 1, 0, "123");
    EXPECT_EQ(tabla.filas().at(tabla.filas().size() - 1)[interven.codi], "12")
        << "though the field holds three";
}

// Closed by its close box while a cell is being typed into, and its changes dropped, the editor goes without
// writing the open cell into a line that is no longer there.
TEST_F(EditoresPorCodigo, ClosedWhileACellIsTypedIntoItDropsTheLineWhole)
{
    auto ventana = abrir(pantallas::tablaIn, {});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    const int antes = app.db.count(interven);
    clic(tabla.boton("CmdNuevo"));
    QTableView& rejilla = *tabla.rejilla();
    const QModelIndex celda = rejilla.model()->index(rejilla.model()->rowCount() - 1, 0);
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
    // No Tab follows: the cell stays open with the 9 in it, so closing has to deal with a cell
    // editor whose line is about to vanish.
    teclear("9");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    EXPECT_TRUE(tabla.close());
    EXPECT_EQ(app.db.count(interven), antes);
}

// Cancelar while the new line's cell is being typed into drops the line, and the grid shows no line that is
// gone: the cell's text goes nowhere and nothing reads past the rows.
TEST_F(EditoresPorCodigo, CancelledWhileTheNewLinesCellIsTypedIntoShowsNoLineThatIsGone)
{
    const struct {
        const char* nombre;
        std::function<std::unique_ptr<Formulario>()> abrir;
        const Table& tabla;
    } casos[] = {
        {"guarantees", [&] { return abrir(pantallas::tablasG); }, segurotg},
        {"codes", [&] { return abrir(pantallas::tablaIn, {}); }, interven},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const int antes = app.db.count(caso.tabla);
        auto ventana = caso.abrir();
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        clic(tabla.boton("CmdNuevo"));
        QTableView& rejilla = *tabla.rejilla();
        // Counted after CmdNuevo, so it includes the new line: index filas - 1 is that line, and
        // after Cancelar the grid must be down to filas - 1 rows.
        const int filas = rejilla.model()->rowCount();
        ASSERT_GT(filas, 0);
        const QModelIndex celda = rejilla.model()->index(filas - 1, 0);
        QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
        teclear("9");
        clic(tabla.boton("Cmdcancelar"));
        // Lets pending events, repaints among them, run while the window object still lives; a
        // view or cell editor that kept hold of the dropped row would act on it here.
        QApplication::processEvents();
        EXPECT_FALSE(tabla.isVisible());
        EXPECT_EQ(rejilla.model()->rowCount(), filas - 1);
        EXPECT_EQ(app.db.count(caso.tabla), antes);
    }
}

/// The editors over the tariffs delivered with the installation.
class EditoresSobreLaReferencia : public ConPantallas {
protected:
    EditoresSobreLaReferencia() { cargarReferencia(app); }
};

// Each editor by codes names the tariff whose lines it shows, as stored or as its caller named a tariff not
// stored yet, which opens with its first line; table E stands on a tariff that has it.
TEST_F(EditoresSobreLaReferencia, EachEditorByCodesNamesItsTariffAndANewOneOpensWithItsFirstLine)
{
    // Each case pairs a request with what the window must show. codigoDe names the field that
    // holds the tariff code in the line's own table, since these tables do not agree on one: it is
    // tabla in segurot1 and t_honot1, tarifa in segurot3 and t_honot2.
    struct Caso {
        const char* como;
        pantallas::EditorDeTabla pantalla;
        pantallas::PeticionTabla peticion;
        QString titulo;
        QString descripcion;
        QString cabecera; ///< of the key column
        const FieldBase* codigoDe;
        QString tarifaNueva;      ///< the code a line added now carries
        std::optional<int> filas; ///< none: whatever the table holds
    };
    const Caso casos[] = {
        {"premium Cc from the menu",
         pantallas::tablasC,
         {},
         "Tablas MUSAAT - Coef. Cc y Minimos -",
         "EJEMPLO Prima por presupuesto (muestra)",
         "Tipo Interv. P.",
         &segurot1.tabla,
         "A",
         {}},
        {"premium Cc of B",
         pantallas::tablasC,
         {.tarifa = "B"},
         "Tablas MUSAAT - Coef. Cc y Minimos -",
         "EJEMPLO Prima por volumen (muestra)",
         "Tipo Interv. P.",
         &segurot1.tabla,
         "B",
         {}},
        {"table E from the menu",
         pantallas::tablasE,
         {},
         "MUSAAT Tabla E",
         "EJEMPLO Prima por volumen (muestra)",
         "Volumen",
         &segurot3.tarifa,
         "B",
         {}},
        {"table E of a tariff without it",
         pantallas::tablasE,
         {.tarifa = "A"},
         "MUSAAT Tabla E",
         "* ",
         "",
         &segurot3.tarifa,
         "A",
         {}},
        {"K of a stored tariff",
         pantallas::tablatK,
         {.tarifa = "EA", .ambito = "A"},
         "Tablas Coef. K. Cálculo C.I.P. por códigos",
         "EJEMPLO Cuota por códigos y tramos (muestra)",
         "Tipo Interv. P.",
         &t_honot1.tabla,
         "EA",
         {}},
        {"K of a new tariff",
         pantallas::tablatK,
         {.tarifa = "ZZ", .titulo = "EJEMPLO Nueva", .ambito = "C"},
         "Nueva tabla para la Tarifa ZZ",
         "EJEMPLO Nueva",
         "Tipo Interv. P.",
         &t_honot1.tabla,
         "ZZ",
         1},
        {"list E2 of a new tariff",
         pantallas::tablatD,
         {.tarifa = "ZZ", .tabla = 2, .titulo = "EJEMPLO Nueva", .ambito = "A"},
         "Nueva tabla para la Tarifa ZZ",
         "EJEMPLO Nueva",
         "Tramos",
         &t_honot2.tarifa,
         "ZZ",
         1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        auto ventana = abrir(caso.pantalla, caso.peticion);
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        QTableView& rejilla = *tabla.rejilla();
        EXPECT_EQ(tabla.windowTitle(), caso.titulo);
        ASSERT_TRUE(tabla.descripcion());
        EXPECT_TRUE(tabla.descripcion()->isVisible());
        EXPECT_TRUE(tabla.descripcion()->isReadOnly());
        EXPECT_EQ(tabla.descripcion()->text(), caso.descripcion);
        EXPECT_EQ(cabecera(rejilla, 0), caso.cabecera);
        // Only the new tariffs state a count, 1 for the line the editor opens with. It must be
        // read before CmdNuevo adds another.
        if (caso.filas) {
            EXPECT_EQ(rejilla.model()->rowCount(), *caso.filas);
        }
        clic(tabla.boton("CmdNuevo"));
        const Record& nueva = tabla.filas().at(tabla.filas().size() - 1);
        EXPECT_EQ(nueva.value(*caso.codigoDe).toText(), caso.tarifaNueva);
    }
}

// The coefficients of a coded tariff show every few seconds what another workstation stored, but never over
// what is being changed here.
TEST_F(EditoresSobreLaReferencia, TheCoefficientsByCodesShowWhatAnotherWorkstationStored)
{
    auto ventana = abrir(pantallas::tablatK, {.tarifa = "EA", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    const int antes = rejilla.model()->rowCount();
    // Inserts straight through app.db, past the editor, as another workstation would. The ASSERT
    // inside leaves only the lambda and not the test.
    const auto otroPuesto = [&](int tipo) {
        const Status hecho = app.db.transaction([&] {
            Record fila = app.db.newRecord(t_honot1);
            fila.set(t_honot1.tabla, "EA");
            fila.set(t_honot1.version, "A");
            fila.set(t_honot1.tipo_i, tipo);
            app.db.insert(t_honot1, fila);
        });
        ASSERT_TRUE(succeeds(hecho));
    };
    otroPuesto(98);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rejilla.model()->rowCount() == antes + 1; }, 6000));

    // From here the editor holds a change that is not stored. The row with type 99 must stay out
    // of the grid, so the count remains at the one row gained from 98.
    teclearEnCelda(rejilla, 0, 2, "0,9");
    otroPuesto(99);
    // An absence can only be shown by letting the time run out, so this waits the full 6 seconds,
    // the same limit within which the first row had to appear.
    QTest::qWait(6000);
    EXPECT_EQ(rejilla.model()->rowCount(), antes + 1) << "the rows being changed stay as they are";
    EXPECT_EQ(tabla.filas().at(0)[t_honot1.coef_k], 0.9_d);
}

// The intervention and works types are chosen from their lists, or typed, as 0 for any works type.
TEST_F(EditoresSobreLaReferencia, TheTypesOfACoefficientRowComeFromTheirLists)
{
    auto ventana = abrir(pantallas::tablatK, {.tarifa = "EA", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    const QModelIndex obra = rejilla.model()->index(0, 1);
    // The first click makes the cell current and the double click opens its editor, a combo box
    // that Qt places inside the viewport. It exists only while the cell is being edited, so it has
    // to be looked for after this.
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(obra).center());
    QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(obra).center());
    auto* lista = rejilla.viewport()->findChild<QComboBox*>();
    ASSERT_TRUE(lista) << "a list of the works types";
    EXPECT_EQ(lista->count(), app.db.count(interven, where(interven.grupo, "2")));
    EXPECT_EQ(lista->maxVisibleItems(), 12);
    EXPECT_EQ(lista->model()->index(1, 0).data().toString(), "12");
    EXPECT_EQ(lista->model()->index(1, 1).data().toString(), "Ampliación");
    teclear("12");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(tabla.filas().at(tabla.filas().position())[t_honot1.tipo_o], 12);

    teclearEnCelda(rejilla, 0, 1, "0");
    EXPECT_EQ(tabla.filas().at(tabla.filas().position())[t_honot1.tipo_o], 0) << "any works type";
}

// Storing from the close box is Aceptar: the rights by tariff then answer the row they stand on.
TEST_F(EditoresSobreLaReferencia, StoringFromTheCloseBoxAnswersAsAceptar)
{
    auto ventana = abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    teclearEnCelda(*tabla.rejilla(), 0, 2, "6.656"); // pesetas, worth 40 euros
    const QString tarifa = tabla.filas().at(0)[dtvisado.tarifa];
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    EXPECT_TRUE(tabla.close());
    // Yes on closing has to fill resultado() just as the button does, and store the row too. The
    // two are checked apart: 6,656 / 166.386 is 40.003, and both must give 40.00.
    const auto elegida = std::any_cast<std::optional<tarifas::SeleccionVisado>>(tabla.resultado());
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->tarifa, tarifa);
    EXPECT_EQ(elegida->importeEuro, 40);
    const Filter suya = where(dtvisado.colegio, app.ajustes._ncolegio).also(dtvisado.tarifa, tarifa);
    EXPECT_EQ(app.db.first(dtvisado, suya).value()[dtvisado.importeeuro], 40);
}

// The visa rights of the college given name its province in a box of their own; the list is not offered.
TEST_F(EditoresSobreLaReferencia, TheVisaRightsNameTheCollegeShown)
{
    const QString provincia =
        app.db.first(colegios, where(colegios.cod_provin, app.ajustes._ncolegio)).value()[colegios.provincia];
    // An ASSERT here leaves only the lambda, so a window without the box does not keep the other
    // from being checked; the trace tells which of them failed.
    const auto nombraSuColegio = [&](const Formulario& ventana) {
        SCOPED_TRACE(ventana.objectName().toStdString());
        auto* caja = ventana.findChild<QLineEdit*>("Detalle");
        ASSERT_TRUE(caja);
        EXPECT_EQ(caja->text(), provincia);
        EXPECT_TRUE(caja->isReadOnly());
        auto* lista = ventana.findChild<QComboBox*>("Selector");
        EXPECT_FALSE(lista->isVisible());
        EXPECT_FALSE(lista->isEnabled());
    };
    // The window is a temporary that lasts until the end of the statement: long enough for the
    // checks, and gone before the next one opens.
    nombraSuColegio(*abrir(pantallas::tablaDI, {.colegio = app.ajustes._ncolegio}));
    nombraSuColegio(*abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio}));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A line added belongs to the scope the editor was opened on: its version, and the member's college only for
// the college's own versions (C, and T in the quota tables), 0 for the general scales; the lists E keep their
// list number too.
TEST_F(EditoresSobreLaReferencia, ANewLineTakesTheScopesVersionAndCollege)
{
    const int propio = app.ajustes._ncolegio;
    // The cases stand on both sides of the rule: A and N expect college 0, C and T the member's
    // own. The number in .tabla comes back as subtabla just for the list E2; the processing costs
    // are also opened with .tabla = 2, yet no list number is expected in their lines.
    const struct {
        const char* como;
        pantallas::EditorDeTabla pantalla;
        pantallas::PeticionTabla peticion;
        const Table* lineas;
        QString version;
        int colegio;
        int subtabla; ///< 0 where the table has none
    } casos[] = {
        {"K of version A", pantallas::tablatK, {.tarifa = "EA", .ambito = "A"}, &t_honot1, "A", 0, 0},
        {"K of the college", pantallas::tablatK, {.tarifa = "ZZ", .ambito = "C"}, &t_honot1, "C", propio, 0},
        {"C of version N", pantallas::tablatC, {.tarifa = "ZZ", .ambito = "N"}, &t_honotc, "N", 0, 0},
        {"list E2 of the college",
         pantallas::tablatD,
         {.tarifa = "ZZ", .tabla = 2, .ambito = "C"},
         &t_honot2,
         "C",
         propio,
         2},
        {"list 2 of processing costs",
         pantallas::tablac2,
         {.tarifa = "ZZ", .tabla = 2, .ambito = "T"},
         &cuota_t2,
         "T",
         propio,
         0},
        {"fees table 1 of version N", pantallas::tablah1, {.tarifa = "ZZ", .ambito = "N"}, &hono_t1, "N", 0, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        auto ventana = abrir(caso.pantalla, caso.peticion);
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        clic(tabla.boton("CmdNuevo"));
        const Record& nueva = tabla.filas().at(tabla.filas().size() - 1);
        // The cases range over several line tables, so the fields are found by name in each.
        // subtabla is looked up only when a case expects it, since a table without that field has
        // nothing to dereference.
        EXPECT_EQ(nueva.value(*caso.lineas->field(u"version")).toText(), caso.version);
        EXPECT_EQ(nueva.value(*caso.lineas->field(u"colegio")).toNumber(), caso.colegio);
        if (caso.subtabla) {
            EXPECT_EQ(nueva.value(*caso.lineas->field(u"subtabla")).toNumber(), caso.subtabla);
        }
        tabla.findChild<QPushButton*>("Cmdcancelar")->click();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Opened on a premium code the tariffs do not hold, the coefficients Cc stand on no tariff: no name, only the
// rows that belong to no tariff, none of another tariff's, and a row added is not given the code.
TEST_F(EditoresPorCodigo, TheCoefficientsCcOfACodeNotHeldStandOnNoTariff)
{
    // Both tables are emptied so that the rows added below are their whole content, and a visible
    // row can be told by its intervention type: 14 belongs to A9, 32 to no tariff.
    app.db.execute("DELETE FROM seguro_t");
    app.db.execute("DELETE FROM segurot1");
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        Record tarifa = app.db.newRecord(seguro_t);
        tarifa.set(seguro_t.tarifa, "A9");
        tarifa.set(seguro_t.denominacion, QString("EJEMPLO Prima A9"));
        app.db.insert(seguro_t, tarifa);
        for (const auto& [codigo, intervencion] : {std::pair{"A9", 14}, {"", 32}}) {
            Record fila = app.db.newRecord(segurot1);
            fila.set(segurot1.tabla, codigo);
            fila.set(segurot1.tipo_i, intervencion);
            fila.set(segurot1.tipo_o, 11);
            app.db.insert(segurot1, fila);
        }
    })));
    auto ventana = abrir(pantallas::tablasC, {.tarifa = "ZZ"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    ASSERT_TRUE(tabla.descripcion());
    EXPECT_EQ(tabla.descripcion()->text().trimmed(), "");
    QTableView& rejilla = *tabla.rejilla();
    QStringList tipos;
    for (int fila = 0; fila < rejilla.model()->rowCount(); ++fila)
        if (!rejilla.isRowHidden(fila))
            tipos << rejilla.model()->index(fila, 0).data(Qt::EditRole).toString();
    EXPECT_EQ(tipos, QStringList{"32"});

    // Such a row carries no tariff code, and is not offered for deletion: the button asks nothing.
    int sinTarifa = 0;
    // The grid may keep rows it hides, so the first visible one is looked for. If there were none
    // the search would stop at rowCount(), and the ASSERT on the current row would fail.
    while (sinTarifa < rejilla.model()->rowCount() && rejilla.isRowHidden(sinTarifa))
        ++sinTarifa;
    const QModelIndex celda = rejilla.model()->index(sinTarifa, 0);
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
    ASSERT_EQ(rejilla.currentIndex().row(), sinTarifa);
    clic(tabla.boton("CmdBorrar"));
    EXPECT_TRUE(guion.mensajes.empty());

    clic(tabla.boton("CmdNuevo"));
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(segurot1, where(segurot1.tabla, "ZZ")), 0) << "no row of a tariff that is not held";
    // The row with 32 must be there exactly once: neither deleted by CmdBorrar nor stored a second
    // time by Aceptar.
    EXPECT_EQ(app.db.count(segurot1, where(segurot1.tipo_i, 32)), 1);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Aceptar pressed by its key, while the user is still typing in a cell, keeps what he typed, as a click on it
// does: the cell is left first. So in a tariff's table, and in the codes of professional works.
TEST_F(EditoresDeTablas, AceptarByItsKeyKeepsTheCellBeingTypedIn)
{
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "Q6", .euros = true, .ambito = "C"});
    EditorLineas& tabla = editor(*ventana);
    QApplication::setActiveWindow(&tabla);
    QApplication::processEvents();
    clic(tabla.boton("CmdNuevo"));
    QTableView& rejilla = *tabla.rejilla();
    teclearEnCelda(rejilla, 0, 1, "100.000,00");
    // The click goes to the coefficient cell and no Tab follows, so 0,5 is still in the cell's
    // editor when Alt+A arrives. Storing without leaving the cell first would keep the euro bound
    // and lose the coefficient.
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {},
                      rejilla.visualRect(rejilla.model()->index(0, 2)).center());
    teclear("0,5");
    pulsar(Qt::Key_A, Qt::AltModifier);
    // A button pressed by its key comes up again a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tabla.isVisible(); }, 5000));
    const auto linea = app.db.first(cuota_t1, where(cuota_t1.tarifa, "Q6"));
    ASSERT_TRUE(linea);
    EXPECT_EQ((*linea)[cuota_t1.hasta_euro], 100'000);
    EXPECT_EQ((*linea)[cuota_t1.k_tabla1], 0.5_d) << "the coefficient still being typed";

    app.db.execute("DELETE FROM interven");
    auto codigos = abrir(pantallas::tablaIn, {.grupo = "1"});
    auto& lista = editor(*codigos);
    QApplication::setActiveWindow(&lista);
    QApplication::processEvents();
    clic(lista.boton("CmdNuevo"));
    // The new line's code cell takes the keys without a click; Tab then moves on to the
    // description, which stays open until Alt+A. The count at the end needs both the code and the
    // description, so it fails if either was lost.
    teclear("77");
    pulsar(Qt::Key_Tab);
    teclear("EJEMPLO Tecleado");
    pulsar(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lista.isVisible(); }, 5000));
    EXPECT_EQ(app.db.count(interven, where(interven.codi, "77").also(interven.descrip, "EJEMPLO Tecleado")), 1);
}

} // namespace
} // namespace tavorix::test
