/*
 * Holds rows read from a table or view, takes edits in memory and sends them in one pass. Reading
 * goes through assign() and leaves in reread_ a closure that repeats the query; remove() sets
 * stored rows aside in removed_. write() compares with what is stored now, then sends removals
 * before changes and new rows. The buffer is marked as stored by an action that runs on commit, so
 * a save that is rolled back can be tried again with its edits intact.
 */
#include "platform/db/cursor.h"

#include <algorithm>
#include <ranges>

namespace tavorix {

namespace {

// A removal finds its row as it was read in the view's keys: a row that another workstation gave other keys
// meanwhile, such as a paper moved to another commission, is no longer this removal's.
void refuseMovedRow(Database& db, const Table& table, const Record& row, const QStringList& keys)
{
    if (keys.isEmpty() || db.overwrites())
        return;
    const std::optional<Record> stored = db.first(table, Filter(QString(rowKey) + " = ?", {row.key()}));
    // A row already gone is what the removal wanted, so it is no conflict.
    if (!stored)
        return;
    for (int position = 0; position < row.columns().size(); ++position) {
        const FieldBase* field = row.columns()[position].field;
        if (field && field->table() == &table && keys.contains(field->name()) &&
            stored->value(*field) != row.original(position))
            throw DbConflict();
    }
}

} // namespace

Cursor::Cursor(Database& db, const Table& table)
    : db_(db), table_(&table), columns_(std::make_shared<const Columns>(table)), blank_(columns_)
{}

// The database must be open: the view's SQL is prepared here, though not run, to learn its
// columns. blank_ needs columns_, which the class declares earlier and so initialises first.
Cursor::Cursor(Database& db, const View& view)
    : db_(db),
      table_(view.updates),
      view_(&view),
      keys_(QString(view.keys).split(' ', Qt::SkipEmptyParts)),
      columns_(db.prepare(view.sql)->columns()),
      blank_(columns_)
{}

void Cursor::load(const Filter& filter)
{
    if (view_)
        throw std::logic_error("a view's rows are read with requery()");
    assign(db_.select(*table_, filter));
    // This must follow assign(), which clears reread_.
    reread_ = [this, filter] { return db_.select(*table_, filter); };
}

void Cursor::requery(const Values& parameters)
{
    if (!view_)
        throw std::logic_error("a table's rows are read with load()");
    assign(db_.select(*view_, parameters));
    rebind(parameters);
}

void Cursor::rebind(const Values& parameters)
{
    if (view_)
        reread_ = [this, parameters] { return db_.select(*view_, parameters); };
}

void Cursor::assign(Records records)
{
    rows_.assign(std::move_iterator(records.begin()), std::move_iterator(records.end()));
    removed_.clear();
    // Rows handed in from outside have no known query, so reread() only reverts them until one is
    // given.
    reread_ = {};
    moveTo(0);
}

void Cursor::moveTo(int row)
{
    // std::clamp needs its low bound not above the high one, so the empty case is settled first.
    // With 5 rows, 9 gives 4 and -3 gives 0.
    position_ = isEmpty() ? -1 : std::clamp(row, 0, size() - 1);
}

bool Cursor::locate(const FieldBase& field, const Value& value)
{
    const auto found =
        std::ranges::find_if(rows_, [&](const Record& row) { return row.value(field) == value; });
    if (found != rows_.end())
        moveTo(static_cast<int>(found - rows_.begin()));
    return found != rows_.end();
}

Record& Cursor::current()
{
    if (!isEmpty())
        return rows_[position_];
    // The blank row is cleaned at each call, so a value set in it does not last to the next.
    blank_.revert();
    return blank_;
}

const Record& Cursor::current() const
{
    return const_cast<Cursor*>(this)->current();
}

Record& Cursor::append()
{
    rows_.push_back(view_ ? Record(columns_) : db_.newRecord(*table_));
    moveTo(size() - 1);
    return rows_.back();
}

void Cursor::remove(int row)
{
    // A row never stored is just dropped. A stored one is kept with its index at this moment,
    // counted after earlier removals, which revert() relies on.
    if (!at(row).isNew())
        removed_.emplace_back(row, std::move(rows_[row]));
    rows_.erase(rows_.begin() + row);
    // With row 3 current, removing row 1 makes it row 2; removing row 3 leaves the index at 3, now
    // the following row, and moveTo() steps back if there is none.
    moveTo(row < position_ ? position_ - 1 : position_);
}

void Cursor::removeAll()
{
    while (!isEmpty())
        remove(size() - 1);
}

bool Cursor::isModified() const
{
    const auto pending = [](const Record& row) { return row.isNew() || row.isChanged(); };
    return table_ && (!removed_.empty() || std::ranges::any_of(rows_, pending));
}

void Cursor::revert()
{
    if (table_)
        std::erase_if(rows_, [](const Record& row) { return row.isNew(); });
    // Removals are undone from the last to the first, as each index holds only once the later ones
    // are back. Removing row 0 twice from A, B, C records A at 0 and B at 0; B returns first, then
    // A. The bound covers new rows, just erased, that stood before the place.
    for (auto removed = removed_.rbegin(); removed != removed_.rend(); ++removed)
        rows_.insert(rows_.begin() + std::min(removed->first, size()), std::move(removed->second));
    removed_.clear();
    for (Record& row : rows_)
        row.revert();
    moveTo(position_);
}

void Cursor::reread()
{
    if (!reread_) {
        revert();
        return;
    }
    // Key, position and reading are copied because assign() replaces them. The query runs before
    // assign() touches the buffer, so one that throws leaves the edits as they were. A key of 0
    // belongs to no stored row and is not looked for.
    const qint64 key = current().key();
    const int position = position_;
    const std::function<Records()> reading = reread_;
    assign(reading());
    reread_ = reading;
    const auto same = std::ranges::find_if(rows_, [key](const Record& row) { return row.key() == key; });
    moveTo(same != rows_.end() && key != 0 ? static_cast<int>(same - rows_.begin()) : position);
}

std::vector<qint64> Cursor::keysRead() const
{
    std::vector<qint64> keys;
    for (const Record& row : rows_)
        if (!row.isNew())
            keys.push_back(row.key());
    // Removed rows were part of the reading too, so they count. The result is sorted, as the
    // binary search and set difference in write() need.
    for (const auto& [place, row] : removed_)
        keys.push_back(row.key());
    std::ranges::sort(keys);
    return keys;
}

const Record* Cursor::read(qint64 key) const
{
    for (const Record& row : rows_)
        if (!row.isNew() && row.key() == key)
            return &row;
    for (const auto& [place, row] : removed_)
        if (row.key() == key)
            return &row;
    return nullptr;
}

void Cursor::refuseChangedList() const
{
    // Each row of it is compared whole: a line that another workstation changed in any column changes the
    // list, as one it added or removed.
    const Records stored = reread_();
    std::vector<qint64> keys;
    for (const Record& now : stored) {
        // Comparison is with the values as read, so this cursor's own edits are no conflict. An
        // added row is caught here; a missing one shows when the key lists are compared below.
        const Record* before = read(now.key());
        if (!before)
            throw DbConflict();
        for (int position = 0; position < before->columns().size(); ++position) {
            const FieldBase* field = before->columns()[position].field;
            if (field && field->table() == table_ && before->original(position) != now.value(*field))
                throw DbConflict();
        }
        keys.push_back(now.key());
    }
    std::ranges::sort(keys);
    if (keys != keysRead())
        throw DbConflict();
}

void Cursor::write()
{
    if (!table_)
        throw DbError(QString("La vista %1 no admite cambios").arg(QString(view_->name).toUpper()));

    // A list kept whole that this save leaves as it was read is not this save's to write, whatever another
    // workstation did with it; one that it changed was to be changed by nobody else meanwhile.
    const bool overwrite = db_.overwrites();
    // Settled before anything is written, since this save's own removals would otherwise look like
    // changes to the list.
    const bool wholeChanged = whole_ && reread_ && isModified();
    if (wholeChanged && !overwrite)
        refuseChangedList();

    for (const auto& [place, row] : removed_) {
        refuseMovedRow(db_, *table_, row, keys_);
        db_.remove(*table_, row);
    }

    // Overwriting what is kept whole leaves stored these rows and no others: those that another
    // workstation added go, and those it removed come back.
    const bool rewrite = wholeChanged && overwrite;
    // Keys read but no longer stored. If 1, 2, 3 were read and 2, 3, 4 are stored, row 4 is
    // deleted and 1 is noted here. Rows this save has just removed are noted too, but they are not
    // in rows_, so the loop below does not bring them back.
    std::vector<qint64> gone;
    if (rewrite) {
        const std::vector<qint64> kept = keysRead();
        std::vector<qint64> stored;
        for (const Record& row : reread_()) {
            if (!std::ranges::binary_search(kept, row.key()))
                db_.remove(*table_, row);
            stored.push_back(row.key());
        }
        std::ranges::sort(stored);
        std::ranges::set_difference(kept, stored, std::back_inserter(gone));
    }

    std::vector<qint64> keys;
    keys.reserve(rows_.size());
    for (const Record& row : rows_) {
        const bool back = !row.isNew() && std::ranges::binary_search(gone, row.key());
        // When rewriting, unchanged rows are sent as well, with every column, to undo what others
        // changed in them.
        if (!row.isNew() && !back && (row.isChanged() || rewrite))
            db_.update(*table_, row, rewrite, keys_);
        keys.push_back(row.isNew() || back ? db_.insert(*table_, row) : row.key());
    }

    // Keys are paired with rows by index, so the rows must keep their order between write() and
    // the commit.
    db_.onCommit([this, alive = std::weak_ptr(alive_), keys = std::move(keys)] {
        if (alive.expired())
            return;
        removed_.clear();
        for (std::size_t row = 0; row < std::min(keys.size(), rows_.size()); ++row) {
            rows_[row].key_ = keys[row];
            rows_[row].markUnchanged();
        }
    });
}

Status Cursor::commit()
{
    return db_.transaction([this] { write(); });
}

} // namespace tavorix
