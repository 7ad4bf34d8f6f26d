#include "clases/modelo_lista.h"

#include "platform/values/text.h"

#include <numeric>

namespace tavorix {

ModeloLista::ModeloLista(std::vector<Columna> columnas, QObject* parent)
    : QAbstractTableModel(parent), columnas_(std::move(columnas))
{}

void ModeloLista::asignar(Records filas)
{
    beginResetModel();
    filas_ = std::move(filas);
    orden_.resize(filas_.size());
    std::iota(orden_.begin(), orden_.end(), 0);
    posiciones_.clear();
    for (const Columna& columna : columnas_)
        posiciones_.push_back(
            columna.campo.isEmpty() || filas_.empty() ? -1 : filas_.front().columns().find(columna.campo));
    endResetModel();
}

QString ModeloLista::texto(int visible, int numero) const
{
    const Record& registro = fila(visible);
    const Columna& columna = columnas_[numero];
    if (columna.texto)
        return columna.texto(registro);
    const int posicion = posiciones_[numero];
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
    for (int visible = 0; visible < rowCount(); ++visible)
        if (texto(visible, columna) == valor)
            return visible;
    return -1;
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
    if (role == rolValor) {
        const int posicion = posiciones_[index.column()];
        if (posicion < 0 || columnas_[index.column()].texto || columnas_[index.column()].imagen)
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
        if (hallada == imagenes_.end()) {
            QPixmap imagen;
            imagen.loadFromData(QByteArray::fromBase64(codificada.toLatin1()));
            hallada = imagenes_.insert(codificada, imagen);
        }
        return hallada->isNull() ? QVariant() : QVariant(*hallada);
    }
    if (role == Qt::TextAlignmentRole) {
        const int posicion = posiciones_[index.column()];
        const bool numero = posicion >= 0 && fila(index.row()).value(posicion).type() == Value::Type::Number;
        return int((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QVariant ModeloLista::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnas_.at(section).titulo;
    if (orientation == Qt::Horizontal && role == rolCampo) {
        const int posicion = posiciones_.empty() ? -1 : posiciones_.at(section);
        if (posicion < 0 || columnas_.at(section).texto)
            return {};
        return QVariant::fromValue(filas_.front().columns()[posicion].field);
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
    emit layoutAboutToBeChanged();
    const QModelIndexList antes = persistentIndexList();
    std::vector<int> filasAntes;
    for (const QModelIndex& indice : antes)
        filasAntes.push_back(orden_.at(indice.row()));

    const int posicion = posiciones_[numero];
    const bool esTexto = columnas_[numero].texto || posicion < 0 || filas_.empty() ||
                         filas_.front().value(posicion).type() == Value::Type::Text;
    const auto ordenar = [&](auto&& menor) {
        std::ranges::stable_sort(
            orden_, [&](int a, int b) { return order == Qt::AscendingOrder ? menor(a, b) : menor(b, a); });
    };
    if (esTexto) {
        // Each text is turned into its Spanish weights once, so that a comparison is a plain one.
        std::vector<std::u32string> claves(filas_.size());
        for (std::size_t i = 0; i < filas_.size(); ++i) {
            const QString texto = columnas_[numero].texto ? columnas_[numero].texto(filas_[i])
                                  : posicion >= 0 && !columnas_[numero].imagen
                                      ? filas_[i].value(posicion).toText()
                                      : QString();
            std::u32string& clave = claves[i];
            clave.reserve(texto.size());
            for (const QChar letra : texto)
                clave.push_back(spanishWeight(letra.unicode()));
        }
        ordenar([&](int a, int b) { return claves[a] < claves[b]; });
    } else {
        ordenar(
            [&](int a, int b) { return compare(filas_[a].value(posicion), filas_[b].value(posicion)) < 0; });
    }

    std::vector<int> lugar(orden_.size());
    for (std::size_t i = 0; i < orden_.size(); ++i)
        lugar[orden_[i]] = int(i);
    QModelIndexList despues;
    for (qsizetype i = 0; i < antes.size(); ++i)
        despues.push_back(index(lugar[filasAntes[i]], antes[i].column()));
    changePersistentIndexList(antes, despues);
    emit layoutChanged();
}

} // namespace tavorix
