#pragma once

#include "forms/invoicing/libro_anual.h"
#include "prgs/facturas/libros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <optional>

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
    void filtrar() override;
    void elegirEncargo(const QString& tecleado);
    void verEncargo();
    void imprimir() override;

protected:
    void totalizar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    /// The year changed by hand: no commission is picked out any longer.
    void soltarEncargo();
    void formato(int fila, int columna, QTableWidgetItem& celda) const;

    std::vector<FilaHistorial> delAnio_;
    int anioLeido_ = 0;                   ///< the year of the rows held
    std::vector<int> mostradas_;          ///< the positions in the year of the rows shown
    std::optional<SumasHistorial> sumas_; ///< of the rows held, for the currency rate below
    Decimal sumadaTasa_;
    QString marcado_; ///< the code whose rows are marked, as it stood when they were shown
    QCheckBox* seleccionar_;
    QLineEdit* codigo_;
    QToolButton* elegir_;
    bool moviendo_ = false; ///< a selection is moving the year and the member: one reading at the end
    std::vector<QLineEdit*> totales_;
};

} // namespace tavorix
