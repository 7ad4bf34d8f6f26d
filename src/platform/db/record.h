#pragma once

#include "platform/db/table.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace tavorix {

/// The columns of a table or of a query's result. Row keys are not among them.
class Columns {
public:
    struct Column {
        QString name;
        const FieldBase* field = nullptr; ///< where its values come from; null when it is computed
    };

    explicit Columns(const Table& table);
    explicit Columns(std::vector<Column> columns) : columns_(std::move(columns)) {}

    int size() const { return static_cast<int>(columns_.size()); }
    const Column& operator[](int position) const { return columns_.at(position); }
    auto begin() const { return columns_.begin(); }
    auto end() const { return columns_.end(); }

    /// The position of the column of that name, in any letter case, or -1.
    int find(QStringView name) const;

    /// The position of the column that comes from the field, whatever the query calls it; failing that, of
    /// a column of its name that is computed or comes from a table of the same declaration. -1 when none.
    int find(const FieldBase& field) const;

private:
    std::vector<Column> columns_;
};

/// One row: its values, and while they are being edited, the values it was read with.
class Record {
public:
    /// A row that is not stored yet, with every column blank.
    explicit Record(std::shared_ptr<const Columns> columns);
    Record(std::shared_ptr<const Columns> columns, Values values, qint64 key);

    template <class T>
    T operator[](const Field<T>& field) const
    {
        return value(field).template to<T>();
    }

    /// Text is cut to the field's width and numbers are rounded to its decimals.
    template <class T>
    void set(const Field<T>& field, const std::type_identity_t<T>& value)
    {
        setValue(positionOf(field), value);
    }

    /// Sets the value and has the next write store it even when the row already holds it, over whatever is
    /// stored by then: a mark that every save sets, not an edit of what was read.
    template <class T>
    void rewrite(const Field<T>& field, const std::type_identity_t<T>& value)
    {
        rewriteValue(positionOf(field), value);
    }

    // For code that learns its columns at run time. Naming a column that the row lacks throws.
    const Columns& columns() const { return *columns_; }
    const Value& value(int position) const { return values_.at(position); }
    std::span<const Value> values() const { return values_; } ///< in the order of columns()
    const Value& value(const FieldBase& field) const { return value(positionOf(field)); }
    const Value& value(QStringView name) const;
    void setValue(int position, const Value& value);
    void setValue(const FieldBase& field, const Value& value) { setValue(positionOf(field), value); }
    void rewriteValue(int position, const Value& value);

    /// Takes the values of the columns that both rows have by name.
    void copyFrom(const Record& other);

    qint64 key() const { return key_; } ///< 0 until it is stored, and in views that send no updates
    bool isNew() const { return key_ == 0; }

    bool isChanged() const;
    bool isChanged(int position) const
    {
        return isRewritten(position) || original(position) != value(position);
    }
    /// Whether the column is to be written whatever it held when read (rewrite()).
    bool isRewritten(int position) const { return std::ranges::find(rewritten_, position) != rewritten_.end(); }
    bool isChanged(const FieldBase& field) const { return isChanged(positionOf(field)); }
    const Value& original(int position) const { return (original_.empty() ? values_ : original_).at(position); }

    template <class T>
    T original(const Field<T>& field) const
    {
        return original(positionOf(field)).template to<T>();
    }

    void revert();

    /// Takes the present values as the ones it began with: what a new row is given is not a user's change.
    void markUnchanged()
    {
        original_.clear();
        rewritten_.clear();
    }

private:
    friend class Cursor;

    int positionOf(const FieldBase& field) const;

    std::shared_ptr<const Columns> columns_;
    Values values_;
    Values original_;            ///< empty until the first change
    std::vector<int> rewritten_; ///< columns written on the next write even when unchanged
    qint64 key_ = 0;
};

using Records = std::vector<Record>;

} // namespace tavorix
