// The economic history over a practice of 99,999 commissions, as the user meets it: opened from nothing and
// painted on this year's commissions (some 4,000, one in five shared by two members), then one of them picked
// out by its code, which moves the member to everybody and marks its rows, painted again. Against stepping
// once, with SQLite's C API, the query that reads the year's rows: the year is read once, and the commission
// picked is looked for among the rows held.

#include "banco.h"
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/resu_ver.h"
#include "libro_comun.h"
#include "lista_comun.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace tavorix;

int main(int argc, char** argv)
{
    const bench::SinPantalla pantalla;
    QApplication aplicacion(argc, argv);
    const QTemporaryDir carpeta;
    test::Silencio dialogos;
    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);
    app.reloj.stopAt(Date(2010, 6, 1));
    bench::prepararPractica(app, carpeta.path(), true);
    bench::llenarDespacho(app.db);
    app.db
        .transaction([&] {
            app.db.execute("UPDATE encargos SET moneda = 'Euro', honorarios = pem / 20.0, desplazam = 120.5,"
                           " cuota_i_p = pem / 100.0, cuota_vis = 60.1, cuota_src = 33.25");
            app.db.execute("INSERT INTO enc_apas (codigo, col_nombre, porc_par) SELECT codigo,"
                           " 'Begoña Núñez Arroyo', CASE WHEN _id % 5 = 0 THEN 60 ELSE 100 END FROM encargos");
            app.db.execute("INSERT INTO enc_apas (codigo, col_nombre, porc_par) SELECT codigo,"
                           " 'Andrés Ortega Peña', 40 FROM encargos WHERE _id % 5 = 0");
        })
        .require();

    sqlite3_stmt* paso = nullptr;
    sqlite3_prepare_v2(app.db.handle(),
                       "SELECT e.codigo, e.fecha, e.honorarios, e.desplazam, e.cuota_i_p, e.cuota_vis,"
                       " e.cuota_src, e.moneda, a.col_nombre, a.porc_par"
                       " FROM encargos e JOIN enc_apas a ON a.codigo = e.codigo"
                       " WHERE e.fecha BETWEEN ? AND ? ORDER BY e.fecha, e.codigo, a._id",
                       -1, &paso, nullptr);
    const auto pasos = [&] {
        sqlite3_bind_text(paso, 1, "2010-01-01", -1, SQLITE_STATIC);
        sqlite3_bind_text(paso, 2, "2010-12-31", -1, SQLITE_STATIC);
        while (sqlite3_step(paso) == SQLITE_ROW)
            for (int columna = 0; columna < 10; ++columna)
                bench::usar(sqlite3_column_type(paso, columna) == SQLITE_TEXT
                                ? static_cast<const void*>(sqlite3_column_text(paso, columna))
                                : static_cast<const void*>(nullptr));
        sqlite3_reset(paso);
    };
    // Only opening, picking and painting count: the history is closed after its time is taken.
    bench::Turnos turnos;
    for (int vez = 0; vez <= 15; ++vez) {
        std::unique_ptr<Formulario> pantalla;
        const double nuestro = bench::medir([&] {
            pantalla = registro.crear(app, pantallas::resuVer);
            auto& historial = static_cast<ResuVer&>(*pantalla);
            historial.resize(1000, 700);
            bench::usar(historial.grab());
            historial.seleccionar()->setChecked(true);
            historial.elegirEncargo("03800");
            bench::usar(historial.grab());
        });
        pantalla.reset();
        const double suelo = bench::medir(pasos);
        if (vez > 0)
            turnos.anotar(nuestro, suelo);
    }
    sqlite3_finalize(paso);
    bench::informar("historial", turnos);
}
