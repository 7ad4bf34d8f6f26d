#pragma once

#include "forms/invoicing/libro_anual.h"
#include "prgs/facturas/libros.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix {

/// The income of a year: the documents of a member, or of all, by how they were paid and into which
/// account, with their total in the currency chosen. It writes nothing.
class FactBan : public LibroAnual {
    Q_OBJECT

public:
    explicit FactBan(Contexto& app);

    QComboBox* banco() const { return banco_; }
    QString total() const { return total_->text(); }

    void releer() override;
    void filtrar() override;
    void verFactura();
    void imprimir() override;

protected:
    void totalizar() override;

private:
    void formato(int fila, int columna, QTableWidgetItem& celda) const;

    std::vector<EntradaCobro> entradas_;
    std::vector<FilaLibro> delAnio_;
    std::vector<int> mostradas_; ///< the positions in the year of the rows shown
    QComboBox* banco_;
    QLineEdit* total_;
};

} // namespace tavorix
