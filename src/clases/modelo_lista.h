#pragma once

#include "clases/consultas.h"
#include "platform/db/record.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>

#include <memory>
#include <optional>
#include <span>

Q_DECLARE_METATYPE(const tavorix::FieldBase*)
Q_DECLARE_METATYPE(tavorix::Value)

namespace tavorix {

/// What the models of the lists give besides the text they show, for the grid's search: the field a column
/// shows, under this role of the horizontal header (a `const FieldBase*`, none for a composed column), and
/// the stored value of a cell under `rolValor` (a `Value`), since numbers and dates are sought by value.
inline constexpr int rolCampo = Qt::UserRole + 1;
inline constexpr int rolValor = Qt::UserRole + 2;
/// How many characters a cell of text may take: its field's width (an `int`, none when it has no limit).
inline constexpr int rolLongitud = Qt::UserRole + 3;
/// Where a row came in the rows as they were read, whatever the order shown (an `int`).
inline constexpr int rolLeida = Qt::UserRole + 4;

/// A column of a list: a column of its rows, a text composed from the row, or a picture.
struct Columna {
    QString titulo;
    QString campo;  ///< empty for a composed column
    int ancho = 10; ///< in characters
    /// The text of a composed column; beside a field, how that field is shown, as an amount with its
    /// separators, while the field is still what the column is searched by.
    std::function<QString(const Record&)> texto = {};
    bool imagen = false;  ///< the field holds a picture encoded as text (base 64): shown, never read as text
    bool derecha = false; ///< a composed column of amounts, right-aligned as a number field is
    bool casilla = false; ///< a logical field shown as a tick box that cannot be changed (grids of a cursor)
};

/// The key of each row and the value of one of its fields, side by side.
struct ValoresDeCampo {
    std::vector<qint64> claves;
    Values valores;
};

/// Where the rows of a long list come from when they are not all read at once: the keys of every row, in
/// the list's order, are read first; the rows themselves are read by key as the grid reaches them.
class OrigenFilas {
public:
    virtual ~OrigenFilas() = default;

    /// The key of every row of the list, in its order.
    virtual std::vector<qint64> claves() = 0;
    /// The columns of the rows it reads.
    virtual std::shared_ptr<const Columns> columnas() = 0;
    /// The rows of these keys, each with its key, in any order; a row that is no longer there is left out.
    virtual Records leer(std::span<const qint64> claves) = 0;
    /// Every row of the list, each with its key, in any order.
    virtual Records todas() = 0;
    /// The keys of the rows whose field of that name holds exactly that text; none when it cannot tell.
    virtual std::optional<std::vector<qint64>> conTexto(const QString& campo, const QString& texto) = 0;
    /// The key of every row of the list and its value of the field of that name, in any order; none when it
    /// cannot tell.
    virtual std::optional<ValoresDeCampo> valoresDe(const QString& campo) = 0;
    /// The keys of the rows of the list whose text field of that name a grid search's criterion matches, in
    /// any order; none when it cannot tell.
    virtual std::optional<std::vector<qint64>> coincidentes(const QString& campo, const Criterio& criterio) = 0;
};

/// The rows of a list as the grid shows them. Sorting keeps stored rows untouched: it orders a permutation.
///
/// Rows come either all at once or from an origin that reads them a block at a time, as they are shown.
/// Whatever needs every row (a composed text) has them read then, in one pass; sorting by a column of the
/// rows, and searching down one, ask the origin for that column alone.
class ModeloLista : public QAbstractTableModel {
public:
    explicit ModeloLista(std::vector<Columna> columnas, QObject* parent = nullptr);
    ~ModeloLista() override;

    void asignar(Records filas);
    /// Reads only the keys now; the rows as they are needed.
    void asignar(std::unique_ptr<OrigenFilas> origen);

    const Columna& columna(int numero) const { return columnas_.at(numero); }
    const Record& fila(int visible) const { return almacenada(orden_.at(visible)); }

    /// The text a cell shows.
    QString texto(int visible, int columna) const;

    /// The visible row whose column equals `valor`, or -1.
    int buscar(int columna, const QString& valor) const;

    /// The first visible row whose field of that name holds exactly `texto`, or -1.
    int buscarEnCampo(const QString& campo, const QString& texto) const;

    /// The visible rows, in the order shown, whose cell of that column a grid search finds: a text by the
    /// criterion, any other value by equality with `buscado`. They are asked of the origin, from that column
    /// alone; none while the rows are held, or for a column that is not a field of theirs, whose cells are
    /// then looked at one by one.
    std::optional<std::vector<int>> coincidencias(int columna, const Criterio& criterio,
                                                  const Value& buscado) const;

    /// Whether every row has been read already.
    bool leidas() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Only a header's background colour can be set.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    const Record& almacenada(int posicion) const;
    void leerBloque(std::size_t bloque) const;
    void leerTodas() const;
    /// The values of that field of every row, by position; none when the origin cannot tell them.
    std::optional<Values> valoresPorPosicion(const QString& campo) const;
    void ponerEnOrden();
    void colocarEnBlanco(std::size_t bloque, std::span<const qint64> claves) const;
    void situarColumnas(const Columns* filas);

    std::vector<Columna> columnas_;
    std::vector<int> posiciones_;                  ///< of each column among the rows' columns; -1 when composed
    const Columns* columnasDe_ = nullptr;          ///< of the rows; none while there are none
    std::shared_ptr<const Columns> columnasFilas_; ///< those of an origin's rows
    Records filas_;                                ///< when they were given all at once
    std::vector<int> orden_;
    // Read by blocks from the origin: the keys in the list's order and the blocks read so far.
    std::unique_ptr<OrigenFilas> origen_;
    std::vector<qint64> claves_;
    std::vector<int> comoLeidas_; ///< where each of `claves_` came among the keys as they were read
    mutable std::vector<std::unique_ptr<Records>> bloques_;
    mutable std::size_t bloquesLeidos_ = 0;
    mutable QHash<QString, QPixmap> imagenes_; ///< each encoded picture decoded once
    QHash<int, QVariant> fondos_;              ///< the background of each header given one
};

} // namespace tavorix
