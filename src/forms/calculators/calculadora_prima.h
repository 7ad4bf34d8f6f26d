#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/calculadoras.h"
#include "prgs/honorarios/arbol.h"
#include "prgs/honorarios/prima.h"
#include "prgs/tarifas/moneda.h"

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
class CalculadoraPrima : public Formulario {
    Q_OBJECT

public:
    CalculadoraPrima(Contexto& app, const pantallas::PeticionCalculadora& peticion);
    ~CalculadoraPrima() override;

    bool calcular();
    void elegirNodo(const QString& clave);
    void elegirMiembro(int indice);
    const honorarios::ImportesPrima& importes() const { return importes_; }
    QComboBox* miembros() const { return miembro_; }
    bool puedeCerrar() override;

private:
    void aceptar();

    pantallas::PeticionCalculadora peticion_;
    std::vector<honorarios::Mutualista> mutualistas_;
    bool todos_ = false; ///< the list begins with the row of all of them
    std::vector<Record> maestros_;
    std::vector<honorarios::TarifaDelArbol> tarifas_;
    honorarios::Arbol nodos_;
    std::optional<int> actual_;
    std::vector<tarifas::Moneda> monedas_;
    QString moneda_ = "Euro";
    honorarios::ImportesPrima importes_;

    QTreeWidget* arbol_;
    QLabel* nombreTarifa_;
    QFormLayout* cajas_;
    QComboBox* intervencion_;
    QComboBox* obra_;
    QComboBox* destino_;
    QComboBox* miembro_;
    QComboBox* oficial_;
    QSpinBox* anio_;
    QCheckBox* plus_;
    QCheckBox* colindante_;
    CajaNumero* presupuesto_;
    CajaNumero* dato_;
    CajaNumero* participacion_;
    CajaNumero* garantia_;
    CajaNumero* coeficiente_;
    CajaNumero* zona_;
    CajaNumero* prima_;
    CajaNumero* minimo_;
    QComboBox* monedaCombo_;
};

} // namespace tavorix
