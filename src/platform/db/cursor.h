#pragma once

#include "platform/db/database.h"

#include <deque>

namespace tavorix {

/// A screen's own buffered rows of a table or view, one of which is current. It starts with none.
///
/// Nothing reaches the database until write(), and the buffer keeps every edit until that is committed.
class Cursor {
public:
    Cursor(Database& db, const Table& table);
    Cursor(Database& db, const View& view);
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Reading rows drops any pending edit and makes the first row current.
    void load(const Filter& filter = {});        ///< rows of the table
    void requery(const Values& parameters = {}); ///< rows of the view
    void assign(Records records);

    /// A cursor of a table finds its rows, when it saves them, by the keys of the view whose rows it holds.
    void identifyRowsBy(const View& view) { keys_ = QString(view.keys).split(' ', Qt::SkipEmptyParts); }

    Database& database() const { return db_; }
    const Table* table() const { return table_; } ///< where it writes; null for a read-only view
    const View* view() const { return view_; }
    const Columns& columns() const { return *columns_; }

    int size() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    Record& at(int row) { return rows_.at(row); }
    const Record& at(int row) const { return rows_.at(row); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    int position() const { return position_; } ///< -1 when there are no rows
    void moveTo(int row);                      ///< stops at either end

    /// Makes the first row with that value current; when there is none it stays where it was.
    bool locate(const FieldBase& field, const Value& value);

    /// With no rows it is a blank row that is never stored, so a screen can always be painted.
    Record& current();
    const Record& current() const;

    template <class T>
    T operator[](const Field<T>& field) const
    {
        return current()[field];
    }

    template <class T>
    void set(const Field<T>& field, const std::type_identity_t<T>& value)
    {
        current().set(field, value);
    }

    /// Adds a row and makes it current: with the defaults in a table, blank in a view.
    /// References to other rows stay valid.
    Record& append();
    void remove(int row); ///< the next row, or else the one before, takes the place of a current one
    void removeAll();

    bool isModified() const;                               ///< whether write() has anything to do
    bool hasRemovals() const { return !removed_.empty(); } ///< stored rows that write() will delete
    void revert();
    /// Drops every pending edit and reads the rows again as they were read, which shows what is stored
    /// now; the row of the same key stays current, or else the one in its place.
    void reread();

    /// The rows are the whole of something, as the lines of one header. From here on, when this cursor has
    /// anything to write, a row that another workstation added to its reading, removed from it or changed
    /// in any column is a conflict too, and overwriting leaves stored exactly the rows of this cursor. A
    /// cursor with nothing to write leaves the list to whoever changed it.
    void keepWhole() { whole_ = true; }

    /// From here on its rows are those that the view gives with these parameters: lines whose header was
    /// given its code as it was stored.
    void rebind(const Values& parameters);

    /// Sends removals, the changed columns of changed rows and new rows, once, inside the caller's
    /// transaction. A column it changed that another workstation set to another value meanwhile throws
    /// DbConflict, unless the transaction overwrites, and a changed row that it removed throws DbRemoved;
    /// what it changed in other columns stays.
    void write();

    /// write() in a transaction of its own.
    Status commit();

private:
    void refuseChangedList() const;
    const Record* read(qint64 key) const; ///< the stored row of that key as this cursor holds it
    std::vector<qint64> keysRead() const;

    Database& db_;
    const Table* table_;
    const View* view_ = nullptr;
    QStringList keys_; ///< the view's, which a save finds its rows by besides the columns it changes
    std::shared_ptr<const Columns> columns_;
    std::deque<Record> rows_;
    std::vector<std::pair<int, Record>> removed_; ///< stored rows, with where they were
    int position_ = -1;
    Record blank_;
    bool whole_ = false;
    std::function<Records()> reread_; ///< the reading that gave the rows, when it is known
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(); ///< a cursor may end before its transaction does
};

} // namespace tavorix
