/*
 * Turns database rows into the plain structures that the tariff calculations work with. The first
 * three functions convert a master row already read; the table readers then use the identity of
 * that master, or its code, to select its lines. Lines are returned without a requested order,
 * which suits the searches that sort for themselves. Lists are built by position, so the order of
 * the values in braces must follow the members of each structure.
 */
#include "prgs/tarifas/lecturas.h"

#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/honorarios/arbol.h"

namespace tavorix::tarifas {
namespace {

// Fee, quota and codes tariffs are identified by code, version and colegio together. Leaving one
// out would mix the lines of different versions or colegios in a single table.
Filter deLaTarifa(const FieldBase& codigo, const FieldBase& version, const FieldBase& colegio,
                  const QString& tarifa, const QString& v, int c)
{
    return where(codigo, tarifa).also(version, v).also(colegio, c);
}

} // namespace

// The family must match the table the row was read from, because it decides whose columns are used
// to read it.
TarifaTablas tarifaTablas(const Record& fila, Familia familia)
{
    // Both tables are read through the same set of columns, so one list of assignments serves the
    // two families.
    const HonoTab& h = familia == Familia::Cuota ? cuota_ip : hono_tab;
    TarifaTablas t;
    t.tarifa = fila[h.tarifa];
    t.version = fila[h.version];
    t.colegio = fila[h.colegio];
    // This column is read from cuota_ip itself, not through the shared columns; for fees the
    // member keeps its initial value.
    if (familia == Familia::Cuota)
        t.tipo = fila[cuota_ip.tipo];
    t.denominacion = fila[h.denominacion];
    t.formula = fila[h.formula];
    t.a_tabla1 = fila[h.a_tabla1];
    t.b_tabla2 = fila[h.b_tabla2];
    t.c_dato = fila[h.c_dato];
    t.d_pem = fila[h.d_pem];
    t.e_tabla3 = fila[h.e_tabla3];
    t.label_tabla1 = fila[h.label_tabla1];
    t.label_tabla2 = fila[h.label_tabla2];
    t.label_tabla3 = fila[h.label_tabla3];
    t.label_dato_c = fila[h.label_dato_c];
    t.tabla_euro = fila[h.tabla_euro];
    t.tab_b_euro = fila[h.tab_b_euro];
    t.tab_e_euro = fila[h.tab_e_euro];
    t.valor_euro = fila[h.valor_euro];
    t.tabla_fa = fila[h.tabla_fa];
    t.fa_ca = fila[h.fa_ca];
    t.minimo = fila[h.minimo];
    t.minimo_reforma = fila[h.minimo_reforma];
    t.obra_reforma = fila[h.obra_reforma];
    t.obra_oficial = fila[h.obra_oficial];
    t.bonificacion = fila[h.bonificacion];
    t.c_bonificacion = fila[h.c_bonificacion];
    t.moneda = fila[h.moneda];
    return t;
}

// Reads a master row of t_hono_t. The code, version and colegio copied here are what tablaK and
// tablaC later select by, so they must stay as stored.
TarifaCodigos tarifaCodigos(const Record& fila)
{
    const THonoT& h = t_hono_t;
    TarifaCodigos t;
    t.tarifa = fila[h.tarifa];
    t.version = fila[h.version];
    t.colegio = fila[h.colegio];
    t.denominacion = fila[h.denominacion];
    t.formula = fila[h.formula];
    t.tabla_ck = fila[h.tabla_ck];
    t.tabla_cc = fila[h.tabla_cc];
    t.c_dato = fila[h.c_dato];
    t.d_pem = fila[h.d_pem];
    t.e_tabla_1 = fila[h.e_tabla_1];
    t.e_tabla_2 = fila[h.e_tabla_2];
    t.tabla_euro = fila[h.tabla_euro];
    t.tab_e1euro = fila[h.tab_e1euro];
    t.tab_e2euro = fila[h.tab_e2euro];
    t.valor_euro = fila[h.valor_euro];
    t.tabla_fa = fila[h.tabla_fa];
    t.fa_ca = fila[h.fa_ca];
    t.minimo = fila[h.minimo];
    t.tminimo = fila[h.tminimo];
    t.obra_oficial = fila[h.obra_oficial];
    t.moneda = fila[h.moneda];
    return t;
}

// A premium's structure takes neither version nor colegio from the row; its lines are accordingly
// selected by the code alone in tablaCc, tablaKPrima and tablaE.
TarifaPrima tarifaPrima(const Record& fila)
{
    const SeguroT& s = seguro_t;
    TarifaPrima t;
    t.tarifa = fila[s.tarifa];
    t.denominacion = fila[s.denominacion];
    t.formula1 = fila[s.formula1];
    t.tabla_k = fila[s.tabla_k];
    t.tabla_cc = fila[s.tabla_cc];
    t.c_dato = fila[s.c_dato];
    t.d_pem = fila[s.d_pem];
    t.e_tabla3 = fila[s.e_tabla3];
    t.tabla_euro = fila[s.tabla_euro];
    t.valor_euro = fila[s.valor_euro];
    t.minimo = fila[s.minimo];
    t.tminimo = fila[s.tminimo];
    t.coef_g = fila[s.coef_g];
    t.moneda = fila[s.moneda];
    return t;
}

std::vector<Tramo> tramos(Database& db, Familia familia, const TarifaTablas& tarifa)
{
    // Any family other than Cuota reads hono_t1, so this must be called for fees or quota alone.
    const TarifaTramos& tabla = familia == Familia::Cuota ? cuota_t1 : hono_t1;
    std::vector<Tramo> hechos;
    // The three keys come from the structure filled by tarifaTablas, so the lines belong to that
    // same version and colegio.
    for (const Record& fila : db.select(tabla, deLaTarifa(tabla.tarifa, tabla.version, tabla.colegio,
                                                          tarifa.tarifa, tarifa.version, tarifa.colegio)))
        hechos.push_back({fila[tabla.hasta], fila[tabla.k_tabla1]});
    return hechos;
}

std::vector<CoeficienteTipo> tablaK(Database& db, const TarifaCodigos& tarifa)
{
    const THonoT1& k = t_honot1;
    std::vector<CoeficienteTipo> hechos;
    // In this table the tariff's code is kept in the column tabla, not in tarifa as in the other
    // line tables selected by version.
    for (const Record& fila :
         db.select(k, deLaTarifa(k.tabla, k.version, k.colegio, tarifa.tarifa, tarifa.version, tarifa.colegio)))
        hechos.push_back({fila[k.tipo_i], fila[k.tipo_o], fila[k.coef_k], fila[k.minimo]});
    return hechos;
}

// The lines become ranges with both bounds, as buscarRango expects: a value between two ranges
// then finds nothing.
std::vector<Rango> tablaC(Database& db, const TarifaCodigos& tarifa)
{
    const THonoTc& c = t_honotc;
    std::vector<Rango> hechos;
    for (const Record& fila : db.select(
             c, deLaTarifa(c.tarifa, c.version, c.colegio, tarifa.tarifa, tarifa.version, tarifa.colegio)))
        hechos.push_back({fila[c.desde], fila[c.hasta], fila[c.coef_c]});
    return hechos;
}

std::vector<CoeficienteTipo> tablaCc(Database& db, const QString& tarifa)
{
    std::vector<CoeficienteTipo> hechos;
    // The coefficient comes from coef_c but lands in the same structure that tablaK fills from
    // coef_k, so buscarTipo can search either table.
    for (const Record& fila : db.select(segurot1, where(segurot1.tabla, tarifa)))
        hechos.push_back(
            {fila[segurot1.tipo_i], fila[segurot1.tipo_o], fila[segurot1.coef_c], fila[segurot1.minimo]});
    return hechos;
}

// Gives the same kind of range as tablaE, with the value taken from kbr.
std::vector<Rango> tablaKPrima(Database& db, const QString& tarifa)
{
    std::vector<Rango> hechos;
    for (const Record& fila : db.select(segurotk, where(segurotk.tarifa, tarifa)))
        hechos.push_back({fila[segurotk.desde], fila[segurotk.hasta], fila[segurotk.kbr]});
    return hechos;
}

std::vector<Rango> tablaE(Database& db, const QString& tarifa)
{
    std::vector<Rango> hechos;
    // The value of these ranges is an amount, importe, where the other range tables hold a
    // coefficient.
    for (const Record& fila : db.select(segurot3, where(segurot3.tarifa, tarifa)))
        hechos.push_back({fila[segurot3.desde], fila[segurot3.hasta], fila[segurot3.importe]});
    return hechos;
}

std::vector<TramoVisado> escalaDeVisado(Database& db)
{
    std::vector<TramoVisado> hechos;
    // No filter is applied: the scales of all colegios come back together, and the colegio in each
    // line lets the caller pick its own.
    for (const Record& fila : db.select(d_visado))
        hechos.push_back({fila[d_visado.colegio], fila[d_visado.hastaptas], fila[d_visado.hastaeuro],
                          fila[d_visado.importeptas], fila[d_visado.importeeuro]});
    return hechos;
}

std::vector<Moneda> monedasFijas(Database& db)
{
    std::vector<Moneda> hechas;
    // Limited to the currencies marked as fijo. They are ordered by codigo, which is not part of
    // the result, so the caller has to rely on the position.
    for (const Record& fila : db.select(moneda, where(moneda.fijo, true).orderBy(moneda.codigo)))
        hechas.push_back(
            {fila[moneda.abreviado], fila[moneda.cambio], fila[moneda.decimal], fila[moneda.imagen]});
    return hechas;
}

QString nombreDeColegio(Database& db, int colegio, const QString& porDefecto)
{
    const auto fila = db.find(colegios.cod_provin, colegio);
    // The default is used when no row has that number; a row whose provincia is empty does not
    // bring it in. Either text passes through nombrePropio, so the default is also subject to its
    // changes.
    return honorarios::nombrePropio(fila ? fila->value(colegios.provincia).toText() : porDefecto);
}

} // namespace tavorix::tarifas
