/*
 * Turns table declarations into lists that can be searched by name and written out as SQLite DDL.
 * Each field or index adds its own address to its table as it is constructed, so the order of
 * declaration becomes the order of the columns, and these objects must stay where they were built.
 * Lookups and definition() then only walk those lists.
 */
#include "platform/db/table.h"

#include "platform/values/text.h"

#include <QStringList>

#include <algorithm>

namespace tavorix {
namespace {

// The width does not reach the DDL; fit() and holds() deal with it. A text field code whose
// default is it's gives "code" TEXT NOT NULL DEFAULT 'it''s'.
QString columnDefinition(const FieldBase& field)
{
    const bool textual = field.type() == Value::Type::Text || field.type() == Value::Type::Date;
    const char* type = textual ? " TEXT" : field.decimals() > 0 ? " NUMERIC" : " INTEGER";
    QString initial = field.initial().toText();
    if (textual)
        initial = '\'' + initial.replace('\'', "''") + '\'';
    return quoted(field.name()) + type + (field.acceptsNull() ? "" : " NOT NULL") + " DEFAULT " + initial;
}

template <class Items>
auto findByName(const Items& items, QStringView name, auto nameOf) -> typename Items::value_type
{
    // nameOf gives a QString for tables and fields but a plain C string for views, hence the
    // conversion.
    const auto found = std::ranges::find_if(
        items, [&](const auto* item) { return name.compare(QString(nameOf(item)), Qt::CaseInsensitive) == 0; });
    return found == items.end() ? nullptr : *found;
}

} // namespace

// type_ is declared before initial_, so it is read from the argument before the move empties it.
FieldBase::FieldBase(Table* table, const char* name, Value initial, int width, int decimals)
    : table_(table),
      name_(name),
      type_(initial.type()),
      width_(width),
      decimals_(decimals),
      initial_(std::move(initial))
{
    // A whole number of width 5 is shown plain; width 6, or width 5 with two decimals, is grouped.
    // Width 0 means no limit and is grouped too.
    grouped_ = !(type_ == Value::Type::Number && decimals == 0 && width > 0 && width <= 5);
    if (table) {
        position_ = static_cast<int>(table->fields_.size());
        table->fields_.push_back(this);
    }
}

Value FieldBase::fit(const Value& value) const
{
    if (type_ == Value::Type::Number)
        return value.toNumber().rounded(decimals_);
    if (type_ == Value::Type::Text && !isMemo())
        return fitted(value.toText(), width_);
    return value.as(type_);
}

bool FieldBase::holds(const Value& value) const
{
    if (type_ != Value::Type::Number || value.isBlank())
        return true;
    // A number below one may go without its leading zero.
    const Decimal number = value.toNumber();
    // With width 5 and two decimals, 99.99 takes five characters and is held, while 123.45 takes
    // six and is refused. 0.25 counts as three.
    return number.toString(decimals_).size() - (number.abs() < 1 ? 1 : 0) <= width_;
}

Text::Text(Table* table, const char* name, int width, const char* initial) : Field(table, name, initial, width)
{}

// Width 0 is what makes a text a memo, which fit() leaves uncut.
Memo::Memo(Table* table, const char* name) : Field(table, name, "", 0) {}

Number::Number(Table* table, const char* name, int width, int decimals, Decimal initial)
    : Field(table, name, initial, width, decimals)
{}

Number::Number(Table* table, const char* name, int width, int decimals, Variable initial)
    : Number(table, name, width, decimals)
{
    // Only the name of the variable is kept; the column's DEFAULT in the DDL stays at the fixed
    // initial value, 0.
    variable_ = initial;
}

Integer::Integer(Table* table, const char* name, int width, int initial) : Field(table, name, initial, width) {}

Integer::Integer(Table* table, const char* name, int width, Variable initial) : Integer(table, name, width)
{
    variable_ = initial;
}

Integer::Integer(Table* table, const char* name, int width, Identifier) : Integer(table, name, width)
{
    // Overrides what FieldBase worked out from the width, which would group an identifier of six
    // digits or more.
    grouped_ = false;
}

Day::Day(Table* table, const char* name, Variable initial) : Field(table, name, Date(), 10)
{
    variable_ = initial;
}

Day::Day(Table* table, const char* name, Nullable) : Day(table, name)
{
    acceptsNull_ = true;
}

Logical::Logical(Table* table, const char* name, bool initial) : Field(table, name, initial, 1) {}

Index::Index(Table* table, const char* name, std::initializer_list<const FieldBase*> fields)
    : name(name), fields(fields)
{
    table->indexes_.push_back(this);
}

Index::Index(Table* table, const char* name, std::initializer_list<const FieldBase*> fields, Unique)
    : Index(table, name, fields)
{
    // The table already holds this index's address, so setting the flag after registration still
    // reaches definition().
    unique = true;
}

Table::Table(const char* name, Kind kind) : name_(name), kind_(kind) {}

Table::~Table() = default;

const FieldBase* Table::field(QStringView name) const
{
    return findByName(fields_, name, [](const FieldBase* field) { return field->name(); });
}

QString Table::definition() const
{
    // AUTOINCREMENT stops the engine from reusing the key of a deleted row.
    QStringList columns{QString(rowKey) + " INTEGER PRIMARY KEY AUTOINCREMENT"};
    for (const FieldBase* field : fields_)
        columns << columnDefinition(*field);
    QString sql = "CREATE TABLE " + quoted(name_) + " (\n    " + columns.join(",\n    ") + "\n);\n";

    for (const Index* index : indexes_)
        sql += definition(*index, index->unique) + ";\n";
    return sql;
}

QString Table::definition(const Index& index, bool unique) const
{
    QStringList names;
    for (const FieldBase* field : index.fields)
        names << quoted(field->name());
    // Index names share one namespace across a SQLite database, so the table's name goes in front,
    // as in things__code. A single arg() call with all four texts keeps a % sign inside a name
    // from being taken as a placeholder.
    return QString("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? "UNIQUE " : "", quoted(name_ + "__" + index.name), quoted(name_), names.join(", "));
}

const Table* Schema::table(QStringView name) const
{
    return findByName(tables, name, [](const Table* table) { return table->name(); });
}

const View* Schema::view(QStringView name) const
{
    return findByName(views, name, [](const View* view) { return view->name; });
}

QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

} // namespace tavorix
