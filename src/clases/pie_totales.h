#pragma once

#include <QTableView>

#include <set>

namespace tavorix {

class NumberFormat;

/// A one-row grid under another that shows the sum of chosen columns over the rows the other shows, with
/// "TOTAL" under the first column. It keeps its columns as wide as the other's and scrolls with it.
class PieTotales : public QTableView {
public:
    PieTotales(QTableView& origen, std::set<int> columnas, const NumberFormat& numeros,
               QWidget* parent = nullptr);

    /// The sum shown under a column; empty for columns that are not summed.
    QString total(int columna) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void alinearMargenes();
    void ajustarAltura();

    QTableView& origen_;
    /// The source and its vertical bar as plain objects, to tell their events apart also while the source is
    /// being destroyed, when it is a table no longer.
    const QObject* origenObjeto_;
    const QObject* barra_;
};

} // namespace tavorix
