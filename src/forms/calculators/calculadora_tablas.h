#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/calculadoras.h"
#include "prgs/honorarios/arbol.h"
#include "prgs/honorarios/sobre_tablas.h"
#include "prgs/tarifas/moneda.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tavorix {

class CajaNumero;

/// The fees calculator and the quota calculator by the Council's tables: a tree of tariffs, the boxes the
/// chosen tariff asks for, the amount in the currency shown, and the answer to the commission.
class CalculadoraTablas : public Formulario {
    Q_OBJECT

public:
    enum class Clase { Honorarios, Cuota };

    CalculadoraTablas(Contexto& app, Clase clase, const pantallas::PeticionCalculadora& peticion);
    ~CalculadoraTablas() override;

    bool puedeCerrar() override;

    /// Works out the amount with what the boxes hold; false when a check stopped it.
    bool calcular();
    void elegirMoneda(const QString& abreviatura);
    QTreeWidget* arbol() const { return arbol_; }
    void elegirNodo(const QString& clave);
    Decimal importe() const { return importes_.importe; }
    Decimal minimo() const { return importes_.minimo; }

protected:
    void alMostrar() override;

private:
    void construirArbol();
    void mostrarTarifa();
    void aceptar();
    void mostrarImportes();
    QString titulo() const;

    Clase clase_;
    pantallas::PeticionCalculadora peticion_;
    int colegio_;
    QString nombreColegio_;
    std::vector<Record> maestros_;
    std::vector<honorarios::TarifaDelArbol> tarifas_;
    honorarios::Arbol nodos_;
    std::optional<int> actual_;
    std::vector<tarifas::Moneda> monedas_;
    QString moneda_ = "Euro";
    Decimal cambio_ = 1;
    honorarios::Importes importes_;
    std::vector<Decimal> valores2_;
    std::vector<Decimal> valores3_;

    QTreeWidget* arbol_;
    QLabel* nombreTarifa_;
    QFormLayout* cajas_;
    CajaNumero* presupuesto_;
    CajaNumero* dato_;
    CajaNumero* valorTabla1_;
    QComboBox* tabla2_;
    QComboBox* tabla3_;
    QCheckBox* reforma_;
    QCheckBox* oficial_;
    QCheckBox* bonificacion_;
    CajaNumero* porcBonificacion_;
    CajaNumero* participacion_;
    QCheckBox* cobroColegio_;
    CajaNumero* minimoCaja_;
    CajaNumero* importeCaja_;
    QPushButton* calcular_;
    QComboBox* monedaCombo_;
};

} // namespace tavorix
