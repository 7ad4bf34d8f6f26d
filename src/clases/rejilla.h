#pragma once

#include "clases/busqueda.h"

#include <QTableView>

#include <map>
#include <set>

namespace tavorix {

class Dialogos;

/// The grid of every list: a printable key typed in a column opens the search box on that column, F3 goes
/// to the next match, a header click sorts by the column and a second one reverses it. Enter goes on to the
/// next column, as Tab does; a double click is the form's to act on; Ctrl+Tab leaves the grid.
class Rejilla : public QTableView {
    Q_OBJECT

public:
    /// How a header click chooses the direction.
    enum class Orden {
        /// Each column reverses its own last sort, whatever was sorted in between; the first row is current
        /// after each sort.
        CadaColumna,
        /// Only the column in force is reversed; any other is sorted ascending. The header just sorted is
        /// coloured by its direction, and the first sort of a column of many rows is asked first. The row
        /// that was current stays current, and the sorted column becomes the current one, with the focus.
        /// Moving to another column shows the form's caption in the status bar.
        ColumnaVigente,
    };

    explicit Rejilla(Dialogos& dialogos, QWidget* parent = nullptr);

    void setOrden(Orden orden) { modoOrden_ = orden; }

    /// Columns whose text is composed from several fields cannot be searched.
    void setBuscable(int columna, bool buscable);
    /// A column that shows a control of its own, ticks or pictures, keeps it: a key typed in it opens no
    /// search and tells nothing.
    void setConControl(int columna, bool conControl);
    /// A grid without cell search takes no typing at all: a printable key and F3 do nothing.
    void setConBusqueda(bool conBusqueda) { conBusqueda_ = conBusqueda; }

    /// The width of a column of so many characters, or of its title in the header's bold letter, whichever
    /// is wider.
    int anchoDeColumna(const QString& titulo, int caracteres) const;

    int filaActual() const;
    void irA(int fila);

    /// The columns, each ticked while shown: choosing one hides or shows it.
    void listaDeCampos(QPoint donde);

    void buscar(int columna, const QString& empiezo = {});
    void buscarSiguiente();
    void ordenar(int columna);
    /// Rows read in an order of their own leave no column sorted: the headers lose their marks, and the next
    /// click on any column is its first sort.
    void olvidarOrden();

    void setModel(QAbstractItemModel* modelo) override;

    /// The size the grid asks for when its window opens, however much smaller the window may then be made.
    void setTamanoPreferido(QSize tamano)
    {
        preferido_ = tamano;
        updateGeometry();
    }
    QSize sizeHint() const override { return preferido_.isValid() ? preferido_ : QTableView::sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    QSize preferido_;
    void recordarMostrado(int columna);
    void buscarEnLasFilasNuevas();

    Dialogos& dialogos_;
    std::map<int, BusquedaEnColumna> busquedas_;
    std::map<int, QStringList> mostradosAntes_; ///< the texts of each search's match shown last
    std::vector<QMetaObject::Connection> conexiones_;
    std::set<int> noBuscables_;
    std::set<int> conControl_;
    bool conBusqueda_ = true;
    Orden modoOrden_ = Orden::CadaColumna;
    std::map<int, Qt::SortOrder> ordenes_; ///< each column's last sort
    int columnaOrdenada_ = -1;
    Qt::SortOrder ordenVigente_ = Qt::AscendingOrder;
};

} // namespace tavorix
