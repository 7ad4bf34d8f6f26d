#pragma once

#include "support/practica/practica.h"

namespace tavorix::test {

/// The currencies that the invoice views join: the euro and the peseta.
inline void monedas(Entorno& app)
{
    app.db.executeScript(
        "INSERT INTO moneda (codigo, abreviado, cambio, plural) VALUES (1, 'Euro', 1, 'Euros'), "
        "(2, 'Pta', 166.386, 'Pesetas')");
}

} // namespace tavorix::test
