#pragma once

#include "platform/values/decimal.h"

#include <QString>

#include <vector>

namespace tavorix {

/// What the rules of a professional company look at in each partner.
struct Participacion {
    QString codigo;
    Decimal porcentaje;
    bool apa = false;
    bool representa = false;
};

/// The first rule that the partners break, in the order the company card checks them.
enum class Incumplimiento {
    Ninguno,
    SumaDistintaDeCien,
    MinimoDeColegiados,
    SinRepresentante,
    VariosRepresentantes
};

/// The shares, taken to three decimals, sum to exactly 100; the members hold at least `minimo` percent; and
/// exactly one partner represents the company.
Incumplimiento comprobarSocios(const std::vector<Participacion>& socios, Decimal minimo);

/// The code of the one representative; empty when there is none.
QString representante(const std::vector<Participacion>& socios);

} // namespace tavorix
