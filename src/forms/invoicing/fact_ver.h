#pragma once

#include "clases/formulario.h"
#include "prgs/facturas/libros.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix {

/// The book of a year's issued proposals and invoices: a row for each participant's share, with the totals
/// in the currency chosen. It writes nothing.
class FactVer : public Formulario {
    Q_OBJECT

public:
    explicit FactVer(Contexto& app);

    QSpinBox* ejercicio() const { return ejercicio_; }
    QComboBox* colegiados() const { return colegiados_; }
    QComboBox* tipo() const { return tipo_; }
    QComboBox* moneda() const { return moneda_; }
    QTableWidget* rejilla() const { return rejilla_; }
    QString total(int cual) const { return totales_.at(cual)->text(); } ///< base, VAT, withholding, total

    void releer(); ///< reads the year's documents again, then shows those the choices keep
    void filtrar();
    void verFactura();
    bool puedeImprimir() const override { return true; }
    void imprimir() override;

protected:
    bool event(QEvent* evento) override;

private:
    std::vector<Divisa> monedas_;
    std::vector<FilaLibro> delAnio_;
    std::vector<FilaLibro> mostradas_;
    QSpinBox* ejercicio_;
    QComboBox* colegiados_;
    QComboBox* tipo_;
    QComboBox* moneda_;
    QTableWidget* rejilla_;
    std::vector<QLineEdit*> totales_;
};

} // namespace tavorix
