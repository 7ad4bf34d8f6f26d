#pragma once

#include "forms/invoicing/libro_anual.h"
#include "prgs/facturas/libros.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <optional>
#include <utility>

namespace tavorix {

/// The book of a year's issued proposals and invoices: a row for each participant's share, with the totals
/// in the currency chosen. It writes nothing.
class FactVer : public LibroAnual {
    Q_OBJECT

public:
    explicit FactVer(Contexto& app);

    QComboBox* tipo() const { return tipo_; }
    QString total(int cual) const { return totales_.at(cual)->text(); } ///< base, VAT, withholding, total

    void releer() override;
    void filtrar() override;
    void verFactura();
    void imprimir() override;

protected:
    void totalizar() override;

private:
    void formato(int fila, int columna, QTableWidgetItem& celda) const;

    std::vector<FilaLibro> delAnio_;
    std::vector<int> mostradas_;        ///< the positions in the year of the rows shown
    std::optional<SumasPorTipo> sumas_; ///< of the rows held, for the member and the currency rate below
    std::pair<QString, Decimal> sumadas_;
    QComboBox* tipo_;
    std::vector<QLineEdit*> totales_;
};

} // namespace tavorix
