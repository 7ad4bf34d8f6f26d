#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/calculadoras.h"
#include "prgs/honorarios/costes.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tavorix {

class CajaNumero;
class ImportesEnMoneda;

/// The detailed processing costs of a commission: its cost rows, worked out by the calculators or typed
/// by hand, with their totals in the currency shown.
class CostesTramitacion : public Formulario {
    Q_OBJECT

public:
    CostesTramitacion(Contexto& app, const honorarios::ParametrosCostes& parametros);
    ~CostesTramitacion() override;

    honorarios::Costes& costes() { return *costes_; }
    Cursor& filas() { return filas_; }
    QPushButton* boton(const QString& nombre) const;

    void calcular(int fila);
    void nuevo();
    void ver();
    void borrar();
    void aceptar();
    void cancelar();
    void elegirMoneda(const QString& abreviatura);
    bool puedeCerrar() override;

protected:
    void alMostrar() override;
    void alActivarse() override;

private:
    void refrescar();
    /// The picture of the currency shown, as its row now has it.
    void mostrarDibujoMoneda();
    int filaActual() const;

    honorarios::ParametrosCostes parametros_;
    Cursor filas_;
    std::optional<honorarios::Costes> costes_;
    QTableWidget* rejilla_;
    QComboBox* moneda_;
    QLabel* dibujoMoneda_;
    CajaNumero* total_;
    CajaNumero* cuota_;
    CajaNumero* tramitacion_;
    CajaNumero* otros_;
    std::unique_ptr<ImportesEnMoneda> totales_;
};

} // namespace tavorix
