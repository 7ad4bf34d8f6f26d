#pragma once

#include "platform/values/value.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace tavorix {

class Table;

/// The hidden key of every row: it is the stored order, it is never reused, and updates find rows by it.
inline constexpr char rowKey[] = "_id";

/// A default that is looked up when a row is added, such as today's date. See Database::setVariables().
struct Variable {
    const char* name = nullptr;
};

/// One column. With a null table it stands for the computed column of that name in a query.
class FieldBase {
public:
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;

    const Table* table() const { return table_; }
    int position() const { return position_; }
    const QString& name() const { return name_; }
    Value::Type type() const { return type_; }
    int width() const { return width_; } ///< characters, with sign and point; 0 for no limit
    int decimals() const { return decimals_; }
    bool isMemo() const { return type_ == Value::Type::Text && width_ == 0; }
    bool acceptsNull() const { return acceptsNull_; }
    /// Whether it is shown with thousands separators. A whole number of up to five digits names or counts
    /// (a member number, a year, a code) rather than measures, and is not; nor is an identifier.
    bool grouped() const { return grouped_; }
    const Value& initial() const { return initial_; }
    Variable initialVariable() const { return variable_; }

    /// The value as this field holds it: of its type, cut to its width, rounded to its decimals.
    Value fit(const Value& value) const;

    /// False for a number with too many whole digits. Such a number is refused, never cut.
    bool holds(const Value& value) const;

protected:
    FieldBase(Table* table, const char* name, Value initial, int width, int decimals = 0);
    ~FieldBase() = default;

    Variable variable_;
    bool acceptsNull_ = false;
    bool grouped_ = true;

private:
    const Table* table_;
    int position_ = -1;
    QString name_;
    Value::Type type_;
    int width_;
    int decimals_;
    Value initial_;
};

/// A column whose values C++ sees as T.
template <class T>
class Field : public FieldBase {
protected:
    using FieldBase::FieldBase;
};

struct Text : Field<QString> {
    Text(Table* table, const char* name, int width, const char* initial = "");
};

struct Memo : Field<QString> {
    Memo(Table* table, const char* name);
};

struct Number : Field<Decimal> {
    Number(Table* table, const char* name, int width, int decimals, Decimal initial = 0);
    Number(Table* table, const char* name, int width, int decimals, Variable initial);
};

struct Integer : Field<int> {
    /// A number that identifies, such as a mutual-society number, shown without separators however wide.
    struct Identifier {};
    Integer(Table* table, const char* name, int width, int initial = 0);
    Integer(Table* table, const char* name, int width, Variable initial);
    Integer(Table* table, const char* name, int width, Identifier);
};

struct Day : Field<Date> {
    struct Nullable {};
    Day(Table* table, const char* name, Variable initial = {});
    Day(Table* table, const char* name, Nullable);
};

struct Logical : Field<bool> {
    Logical(Table* table, const char* name, bool initial = false);
};

/// An index that speeds up searches; a unique one also refuses a second row with the same values. It names
/// no collation.
struct Index {
    struct Unique {};
    Index(Table* table, const char* name, std::initializer_list<const FieldBase*> fields);
    Index(Table* table, const char* name, std::initializer_list<const FieldBase*> fields, Unique);

    QString name;
    std::vector<const FieldBase*> fields;
    bool unique = false;
};

/// Declared once, a line a field, a table gives its DDL, its migration and typed access to its rows:
///
///     struct Things : Table {
///         using Table::Table;
///         Text code{this, "code", 5};
///         Index byCode{this, "code", {&code}};
///     };
///     const Things things{"things"};
class Table {
public:
    /// One of the practice's own, or one of the loose tables that the data folder held beside them.
    enum class Kind { Contained, Free };

    explicit Table(const char* name, Kind kind = Kind::Contained);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table();

    const QString& name() const { return name_; }
    Kind kind() const { return kind_; }
    std::span<const FieldBase* const> fields() const { return fields_; }
    std::span<const Index* const> indexes() const { return indexes_; }

    /// The field of that name, in any letter case, or null. Names read from files go through here.
    const FieldBase* field(QStringView name) const;

    /// The statements that create the table and its indexes.
    QString definition() const;
    /// The statement that creates one of its indexes; with `unique` false, without uniqueness.
    QString definition(const Index& index, bool unique) const;

private:
    friend FieldBase;
    friend Index;

    QString name_;
    Kind kind_;
    std::vector<const FieldBase*> fields_;
    std::vector<const Index*> indexes_;
};

/// A named query. Its parameters are written :name and are given in the order they first appear.
/// It sends updates when it names a table, and must then select that table's row key (* includes it).
struct View {
    const char* name;
    const char* sql;
    const Table* updates = nullptr;
    /// The columns, apart by blanks, that name a row of the view: a save finds its row as it was read in
    /// these as well as in the columns it changes.
    const char* keys = nullptr;
};

/// Everything that a database may hold.
struct Schema {
    std::vector<const Table*> tables;
    std::vector<const View*> views;

    const Table* table(QStringView name) const; ///< in any letter case; null when there is none
    const View* view(QStringView name) const;
};

/// A table or column name as it is written in SQL.
QString quoted(const QString& name);

} // namespace tavorix
