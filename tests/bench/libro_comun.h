#pragma once

// What the benchmarks of the book share: a year of 20,000 invoices over 4,000 commissions, one in five of them
// shared by two members, and the query that reads the year, stepped with SQLite's C API as the floor.

#include "banco.h"
#include "platform/db/database.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"

#include <sqlite3.h>

namespace tavorix::bench {

inline constexpr int facturasDelLibro = 20'000;
inline constexpr int encargosDelLibro = 4'000;

/// The practice's two currencies, the euro and the peseta, and its two members.
inline void llenarDespacho(Database& db)
{
    db.transaction([&] {
          for (const auto& [abreviado, cambio] : {std::pair{"Euro", "1"}, {"PTA", "0.0060101210"}}) {
              Record m = db.newRecord(moneda);
              m.set(moneda.abreviado, abreviado);
              m.set(moneda.cambio, *Decimal::parse(QString(cambio)));
              db.insert(moneda, m);
          }
          for (const auto& [nombre, apellido1, apellido2, principal] :
               {std::tuple{"Begoña", "Núñez", "Arroyo", true}, {"Andrés", "Ortega", "Peña", false}}) {
              Record p = db.newRecord(personal);
              p.set(personal.nombre, nombre);
              p.set(personal.apellido1, apellido1);
              p.set(personal.apellido2, apellido2);
              p.set(personal.principal, principal);
              db.insert(personal, p);
          }
      }).require();
}

/// Fills the year 2024 of the book, with the practice's currencies and members.
inline void llenarLibro(Database& db)
{
    llenarDespacho(db);
    const auto codigoDe = [](int numero) { return QString::number(numero + 1).rightJustified(5, '0'); };
    db.transaction([&] {
          // A commission in five has two members, so the book lists its documents twice.
          for (int e = 0; e < encargosDelLibro; ++e)
              for (int miembro = 0; miembro < (e % 5 == 0 ? 2 : 1); ++miembro) {
                  Record a = db.newRecord(enc_apas);
                  a.set(enc_apas.codigo, codigoDe(e));
                  a.set(enc_apas.col_nombre, miembro == 0 ? "Begoña Núñez Arroyo" : "Andrés Ortega Peña");
                  a.set(enc_apas.porc_par, e % 5 == 0 ? Decimal(50) : Decimal(100));
                  db.insert(enc_apas, a);
              }
          for (int f = 0; f < facturasDelLibro; ++f) {
              Record c = db.newRecord(factural);
              c.set(factural.orden, "2024/" + QString::number(f + 1).rightJustified(5, '0'));
              c.set(factural.ejercicio, "2024");
              c.set(factural.tipo, f % 4 == 0 ? "1" : "2");
              c.set(factural.f_factura, Date(2024, 1 + f % 12, 1 + f % 28));
              c.set(factural.cod_expte, codigoDe(f % encargosDelLibro));
              c.set(factural.moneda, f % 50 == 0 ? "PTA" : "Euro");
              const Decimal base = Decimal(1000 + f % 997) + *Decimal::parse(QString("0.37"));
              c.set(factural.base, base);
              c.set(factural.subtotal, (base * Decimal(121) / Decimal(100)).rounded(2));
              c.set(factural.total, (base * Decimal(106) / Decimal(100)).rounded(2));
              c.set(factural.cobro, f % 3);
              db.insert(factural, c);
          }
      }).require();
}

/// The floor: the rows of the book's year stepped once, each column read as the engine holds it.
class PasosDelLibro {
public:
    explicit PasosDelLibro(sqlite3* conexion)
    {
        sqlite3_prepare_v2(
            conexion,
            "SELECT f.orden, f.f_factura, f.cod_expte, f.tipo, f.base, f.subtotal, f.total, f.moneda,"
            " a.col_nombre, a.porc_par, f.cobro, f.banco, f.cc_banco, f.fechacobro"
            " FROM factural f JOIN enc_apas a ON a.codigo = f.cod_expte"
            " WHERE f.ejercicio = ? ORDER BY f.orden, f._id, a._id",
            -1, &paso_, nullptr);
    }
    ~PasosDelLibro() { sqlite3_finalize(paso_); }
    PasosDelLibro(const PasosDelLibro&) = delete;
    PasosDelLibro& operator=(const PasosDelLibro&) = delete;

    void operator()()
    {
        sqlite3_bind_text(paso_, 1, "2024", -1, SQLITE_STATIC);
        while (sqlite3_step(paso_) == SQLITE_ROW)
            for (int columna = 0; columna < 14; ++columna)
                usar(sqlite3_column_type(paso_, columna) == SQLITE_TEXT
                         ? static_cast<const void*>(sqlite3_column_text(paso_, columna))
                         : static_cast<const void*>(nullptr));
        sqlite3_reset(paso_);
    }

private:
    sqlite3_stmt* paso_ = nullptr;
};

} // namespace tavorix::bench
