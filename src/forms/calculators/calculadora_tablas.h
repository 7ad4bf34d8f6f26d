#pragma once

#include "forms/calculators/calculadora_tarifas.h"
#include "prgs/honorarios/sobre_tablas.h"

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
class CalculadoraTablas : public CalculadoraTarifas {
    Q_OBJECT

public:
    enum class Clase { Honorarios, Cuota };

    CalculadoraTablas(Contexto& app, Clase clase, const pantallas::PeticionCalculadora& peticion);

    /// Works out the amount with what the boxes hold; false when a check stopped it.
    bool calcular();
    void elegirMoneda(const QString& abreviatura);
    void elegirNodo(const QString& clave) override;
    Decimal importe() const { return importes_.importe; }
    Decimal minimo() const { return importes_.minimo; }

protected:
    void alMostrar() override;

private:
    void construirArbol();
    void mostrarTarifa();
    void aceptar();
    void mostrarImportes();
    /// Whether the chosen tariff's datum is an amount, which follows the currency.
    bool datoEsImporte() const;
    QString titulo() const;

    Clase clase_;
    int colegio_;
    QString nombreColegio_;
    Decimal cambio_ = 1;
    honorarios::Importes importes_;
    std::vector<Decimal> valores2_;
    std::vector<Decimal> valores3_;

    CajaNumero* valorTabla1_;
    QComboBox* tabla2_;
    QComboBox* tabla3_;
    QCheckBox* reforma_;
    QCheckBox* oficial_;
    QCheckBox* bonificacion_;
    CajaNumero* porcBonificacion_;
    QCheckBox* cobroColegio_;
    CajaNumero* minimoCaja_;
    CajaNumero* importeCaja_;
    QPushButton* calcular_;
};

} // namespace tavorix
