#pragma once

#include "prgs/facturas/monedas.h"

#include <QPointer>

#include <vector>

namespace tavorix {

class CajaNumero;

/// The amount boxes that one currency governs. They show and take its decimals, never more than their field
/// keeps, in the separators of the settings. Naming another currency shows each of them again in its
/// decimals; converting into it restates each amount as well, by the ratio of the two rates.
class ImportesEnMoneda {
public:
    explicit ImportesEnMoneda(std::vector<Divisa> monedas, std::vector<CajaNumero*> cajas = {});

    void gobernar(CajaNumero* caja);

    /// The currency that governs now: the one last named, or the one of rate 1 and 2 decimals that a
    /// currency missing from the table stands for.
    const Divisa& moneda() const { return moneda_; }

    /// Every box shows its number again in the decimals of that currency.
    void mostrarEn(const QString& abreviado);

    /// Every box's number, in the currency that governed it, is restated in that one and shown in it.
    void convertirA(const QString& abreviado);

private:
    std::vector<Divisa> monedas_;
    std::vector<QPointer<CajaNumero>> cajas_;
    Divisa moneda_;
};

} // namespace tavorix
