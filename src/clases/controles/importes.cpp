/*
 * Keeps a group of amount boxes in step with one governing currency, held in moneda_, which is a
 * default Divisa until mostrarEn names another. convertirA goes through mostrarEn too, then writes
 * the restated amounts.
 */
#include "clases/controles/importes.h"

#include "clases/controles/cajas.h"

namespace tavorix {

ImportesEnMoneda::ImportesEnMoneda(std::vector<Divisa> monedas, std::vector<CajaNumero*> cajas)
    : monedas_(std::move(monedas))
{
    for (CajaNumero* caja : cajas)
        gobernar(caja);
}

void ImportesEnMoneda::gobernar(CajaNumero* caja)
{
    // Held as a QPointer: a box destroyed with its screen turns null here, and the loops below
    // skip it.
    cajas_.emplace_back(caja);
    caja->setDecimales(moneda_.decimales);
}

void ImportesEnMoneda::mostrarEn(const QString& abreviado)
{
    const Divisa* elegida = buscarMoneda(monedas_, abreviado);
    moneda_ = elegida ? *elegida : Divisa{};
    for (CajaNumero* caja : cajas_)
        if (caja)
            caja->setDecimales(moneda_.decimales);
}

void ImportesEnMoneda::convertirA(const QString& abreviado)
{
    // The numbers are taken before the boxes round them to the new decimals.
    const Divisa antes = moneda_;
    std::vector<Decimal> numeros;
    numeros.reserve(cajas_.size());
    // A destroyed box still adds a placeholder, so numeros[i] keeps matching cajas_[i].
    for (const CajaNumero* caja : cajas_)
        numeros.push_back(caja ? caja->numero() : Decimal());
    mostrarEn(abreviado);
    for (std::size_t i = 0; i < cajas_.size(); ++i)
        if (cajas_[i])
            cajas_[i]->mostrar(cambiarImporte(numeros[i], antes, moneda_));
}

} // namespace tavorix
