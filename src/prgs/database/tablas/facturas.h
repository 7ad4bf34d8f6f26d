/*
 * Declares the header and line tables for proposals, invoices and pro-formas, which share both
 * tables and differ by the header's `tipo`. A header and its lines are joined by `orden` alone, so
 * a number must not be reused across types within a year.
 */
#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

/// The header of a fee-note proposal, an invoice or a pro-forma.
struct Factural : Table {
    using Table::Table;
    Text n_factura{this, "n_factura", 5};
    Text ejercicio{this, "ejercicio", 4};
    Text ordfiscal{this, "ordfiscal", 10}; // invoices only: 00001-2024
    // Year first and zero-filled, so text order is also order by year and number; the ten
    // characters are filled exactly.
    Text orden{this, "orden", 10};         // the key: 2024/00001
    Day f_factura{this, "f_factura", hoy};
    Text cod_prom{this, "cod_prom", 5};
    Text cod_expte{this, "cod_expte", 5};
    Text moneda{this, "moneda", 5, "Euro"};
    Number cambio{this, "cambio", 14, 10, 1};
    Number por_par{this, "por_par", 6, 2};
    Number base{this, "base", 12, 2};
    Number subtotal{this, "subtotal", 12, 2};
    Number irpf{this, "irpf", 6, 2}; // a percentage
    Number total{this, "total", 12, 2};
    // Starts at `hoy`, so a date here does not prove that the money was collected.
    Day fechacobro{this, "fechacobro", hoy};
    Text banco{this, "banco", 25};
    Text cc_banco{this, "cc_banco", 23};
    Integer cobro{this, "cobro", 1, 1}; // 1 cash or cheque, 2 transfer
    Text tipo{this, "tipo", 1, "1"};    // 1 proposal, 2 invoice, 3 pro-forma
    Logical comunicar{this, "comunicar"};
    Logical emitido_sp{this, "emitido_sp"};
    Logical varias_fac{this, "varias_fac"};
    Text notas{this, "notas", 100};

    Index porPromotor{this, "promotor", {&cod_prom}};
    Index porNExpte{this, "n_expte", {&cod_expte}};
    Index porFecha{this, "fecha", {&f_factura}};
    Index porOrden{this, "orden", {&orden}};
    Index porBanco{this, "banco", {&banco}};
    // Groups by means of payment, then bank, then account. A search by bank alone needs
    // `porBanco`, since `banco` does not lead this key.
    Index porCobro{this, "cobro", {&cobro, &banco, &cc_banco}};
};
extern const Factural factural;

/// A line of the document `orden`.
struct Facturad : Table {
    using Table::Table;
    Text orden{this, "orden", 10};
    // Set per line, so one document can cover several commissions.
    Text cod_expte{this, "cod_expte", 5};
    Text concepto{this, "concepto", 100};
    Text t_concepto{this, "t_concepto", 1, "H"}; // H fees, G expenses, O other
    Number base{this, "base", 12, 2};
    Number iva{this, "iva", 5, 2}; // a percentage
    Number total{this, "total", 12, 2};
    Number cambio{this, "cambio", 14, 10};
    Text moneda{this, "moneda", 5, "Euro"};

    Index porOrden{this, "orden", {&orden}};
    Index porExpte{this, "expte", {&cod_expte}};
    Index porTipo{this, "tipo", {&t_concepto}};
};
extern const Facturad facturad;

} // namespace tavorix
