/*
 * Renames a tariff across its master row and the lines of its tables. Two checks run on the edited
 * row before anything is stored; then one transaction looks for a clash, moves the lines from the
 * old code to the new one and writes the master row last. The family decides which tables are
 * involved and whether version and college are part of the key.
 */
#include "prgs/tarifas/renombrar.h"

#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/tarifas/generador.h"

namespace tavorix::tarifas {
namespace {

// Where a family keeps its master rows: the table and its key fields. A null version means that
// the code alone is the key, and colegio is then null too.
struct Maestro {
    const Table* tabla;
    const FieldBase* tarifa;
    const FieldBase* version;
    const FieldBase* colegio;
};

Maestro maestroDe(Familia familia)
{
    switch (familia) {
    case Familia::Honorarios: return {&hono_tab, &hono_tab.tarifa, &hono_tab.version, &hono_tab.colegio};
    case Familia::Cuota: return {&cuota_ip, &cuota_ip.tarifa, &cuota_ip.version, &cuota_ip.colegio};
    case Familia::Codigos: return {&t_hono_t, &t_hono_t.tarifa, &t_hono_t.version, &t_hono_t.colegio};
    case Familia::Prima: return {&seguro_t, &seguro_t.tarifa, nullptr, nullptr};
    }
    return {};
}

bool marcada(const Record& fila, const char* nombre)
{
    return fila.value(QString(nombre)).toLogical();
}

// Gathers from the master row what the generator's checks look at. The fields are read by name, so
// one function serves four tables; the formula's field has another name in the premium family, and
// tabla1 and tabla_fa are filled only for fees and quota.
TarifaAGuardar aGuardar(Familia familia, const Record& fila)
{
    const auto texto = [&](const char* nombre) { return fila.value(QString(nombre)).toText(); };
    TarifaAGuardar hecho{familia, texto("tarifa"), texto("denominacion"),
                         texto(familia == Familia::Prima ? "formula1" : "formula")};
    if (familia == Familia::Honorarios || familia == Familia::Cuota) {
        hecho.tabla1 = marcada(fila, "a_tabla1");
        hecho.tabla_fa = fila.value(QString("tabla_fa")).toNumber().toInt();
    }
    return hecho;
}

/// The lines of the tariff's tables that take its new code.
void renombrarLineas(Database& db, Familia familia, const Record& fila, const QString& anterior,
                     const QString& nuevo)
{
    // Sets the new code on the lines that hold the old one under the row's version and college, so
    // other versions and colleges that share the code keep theirs. The optional filter narrows
    // this further.
    const auto cambiar = [&](const FieldBase& codigo, const FieldBase& version, const FieldBase& colegio,
                             const Filter& filtro = {}) {
        db.set(codigo, nuevo,
               filtro.also(codigo, anterior)
                   .also(version, fila.value(QString("version")))
                   .also(colegio, fila.value(QString("colegio"))));
    };
    // Outside the premium family, a table is touched only when its switch is on in the master row.
    switch (familia) {
    case Familia::Honorarios:
    case Familia::Cuota: {
        const bool cuota = familia == Familia::Cuota;
        // Tables 1 and 3 have the same layout in both families and can be taken by reference;
        // table 2 is addressed separately for each.
        const TarifaTramos& t1 = cuota ? cuota_t1 : hono_t1;
        const TarifaLista3& t3 = cuota ? cuota_t3 : hono_t3;
        if (marcada(fila, "a_tabla1"))
            cambiar(t1.tarifa, t1.version, t1.colegio);
        if (marcada(fila, "b_tabla2")) {
            if (cuota)
                cambiar(cuota_t2.tarifa, cuota_t2.version, cuota_t2.colegio);
            else
                cambiar(hono_t2.tarifa, hono_t2.version, hono_t2.colegio);
        }
        if (marcada(fila, "e_tabla3"))
            cambiar(t3.tarifa, t3.version, t3.colegio);
        break;
    }
    case Familia::Codigos:
        // In this table the tariff's code is kept in the column named tabla.
        if (marcada(fila, "tabla_ck"))
            cambiar(t_honot1.tabla, t_honot1.version, t_honot1.colegio);
        if (marcada(fila, "tabla_cc"))
            cambiar(t_honotc.tarifa, t_honotc.version, t_honotc.colegio);
        // Both E tables live in t_honot2, told apart by subtabla. Without that filter, one switch
        // would also move the other table's lines.
        if (marcada(fila, "e_tabla_1"))
            cambiar(t_honot2.tarifa, t_honot2.version, t_honot2.colegio, where(t_honot2.subtabla, 1));
        if (marcada(fila, "e_tabla_2"))
            cambiar(t_honot2.tarifa, t_honot2.version, t_honot2.colegio, where(t_honot2.subtabla, 2));
        break;
    case Familia::Prima:
        // Whatever its switches say, the calculator reads all three tables of a premium tariff.
        db.set(segurot1.tabla, nuevo, where(segurot1.tabla, anterior));
        db.set(segurotk.tarifa, nuevo, where(segurotk.tarifa, anterior));
        db.set(segurot3.tarifa, nuevo, where(segurot3.tarifa, anterior));
        break;
    }
}

} // namespace

bool renombrarTarifa(Entorno& app, Familia familia, Cursor& maestro, const QString& anterior)
{
    const Record& fila = maestro.current();
    if (const auto negativa = comprobarRenombre(aGuardar(familia, fila)); negativa) {
        app.dialogos.mostrar(negativa->mensaje);
        return false;
    }
    if (const auto negativa = comprobarTarifa(aGuardar(familia, fila)); negativa) {
        app.dialogos.mostrar(negativa->mensaje);
        return false;
    }
    const Maestro m = maestroDe(familia);
    const QString nuevo = fila.value(QString("tarifa")).toText();
    // A Rechazo thrown inside leaves the transaction before any line has been changed.
    return actualizar::transaccion(app, [&] {
        Filter mismo = where(*m.tarifa, nuevo);
        // Premium tariffs have no version field to compare, so their new code must be free in the
        // whole table.
        if (m.version)
            mismo = mismo.also(*m.version, fila.value(QString("version")))
                        .also(*m.colegio, fila.value(QString("colegio")));
        // The edited row is not written yet and is still stored under its old code, so it does not
        // count as a clash with itself.
        if (app.db.count(*m.tabla, mismo) > 0)
            throw actualizar::Rechazo({"Ya existe la tarifa " + nuevo.trimmed() + " en esa versión y colegio",
                                       "Epígrafes de tablas asociadas", Icono::Stop});
        renombrarLineas(app.db, familia, fila, anterior, nuevo);
        maestro.write();
    });
}

} // namespace tavorix::tarifas
