// Opening a commission's card for editing in a practice of 99,999 commissions, against the same with 100:
// what it reads must not grow with the number of commissions stored.

#include "banco.h"
#include "clases/contexto.h"
#include "clases/registro.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/silencio.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tavorix;

namespace {

// Ends the process with code 1 at the first statement that fails, so a half-built practice never
// reaches the timing and no result line is printed.
void ejecutar(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::exit(1);
}

/// A practice of `encargos` commissions, each with two clients, promoters, members, authors and directors.
struct Practica {
    // Fills the database through one prepared statement per table, reused for every row. With
    // 99,999 commissions that makes 99,999 + 99,999 × 5 × 2 = 1,099,989 rows.
    explicit Practica(int cuantos) : app(silencio, registro)
    {
        app.carpetas = {carpeta.path(), carpeta.path()};
        // SQLite creates a missing database file but not a missing folder, so this comes before
        // the open.
        QDir(carpeta.path()).mkpath("DATOS");
        app.db.open(app.carpetas.contenedor(), Database::Mode::Create).require();
        for (const Table* tabla : app.db.schema().tables)
            app.db.executeScript(tabla->definition());
        // The handle still belongs to `app.db`; it is only borrowed here and must not be closed.
        sqlite3* db = app.db.handle();
        // SQLite does not let this setting change inside a transaction, so it has to precede
        // BEGIN.
        ejecutar(db, "PRAGMA synchronous = OFF");
        // Without one transaction around the inserts, each row would be committed on its own.
        ejecutar(db, "BEGIN");
        sqlite3_stmt* encargo = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO encargos (codigo, titulo, apa_soc, moneda) VALUES (?, ?, 'F', 'Euro')",
                           -1, &encargo, nullptr);
        std::vector<sqlite3_stmt*> lineas;
        // All five take code, person and name as parameters 1 to 3, which lets a single loop bind
        // them.
        for (const char* sql :
             {"INSERT INTO enc_clie (codigo, cliente_id, p_nombre, porc_par) VALUES (?, ?, ?, 50)",
              "INSERT INTO enc_prom (codigo, cliente_id, p_nombre, porc_par) VALUES (?, ?, ?, 50)",
              "INSERT INTO enc_apas (codigo, col_id, col_nombre, porc_par, apa_soc) VALUES (?, ?, ?, 50, 'F')",
              "INSERT INTO enc_proy (codigo, tecnico_id, nombre) VALUES (?, ?, ?)",
              "INSERT INTO enc_dire (codigo, tecnico_id, nombre) VALUES (?, ?, ?)"}) {
            sqlite3_stmt* sentencia = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &sentencia, nullptr);
            lineas.push_back(sentencia);
        }
        for (int numero = 1; numero <= cuantos; ++numero) {
            // Codes are padded to five digits, 7 becoming "00007"; 99,999 is the largest number
            // that fits.
            const QByteArray codigo = QByteArray::number(numero).rightJustified(5, '0');
            const QByteArray titulo = "Edificio de viviendas " + codigo;
            sqlite3_bind_text(encargo, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(encargo, 2, titulo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(encargo);
            // A statement must be reset before it can be bound and run again.
            sqlite3_reset(encargo);
            for (sqlite3_stmt* linea : lineas)
                for (const char* persona : {"00001", "00002"}) {
                    sqlite3_bind_text(linea, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(linea, 2, persona, -1, SQLITE_STATIC);
                    sqlite3_bind_text(linea, 3, "Participante", -1, SQLITE_STATIC);
                    sqlite3_step(linea);
                    sqlite3_reset(linea);
                }
        }
        ejecutar(db, "COMMIT");
        // An unfinalized statement would keep SQLite from closing the connection.
        sqlite3_finalize(encargo);
        for (sqlite3_stmt* linea : lineas)
            sqlite3_finalize(linea);
        // Run once the rows are in, since the query planner's statistics are taken from them.
        app.db.executeScript("ANALYZE");
    }

    /// Opens the commission `codigo` for editing, as the menu and the lists do, and closes it.
    void abrir(const QString& codigo)
    {
        FichaEncargo ficha(app, Apertura{Accion::Editar, codigo});
        if (ficha.cerradoAlAbrir())
            std::exit(1);
        ficha.show();
        bench::usar(ficha.lineas(FichaEncargo::Clientes).size());
    }

    // Declared first and so destroyed last: the folder is removed only after `app` is gone.
    QTemporaryDir carpeta;
    test::Silencio silencio;
    Registro registro;
    Contexto app;
};

} // namespace

int main(int argc, char** argv)
{
    const bench::SinPantalla pantalla;
    QApplication aplicacion(argc, argv);
    // Both practices are filled before the first turn, so the timings hold only the openings.
    Practica grande(99'999);
    Practica pequena(100);
    // The commissions opened are spread over the whole practice; the two practices take turns.
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int i) { grande.abrir(QString::number(i * 7919 % 99'999 + 1).rightJustified(5, '0')); },
        [&](int i) { pequena.abrir(QString::number(i % 100 + 1).rightJustified(5, '0')); }, 20, 11);
    bench::informar("abrir_ficha", turnos);
}
