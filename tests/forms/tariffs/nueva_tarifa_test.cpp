/*
 * Works the dialog that makes a new tariff, the table editors that open it and the tariff picker
 * through simulated keys and clicks, then checks the answer handed back, the grid shown or the
 * rows stored. Keys go to the widget that has the focus, so the order of typing, tabs and clicks
 * is part of each test. A dialog raised by a click is worked by a callback given to alAbrirse
 * before that click, and a message is announced with guion.espera before the action that brings it
 * up. An editor's new tariff is looked for in the database only after the editor's own Aceptar or
 * its rejection.
 */
#include "clases/pantallas/tarifas.h"
#include "clases/rejilla.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/editor_lineas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavorix::test {
namespace {

using NuevaTarifa = ConPantallas;

// The search goes through all descendants by object name and gives null when no push button has
// that name, so the names of the controls are part of what these tests depend on.
QPushButton* boton(QWidget& ventana, const char* nombre)
{
    return ventana.findChild<QPushButton*>(nombre);
}

// The cast throws std::bad_any_cast unless the result holds exactly this optional type. A window
// that was cancelled or is still open must therefore hold an empty optional, not an empty result.
std::optional<tarifas::NuevaTarifa> respuesta(const Formulario& ventana)
{
    return std::any_cast<std::optional<tarifas::NuevaTarifa>>(ventana.resultado());
}

TEST_F(NuevaTarifa, AsksForTheCodeAndTheNameBeforeItAnswers)
{
    // With longitud at 2 the code box takes two characters, and with euros false the box for the
    // euro column is hidden.
    auto ventana = abrir(pantallas::tablaNu, {.euros = false, .longitud = 2});
    EXPECT_EQ(ventana->windowTitle(), "Nueva Tarifa");
    EXPECT_FALSE(ventana->findChild<QCheckBox*>("Euros")->isVisible());
    EXPECT_EQ(enfocado(), "Tarifa");

    // The message is announced before the click that raises it. After the refusal the focus must
    // be on the box that lacks its value, because the next teclear names no target and relies on
    // it.
    guion.espera("Se desconoce el código de Tarifa");
    clic(boton(*ventana, "Cmdaceptar"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(guion.mensajes.back().titulo, "Advertencia: Faltan datos");
    EXPECT_EQ(enfocado(), "Tarifa");

    // Two of these three letters are taken, leaving "AB". That is enough for a code, so the next
    // refusal is about the name and moves the focus to Descripcion.
    teclear("ABC");
    guion.espera("Se desconoce la denominación de la Tarifa");
    clic(boton(*ventana, "Cmdaceptar"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(enfocado(), "Descripcion");

    // Any character is part of the name, and nothing beyond 30 is taken.
    teclear("EJEMPLO <tramos> de 30 letrasXYZ");
    clic(boton(*ventana, "Cmdaceptar"));
    EXPECT_FALSE(ventana->isVisible());
    const auto nueva = respuesta(*ventana);
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->tarifa, "AB") << "at most the length asked for";
    // The text typed has 32 characters: "EJEMPLO <tramos> de 30 letras" is 29, X is the thirtieth,
    // and Y and Z are dropped. The angle brackets come through unchanged.
    EXPECT_EQ(nueva->denominacion, "EJEMPLO <tramos> de 30 letrasX");
    EXPECT_TRUE(nueva->columnaEuros) << "a hidden box counts as ticked";
    EXPECT_TRUE(guion.cumplido());
}

// Blanks are no code and no name: each is asked for as if the box were empty.
TEST_F(NuevaTarifa, BlanksAreNoCodeAndNoName)
{
    auto ventana = abrir(pantallas::tablaNu, {.euros = false});
    teclear("   ");
    guion.espera("Se desconoce el código de Tarifa");
    clic(boton(*ventana, "Cmdaceptar"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(enfocado(), "Tarifa");
    // The refused blanks are still in the box, so they are selected first for "AB" to replace them
    // instead of following them.
    ventana->findChild<QLineEdit*>("Tarifa")->selectAll();
    teclear("AB");
    pulsar(Qt::Key_Tab);
    teclear("   ");
    guion.espera("Se desconoce la denominación de la Tarifa");
    clic(boton(*ventana, "Cmdaceptar"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(enfocado(), "Descripcion");
    EXPECT_TRUE(guion.cumplido());
    // The dialog has only refused so far, and its result can already be read as an empty optional.
    EXPECT_FALSE(respuesta(*ventana));
}

TEST_F(NuevaTarifa, TheEuroColumnOfferedAndCancelling)
{
    auto ventana = abrir(pantallas::tablaNu, {.euros = true});
    auto* euros = ventana->findChild<QCheckBox*>("Euros");
    EXPECT_TRUE(euros->isVisible());
    EXPECT_TRUE(euros->isChecked());
    // No longitud is given here, and the box stops at ten characters: the X, the eleventh, is not
    // taken.
    teclear("0123456789X");
    EXPECT_EQ(ventana->findChild<QLineEdit*>("Tarifa")->text(), "0123456789");
    pulsar(Qt::Key_Tab);
    teclear("EJEMPLO");
    euros->setChecked(false);
    clic(boton(*ventana, "Cmdaceptar"));
    ASSERT_TRUE(respuesta(*ventana));
    // The box starts ticked, so a false here can only come from the tick removed above.
    EXPECT_FALSE(respuesta(*ventana)->columnaEuros);

    auto otra = abrir(pantallas::tablaNu);
    teclear("EJ");
    clic(boton(*otra, "Cmdcancelar"));
    // A code had been typed before cancelling, which shows that a half-filled dialog leaves
    // nothing in its answer.
    EXPECT_FALSE(respuesta(*otra)) << "cancelled, no tariff";
}

// Follows a tariff from the dialog to the database: the dialog's answer becomes the current entry
// of the editor's list, a first line is added under it, and Aceptar stores the tariff and the line
// together.
TEST_F(NuevaTarifa, TheTableEditorMakesTheTariffAndStoresItWithItsLines)
{
    auto conCodigo = abrir(pantallas::tablah1, {.tarifa = "EJ", .ambito = "N"});
    EXPECT_FALSE(boton(*conCodigo, "CmdNuevaTarifa")->isVisible()) << "only without a tariff";
    // Opening on a code that has no lines adds one, which counts as a change, so rejecting the
    // window asks whether to save. Answering No keeps that line out of the table.
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    conCodigo->reject(); // its first line was added

    auto ventana = abrir(pantallas::tablah1, {.tarifa = "", .ambito = "N"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    ASSERT_TRUE(tabla.boton("CmdNuevaTarifa")->isVisible());
    // The callback has to be in place before the button is clicked, because the dialog is filled
    // in and accepted while that click is being handled. When clic returns, the checks already
    // expect the new tariff in the list.
    alAbrirse([](QWidget& dialogo) {
        teclear("EJ-NUEVA");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO <no oficial>");
        clic(boton(dialogo, "Cmdaceptar"));
    });
    clic(tabla.boton("CmdNuevaTarifa"));
    EXPECT_EQ(tabla.selector()->currentData().toString(), "EJ-NUEVA");
    ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1) << "its first line is added";
    ASSERT_TRUE(tabla.escribir(0, 0, "1000"));
    ASSERT_TRUE(tabla.escribir(0, 1, "0,5"));
    clic(tabla.boton("Cmdaceptar"));

    const auto maestro = app.db.first(hono_tab, where(hono_tab.tarifa, "EJ-NUEVA"));
    ASSERT_TRUE(maestro);
    EXPECT_EQ((*maestro)[hono_tab.denominacion], "EJEMPLO <no oficial>");
    // The version comes from the ambito the editor was opened with, since the dialog asks only for
    // the code, the name and the euro column.
    EXPECT_EQ((*maestro)[hono_tab.version], "N");
    EXPECT_TRUE((*maestro)[hono_tab.a_tabla1]);
    // The callback leaves the euro box alone, and the column is set whether the box was hidden or
    // shown ticked.
    EXPECT_TRUE((*maestro)[hono_tab.tabla_euro]);
    const auto linea = app.db.first(hono_t1, where(hono_t1.tarifa, "EJ-NUEVA"));
    ASSERT_TRUE(linea);
    EXPECT_EQ((*linea)[hono_t1.hasta], 1000);
    EXPECT_EQ((*linea)[hono_t1.version], "N");
}

TEST_F(NuevaTarifa, TheCoefficientsOfTheCodesTakeACodeOfTwoCharacters)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    EXPECT_EQ(tabla.windowTitle(), "Tablas de Coef. C y Mínimos. C.I.P. por códigos");
    alAbrirse([](QWidget& dialogo) {
        EXPECT_TRUE(dialogo.findChild<QCheckBox*>("Euros")->isVisible());
        // This editor asks the dialog for a code of two characters, so "ZZZ" becomes "ZZ", the
        // code looked up in both tables below.
        teclear("ZZZ");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO");
        clic(boton(dialogo, "Cmdaceptar"));
    });
    clic(tabla.boton("CmdNuevaTarifa"));
    ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1);
    ASSERT_TRUE(tabla.escribir(0, 1, "5000"));
    clic(tabla.boton("Cmdaceptar"));
    const auto maestro = app.db.first(t_hono_t, where(t_hono_t.tarifa, "ZZ"));
    ASSERT_TRUE(maestro);
    EXPECT_TRUE((*maestro)[t_hono_t.tabla_ck]);
    EXPECT_EQ((*maestro)[t_hono_t.colegio], 0);
    // Counting, rather than taking the first match, also proves that the added line was stored
    // once under version A.
    EXPECT_EQ(app.db.count(t_honotc, where(t_honotc.tarifa, "ZZ").also(t_honotc.version, "A")), 1);
}

// A name of exactly thirty characters is stored whole; the dialog closed by its close box adds no tariff.
TEST_F(NuevaTarifa, AFullNameIsKeptWholeAndTheCloseBoxAddsNothing)
{
    auto ventana = abrir(pantallas::tablah1, {.tarifa = "", .ambito = "N"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    // The current entry is noted before the dialog opens, so that closing it can be shown to leave
    // the selection where it was.
    const QString antes = tabla.selector()->currentData().toString();
    alAbrirse([](QWidget& dialogo) {
        teclear("EJ-CIERRE");
        dialogo.close();
    });
    clic(tabla.boton("CmdNuevaTarifa"));
    EXPECT_EQ(tabla.selector()->currentData().toString(), antes);
    EXPECT_EQ(tabla.rejilla()->model()->rowCount(), 0);

    const QString nombre = "EJEMPLO DE TREINTA LETRAS 1234";
    // Guards the sample itself: with a shorter name the test would no longer reach the limit of
    // 30, and with a longer one the stored name could not match.
    ASSERT_EQ(nombre.size(), 30);
    alAbrirse([&](QWidget& dialogo) {
        teclear("EJ-30");
        pulsar(Qt::Key_Tab);
        teclear(nombre);
        clic(boton(dialogo, "Cmdaceptar"));
    });
    clic(tabla.boton("CmdNuevaTarifa"));
    ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1);
    ASSERT_TRUE(tabla.escribir(0, 0, "1000"));
    clic(tabla.boton("Cmdaceptar"));
    // Checked after the editor has saved another tariff, so an "EJ-CIERRE" kept in memory by the
    // closed dialog would have been written by now.
    EXPECT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "EJ-CIERRE")));
    const auto maestro = app.db.first(hono_tab, where(hono_tab.tarifa, "EJ-30"));
    ASSERT_TRUE(maestro);
    EXPECT_EQ((*maestro)[hono_tab.denominacion], nombre);
}

// Each fee and quota table editor, opened on the college's own tariffs, makes a new tariff of that version and
// college with its own table's switch set and the euro column as the dialog said, and its first line with them.
TEST_F(NuevaTarifa, EachTableEditorMakesATariffOfTheCollegeWithItsOwnSwitch)
{
    app.ajustes._ncolegio = 3;
    // Each case pairs an editor with its master table, the column of the master that must be
    // switched on and the table of its lines. The column is held as text because it goes into the
    // SELECT below by name.
    const struct {
        const pantallas::EditorDeTabla& pantalla;
        const Table& maestro;
        const char* interruptor;
        const Table& lineas;
    } casos[] = {
        {pantallas::tablah1, hono_tab, "a_tabla1", hono_t1},
        {pantallas::tablah2, hono_tab, "b_tabla2", hono_t2},
        {pantallas::tablah3, hono_tab, "e_tabla3", hono_t3},
        {pantallas::tablac1, cuota_ip, "a_tabla1", cuota_t1},
        {pantallas::tablac2, cuota_ip, "b_tabla2", cuota_t2},
        {pantallas::tablac3, cuota_ip, "e_tabla3", cuota_t3},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.lineas.name().toStdString());
        auto ventana = abrir(caso.pantalla, {.tarifa = "", .ambito = "C"});
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        // True is the right start because a hidden box counts as ticked. It turns false only when
        // the box is shown and the callback clicks it, and the stored tabla_euro is compared with
        // whichever happened.
        bool conEuros = true;
        alAbrirse([&](QWidget& dialogo) {
            teclear("EJ-COL");
            pulsar(Qt::Key_Tab);
            teclear("EJEMPLO del colegio");
            auto* euros = dialogo.findChild<QCheckBox*>("Euros");
            if (euros->isVisible()) {
                clic(euros);
                conEuros = false;
            }
            clic(boton(dialogo, "Cmdaceptar"));
        });
        clic(tabla.boton("CmdNuevaTarifa"));
        ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1) << "its first line is added";
        clic(tabla.boton("Cmdaceptar"));

        const Records maestro =
            app.db.select(QString("SELECT version, colegio, tabla_euro, %1 FROM %2 WHERE tarifa = 'EJ-COL'")
                              .arg(caso.interruptor, caso.maestro.name()));
        ASSERT_EQ(maestro.size(), 1u);
        EXPECT_EQ(maestro.at(0).value(0).toText(), "C");
        EXPECT_EQ(maestro.at(0).value(1).toNumber(), 3_d);
        EXPECT_EQ(maestro.at(0).value(2).toLogical(), conEuros);
        EXPECT_TRUE(maestro.at(0).value(3).toLogical()) << caso.interruptor;
        const Records lineas = app.db.select(
            QString("SELECT version, colegio FROM %1 WHERE tarifa = 'EJ-COL'").arg(caso.lineas.name()));
        ASSERT_EQ(lineas.size(), 1u);
        EXPECT_EQ(lineas.at(0).value(0).toText(), "C");
        EXPECT_EQ(lineas.at(0).value(1).toNumber(), 3_d);
        // Three cases in a row share one master table and all use the code "EJ-COL". Without this
        // removal the next case would find the code already there and could not count on a single
        // master row. The lines can stay, as each case has its own line table.
        app.db.execute(QString("DELETE FROM %1 WHERE tarifa = 'EJ-COL'").arg(caso.maestro.name()));
    }
}

TEST_F(NuevaTarifa, ATariffMadeAndThenDroppedIsNotStored)
{
    auto ventana = abrir(pantallas::tablac2, {.tarifa = "", .ambito = "N"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    alAbrirse([](QWidget& dialogo) {
        teclear("EJ-2");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO");
        clic(boton(dialogo, "Cmdaceptar"));
    });
    clic(tabla.boton("CmdNuevaTarifa"));
    // The answer No must drop the tariff as well as its line: making it in the dialog alone does
    // not leave a row in cuota_ip.
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    tabla.reject();
    EXPECT_FALSE(tabla.isVisible());
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(app.db.first(cuota_ip, where(cuota_ip.tarifa, "EJ-2")));
}

// The picker lists the college's own tariffs of the version asked for, starts on the code given, and its
// cells search their column as every list's do; the order is the master's whatever header is clicked.
TEST_F(NuevaTarifa, ThePickerStartsOnTheCodeAndSearchesTheColumnTypedIn)
{
    // The rows are loaded from the data file only when the table is empty, because the checks
    // below name particular codes from it.
    if (app.db.count(cuota_ip) == 0) {
        ASSERT_TRUE(succeeds(app.db.transaction(
            [&] { referencia::cargarArchivo(app.db, cuota_ip, sourcePath("datos/cuota_ip.csv")); })));
    }
    app.ajustes._ncolegio = 1;
    // The starting code is in lower case and incomplete on purpose: "tip-1" must still land on
    // "TIP-11".
    auto ventana = abrir(pantallas::buscarTarifa, {.tabla = "cuota_ip", .posicion = "tip-1", .version = "T"});
    auto& picker = dynamic_cast<BuscarTarifa&>(*ventana);
    Rejilla& rejilla = *picker.rejilla();
    const auto codigo = [&](int fila) { return rejilla.model()->index(fila, 0).data().toString(); };
    EXPECT_EQ(enfocado(), "Grid1");
    ASSERT_GE(rejilla.filaActual(), 0);
    EXPECT_EQ(codigo(rejilla.filaActual()), "TIP-11") << "the first code that begins with the one given";
    // The expected number is counted straight from the table by version and college, so it does
    // not depend on the picker's own filter.
    EXPECT_EQ(rejilla.model()->rowCount(),
              app.db.count(cuota_ip, where(cuota_ip.version, "T").also(cuota_ip.colegio, 1)));

    const QString primero = codigo(0);
    clicCabecera(rejilla.horizontalHeader(), 0);
    EXPECT_EQ(codigo(0), primero);

    alAbrirse([](QWidget& busqueda) {
        auto* texto = busqueda.findChild<QLineEdit*>("txtBusqueda");
        // The search box opens already holding the "T" typed in the grid. With the cursor at its
        // end, "IP-14" completes it to "TIP-14"; typed over a selection it would replace the first
        // letter.
        texto->setCursorPosition(texto->text().size());
        teclear("IP-14");
        pulsar(Qt::Key_Return);
    });
    teclear("T");
    EXPECT_EQ(codigo(rejilla.filaActual()), "TIP-14");
    clic(boton(*ventana, "Cmdaceptar"));
    const auto elegida = std::any_cast<std::optional<pantallas::TarifaElegida>>(ventana->resultado());
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->tarifa, "TIP-14");

    // On a code that no row begins with there is no row to pick until the user marks one.
    auto otra = abrir(pantallas::buscarTarifa, {.tabla = "cuota_ip", .posicion = "ZZ", .version = "T"});
    clic(boton(*otra, "Cmdaceptar"));
    EXPECT_FALSE(std::any_cast<std::optional<pantallas::TarifaElegida>>(otra->resultado()));
}

// The picker's grid only shows: nothing in it can be typed over, it has no marks beside its rows and scrolls
// only up and down. Asked for the college's version of the coded tariffs, it lists the member college's only,
// and with no code to start on it starts on the first.
TEST_F(NuevaTarifa, ThePickersGridOnlyShowsTheCollegesOwnTariffs)
{
    app.db.execute("DELETE FROM t_hono_t");
    app.ajustes._ncolegio = 3;
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        // Of these four, "EX" falls out by its college and "EA" by its version. "EK" is stored
        // before "EB", so the list expected below also shows that the rows are sorted by code.
        for (const auto& [codigo, version, colegio] :
             {std::tuple{"EX", "C", 8}, {"EK", "C", 3}, {"EA", "A", 0}, {"EB", "C", 3}}) {
            Record fila = app.db.newRecord(t_hono_t);
            fila.set(t_hono_t.tarifa, codigo);
            fila.set(t_hono_t.version, version);
            fila.set(t_hono_t.colegio, colegio);
            fila.set(t_hono_t.denominacion, QString("EJEMPLO ") + codigo);
            app.db.insert(t_hono_t, fila);
        }
    })));
    auto ventana = abrir(pantallas::buscarTarifa, {.tabla = "t_hono_t", .posicion = "", .version = "C"});
    auto& picker = dynamic_cast<BuscarTarifa&>(*ventana);
    Rejilla& rejilla = *picker.rejilla();
    QStringList codigos;
    for (int i = 0; i < rejilla.model()->rowCount(); ++i)
        codigos << rejilla.model()->index(i, 0).data().toString().trimmed();
    EXPECT_EQ(codigos, (QStringList{"EB", "EK"}));
    EXPECT_EQ(rejilla.filaActual(), 0);
    EXPECT_EQ(rejilla.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(rejilla.verticalHeader()->isVisible());
    EXPECT_EQ(rejilla.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    clic(boton(*ventana, "Cmdaceptar"));
    const auto elegida = std::any_cast<std::optional<pantallas::TarifaElegida>>(ventana->resultado());
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->tarifa.trimmed(), "EB");
    // The answer carries the college beside the code, taken from the row picked.
    EXPECT_EQ(elegida->colegio, 3);
}

// A picker asked for a general version lists that version's rows whatever college they carry, and no row of
// another version; the member's college plays no part.
TEST_F(NuevaTarifa, APickerOfAGeneralVersionListsItsRowsOfEveryCollege)
{
    app.db.execute("DELETE FROM t_hono_t");
    app.ajustes._ncolegio = 3;
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        // "EC" and "EN" are of other versions. The three of version A carry colleges 0, 8 and 3,
        // so a filter on the member's college, 3, would leave only "ED".
        for (const auto& [codigo, version, colegio] :
             {std::tuple{"EC", "C", 3}, {"EA", "A", 0}, {"EB", "A", 8}, {"EN", "N", 0}, {"ED", "A", 3}}) {
            Record fila = app.db.newRecord(t_hono_t);
            fila.set(t_hono_t.tarifa, codigo);
            fila.set(t_hono_t.version, version);
            fila.set(t_hono_t.colegio, colegio);
            fila.set(t_hono_t.denominacion, QString("EJEMPLO ") + codigo);
            app.db.insert(t_hono_t, fila);
        }
    })));
    auto ventana = abrir(pantallas::buscarTarifa, {.tabla = "t_hono_t", .posicion = "EB", .version = "A"});
    Rejilla& rejilla = *dynamic_cast<BuscarTarifa&>(*ventana).rejilla();
    QStringList codigos;
    for (int i = 0; i < rejilla.model()->rowCount(); ++i)
        codigos << rejilla.model()->index(i, 0).data().toString().trimmed();
    EXPECT_EQ(codigos, (QStringList{"EA", "EB", "ED"}));
    ASSERT_GE(rejilla.filaActual(), 0);
    EXPECT_EQ(rejilla.model()->index(rejilla.filaActual(), 0).data().toString().trimmed(), "EB");
    clic(boton(*ventana, "Cmdaceptar"));
    const auto elegida = std::any_cast<std::optional<pantallas::TarifaElegida>>(ventana->resultado());
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->tarifa.trimmed(), "EB");
    // The college handed back is the row's own, 8, and not the member's, 3.
    EXPECT_EQ(elegida->colegio, 8);
}

// A tariff made with the button and then left for another in the list: a line added there belongs to the
// tariff the list shows, never to the one made before.
TEST_F(NuevaTarifa, ALineAddedAfterChoosingAnotherTariffBelongsToIt)
{
    // Clearing the version leaves the list with just "EJ-OTRA" and the tariff made below, so one
    // arrow key is enough to go from one to the other.
    app.db.execute("DELETE FROM hono_tab WHERE version = 'N'");
    Record otra = app.db.newRecord(hono_tab);
    otra.set(hono_tab.tarifa, "EJ-OTRA");
    otra.set(hono_tab.version, "N");
    otra.set(hono_tab.denominacion, "EJEMPLO Otra");
    // This is the same switch that the tablah1 editor sets on the tariffs it makes.
    otra.set(hono_tab.a_tabla1, true);
    ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(hono_tab, otra); })));
    auto ventana = abrir(pantallas::tablah1, {.tarifa = "", .ambito = "N"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    alAbrirse([](QWidget& dialogo) {
        teclear("EJ-NUEVA");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO Nueva");
        clic(boton(dialogo, "Cmdaceptar"));
    });
    clic(tabla.boton("CmdNuevaTarifa"));
    ASSERT_EQ(tabla.selector()->currentData().toString(), "EJ-NUEVA");
    // The arrow key goes to the focused widget, so the list needs the focus first. The choice is
    // made by key, as a user would, and not by setting the index.
    tabla.selector()->setFocus();
    const int indice = tabla.selector()->findData("EJ-OTRA");
    ASSERT_GE(indice, 0);
    // The direction is worked out from the two positions, so the step does not depend on where the
    // new tariff was placed in the list.
    pulsar(indice < tabla.selector()->currentIndex() ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(tabla.selector()->currentData().toString(), "EJ-OTRA");
    // The line is added while "EJ-NUEVA" is still unsaved, so both tariffs have pending lines when
    // Aceptar stores them, and each line must go under its own code.
    clic(tabla.boton("CmdNuevo"));
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "EJ-OTRA")), 1);
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "EJ-NUEVA")), 1) << "its own first line only";
}

} // namespace
} // namespace tavorix::test
