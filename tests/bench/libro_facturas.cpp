// The book of a year of 20,000 invoices opened with its totals, one row for each member of the commission,
// against stepping the same rows of the same query with SQLite's C API.

#include "banco.h"
#include "practica_vacia.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/facturas/libros.h"

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tavorix;

namespace {

constexpr int facturas = 20'000;
constexpr int encargosDelAnio = 4'000;

QString codigoDe(int numero)
{
    return QString::number(numero + 1).rightJustified(5, '0');
}

} // namespace

int main()
{
    bench::PracticaVacia practica;
    Entorno& app = practica.app;

    app.db
        .transaction([&] {
            for (const auto& [abreviado, cambio] : {std::pair{"Euro", "1"}, {"PTA", "0.0060101210"}}) {
                Record m = app.db.newRecord(moneda);
                m.set(moneda.abreviado, abreviado);
                m.set(moneda.cambio, *Decimal::parse(QString(cambio)));
                app.db.insert(moneda, m);
            }
            // A commission in five has two members, so the book lists its documents twice.
            for (int e = 0; e < encargosDelAnio; ++e)
                for (int miembro = 0; miembro < (e % 5 == 0 ? 2 : 1); ++miembro) {
                    Record a = app.db.newRecord(enc_apas);
                    a.set(enc_apas.codigo, codigoDe(e));
                    a.set(enc_apas.col_nombre, miembro == 0 ? "Begoña Núñez Arroyo" : "Andrés Ortega Peña");
                    a.set(enc_apas.porc_par, e % 5 == 0 ? Decimal(50) : Decimal(100));
                    app.db.insert(enc_apas, a);
                }
            for (int f = 0; f < facturas; ++f) {
                Record c = app.db.newRecord(factural);
                c.set(factural.orden, "2024/" + QString::number(f + 1).rightJustified(5, '0'));
                c.set(factural.ejercicio, "2024");
                c.set(factural.tipo, f % 4 == 0 ? "1" : "2");
                c.set(factural.f_factura, Date(2024, 1 + f % 12, 1 + f % 28));
                c.set(factural.cod_expte, codigoDe(f % encargosDelAnio));
                c.set(factural.moneda, f % 50 == 0 ? "PTA" : "Euro");
                const Decimal base = Decimal(1000 + f % 997) + *Decimal::parse(QString("0.37"));
                c.set(factural.base, base);
                c.set(factural.subtotal, (base * Decimal(121) / Decimal(100)).rounded(2));
                c.set(factural.total, (base * Decimal(106) / Decimal(100)).rounded(2));
                c.set(factural.cobro, f % 3);
                app.db.insert(factural, c);
            }
        })
        .require();

    const std::vector<Divisa> monedas = leerMonedas(app.db);
    sqlite3_stmt* paso = nullptr;
    sqlite3_prepare_v2(
        app.db.handle(),
        "SELECT f.orden, f.f_factura, f.cod_expte, f.tipo, f.base, f.subtotal, f.total, f.moneda,"
        " a.col_nombre, a.porc_par, f.cobro, f.banco, f.cc_banco, f.fechacobro"
        " FROM factural f JOIN enc_apas a ON a.codigo = f.cod_expte"
        " WHERE f.ejercicio = ? ORDER BY f.orden, f._id, a._id",
        -1, &paso, nullptr);
    TotalesLibro totales;
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) {
            const std::vector<FilaLibro> filas = filasLibro(app.db, 2024);
            totales = totalesLibro(filas, monedas, Decimal(1));
            bench::usar(totales);
        },
        [&](int) {
            sqlite3_bind_text(paso, 1, "2024", -1, SQLITE_STATIC);
            while (sqlite3_step(paso) == SQLITE_ROW)
                for (int columna = 0; columna < 14; ++columna)
                    bench::usar(sqlite3_column_type(paso, columna) == SQLITE_TEXT
                                    ? static_cast<const void*>(sqlite3_column_text(paso, columna))
                                    : static_cast<const void*>(nullptr));
            sqlite3_reset(paso);
        },
        2, 21);
    sqlite3_finalize(paso);
    bench::informar("libro_facturas", turnos);
}
