// The detailed processing costs of a commission as the user works them: the caption of each set of cost
// letters, what a method that does not apply says, the lines by hand on an empty grid, and leaving with nothing
// computed.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/costes_comun.h"
#include "forms/calculators/costes_tramitacion.h"
#include "forms/calculators/linea_coste.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

// Works the costs form through its buttons, keys and messages, and checks the rows it holds, the
// totals it shows and answers, and what reaches costes_col. The base class fills the tables first,
// and the fixture adds a default request that tests use as it is or copy and change. Expected
// messages go to guion.espera and the handler of the next window to alAbrirse, both before the
// click that brings them up. What a handler reads is kept in locals of the test and compared once
// the click has returned.
class CostesDelEncargo : public ConTablasDeCostes {
protected:
    CostesDelEncargo() { app.ajustes._ciptabla = "A"; }

    // Two letters and one intervention type make two rows, C14 at 0 and T14 at 1, so cmdCalcula0
    // works out the C row and cmdCalcula1 the T row. Tests that index rows rely on that order.
    honorarios::ParametrosCostes parametros{.codigo = "00001",
                                            .tiposCoste = "CT",
                                            .demarcacion = 37,
                                            .presupuesto = 200'000,
                                            .tiposIntervencion = {"14"}};

    // The search starts from the window passed in, since the window of the college's table has a
    // Grid1 of its own.
    static QTableWidget* rejilla(QWidget& costes) { return costes.findChild<QTableWidget*>("Grid1"); }
};

TEST_F(CostesDelEncargo, TheCaptionFollowsTheCostLetters)
{
    // A C among the letters decides the caption: CT and C give the first text, while T, G and TG
    // give the second. Only the first entry names std::pair, because the type of the list is
    // deduced from it.
    for (const auto& [letras, titulo] : {std::pair{"CT", "Costes de tramitación colegial"},
                                         {"C", "Costes de tramitación colegial"},
                                         {"T", "Cálculo de gastos por tramitación de expedientes"},
                                         {"G", "Cálculo de gastos por tramitación de expedientes"},
                                         {"TG", "Cálculo de gastos por tramitación de expedientes"}}) {
        auto peticion = parametros;
        peticion.tiposCoste = letras;
        auto ventana = abrir(pantallas::formCostes, peticion);
        EXPECT_EQ(ventana->windowTitle(), titulo) << letras;
        // With a single intervention type there is one row per letter, so TG gives 2 rows and G
        // gives 1.
        EXPECT_EQ(rejilla(*ventana)->rowCount(), QString(letras).size());
        clic(ventana->findChild<QPushButton*>("Cmdcancelar"));
    }
}

// A method that does not apply says so and leaves the row as it was, the grid back on it.
TEST_F(CostesDelEncargo, AMethodThatDoesNotApplySaysSoAndKeepsTheRow)
{
    // The two settings govern different rows: _cip the C row and _visados the T row. With these
    // values each button ends in a message instead of a calculator.
    app.ajustes._cip = 5;
    app.ajustes._visados = 1;
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QTableWidget* grid = rejilla(costes);

    // A part of the text is enough for the script; the beginning and the end are compared below.
    // What stands between them, after "El COAAT de ", is left unchecked.
    guion.espera("no factura costes o derechos por intervención profesional.");
    clic(costes.findChild<QPushButton*>("cmdCalcula0"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_TRUE(guion.mensajes[0].texto.startsWith("El COAAT de "));
    EXPECT_TRUE(guion.mensajes[0].texto.endsWith(
        " no factura costes o derechos por intervención profesional.\n\nCompruebe si el colegio factura mediante "
        "costes/tasas de tramitación colegial."))
        << guion.mensajes[0].texto.toStdString();
    EXPECT_EQ(guion.mensajes[0].titulo, "CIP");
    EXPECT_EQ(grid->currentRow(), 0);

    guion.espera(
        "No hay costes establecidos para el tipo de intervención seleccionado. Revise la configuración "
        "del cálculo de costes de tramitación.");
    clic(costes.findChild<QPushButton*>("cmdCalcula1"));
    // Messages pile up over the test, so the second one is at index 1.
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[1].titulo, "TAVORIX");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(costes.filas().at(1)[costes_col.concepto], "Sin Calcular");
    // The focus may be on the grid itself or on a widget inside it; both count as being back in
    // the grid.
    EXPECT_TRUE(costes.focusWidget() == grid || grid->isAncestorOf(costes.focusWidget()));
}

// Leaving with nothing computed asks first; No stays in the grid, Yes stores the rows and answers the totals.
TEST_F(CostesDelEncargo, AceptarWithNothingComputedAsksBeforeLeaving)
{
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    const QString pregunta =
        "No se han calculado los Costes de tramitación del encargo\n¿Desea salir sin realizar "
        "los cálculos?";
    // The same question is scripted twice with different answers. After No the form must still be
    // visible and the table empty, which shows that nothing is written before the answer.
    guion.espera(pregunta, Respuesta::No);
    clic(costes.boton("Cmdaceptar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Costes de tramitación");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
    EXPECT_TRUE(costes.isVisible());
    EXPECT_EQ(costes.focusWidget(), rejilla(costes));
    EXPECT_EQ(app.db.count(costes_col), 0);

    guion.espera(pregunta, Respuesta::Si);
    clic(costes.boton("Cmdaceptar"));
    EXPECT_FALSE(costes.isVisible());
    // The result is a std::any, and any_cast throws unless the type named is exactly the one
    // stored, the optional included. The optional is asserted before it is dereferenced.
    const auto totales = std::any_cast<std::optional<honorarios::TotalesCostes>>(costes.resultado());
    ASSERT_TRUE(totales);
    EXPECT_EQ(totales->total, 0);
    EXPECT_EQ(totales->moneda, "Euro");
    // Both rows are stored although neither was computed and the total is 0.
    EXPECT_EQ(app.db.count(costes_col, where(costes_col.codigo, "00001")), 2);
}

// With every row deleted, Editar and Eliminar say there is no cost, open nothing and leave the keyboard in the
// grid, as every line by hand does.
TEST_F(CostesDelEncargo, EditAndDeleteOnAnEmptyGridSaySo)
{
    auto peticion = parametros;
    // One letter and one intervention type give a single row, so one deletion empties the grid.
    peticion.tiposCoste = "C";
    auto ventana = abrir(pantallas::formCostes, peticion);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    // Deleting takes two steps, the Cmdeliminar1 button of the line's window and a Yes to the
    // confirmation, so both are prepared before CmdBorrar is pressed.
    guion.espera("¿Confirma la eliminación del coste de tramitación seleccionado?", Respuesta::Si);
    alAbrirse([](QWidget& linea) { clic(linea.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(costes.boton("CmdBorrar"));
    ASSERT_EQ(rejilla(costes)->rowCount(), 0);

    bool abierta = false;
    // This handler stays set for both buttons. Should a window open after all, it is closed at
    // once and the flag makes the test fail at the end.
    alAbrirse([&abierta](QWidget& otra) {
        abierta = true;
        otra.close();
    });
    for (const auto& [boton, texto, titulo] : {std::tuple{"cmdVer", "No hay coste para editar", "Editar coste"},
                                               {"CmdBorrar", "No hay coste para eliminar", "Eliminar coste"}}) {
        SCOPED_TRACE(boton);
        guion.espera(texto);
        // The focus is put on the button first, so finding it in the grid afterwards proves that
        // the form moved it there.
        costes.boton(boton)->setFocus();
        clic(costes.boton(boton));
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().titulo, titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        // The notice carries a time limit of three seconds, although its icon is that of a
        // question.
        EXPECT_EQ(guion.mensajes.back().plazo, std::chrono::seconds(3));
        EXPECT_EQ(costes.focusWidget(), rejilla(costes)) << "the keyboard is back in the grid";
    }
    EXPECT_FALSE(abierta);
    costes.reject();
}

// Each row made at opening carries the commission's data into its columns, and Aceptar stores them as shown.
TEST_F(CostesDelEncargo, TheRowsMadeAtOpeningAreStoredWithTheCommissionsData)
{
    // Replaces the fixture's value before the form opens, so the versions expected below belong to
    // this setting.
    app.ajustes._ciptabla = "";
    const honorarios::ParametrosCostes peticion{.codigo = "00007",
                                                .tiposCoste = "CT",
                                                .demarcacion = 37,
                                                .tarifa = "Q1",
                                                .moneda = "Euro",
                                                .presupuesto = 120'000,
                                                .superficie = 150,
                                                .volumen = 450,
                                                .porcentaje = 60,
                                                .tiposIntervencion = {"14", "15"},
                                                .tipoObra = "21",
                                                .destino = "03",
                                                .oficial = true};
    auto ventana = abrir(pantallas::formCostes, peticion);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    // Two letters by two intervention types make 4 rows.
    ASSERT_EQ(rejilla(costes)->rowCount(), 4);
    guion.espera("No se han calculado los Costes de tramitación del encargo", Respuesta::Si);
    clic(costes.boton("Cmdaceptar"));

    // The order by rowid returns the rows as they were inserted, so index i can be matched with
    // the list below.
    const auto filas = app.db.select("SELECT * FROM costes_col WHERE codigo = '00007' ORDER BY rowid");
    ASSERT_EQ(filas.size(), 4u);
    // The letter changes slowest: both intervention types of C come first, then both of T. That is
    // why the version is N for i below 2 and T from there on.
    const QStringList orden{"C14", "C15", "T14", "T15"};
    for (int i = 0; i < 4; ++i) {
        const Record& fila = filas[i];
        SCOPED_TRACE(orden[i].toStdString());
        EXPECT_EQ(fila.value(u"tipo_coste").toText().trimmed() + fila.value(u"tipo_in").toText().trimmed(),
                  orden[i]);
        EXPECT_EQ(fila.value(u"version").toText(), i < 2 ? "N" : "T");
        EXPECT_EQ(fila.value(u"tarifa").toText().trimmed(), "Q1");
        EXPECT_EQ(fila.value(u"colegio").toNumber(), 37);
        EXPECT_EQ(fila.value(u"concepto").toText(), "Sin Calcular");
        EXPECT_EQ(fila.value(u"importe").toNumber(), 0);
        EXPECT_EQ(fila.value(u"moneda").toText().trimmed(), "Euro");
        EXPECT_EQ(fila.value(u"pem").toNumber(), 120'000);
        EXPECT_EQ(fila.value(u"superficie").toNumber(), 150);
        EXPECT_EQ(fila.value(u"volumen").toNumber(), 450);
        EXPECT_TRUE(fila.value(u"ob_oficial").toLogical());
        EXPECT_EQ(fila.value(u"porcentaje").toNumber(), 60);
        EXPECT_EQ(fila.value(u"tipo_ob").toText().trimmed(), "21");
        EXPECT_EQ(fila.value(u"destino").toText().trimmed(), "03");
    }
}

// Editar opens the line on the row it stands on, with the row's kind and tariff; what comes back replaces the
// row, the totals follow, and Aceptar answers and stores them.
TEST_F(CostesDelEncargo, EditarChangesTheRowItStandsOnAndTheTotalsFollow)
{
    // The T tariffs give way to a single one, so the VIP-14 shown in the line can only come from
    // the row inserted here.
    app.db.execute("DELETE FROM cuota_ip WHERE version = 'T'");
    app.db.execute("INSERT INTO cuota_ip (tarifa, version, colegio, tipo, denominacion) "
                   "VALUES ('VIP-14', 'T', 37, '2', 'EJEMPLO Visado')");
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QTableWidget* grid = rejilla(costes);
    ASSERT_EQ(grid->rowCount(), 2);
    // Editar works on the current row, so the grid is first moved to the T row, at index 1.
    clicCelda(grid, 1, 0);
    bool intervencionFija = false;
    QString tipo;
    // The parameter hides the outer ventana: here it is the window of the line, not the costs
    // form. Its state is read before Cmdaceptar closes it.
    alAbrirse([&](QWidget& ventana) {
        auto& linea = dynamic_cast<LineaDeCoste&>(ventana);
        intervencionFija = !linea.findChild<QWidget*>("ComboTI")->isEnabled();
        tipo = linea.findChild<QLineEdit*>("txtTarifa")->text().trimmed();
        auto* importe = linea.findChild<QLineEdit*>("txtImporte");
        // The old amount is removed before typing. The figure is typed with a point, the row holds
        // 7.5, and the totals show it with a comma as 7,50.
        QTest::mouseClick(importe, Qt::LeftButton);
        pulsar(Qt::Key_Delete);
        teclear("7.5");
        clic(linea.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(costes.boton("cmdVer"));
    EXPECT_TRUE(intervencionFija);
    EXPECT_EQ(tipo, "VIP-14");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(costes.filas().at(1)[costes_col.importe], 7.5_d);
    EXPECT_EQ(costes.filas().at(1)[costes_col.tarifa].trimmed(), "VIP-14");
    EXPECT_EQ(costes.filas().at(1)[costes_col.concepto], "EJEMPLO Visado");
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTotal")->text(), "7,50");
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTramitacion")->text(), "7,50");
    EXPECT_EQ(costes.focusWidget(), grid);

    // The C row still has 0, so the total is 0 + 7.5 = 7.5. The amount of a T row counts in
    // tramitacion and leaves cuota at 0.
    clic(costes.boton("Cmdaceptar"));
    const auto totales = std::any_cast<std::optional<honorarios::TotalesCostes>>(costes.resultado());
    ASSERT_TRUE(totales);
    EXPECT_EQ(totales->total, 7.5_d);
    EXPECT_EQ(totales->tramitacion, 7.5_d);
    EXPECT_EQ(totales->cuota, 0);
    const auto guardada = app.db.first(costes_col, where(costes_col.tipo_coste, "T"));
    ASSERT_TRUE(guardada);
    EXPECT_EQ((*guardada)[costes_col.importe], 7.5_d);
}

// With the rights by tariff, a processing-cost row is picked from the college's table, standing on the code of
// its root and intervention type; the row takes the code and the euros, and keeps its concept.
TEST_F(CostesDelEncargo, TheRightsByTariffArePickedFromTheCollegesTable)
{
    app.ajustes._visados = 5;
    app.db.execute("DELETE FROM dtvisado");
    // VIP-11 goes in first, so standing on VIP-14 shows that the window looked for the code and
    // did not just stay on its first row. The euros are bound as text and cast, so they are stored
    // as numbers.
    for (const auto& [tarifa, euros] : {std::pair{"VIP-11", QString("20.00")}, {"VIP-14", QString("30.05")}})
        app.db.execute("INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) "
                       "VALUES (37, ?, 'EJEMPLO Visado', 0, CAST(? AS REAL))",
                       {tarifa, euros});
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QString enLaQueEsta;
    bool soloLectura = false;
    alAbrirse([&](QWidget& ventana) {
        auto* rejilla = ventana.findChild<QTableView*>("Grid1");
        const QModelIndex actual = rejilla->currentIndex();
        // The code is in column 0, so it is read from there whichever column the current cell is
        // in.
        enLaQueEsta = rejilla->model()->index(actual.row(), 0).data().toString().trimmed();
        auto* nuevo = ventana.findChild<QPushButton*>("CmdNuevo");
        // A window without the button at all leaves this false: the button has to exist and be
        // hidden.
        soloLectura = nuevo && !nuevo->isVisible();
        clic(ventana.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(costes.findChild<QPushButton*>("cmdCalcula1"));
    EXPECT_EQ(enLaQueEsta, "VIP-14");
    EXPECT_TRUE(soloLectura);
    const Record& fila = costes.filas().at(1);
    EXPECT_EQ(fila[costes_col.tipo_coste], "T");
    EXPECT_EQ(fila[costes_col.tarifa].trimmed(), "VIP-14");
    EXPECT_EQ(fila[costes_col.importe], 30.05_d);
    EXPECT_EQ(fila[costes_col.concepto], "Sin Calcular");
    EXPECT_EQ(fila[costes_col.version], "T");
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTramitacion")->text(), "30,05");
}

// With the table of processing costs, a processing-cost row opens the quota calculator on the college's tariff
// of its root and intervention type, and takes back its amount, code and name.
TEST_F(CostesDelEncargo, TheProcessingCostsComeFromTheCollegesTariffOfTheIntervention)
{
    app.ajustes._visados = 4;
    app.db.execute("DELETE FROM cuota_ip WHERE version = 'T'");
    // The formula is the constant 45, so the expected amount does not depend on the budget of
    // 200,000.
    app.db.execute("INSERT INTO cuota_ip (tarifa, version, colegio, tipo, denominacion, formula, moneda) "
                   "VALUES ('VIP-14', 'T', 37, '2', 'EJEMPLO Visado de dirección', '45', 'Euro')");
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QString elegida, titulo;
    alAbrirse([&](QWidget& ventana) {
        titulo = ventana.windowTitle();
        auto* arbol = ventana.findChild<QTreeWidget*>("Arbol");
        // With no current item the text stays empty and the comparison below fails, instead of a
        // null pointer being read.
        elegida = arbol->currentItem() ? arbol->currentItem()->text(0) : QString();
        // Calcular has to come before Cmdaceptar; accepting a quota that has not been worked out
        // brings up a question, which is not scripted here.
        clic(ventana.findChild<QPushButton*>("Calcular"));
        clic(ventana.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(costes.findChild<QPushButton*>("cmdCalcula1"));
    EXPECT_EQ(titulo, "Cálculo de costes/derechos de visado y/o registro");
    EXPECT_EQ(elegida, "VIP-14     EJEMPLO Visado de dirección");
    const Record& fila = costes.filas().at(1);
    EXPECT_EQ(fila[costes_col.tarifa].trimmed(), "VIP-14");
    EXPECT_EQ(fila[costes_col.importe], 45);
    // The quota calculator replaces the concept with the tariff's name, unlike the pick from the
    // college's table, which leaves "Sin Calcular".
    EXPECT_EQ(fila[costes_col.concepto], "EJEMPLO Visado de dirección");
    EXPECT_EQ(fila[costes_col.version], "T");
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTotal")->text(), "45,00");
}

// A change of currency converts every row and the budget, and leaves the grid on the row it stood on.
TEST_F(CostesDelEncargo, ACurrencyChangeKeepsTheGridOnItsRow)
{
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QTableWidget* grid = rejilla(costes);
    clicCelda(grid, 1, 0);
    ASSERT_EQ(grid->currentRow(), 1);
    auto* moneda = costes.findChild<QComboBox*>("ComboMoneda");
    // The change is made with the keyboard, as a user would: with the focus on the list, Down goes
    // from the euro to the next currency, which the assertion requires to be PTA.
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(grid->currentRow(), 1);
    for (int fila = 0; fila < 2; ++fila) {
        EXPECT_EQ(costes.filas().at(fila)[costes_col.moneda].trimmed(), "PTA");
        // At the fixed rate of 166.386 pesetas per euro, 200,000 x 166.386 = 33,277,200. Both rows
        // carry the same budget, so both must show this figure.
        EXPECT_EQ(costes.filas().at(fila)[costes_col.pem], 33'277'200) << "200,000 euros in pesetas";
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A row deleted leaves the grid on the first row; a line added by hand becomes the current row, and the totals
// take its amount. The keyboard is back in the grid after each.
TEST_F(CostesDelEncargo, ADeletedRowLeavesTheGridOnTheFirstAndANewLineIsCurrent)
{
    auto peticion = parametros;
    peticion.tiposIntervencion = {"14", "15"};
    auto ventana = abrir(pantallas::formCostes, peticion);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QTableWidget* grid = rejilla(costes);
    ASSERT_EQ(grid->rowCount(), 4);
    // The last of the four rows is deleted, so ending on row 0 cannot be confused with staying
    // where the grid was.
    clicCelda(grid, 3, 0);
    ASSERT_EQ(grid->currentRow(), 3);
    guion.espera("¿Confirma la eliminación del coste de tramitación seleccionado?", Respuesta::Si);
    alAbrirse([](QWidget& linea) { clic(linea.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(costes.boton("CmdBorrar"));
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(costes.focusWidget(), grid);

    // Standing on row 1 before adding makes the end on row 3 meaningful: the new line goes after
    // the three that are left and becomes the current one.
    clicCelda(grid, 1, 0);
    alAbrirse([](QWidget& linea) {
        auto* importe = linea.findChild<QLineEdit*>("txtImporte");
        QTest::mouseClick(importe, Qt::LeftButton);
        pulsar(Qt::Key_Delete);
        teclear("12.5");
        clic(linea.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(costes.boton("CmdNuevo"));
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(costes.filas().at(3)[costes_col.importe], 12.5_d);
    // The other three rows are still at 0, so the total is the new line's 12.50 alone.
    EXPECT_EQ(costes.findChild<QLineEdit*>("txtTotal")->text(), "12,50");
    EXPECT_EQ(costes.focusWidget(), grid);
    costes.reject();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A row's own button works that row out and leaves the grid on it, also where the grid stood on another row
// and also when its calculator is cancelled, which leaves the row as it was.
TEST_F(CostesDelEncargo, ARowWorkedOutByItsButtonIsTheCurrentRowAfterwards)
{
    app.ajustes._visados = 4;
    auto ventana = abrir(pantallas::formCostes, parametros);
    auto& costes = dynamic_cast<CostesTramitacion&>(*ventana);
    QTableWidget* grid = rejilla(costes);
    ASSERT_EQ(grid->rowCount(), 2);
    // The rest of the test depends on row 1 being the T row, so this is asserted first.
    ASSERT_EQ(costes.filas().at(1)[costes_col.tipo_coste], "T");
    const struct {
        bool aceptar;
        // Null means that the concept is not compared; the accepted case checks the version
        // instead.
        const char* concepto; ///< of the T row afterwards
    } casos[] = {{false, "Sin Calcular"}, {true, nullptr}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.aceptar);
        // The previous pass ends on row 1, so each one goes back to row 0; otherwise the check
        // after the click would hold without the button having moved anything.
        clicCelda(grid, 0, 0);
        ASSERT_EQ(grid->currentRow(), 0);
        bool abierta = false;
        alAbrirse([&](QWidget& calculadora) {
            abierta = true;
            clic(calculadora.findChild<QPushButton*>(caso.aceptar ? "Cmdaceptar" : "Cmdcancelar"));
        });
        // The calculator is accepted without pressing Calcular, which brings up this question, and
        // Yes leaves it. Cancelling asks nothing, so the script is only filled for the accepted
        // case.
        if (caso.aceptar)
            guion.espera("La cuota correspondiente no ha sido calculada.\n¿Desea abandonar el cálculo?",
                         Respuesta::Si);
        clic(costes.findChild<QPushButton*>("cmdCalcula1"));
        EXPECT_TRUE(abierta) << "the college's processing costs";
        EXPECT_EQ(grid->currentRow(), 1) << "back on the row worked out";
        if (caso.concepto)
            EXPECT_EQ(costes.filas().at(1)[costes_col.concepto], caso.concepto);
        else
            EXPECT_EQ(costes.filas().at(1)[costes_col.version], "T");
    }
    EXPECT_TRUE(guion.cumplido());
    costes.reject();
}

} // namespace
} // namespace tavorix::test
