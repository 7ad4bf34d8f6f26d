#pragma once

#include "forms/calculators/calculadora_tarifas.h"
#include "prgs/honorarios/prima.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QSpinBox;
class QTreeWidget;

namespace tavorix {

class CajaNumero;

/// The complementary premium of the members' civil-liability insurance, per member or for all of them; in
/// quota mode, the quota worked out with the same tariffs for the practice's own member.
class CalculadoraPrima : public CalculadoraTarifas {
    Q_OBJECT

public:
    CalculadoraPrima(Contexto& app, const pantallas::PeticionCalculadora& peticion);

    bool calcular();
    void elegirNodo(const QString& clave) override;
    void elegirMiembro(int indice);
    const honorarios::ImportesPrima& importes() const { return importes_; }
    QComboBox* miembros() const { return miembro_; }

private:
    void aceptar();
    /// Restates the amounts shown in the currency chosen, then works the premium out again.
    void elegirMoneda(const QString& abreviatura);
    void mascaraDelDato();
    /// The guarantee, personal coefficient and policy of one member, as the boxes beside the list show them.
    void mostrarMutualista(const honorarios::Mutualista& mutualista, bool todos);

    std::vector<honorarios::Mutualista> mutualistas_;
    bool todos_ = false; ///< the list begins with the row of all of them
    honorarios::ImportesPrima importes_;

    QComboBox* intervencion_;
    QComboBox* obra_;
    QComboBox* destino_;
    QComboBox* miembro_;
    QComboBox* oficial_;
    QSpinBox* anio_;
    QCheckBox* plus_;
    QCheckBox* colindante_;
    CajaNumero* garantia_;
    CajaNumero* coeficiente_;
    CajaNumero* zona_;
    CajaNumero* prima_;
    CajaNumero* minimo_;
};

} // namespace tavorix
