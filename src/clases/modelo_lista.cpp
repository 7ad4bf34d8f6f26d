/*
 * Serves the rows of a list to a grid, either held whole in filas_ or fetched from an origin in
 * blocks of keys when a cell first needs them. A visible row goes through orden_ to a stored
 * position, and almacenada turns that into a record, reading its block if it is still missing.
 * Searches and sorts try to get by with keys and one column from the origin, and fall back on the
 * rows when it cannot answer. The const methods fill the mutable blocks, so even painting may
 * read. Both asignar overloads rebuild all the row state inside a model reset.
 */
#include "clases/modelo_lista.h"

#include "platform/values/text.h"

#include <array>
#include <numeric>

namespace tavorix {

namespace {

/// Rows read at a time from an origin: a screenful or more, so that scrolling reads seldom.
constexpr std::size_t filasPorBloque = 128;

/// Past this many blocks read one by one, the rest are read in one pass: whoever has gone that far through
/// the list, or searches down a column, is going through all of it.
constexpr std::size_t bloquesAntesDeLeerTodas = 16;

/// The rows of `claves`, in that order, out of `leidas` ordered by key; a key without its row gets a blank one.
std::unique_ptr<Records> colocar(std::span<const qint64> claves, Records& leidas,
                                 const std::shared_ptr<const Columns>& columnas)
{
    // The binary search needs `leidas` sorted by key. Rows found are moved out, so a key should
    // come only once. With keys 7, 3, 9 and rows 3 and 7, the result is row 7, row 3 and a blank
    // one: always as many rows as keys, which keeps positions inside a block right.
    auto filas = std::make_unique<Records>();
    filas->reserve(claves.size());
    for (const qint64 clave : claves) {
        const auto hallada = std::ranges::lower_bound(leidas, clave, {}, &Record::key);
        if (hallada != leidas.end() && hallada->key() == clave)
            filas->push_back(std::move(*hallada));
        else
            filas->emplace_back(columnas);
    }
    return filas;
}

} // namespace

ModeloLista::ModeloLista(std::vector<Columna> columnas, QObject* parent)
    : QAbstractTableModel(parent), columnas_(std::move(columnas))
{}

ModeloLista::~ModeloLista() = default;

void ModeloLista::asignar(Records filas)
{
    beginResetModel();
    // With no origin, almacenada, leidas and rolLeida all take the branch of the rows held in
    // filas_.
    origen_.reset();
    claves_.clear();
    comoLeidas_.clear();
    bloques_.clear();
    bloquesLeidos_ = 0;
    columnasFilas_.reset();
    filas_ = std::move(filas);
    orden_.resize(filas_.size());
    std::iota(orden_.begin(), orden_.end(), 0);
    // Taken from filas_ after the move, since the parameter no longer holds the rows. An empty
    // list has no row to tell its columns, and each position becomes -1.
    situarColumnas(filas_.empty() ? nullptr : &filas_.front().columns());
    endResetModel();
}

void ModeloLista::asignar(std::unique_ptr<OrigenFilas> origen)
{
    // Read before the model changes, so that a failure leaves the list as it was.
    std::vector<qint64> claves = origen->claves();
    std::shared_ptr<const Columns> columnas = origen->columnas();
    beginResetModel();
    filas_.clear();
    origen_ = std::move(origen);
    claves_ = std::move(claves);
    // Starts as 0, 1, 2... and is later permuted together with claves_, so that the place a row
    // had when read is not lost by sorting.
    comoLeidas_.resize(claves_.size());
    std::iota(comoLeidas_.begin(), comoLeidas_.end(), 0);
    columnasFilas_ = std::move(columnas);
    // Emptied before resizing, or blocks of the former list would survive as if already read.
    bloques_.clear();
    // Rounded up so that a last, partial block counts: 300 keys give (300 + 127) / 128 = 3 blocks,
    // the third with 44 rows.
    bloques_.resize((claves_.size() + filasPorBloque - 1) / filasPorBloque);
    bloquesLeidos_ = 0;
    orden_.resize(claves_.size());
    std::iota(orden_.begin(), orden_.end(), 0);
    // columnasDe_ is a bare pointer; columnasFilas_ keeps what it points to alive for as long as
    // this origin is in use.
    situarColumnas(claves_.empty() ? nullptr : columnasFilas_.get());
    endResetModel();
}

void ModeloLista::situarColumnas(const Columns* filas)
{
    // Resolves the field names once per assignment, so that painting a cell only indexes
    // posiciones_, which runs parallel to columnas_.
    columnasDe_ = filas;
    posiciones_.clear();
    for (const Columna& columna : columnas_)
        posiciones_.push_back(columna.campo.isEmpty() || !filas ? -1 : filas->find(columna.campo));
}

bool ModeloLista::leidas() const
{
    // An origin without keys has no blocks, 0 == 0, and so counts as read. When this is false
    // there is an origin with at least one key, which the searches and sort rely on before using
    // origen_ and columnasDe_.
    return !origen_ || bloquesLeidos_ == bloques_.size();
}

const Record& ModeloLista::almacenada(int posicion) const
{
    // `posicion` is a stored position, not a visible row; fila does that translation. Position 300
    // is row 300 - 256 = 44 of block 2.
    if (!origen_)
        return filas_.at(posicion);
    const std::size_t bloque = std::size_t(posicion) / filasPorBloque;
    if (!bloques_.at(bloque)) {
        // After 16 blocks, 2048 rows, the next missing block brings in all the rest. Either call
        // leaves this block filled, with blank rows if the read failed, so the dereference below
        // holds. The reference returned lasts until the block is dropped by asignar or
        // ponerEnOrden.
        if (bloquesLeidos_ >= bloquesAntesDeLeerTodas)
            leerTodas();
        else
            leerBloque(bloque);
    }
    return (*bloques_[bloque])[std::size_t(posicion) % filasPorBloque];
}

void ModeloLista::leerBloque(std::size_t bloque) const
{
    const std::size_t desde = bloque * filasPorBloque;
    const std::span<const qint64> claves(claves_.data() + desde,
                                         std::min(filasPorBloque, claves_.size() - desde));
    Records leidas;
    try {
        leidas = origen_->leer(claves);
    } catch (const Failure&) {
        // Asked for while the grid paints: rows that cannot be read show blank.
        return colocarEnBlanco(bloque, claves);
    }
    // The origin may answer in any order, and colocar searches by key.
    std::ranges::sort(leidas, {}, &Record::key);
    bloques_[bloque] = colocar(claves, leidas, columnasFilas_);
    ++bloquesLeidos_;
}

void ModeloLista::colocarEnBlanco(std::size_t bloque, std::span<const qint64> claves) const
{
    Records ninguna;
    // With no rows to find, colocar makes a blank one for each key. The block counts as read, so a
    // failure is not retried at each repaint, but only once the blocks have been dropped.
    bloques_[bloque] = colocar(claves, ninguna, columnasFilas_);
    ++bloquesLeidos_;
}

void ModeloLista::leerTodas() const
{
    if (leidas())
        return;
    Records todas;
    try {
        todas = origen_->todas();
    } catch (const Failure&) {
        // A failed read goes on with no rows: the blocks still missing become blank, and the list
        // ends up counted as read.
        todas.clear();
    }
    // A table read in its stored order comes ordered by key already.
    if (!std::ranges::is_sorted(todas, {}, &Record::key))
        std::ranges::sort(todas, {}, &Record::key);
    for (std::size_t bloque = 0; bloque < bloques_.size(); ++bloque) {
        // Blocks read earlier are kept, so references already given to their rows stay valid.
        // Their rows in `todas` are simply not used.
        if (bloques_[bloque])
            continue;
        const std::size_t desde = bloque * filasPorBloque;
        bloques_[bloque] = colocar(
            std::span<const qint64>(claves_.data() + desde, std::min(filasPorBloque, claves_.size() - desde)),
            todas, columnasFilas_);
        ++bloquesLeidos_;
    }
}

QString ModeloLista::texto(int visible, int numero) const
{
    const Record& registro = fila(visible);
    const Columna& columna = columnas_[numero];
    if (columna.texto)
        return columna.texto(registro);
    const int posicion = posiciones_[numero];
    // A picture's encoded text is withheld here, which also keeps it out of tooltips and of the
    // search by shown text.
    if (posicion < 0 || columna.imagen)
        return {};
    const Value& valor = registro.value(posicion);
    switch (valor.type()) {
    case Value::Type::Date: return valor.toDate().toString();
    case Value::Type::Logical: return valor.toLogical() ? "Sí" : "No";
    default: return valor.toText();
    }
}

int ModeloLista::buscar(int columna, const QString& valor) const
{
    // A text field is asked of the origin, which need not read every row for it.
    const int posicion = columna >= 0 && columna < columnCount() ? posiciones_[columna] : -1;
    // The shortcut holds only where the cell shows the stored text itself. A composed text, a date
    // or a logical has to be compared as shown, so those go through the rows below, reading blocks
    // on the way.
    if (!leidas() && posicion >= 0 && !columnas_[columna].texto && !columnas_[columna].imagen) {
        const FieldBase* campo = (*columnasDe_)[posicion].field;
        if (campo && campo->type() == Value::Type::Text)
            return buscarEnCampo((*columnasDe_)[posicion].name, valor);
    }
    for (int visible = 0; visible < rowCount(); ++visible)
        if (texto(visible, columna) == valor)
            return visible;
    return -1;
}

int ModeloLista::buscarEnCampo(const QString& campo, const QString& texto) const
{
    if (!leidas()) {
        if (std::optional<std::vector<qint64>> claves = origen_->conTexto(campo, texto)) {
            // Sorted for the binary search. Walking the visible rows, not the keys, gives the
            // first match in the order shown, and no row is read for it.
            std::ranges::sort(*claves);
            for (int visible = 0; visible < rowCount(); ++visible)
                if (std::ranges::binary_search(*claves, claves_[orden_[visible]]))
                    return visible;
            // An answer without matches in the list is final; only an origin that cannot tell
            // leads to the scan below.
            return -1;
        }
    }
    const int posicion = columnasDe_ ? columnasDe_->find(campo) : -1;
    for (int visible = 0; posicion >= 0 && visible < rowCount(); ++visible)
        if (fila(visible).value(posicion).toText() == texto)
            return visible;
    return -1;
}

std::optional<std::vector<int>> ModeloLista::coincidencias(int numero, const Criterio& criterio,
                                                           const Value& buscado) const
{
    // No result tells the caller to look at the cells itself, while an empty vector says that
    // nothing matches. The two must not be mixed up.
    if (leidas() || numero < 0 || numero >= columnCount())
        return std::nullopt;
    const Columna& columna = columnas_[std::size_t(numero)];
    const int posicion = posiciones_[std::size_t(numero)];
    const FieldBase* campo = posicion >= 0 ? (*columnasDe_)[posicion].field : nullptr;
    if (!campo || columna.imagen)
        return std::nullopt;
    const QString& nombre = (*columnasDe_)[posicion].name;
    std::vector<qint64> claves;
    try {
        if (campo->type() == Value::Type::Text) {
            std::optional<std::vector<qint64>> halladas = origen_->coincidentes(nombre, criterio);
            if (!halladas)
                return std::nullopt;
            claves = std::move(*halladas);
        } else {
            const std::optional<ValoresDeCampo> leidos = origen_->valoresDe(nombre);
            if (!leidos)
                return std::nullopt;
            for (std::size_t i = 0; i < leidos->claves.size(); ++i)
                if (leidos->valores[i] == buscado)
                    claves.push_back(leidos->claves[i]);
        }
    } catch (const Failure&) {
        // A failed read is treated as an origin that cannot tell, so the search can still go on
        // over the rows.
        return std::nullopt;
    }
    std::ranges::sort(claves);
    std::vector<int> visibles;
    // Stops as soon as every key has been placed: with three keys, at the third match. A key that
    // is not in this list makes the walk go on to the end.
    for (int visible = 0; visible < rowCount() && visibles.size() < claves.size(); ++visible)
        if (std::ranges::binary_search(claves, claves_[std::size_t(orden_[std::size_t(visible)])]))
            visibles.push_back(visible);
    return visibles;
}

int ModeloLista::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(orden_.size());
}

int ModeloLista::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columnas_.size());
}

QVariant ModeloLista::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return texto(index.row(), index.column());
    // ponerEnOrden permutes the keys and sets orden_ back to 0, 1, 2..., so with an origin the
    // first place is found in comoLeidas_. Keys read as 10, 20, 30 and now in the order 30, 10, 20
    // give 2 for the top row. Rows held whole never move, and orden_ tells it directly.
    if (role == rolLeida)
        return origen_ ? comoLeidas_.at(std::size_t(orden_.at(index.row()))) : orden_.at(index.row());
    if (role == rolValor) {
        const int posicion = posiciones_[index.column()];
        if (posicion < 0 || columnas_[index.column()].imagen)
            return {};
        return QVariant::fromValue(fila(index.row()).value(posicion));
    }
    if (role == Qt::DecorationRole && columnas_[index.column()].imagen) {
        const int posicion = posiciones_[index.column()];
        if (posicion < 0)
            return {};
        const QString codificada = fila(index.row()).value(posicion).toText().trimmed();
        if (codificada.isEmpty())
            return {};
        auto hallada = imagenes_.find(codificada);
        // A text that does not decode is stored as a null pixmap, so it is not tried again at each
        // repaint and the cell shows no picture.
        if (hallada == imagenes_.end()) {
            QPixmap imagen;
            imagen.loadFromData(QByteArray::fromBase64(codificada.toLatin1()));
            hallada = imagenes_.insert(codificada, imagen);
        }
        return hallada->isNull() ? QVariant() : QVariant(*hallada);
    }
    if (role == Qt::TextAlignmentRole) {
        const int posicion = posiciones_[index.column()];
        // `derecha` is looked at first, so such a column is aligned without reading its row.
        const bool numero = columnas_.at(index.column()).derecha ||
                            (posicion >= 0 && fila(index.row()).value(posicion).type() == Value::Type::Number);
        return int((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant ModeloLista::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnas_.at(section).titulo;
    if (orientation == Qt::Horizontal && role == rolCampo) {
        // Headers can be asked for before the first asignar, when posiciones_ is still empty.
        const int posicion = posiciones_.empty() ? -1 : posiciones_.at(section);
        if (posicion < 0)
            return {};
        return QVariant::fromValue((*columnasDe_)[posicion].field);
    }
    if (orientation == Qt::Horizontal && role == Qt::BackgroundRole)
        return fondos_.value(section);
    return {};
}

bool ModeloLista::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::BackgroundRole || section < 0 || section >= columnCount())
        return false;
    fondos_[section] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

void ModeloLista::sort(int numero, Qt::SortOrder order)
{
    if (numero < 0 || numero >= columnCount())
        return;
    // Views must be told before orden_ changes. Their persistent indexes are noted as stored
    // positions, which sorting leaves alone, and turned back into visible rows at the end.
    emit layoutAboutToBeChanged();
    const QModelIndexList antes = persistentIndexList();
    std::vector<int> filasAntes;
    for (const QModelIndex& indice : antes)
        filasAntes.push_back(orden_.at(indice.row()));

    // A list not read yet is sorted on its keys and the values of the one column, and its rows are read
    // afterwards in the new order, as they are shown. Anything else takes every row.
    const Columna& columna = columnas_[numero];
    const int posicion = posiciones_[numero];
    std::optional<Values> valores;
    if (!leidas() && posicion >= 0 && !columna.texto && !columna.imagen)
        valores = valoresPorPosicion((*columnasDe_)[posicion].name);
    // Does nothing when the rows are already held or read.
    if (!valores)
        leerTodas();
    const auto valor = [&](int i) -> const Value& {
        return valores ? (*valores)[std::size_t(i)] : almacenada(i).value(posicion);
    };
    const std::size_t filas = orden_.size();
    // Values read for the sort say their field's type even where a row has gone since the list was read.
    const FieldBase* campo = posicion >= 0 && columnasDe_ ? (*columnasDe_)[posicion].field : nullptr;
    // The order of the tests matters: valor(0) needs a field and at least one row, and the earlier
    // conditions rule out the cases without them. Without values from the origin, the type of the
    // first stored row decides for the whole column.
    const bool esTexto = columna.texto || posicion < 0 || filas == 0 ||
                         (valores && campo ? campo->type() : valor(0).type()) == Value::Type::Text;
    // Descending swaps the arguments instead of reversing the result, so equal rows keep their
    // previous order both ways. Sorting by one column and then by another leaves the first as the
    // tie-break.
    const auto ordenar = [&](auto&& menor) {
        std::ranges::stable_sort(
            orden_, [&](int a, int b) { return order == Qt::AscendingOrder ? menor(a, b) : menor(b, a); });
    };
    if (esTexto) {
        // Each text is turned into its Spanish weights once, each weight in three bytes, highest first, all
        // in one buffer: comparing two of them is comparing their bytes.
        std::array<char32_t, 0x180> latinas{};
        for (char16_t letra = 0; letra < latinas.size(); ++letra)
            latinas[letra] = spanishWeight(letra);
        std::string pesos;
        std::vector<std::size_t> fines(filas);
        // `i` is a stored position, as orden_ holds them, and not a visible row.
        for (std::size_t i = 0; i < filas; ++i) {
            const QString texto = columna.texto                      ? columna.texto(almacenada(int(i)))
                                  : posicion >= 0 && !columna.imagen ? valor(int(i)).toText()
                                                                     : QString();
            std::size_t fin = pesos.size();
            pesos.resize(fin + 3 * std::size_t(texto.size()));
            for (const QChar letra : texto) {
                const char16_t codigo = letra.unicode();
                const char32_t peso = codigo < latinas.size() ? latinas[codigo] : spanishWeight(codigo);
                // A weight of 0x000141 becomes the bytes 00 01 41. Only the low 24 bits are kept,
                // so weights have to fit in them. string_view compares chars as unsigned, so bytes
                // over 127 sort after the lower ones.
                pesos[fin++] = char(peso >> 16);
                pesos[fin++] = char(peso >> 8);
                pesos[fin++] = char(peso);
            }
            fines[i] = fin;
        }
        // Each text starts where the one before it ends: with texts of three and two letters,
        // `fines` is 9 and 15, and the second key is bytes 9 to 14.
        const auto clave = [&](int i) {
            const std::size_t inicio = i == 0 ? 0 : fines[std::size_t(i) - 1];
            return std::string_view(pesos).substr(inicio, fines[std::size_t(i)] - inicio);
        };
        ordenar([&](int a, int b) { return clave(a) < clave(b); });
    } else {
        ordenar([&](int a, int b) { return compare(valor(a), valor(b)) < 0; });
    }

    // The inverse of orden_: with orden_ 2, 0, 1, `lugar` is 1, 2, 0, so the row stored at
    // position 0 is now shown in row 1.
    std::vector<int> lugar(orden_.size());
    for (std::size_t i = 0; i < orden_.size(); ++i)
        lugar[orden_[i]] = int(i);
    QModelIndexList despues;
    for (qsizetype i = 0; i < antes.size(); ++i)
        despues.push_back(index(lugar[filasAntes[i]], antes[i].column()));
    // Has to wait until `lugar` is built, because it resets orden_, and to come before
    // layoutChanged, when the views read again. The visible rows in `despues` stay right, as the
    // keys take that same order.
    if (valores)
        ponerEnOrden();
    changePersistentIndexList(antes, despues);
    emit layoutChanged();
}

std::optional<Values> ModeloLista::valoresPorPosicion(const QString& campo) const
{
    std::optional<ValoresDeCampo> leidos;
    try {
        leidos = origen_->valoresDe(campo);
    } catch (const Failure&) {
        // With no values, sort falls back on reading every row.
        return std::nullopt;
    }
    if (!leidos)
        return std::nullopt;
    // Both sides in the order of their keys, which a table read in its stored order has already; a key
    // whose row is no longer there gets a blank value.
    std::vector<std::size_t> porClave(leidos->claves.size());
    std::iota(porClave.begin(), porClave.end(), 0);
    if (!std::ranges::is_sorted(leidos->claves))
        std::ranges::sort(porClave, {}, [&](std::size_t i) { return leidos->claves[i]; });
    std::vector<int> posiciones(claves_.size());
    std::iota(posiciones.begin(), posiciones.end(), 0);
    std::ranges::sort(posiciones, {}, [&](int i) { return claves_[std::size_t(i)]; });
    Values valores(claves_.size());
    std::size_t leido = 0;
    // Both sides advance by ascending key, so one pass is enough. With list keys 5, 2, 8 and read
    // keys 2, 5, 9, key 2 fills position 1, key 5 fills position 0, and key 8 finds 9 and leaves
    // position 2 blank.
    for (const int posicion : posiciones) {
        const qint64 clave = claves_[std::size_t(posicion)];
        while (leido < porClave.size() && leidos->claves[porClave[leido]] < clave)
            ++leido;
        if (leido < porClave.size() && leidos->claves[porClave[leido]] == clave)
            valores[std::size_t(posicion)] = std::move(leidos->valores[porClave[leido]]);
    }
    return valores;
}

void ModeloLista::ponerEnOrden()
{
    // The keys take the visible order, and the rows read so far are read again in it when they are shown.
    std::vector<qint64> claves;
    std::vector<int> comoLeidas;
    claves.reserve(orden_.size());
    comoLeidas.reserve(orden_.size());
    for (const int posicion : orden_) {
        claves.push_back(claves_[std::size_t(posicion)]);
        comoLeidas.push_back(comoLeidas_[std::size_t(posicion)]);
    }
    claves_ = std::move(claves);
    comoLeidas_ = std::move(comoLeidas);
    std::iota(orden_.begin(), orden_.end(), 0);
    // The blocks were cut along the former order of the keys and would now give the wrong rows.
    // This ends the life of the references handed out by fila.
    for (std::unique_ptr<Records>& bloque : bloques_)
        bloque.reset();
    bloquesLeidos_ = 0;
}

} // namespace tavorix
