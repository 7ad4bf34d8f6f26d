#pragma once

#include "prgs/entorno.h"
#include "prgs/honorarios/prima.h"

/// The members for whom the premium calculator works.
namespace tavorix::honorarios {

/// A member's share of a commission, as the commission card lists them.
struct Participacion {
    QString codigo;
    Decimal porcentaje;
};

/// With a list, its members in its order (those that the members' table lacks are reported and left out);
/// without one, every member with 100, or in quota mode the practice's own member only. When none is left
/// the user is told and the list is empty.
std::vector<Mutualista> mutualistas(Entorno& app, const std::vector<Participacion>& participaciones,
                                    bool modoCuota);

} // namespace tavorix::honorarios
