/*
 * Finds columns by name or by field, and keeps a row's edits beside the values it began with. A
 * name or a field is first turned into a position, and the row then works by position. Edits pass
 * through setValue, which puts aside a copy of the whole row before the first real change;
 * isChanged and revert work from that copy and from the list of rewritten positions.
 */
#include "platform/db/record.h"

#include <algorithm>
#include <typeinfo>

namespace tavorix {
namespace {

int positionIf(const Columns& columns, auto matches)
{
    const auto found = std::ranges::find_if(columns, matches);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

int required(int position, QStringView name)
{
    if (position < 0)
        throw Failure(QString("No se encuentra el campo '%1'").arg(name));
    return position;
}

bool sameDeclaration(const Table* a, const Table* b)
{
    // Compares the dynamic classes, so two instances of one table class match; a null on either
    // side never does.
    return a && b && typeid(*a) == typeid(*b);
}

} // namespace

Columns::Columns(const Table& table)
{
    for (const FieldBase* field : table.fields())
        columns_.push_back({field->name(), field});
}

int Columns::find(QStringView name) const
{
    return positionIf(*this,
                      [name](const Column& c) { return name.compare(c.name, Qt::CaseInsensitive) == 0; });
}

int Columns::find(const FieldBase& field) const
{
    // The field's own position is only a first guess, confirmed by address; a query may hold its
    // columns in another order.
    if (const int usual = field.position(); usual >= 0 && usual < size() && columns_[usual].field == &field)
        return usual;
    if (const int position = positionIf(*this, [&](const Column& c) { return c.field == &field; });
        position >= 0)
        return position;
    // In a join, a column of the same name that comes from a table of another class is passed over
    // here.
    return positionIf(*this, [&](const Column& c) {
        return c.name == field.name() &&
               (!c.field || !field.table() || sameDeclaration(c.field->table(), field.table()));
    });
}

Record::Record(std::shared_ptr<const Columns> columns) : columns_(std::move(columns))
{
    values_.reserve(columns_->size());
    for (const auto& column : *columns_)
        values_.push_back(column.field ? Value::blank(column.field->type()) : Value());
}

Record::Record(std::shared_ptr<const Columns> columns, Values values, qint64 key)
    : columns_(std::move(columns)), values_(std::move(values)), key_(key)
{}

const Value& Record::value(QStringView name) const
{
    return value(required(columns_->find(name), name));
}

void Record::setValue(int position, const Value& value)
{
    const FieldBase* field = columns()[position].field;
    // Fitted before it is compared: in a field of two decimals, 1.234 set over 1.23 becomes 1.23
    // again and leaves the row unchanged.
    Value fitting = field ? field->fit(value) : value;
    if (fitting == values_[position])
        return;
    if (original_.empty())
        original_ = values_;
    values_[position] = std::move(fitting);
}

void Record::rewriteValue(int position, const Value& value)
{
    setValue(position, value);
    if (!isRewritten(position))
        rewritten_.push_back(position);
}

void Record::copyFrom(const Record& other)
{
    for (int position = 0; position < columns().size(); ++position) {
        if (const int source = other.columns().find(columns()[position].name); source >= 0)
            setValue(position, other.value(source));
    }
}

bool Record::isChanged() const
{
    // The copy alone proves no change: 5 set to 6 and back to 5 leaves it in place, equal to the
    // values.
    return !rewritten_.empty() || (!original_.empty() && original_ != values_);
}

void Record::revert()
{
    rewritten_.clear();
    if (!original_.empty())
        values_ = std::exchange(original_, {});
}

int Record::positionOf(const FieldBase& field) const
{
    return required(columns_->find(field), field.name());
}

} // namespace tavorix
