#pragma once

#include "forms/calculators/calculadora_tarifas.h"
#include "prgs/honorarios/por_codigos.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QTreeWidget;

namespace tavorix {

class CajaNumero;

/// The quota of professional intervention by the intervention and works codes of the commission.
class CalculadoraCodigos : public CalculadoraTarifas {
    Q_OBJECT

public:
    CalculadoraCodigos(Contexto& app, const pantallas::PeticionCalculadora& peticion);

    bool calcular();
    void elegirNodo(const QString& clave) override;
    const honorarios::ImportesCodigos& importes() const { return importes_; }

private:
    void mostrarTarifa();
    void aceptar();
    /// The amount boxes in the decimals of the currency shown, the datum too when the tariff reads it so.
    void ponerMascaras();
    void elegirMoneda(const QString& nueva);

    int demarcacion_;
    honorarios::ImportesCodigos importes_;

    QComboBox* intervencion_;
    QComboBox* obra_;
    QComboBox* destino_;
    QComboBox* oficial_;
    QComboBox* listaE1_;
    QComboBox* listaE2_;
    std::vector<Decimal> valoresE1_;
    std::vector<Decimal> valoresE2_;
    CajaNumero* tramo_;
    QCheckBox* cobroColegio_;
    CajaNumero* cuota_;
    CajaNumero* minimo_;
    CajaNumero* teoricos_;
};

} // namespace tavorix
