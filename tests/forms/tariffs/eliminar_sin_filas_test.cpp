// Eliminar on an editor whose grid shows no row, because the college, the list, the year or the tariff chosen
// has none, or because the code it was opened on matched none: there is no row to delete, so nothing is asked
// and no row of another choice is lost.
#include "clases/pantallas/tarifas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace tavorix::test {
namespace {

// Empties the grid of several table editors, presses Eliminar and then accepts, checking that no
// message appears and that the table keeps its rows. Each test first stores the rows it needs,
// then gives eliminarSinFilas one function that opens the screen and another that leaves the grid
// without a row, mostly by moving its Selector. The tests share the database in app.db and the
// scripted answers in guion, so rows must be stored before the screen opens and an answer queued
// before the click that asks for it.
class EliminarSinFilas : public ConPantallas {
protected:
    EliminarSinFilas()
    {
        // The year test stores its tiers under 2026 and expects one step up to give 2027, so the
        // date must not follow the real calendar.
        app.reloj.stopAt(Date(2026, 3, 10));
        // The list test needs rows in interven, since eliminarSinFilas stops on an empty table;
        // they are loaded only when there are none.
        if (app.db.count(interven) == 0)
            app.db
                .transaction(
                    [&] { referencia::cargarArchivo(app.db, interven, sourcePath("datos/interven.csv")); })
                .require();
    }

    // Counts the whole table, not just the choice on screen, so a row lost from another choice
    // shows up. The name is joined into the SQL as it stands, so pass a plain table name.
    qint64 cuantas(const QString& tabla)
    {
        return app.db.select("SELECT count(*) FROM " + tabla).at(0).value(0).toNumber().toInt();
    }

    /// Opens the screen, makes its grid show no row with `vaciar`, clicks Eliminar and accepts: nothing may be
    /// asked, and the table keeps every row it had but the `borradas` that `vaciar` deleted.
    void eliminarSinFilas(const std::function<std::unique_ptr<Formulario>()>& abrirla, const QString& tabla,
                          const std::function<void(QWidget& ventana)>& vaciar,
                          const std::function<void()>& alAceptar = {}, int borradas = 0)
    {
        const qint64 antes = cuantas(tabla);
        // With an empty table the final count would match whatever Eliminar did.
        ASSERT_GT(antes, 0);
        auto ventana = abrirla();
        mostrarActiva(*ventana);
        auto* rejilla = ventana->findChild<QTableView*>("Grid1");
        ASSERT_TRUE(rejilla);
        vaciar(*ventana);
        // A grid that still has rows also qualifies, as long as none of them is current.
        ASSERT_EQ(rejilla->model()->rowCount() == 0 || !rejilla->currentIndex().isValid(), true);
        // Taken after `vaciar`, which may raise a message of its own, as the last test does.
        const std::size_t mensajes = guion.mensajes.size();
        clic(ventana->findChild<QPushButton*>("CmdBorrar"));
        EXPECT_EQ(guion.mensajes.size(), mensajes) << "nothing to ask about";
        // Queued only now, so that a question raised by Eliminar cannot use up the answer meant
        // for accepting.
        if (alAceptar)
            alAceptar();
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(cuantas(tabla), antes - borradas) << "no row of another choice is deleted";
    }

    /// The two first colleges that the visa tables' picker offers.
    std::pair<int, int> dosColegios(Pantalla<pantallas::PeticionReferencia> pantalla)
    {
        std::unique_ptr<Formulario> vista = abrir(pantalla, {.elegirColegio = true});
        auto* colegios = vista->findChild<QComboBox*>("Selector");
        // A zero second code tells the caller that there are not two colleges to work with.
        if (!colegios || colegios->count() < 2)
            return {0, 0};
        // Counts from the current entry, because `siguiente` moves one step from there. If that
        // entry were the last, the second code would come out as 0.
        return {colegios->itemData(colegios->currentIndex()).toInt(),
                colegios->itemData(colegios->currentIndex() + 1).toInt()};
    }

    static void siguiente(QWidget& ventana)
    {
        auto* eleccion = ventana.findChild<QWidget*>("Selector");
        ASSERT_TRUE(eleccion);
        // The key is sent without naming a widget, so the selector needs the focus first.
        eleccion->setFocus();
        pulsar(Qt::Key_Down);
    }
};

TEST_F(EliminarSinFilas, ACollegeWithoutVisaRowsHasNoneToDelete)
{
    const auto colegios = dosColegios(pantallas::tablaDI);
    const int primero = colegios.first;
    ASSERT_GT(colegios.second, 0);
    app.db.execute("DELETE FROM d_visado");
    // Both rows belong to the first college, so one step down shows none while the count must stay
    // at 2.
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) "
                   "VALUES (?, 3000, 18.03, 100, 0.6), (?, 4000, 24.04, 200, 1.2)",
                   {primero, primero});
    app.db.execute("DELETE FROM dtvisado");
    app.db.execute("INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) "
                   "VALUES (?, 'TIP-11', 'EJEMPLO', 100, 0.6), (?, 'TIP-12', 'EJEMPLO', 200, 1.2)",
                   {primero, primero});
    eliminarSinFilas([&] { return abrir(pantallas::tablaDI, {.elegirColegio = true}); }, "d_visado", siguiente);
    eliminarSinFilas([&] { return abrir(pantallas::tablaDV, {.elegirColegio = true}); }, "dtvisado", siguiente);
}

TEST_F(EliminarSinFilas, AYearWithoutTiersHasNoneToDelete)
{
    app.db.execute("DELETE FROM segurotg");
    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) "
                   "VALUES (0, 0, 1, 2026), (19966320, 120000, 1.5, 2026)");
    eliminarSinFilas(
        [&] { return abrir(pantallas::tablasG); }, "segurotg",
        [](QWidget& ventana) {
            auto* ejercicio = ventana.findChild<QSpinBox*>("Selector");
            ASSERT_TRUE(ejercicio);
            ejercicio->setFocus();
            pulsar(Qt::Key_Up);
            ASSERT_EQ(ejercicio->value(), 2027);
        },
        [this] { guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::No); });
}

TEST_F(EliminarSinFilas, AListOfCodesWithoutRowsHasNoneToDelete)
{
    // Only group 4 is emptied; the other groups keep the table from being empty.
    app.db.execute("DELETE FROM interven WHERE grupo = '4'");
    eliminarSinFilas([&] { return abrir(pantallas::tablaIn); }, "interven",
                     [](QWidget& ventana) {
                         auto* listas = ventana.findChild<QComboBox*>("Selector");
                         ASSERT_TRUE(listas);
                         listas->setFocus();
                         pulsar(Qt::Key_End);
                         // Makes sure the last list is the one whose rows were deleted.
                         ASSERT_EQ(listas->currentText(), "Clase de Promotor");
                     });
}

TEST_F(EliminarSinFilas, RightsOpenedOnACodeNoRowBeginsWithHaveNoneToDelete)
{
    app.db.execute("DELETE FROM dtvisado");
    app.db.execute("INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) "
                   "VALUES (?, 'TIP-11', 'EJEMPLO', 100, 0.6), (?, 'TIP-12', 'EJEMPLO', 200, 1.2)",
                   {app.ajustes._ncolegio, app.ajustes._ncolegio});
    // Both stored codes begin with "TIP", so opening on "VIP" is enough and `vaciar` has nothing
    // to do.
    eliminarSinFilas(
        [&] { return abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio, .tarifa = "VIP"}); },
        "dtvisado", [](QWidget&) {});
}

TEST_F(EliminarSinFilas, ATariffWithoutLinesHasNoneToDelete)
{
    app.db.execute("DELETE FROM hono_tab");
    app.db.execute("DELETE FROM hono_t1");
    // HA gets the only line in hono_t1, so moving down to HB leaves the grid empty.
    app.db.execute("INSERT INTO hono_tab (tarifa, version, colegio, denominacion, a_tabla1) "
                   "VALUES ('HA', 'A', 0, 'EJEMPLO Con tramos', 1), ('HB', 'A', 0, 'EJEMPLO Sin tramos', 1)");
    app.db.execute(
        "INSERT INTO hono_t1 (tarifa, version, colegio, hasta, k_tabla1) VALUES ('HA', 'A', 0, 1000, 1)");
    eliminarSinFilas([&] { return abrir(pantallas::tablah1, {.tabla = 1, .ambito = "A"}); }, "hono_t1",
                     siguiente);
}

// So after the last row of a college was deleted: Eliminar again finds no row and the other colleges keep
// theirs.
TEST_F(EliminarSinFilas, TheLastRowOfACollegeDeletedLeavesNoneToDelete)
{
    const auto colegios = dosColegios(pantallas::tablaDI);
    ASSERT_GT(colegios.second, 0);
    app.db.execute("DELETE FROM d_visado");
    // Three rows, one of them the second college's: `vaciar` deletes that one, and 3 - 1 = 2 must
    // remain after the second Eliminar.
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) "
                   "VALUES (?, 3000, 18.03, 100, 0.6), (?, 4000, 24.04, 200, 1.2), (?, 5000, 30.05, 300, 1.8)",
                   {colegios.first, colegios.first, colegios.second});
    eliminarSinFilas([&] { return abrir(pantallas::tablaDI, {.elegirColegio = true}); }, "d_visado",
                     [this](QWidget& ventana) {
                         siguiente(ventana);
                         guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
                         clic(ventana.findChild<QPushButton*>("CmdBorrar"));
                         // Shows that Eliminar does ask while there is a row, so its later silence
                         // comes from the empty grid.
                         ASSERT_TRUE(guion.cumplido());
                     },
                     {}, 1);
}

} // namespace
} // namespace tavorix::test
