// The editors that hold an amount in pesetas and in euros work out the other currency each time a cell of one
// is left, also when nothing was typed in it: a row stored with one currency only gets the other by passing
// through, while two amounts already given stay as they are.
#include "clases/pantallas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class DosMonedas : public ConPantallas {
protected:
    DosMonedas()
    {
        app.reloj.stopAt(Date(2026, 3, 10));
        const int colegio = app.ajustes._ncolegio;
        for (const char* tabla : {"cuota_t1", "hono_t1", "d_visado", "dtvisado", "segurotg", "t_honotc"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        app.db.execute("DELETE FROM cuota_ip WHERE tarifa = 'QX'");
        app.db.execute("DELETE FROM hono_tab WHERE tarifa = 'HX'");
        app.db.execute("DELETE FROM t_hono_t WHERE tarifa = 'XX'");
        // The first row of each table holds an amount in one currency only; the second holds both, as 84
        // pesetas beside their 0.50 euros, though 0.50 euros are 83 pesetas.
        app.db.execute(
            "INSERT INTO cuota_ip (tarifa, version, colegio, tipo, denominacion, a_tabla1, tabla_euro) "
            "VALUES ('QX', 'C', ?, '1', 'Cuota', 1, 1)",
            {colegio});
        app.db.execute("INSERT INTO hono_tab (tarifa, version, colegio, denominacion, a_tabla1, tabla_euro) "
                       "VALUES ('HX', 'C', ?, 'Honorarios', 1, 1)",
                       {colegio});
        for (const char* tabla : {"cuota_t1", "hono_t1"})
            app.db.execute(QString("INSERT INTO %1 (tarifa, version, colegio, hasta, hasta_euro, k_tabla1) "
                                   "VALUES ('%2', 'C', ?, 1663860, 0, 1), ('%2', 'C', ?, 84, 0.5, 2)")
                               .arg(tabla, tabla == QString("cuota_t1") ? "QX" : "HX"),
                           {colegio, colegio});
        app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) "
                       "VALUES (?, 0, 6.01, 5000, 0), (?, 84, 0.5, 84, 0.5)",
                       {colegio, colegio});
        app.db.execute("INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) "
                       "VALUES (?, 'VIP-11', 'Visado', 5000, 0), (?, 'VIP-12', 'Visado', 84, 0.5)",
                       {colegio, colegio});
        app.db.execute("INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) "
                       "VALUES (24957900, 0, 1, 2026), (24957984, 150000.5, 1, 2026)");
        app.db.execute("INSERT INTO t_hono_t (tarifa, version, colegio, denominacion, tabla_cc, tabla_euro) "
                       "VALUES ('XX', 'C', ?, 'Por codigos', 1, 1)",
                       {colegio});
        app.db.execute("INSERT INTO t_honotc (tarifa, version, colegio, desde, hasta, desde_euro, hasta_euro, "
                       "coef_c) VALUES ('XX', 'C', ?, 0, 1663860, 0, 0, 1), ('XX', 'C', ?, 0, 84, 0, 0.5, 2)",
                       {colegio, colegio});
    }

    /// Puts the cursor in a cell with a click and leaves it with Tab, typing nothing.
    static void pasarPorCelda(QTableView& rejilla, int fila, int columna)
    {
        const QModelIndex celda = rejilla.model()->index(fila, columna);
        rejilla.scrollTo(celda);
        QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
        pulsar(Qt::Key_Tab);
    }

    QStringList guardados(const QString& consulta)
    {
        QStringList todos;
        for (const Record& fila : app.db.select(consulta))
            todos << fila.value(0).toNumber().toString(2);
        return todos;
    }
};

TEST_F(DosMonedas, ACellLeftUntouchedPutsTheOtherCurrencyInStep)
{
    const int colegio = app.ajustes._ncolegio;
    const struct {
        const char* nombre;
        std::function<std::unique_ptr<Formulario>()> abrir;
        int columna;          ///< the cell passed through on each row
        const char* consulta; ///< the other currency of each row, as stored after Aceptar
        QStringList esperados;
    } casos[] = {
        {"tablac_1",
         [&] { return abrir(pantallas::tablac1, {.tarifa = "QX", .euros = true, .ambito = "C"}); },
         0,
         "SELECT hasta_euro FROM cuota_t1 ORDER BY k_tabla1",
         {"10000.00", "0.50"}},
        {"tablah_1",
         [&] { return abrir(pantallas::tablah1, {.tarifa = "HX", .euros = true, .ambito = "C"}); },
         0,
         "SELECT hasta_euro FROM hono_t1 ORDER BY k_tabla1",
         {"10000.00", "0.50"}},
        {"tablad_i rights",
         [&] { return abrir(pantallas::tablaDI, {.colegio = colegio}); },
         1,
         "SELECT importeeuro FROM d_visado ORDER BY importeptas DESC",
         {"30.05", "0.50"}},
        {"tablad_i bound in euros",
         [&] { return abrir(pantallas::tablaDI, {.colegio = colegio}); },
         2,
         "SELECT hastaptas FROM d_visado ORDER BY importeptas DESC",
         {"1000.00", "84.00"}},
        {"tablad_v",
         [&] { return abrir(pantallas::tablaDV, {.colegio = colegio}); },
         2,
         "SELECT importeeuro FROM dtvisado ORDER BY tarifa",
         {"30.05", "0.50"}},
        {"tablas_g",
         [&] { return abrir(pantallas::tablasG, {}); },
         0,
         "SELECT garan_euro FROM segurotg ORDER BY garantia",
         {"150000.00", "150000.50"}},
        {"tablat_c",
         [&] { return abrir(pantallas::tablatC, {.tarifa = "XX", .ambito = "C"}); },
         1,
         "SELECT hasta_euro FROM t_honotc ORDER BY coef_c",
         {"10000.00", "0.50"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto ventana = caso.abrir();
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        auto* rejilla = ventana->findChild<QTableView*>("Grid1");
        ASSERT_TRUE(rejilla);
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        for (int fila : {0, 1})
            pasarPorCelda(*rejilla, fila, caso.columna);
        if (QString(caso.nombre) == "tablas_g")
            guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::No);
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_EQ(guardados(caso.consulta), caso.esperados);
    }
}

} // namespace
} // namespace tavorix::test
