#pragma once

#include "forms/invoicing/libro_anual.h"
#include "prgs/facturas/libros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix {

/// The economic history of a year's commissions: each participant's share of the fees, travel expenses and
/// college costs, with a commission that can be picked out. It writes nothing.
class ResuVer : public LibroAnual {
    Q_OBJECT

public:
    explicit ResuVer(Contexto& app);

    QCheckBox* seleccionar() const { return seleccionar_; }
    QLineEdit* codigo() const { return codigo_; }
    QString total(int cual) const { return totales_.at(cual)->text(); }

    void releer() override;
    void filtrar();
    void elegirEncargo(const QString& tecleado);
    void verEncargo();
    void imprimir() override;

private:
    std::vector<FilaHistorial> delAnio_;
    std::vector<FilaHistorial> mostradas_;
    QCheckBox* seleccionar_;
    QLineEdit* codigo_;
    std::vector<QLineEdit*> totales_;
};

} // namespace tavorix
