#pragma once

#include "clases/busqueda.h"

#include <QTableView>

#include <map>
#include <set>

namespace tavorix {

class Dialogos;

/// The grid of every list: a printable key typed in a column opens the search box on that column, F3 goes
/// to the next match, a header click sorts by the column and a second one reverses it, keeping the current
/// row current; each column remembers the direction of its last sort. Enter and a double click are the
/// form's to act on.
class Rejilla : public QTableView {
    Q_OBJECT

public:
    explicit Rejilla(Dialogos& dialogos, QWidget* parent = nullptr);

    /// Columns whose text is composed from several fields cannot be searched.
    void setBuscable(int columna, bool buscable);

    /// The width of a column of so many characters, or of its title in the header's bold letter, whichever
    /// is wider.
    int anchoDeColumna(const QString& titulo, int caracteres) const;

    int filaActual() const;
    void irA(int fila);

    void buscar(int columna, const QString& empiezo = {});
    void buscarSiguiente();
    void ordenar(int columna);

signals:
    void aceptada(); ///< Enter on a row

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Dialogos& dialogos_;
    std::map<int, BusquedaEnColumna> busquedas_;
    std::set<int> noBuscables_;
    int columnaBuscada_ = -1;
    std::map<int, Qt::SortOrder> ordenes_; ///< each column's last sort
    int columnaOrdenada_ = -1;
    Qt::SortOrder ordenVigente_ = Qt::AscendingOrder;
};

} // namespace tavorix
