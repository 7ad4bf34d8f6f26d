#pragma once

#include "clases/formulario.h"
#include "prgs/facturas/libros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix {

/// The economic history of a year's commissions: each participant's share of the fees, travel expenses and
/// college costs, with a commission that can be picked out. It writes nothing.
class ResuVer : public Formulario {
    Q_OBJECT

public:
    explicit ResuVer(Contexto& app);

    QSpinBox* ejercicio() const { return ejercicio_; }
    QComboBox* colegiados() const { return colegiados_; }
    QCheckBox* seleccionar() const { return seleccionar_; }
    QLineEdit* codigo() const { return codigo_; }
    QTableWidget* rejilla() const { return rejilla_; }
    QString total(int cual) const { return totales_.at(cual)->text(); }

    void releer(); ///< reads the year's commissions again, then shows those the choices keep
    void filtrar();
    void elegirEncargo(const QString& tecleado);
    void verEncargo();
    bool puedeImprimir() const override { return true; }
    void imprimir() override;

protected:
    bool event(QEvent* evento) override;

private:
    std::vector<Divisa> monedas_;
    std::vector<FilaHistorial> delAnio_;
    std::vector<FilaHistorial> mostradas_;
    QSpinBox* ejercicio_;
    QComboBox* colegiados_;
    QComboBox* moneda_;
    QCheckBox* seleccionar_;
    QLineEdit* codigo_;
    QTableWidget* rejilla_;
    std::vector<QLineEdit*> totales_;
};

} // namespace tavorix
