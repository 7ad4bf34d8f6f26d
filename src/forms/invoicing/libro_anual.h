#pragma once

#include "clases/consultas.h"
#include "clases/contexto.h"
#include "clases/formulario.h"
#include "prgs/facturas/libros.h"
#include "prgs/facturas/monedas.h"

#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace tavorix {

// What the books of a year share: the issued documents, the income and the economic history each show a
// year's rows for a member in a currency, in a grid that nobody edits, with totals and the same buttons.

/// The grid of a book. It has a row for each row the book shows, but a row's cells are made only when the row
/// is painted, or asked for right after the rows change, from what the book says of it; those long out of
/// sight are let go. A year of tens of thousands of rows costs what a screenful does.
class RejillaLibro : public QTableWidget {
public:
    /// Fills one cell, made empty, as it is shown.
    using Formato = std::function<void(int fila, int columna, QTableWidgetItem& celda)>;

    RejillaLibro(int columnas, Formato formato);

    /// Shows these many rows in place of those shown, each formatted afresh as it comes into sight.
    void mostrar(int filas);

    /// The columns of a field, a text or a date, that a key typed in them searches, as in every list; the
    /// columns of a computed amount or a picture only show. `dialogos` tells of a search that finds nothing.
    void buscarEn(Dialogos& dialogos, std::map<int, Value::Type> columnas);

protected:
    bool viewportEvent(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void hacerVisibles();
    void hacerFila(int fila);
    void buscar(int columna, const QString& empiezo);
    void irA(int fila, int columna);

    /// A column's last search: what was sought, with its options, the rows found and the one shown.
    struct Busqueda {
        Criterio criterio;
        std::vector<int> aciertos;
        std::size_t mostrado = 0;
    };

    Formato formato_;
    std::vector<bool> hecha_; ///< by row: whether its cells are made
    std::vector<int> hechas_; ///< the rows whose cells are made
    Dialogos* dialogos_ = nullptr;
    std::map<int, Value::Type> buscables_;
    std::map<int, Busqueda> busquedas_;
};

/// The buttons of every book: Ver the row's record, Imprimir the book, Aceptar to close it.
struct BotonesLibro {
    QPushButton* ver;
    QPushButton* imprimir;
    QPushButton* aceptar;
};

/// What each book is: the year, member and currency choices over a read-only grid, to print. The year's rows
/// are read when the year changes and held; the other choices are answered from them. They are read again
/// after a choice or, unless the book says otherwise, whenever the user comes back to it from another screen,
/// when anything was stored meanwhile, here or on another workstation.
class LibroAnual : public Formulario {
    Q_OBJECT

public:
    QSpinBox* ejercicio() const { return ejercicio_; }
    QComboBox* colegiados() const { return colegiados_; }
    QComboBox* moneda() const { return moneda_; }
    QLabel* imagenMoneda() const { return imagenMoneda_; }
    RejillaLibro* rejilla() const { return rejilla_; }
    QPushButton* ver() const { return botones_.ver; }
    /// Only a user who may print prints the book, by its Imprimir or by the menu's.
    bool puedeImprimir() const override { return app.puede(Derecho::Imprimir); }
    bool conDocumento() const override { return true; }

    /// Reads the year's rows again, then shows those the choices keep.
    virtual void releer() = 0;
    /// Shows the rows held that the choices keep.
    virtual void filtrar() = 0;
    /// After a choice within the year: the rows held that it keeps, read again only when something stored
    /// may have changed since they were read.
    void refrescar();

protected:
    enum class AlVolver { Releer, Quieto };
    LibroAnual(Contexto& app, int columnas, RejillaLibro::Formato formato,
               AlVolver alVolver = AlVolver::Releer);
    void alActivarse() override;

    /// The totals of the rows shown, in the currency chosen. Choosing another one shows them again and
    /// leaves the rows, and the current one, as they were.
    virtual void totalizar() = 0;

    /// The currency chosen; null when the list names none of the table.
    const Divisa* elegida() const;

    /// After the rows are shown again: the first is the current one, and the grid has the focus unless the
    /// user is still choosing the year.
    void alMostrarFilas();

    /// A row's currency as the grid shows it: its picture, or its abbreviation when it has none.
    void celdaMoneda(QTableWidgetItem& celda, const QString& abreviado) const;

    /// Whether the year's rows held are still those stored; false until they are first read.
    bool vigentes() const;
    /// The year's rows were just read: the rates their currencies are converted at are read with them.
    void leidas();

    std::vector<Divisa> monedas_; ///< the currency list, as it stood when the book opened
    std::vector<Divisa> tasas_;   ///< the rows' currencies, as stored when the year's rows were read
    QSpinBox* ejercicio_;
    QComboBox* colegiados_;
    QComboBox* moneda_;
    QLabel* imagenMoneda_;
    RejillaLibro* rejilla_;
    BotonesLibro botones_;

private:
    void mostrarImagenMoneda();

    Database::Generation leidas_; ///< where the file stood when the year's rows were read

    AlVolver alVolver_;
    QHash<QString, QPixmap> dibujos_; ///< the small picture of each currency, by abbreviation
};

/// The year on this year, the members on the practice's own member, the currencies on the one in use.
void prepararFiltros(Contexto& app, QSpinBox* ejercicio, QComboBox* colegiados, QComboBox* moneda,
                     const std::vector<Divisa>& monedas);

/// A grid of whole rows under these headings, read only, at least `ancho` wide and 18 lines high.
void prepararRejilla(QTableWidget* rejilla, const QStringList& cabeceras, int ancho);

/// Each box after its label, in one row; the caller adds what follows them.
QHBoxLayout* filaDeFiltros(std::initializer_list<std::pair<const char*, QWidget*>> cajas);

/// Read-only boxes for amounts, right-aligned, added to `fila` in this order.
std::vector<QLineEdit*> cajasDeTotales(QHBoxLayout* fila, std::initializer_list<const char*> nombres);

/// "TOTALES" under the grid's first columns and a total box under each of the columns from `primera` on, in
/// this order, kept under their columns whatever width the columns take.
struct PieDeTotales {
    QHBoxLayout* fila;
    std::vector<QLineEdit*> cajas;
};
PieDeTotales pieDeTotales(QTableWidget* rejilla, int primera, std::initializer_list<const char*> nombres);

/// The Ver button of a book of invoices: the card of the invoice of the row chosen, only to be read. The grid
/// shows the rows of `filas` at the positions `mostradas`.
void verFacturaElegida(Contexto& app, const QTableWidget& rejilla, const std::vector<FilaLibro>& filas,
                       const std::vector<int>& mostradas);

} // namespace tavorix
