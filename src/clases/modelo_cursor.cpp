/*
 * Shows the buffered rows of a cursor as a table and writes typed cells back into that buffer,
 * keeping no copy of its own. The views ask for texts, flags and headers; each column is first
 * turned into a field index by posicion, and the record is then read in place. Edits take the way
 * back through setData, which parses the text by the type of the stored value and signals the
 * cell. Nothing here hears of rows changed elsewhere, so whoever changes them has to call
 * recargar.
 */
#include "clases/modelo_cursor.h"

#include "clases/controles/cajas.h"

namespace tavorix {

ModeloCursor::ModeloCursor(Cursor& cursor, std::vector<Columna> columnas, NumberFormat numeros, QObject* parent)
    : QAbstractTableModel(parent), cursor_(cursor), columnas_(std::move(columnas)), numeros_(std::move(numeros))
{}

void ModeloCursor::recargar()
{
    // The rows have already changed in the cursor and none are held here, so nothing is done
    // between the two calls; the reset makes the views ask for everything again.
    beginResetModel();
    endResetModel();
}

int ModeloCursor::posicion(int columna) const
{
    // Looked up by name at each call, so no index is kept that could go stale. A composed column
    // gives -1, and callers test for a negative before using the result.
    const Columna& c = columnas_.at(columna);
    return c.campo.isEmpty() ? -1 : cursor_.columns().find(c.campo);
}

QString ModeloCursor::texto(int fila, int columna) const
{
    const Record& registro = cursor_.at(fila);
    // A column's own text comes before its field, so a column that has both shows the composed
    // one.
    if (columnas_[columna].texto)
        return columnas_[columna].texto(registro);
    const int lugar = posicion(columna);
    if (lugar < 0)
        return {};
    const Value& valor = registro.value(lugar);
    switch (valor.type()) {
    case Value::Type::Date: return valor.toDate().toString();
    case Value::Type::Logical: return valor.toLogical() ? "Sí" : "No";
    case Value::Type::Number: {
        const FieldBase* campo = cursor_.columns()[lugar].field;
        // With no field to tell the decimals, those of the number itself are used.
        if (!campo)
            return numeros_.format(valor.toNumber(), valor.toNumber().decimals());
        return formatoPara(*campo, numeros_).format(valor.toNumber(), campo->decimals());
    }
    case Value::Type::Text: break;
    }
    return valor.toText();
}

int ModeloCursor::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cursor_.size();
}

int ModeloCursor::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columnas_.size());
}

QVariant ModeloCursor::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // A tick-box column answers with its state alone: its text is withheld, or "Sí" or "No" would
    // be drawn beside the box.
    if (columnas_[index.column()].casilla &&
        (role == Qt::CheckStateRole || role == Qt::DisplayRole || role == Qt::EditRole)) {
        const int lugar = posicion(index.column());
        if (role != Qt::CheckStateRole || lugar < 0)
            return {};
        return cursor_.at(index.row()).value(lugar).toLogical() ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return texto(index.row(), index.column());
    if (role == rolValor) {
        const int lugar = posicion(index.column());
        if (lugar < 0 || columnas_[index.column()].texto)
            return {};
        return QVariant::fromValue(cursor_.at(index.row()).value(lugar));
    }
    if (role == rolLongitud) {
        const int lugar = posicion(index.column());
        if (lugar < 0 || columnas_[index.column()].texto)
            return {};
        const FieldBase* campo = cursor_.columns()[lugar].field;
        if (!campo || campo->type() != Value::Type::Text || campo->width() <= 0)
            return {};
        return campo->width();
    }
    if (role == Qt::TextAlignmentRole) {
        const int lugar = posicion(index.column());
        const bool numero = lugar >= 0 && cursor_.at(index.row()).value(lugar).type() == Value::Type::Number;
        return int((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

bool ModeloCursor::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int lugar = posicion(index.column());
    if (role != Qt::EditRole || lugar < 0 || !editable_)
        return false;
    Record& registro = cursor_.at(index.row());
    const QString escrito = value.toString();
    // The type of the value now in the cell decides how the text is read, so an edit keeps that
    // type. A text that does not parse returns false before anything is stored.
    switch (registro.value(lugar).type()) {
    case Value::Type::Number: {
        // A cell left blank, or with spaces only, is stored as zero instead of being refused.
        const std::optional<Decimal> numero = numeros_.parse(escrito.trimmed().isEmpty() ? "0" : escrito);
        if (!numero)
            return false;
        registro.setValue(lugar, *numero);
        break;
    }
    case Value::Type::Date: {
        const std::optional<Date> fecha = Date::parse(escrito);
        if (!fecha)
            return false;
        registro.setValue(lugar, *fecha);
        break;
    }
    case Value::Type::Logical: registro.setValue(lugar, value.toBool()); break;
    case Value::Type::Text: registro.setValue(lugar, escrito); break;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ModeloCursor::flags(const QModelIndex& index) const
{
    Qt::ItemFlags banderas = QAbstractTableModel::flags(index);
    // A tick-box column stays closed to typing even when the grid is editable, and so does one
    // without a field, which would have nowhere to store the text.
    if (editable_ && posicion(index.column()) >= 0 && !columnas_[index.column()].casilla)
        banderas |= Qt::ItemIsEditable;
    return banderas;
}

QVariant ModeloCursor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnas_.at(section).titulo;
    if (orientation == Qt::Horizontal && role == rolCampo) {
        const int lugar = posicion(section);
        if (lugar < 0 || columnas_.at(section).texto)
            return {};
        return QVariant::fromValue(cursor_.columns()[lugar].field);
    }
    return {};
}

} // namespace tavorix
