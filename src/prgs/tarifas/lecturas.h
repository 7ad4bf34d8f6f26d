#pragma once

#include "platform/db/database.h"
#include "prgs/tarifas/moneda.h"
#include "prgs/tarifas/tarifa.h"
#include "prgs/tarifas/visado.h"

/// The tariff rows as the calculators read them. The lines of a tariff are those of its code, version and
/// college; the premium family has only the code.
namespace tavorix::tarifas {

TarifaTablas tarifaTablas(const Record& fila, Familia familia);
TarifaCodigos tarifaCodigos(const Record& fila);
TarifaPrima tarifaPrima(const Record& fila);

std::vector<Tramo> tramos(Database& db, Familia familia, const TarifaTablas& tarifa);
std::vector<CoeficienteTipo> tablaK(Database& db, const TarifaCodigos& tarifa);
std::vector<Rango> tablaC(Database& db, const TarifaCodigos& tarifa);
std::vector<CoeficienteTipo> tablaCc(Database& db, const QString& tarifa);
std::vector<Rango> tablaKPrima(Database& db, const QString& tarifa);
std::vector<Rango> tablaE(Database& db, const QString& tarifa);
std::vector<TramoVisado> escalaDeVisado(Database& db);

/// The fixed currencies (the peseta and the euro), which the calculators offer, in code order.
std::vector<Moneda> monedasFijas(Database& db);

/// A college's name in proper case, or the member college's setting when the table lacks it.
QString nombreDeColegio(Database& db, int colegio, const QString& porDefecto);

} // namespace tavorix::tarifas
