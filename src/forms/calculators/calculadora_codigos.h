#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/calculadoras.h"
#include "prgs/honorarios/arbol.h"
#include "prgs/honorarios/por_codigos.h"
#include "prgs/tarifas/moneda.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QTreeWidget;

namespace tavorix {

class CajaNumero;

/// The quota of professional intervention by the intervention and works codes of the commission.
class CalculadoraCodigos : public Formulario {
    Q_OBJECT

public:
    CalculadoraCodigos(Contexto& app, const pantallas::PeticionCalculadora& peticion);
    ~CalculadoraCodigos() override;

    bool calcular();
    void elegirNodo(const QString& clave);
    QTreeWidget* arbol() const { return arbol_; }
    const honorarios::ImportesCodigos& importes() const { return importes_; }
    bool puedeCerrar() override;

private:
    void mostrarTarifa();
    void aceptar();

    pantallas::PeticionCalculadora peticion_;
    int demarcacion_;
    std::vector<Record> maestros_;
    std::vector<honorarios::TarifaDelArbol> tarifas_;
    honorarios::Arbol nodos_;
    std::optional<int> actual_;
    std::vector<tarifas::Moneda> monedas_;
    QString moneda_ = "Euro";
    honorarios::ImportesCodigos importes_;

    QTreeWidget* arbol_;
    QLabel* nombreTarifa_;
    QFormLayout* cajas_;
    QComboBox* intervencion_;
    QComboBox* obra_;
    QComboBox* destino_;
    QComboBox* oficial_;
    QComboBox* listaE1_;
    QComboBox* listaE2_;
    std::vector<Decimal> valoresE1_;
    std::vector<Decimal> valoresE2_;
    CajaNumero* presupuesto_;
    CajaNumero* dato_;
    CajaNumero* tramo_;
    CajaNumero* participacion_;
    QCheckBox* cobroColegio_;
    CajaNumero* cuota_;
    CajaNumero* minimo_;
    CajaNumero* teoricos_;
    QComboBox* monedaCombo_;
};

} // namespace tavorix
