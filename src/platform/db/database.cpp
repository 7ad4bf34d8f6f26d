/*
 * Wraps one SQLite connection: builds SQL from tables, filters and records, runs it through cached
 * statements and gathers the rows as records. Errors are thrown inside and become a Status in
 * open() and transaction(). An update first compares the stored row with the values its record was
 * read with, so both steps belong in one transaction. Nested transactions are savepoints that
 * share a depth, the overwriting mode and a list of actions held until the outermost commit.
 */
#include "platform/db/database.h"

#include "platform/db/spanish_functions.h"

#include <QScopeGuard>

#include <algorithm>

#include <sqlite3.h>

namespace tavorix {
namespace {

using namespace std::chrono_literals;

// How long a statement waits for another connection's lock before it fails as busy.
constexpr auto defaultBusyTimeout = 15s;
constexpr int mostCachedStatements = 400;

QString selection(const Table& table, const Filter& filter)
{
    return "SELECT * FROM " + quoted(table.name()) + filter.whereClause() + filter.orderClause();
}

std::optional<Record> firstOf(Records records)
{
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

const Value& checked(const FieldBase& field, const Value& value)
{
    // The write is refused rather than the value cut. The message shows a decimal comma, so 1234.5
    // reads 1234,5.
    if (!field.holds(value))
        throw DbError(QString("El valor %1 es demasiado grande para el campo %2")
                          .arg(value.toText().replace('.', ','), field.name().toUpper()));
    return value;
}

/// Where a value of the field goes in a statement: a field that takes a null gets one for its empty value.
QString placeholder(const FieldBase& field)
{
    return field.acceptsNull() ? QStringLiteral("NULLIF(?, '')") : QStringLiteral("?");
}

} // namespace

Filter Filter::also(const FieldBase& field, Value equals) const
{
    // Filters are changed by copy, so one can be narrowed in several ways. Values are bound by
    // position: a condition and its value must be added together and in the same order.
    Filter narrower = *this;
    narrower.conditions_ << quoted(field.name()) + " = ?";
    narrower.values_.push_back(std::move(equals));
    return narrower;
}

Filter Filter::orderBy(const FieldBase& field, Qt::SortOrder order) const
{
    Filter ordered = *this;
    // SQLite has no such collation built in; without its registration on the connection, a
    // statement that sorts by a text cannot be prepared.
    ordered.order_ << quoted(field.name()) + (field.type() == Value::Type::Text ? " COLLATE spanish" : "") +
                          (order == Qt::DescendingOrder ? " DESC" : "");
    return ordered;
}

QString Filter::whereClause() const
{
    return conditions_.isEmpty() ? QString() : " WHERE " + conditions_.join(" AND ");
}

QString Filter::orderClause() const
{
    // The row key comes last to settle ties, so equal values keep a fixed order between readings.
    // With no order given, rows come by key alone.
    return " ORDER BY " + (order_ + QStringList{rowKey}).join(", ");
}

Database::~Database()
{
    close();
}

Status Database::open(const QString& path, Mode mode)
{
    close();
    const int access = mode == Mode::ReadOnly
                           ? SQLITE_OPEN_READONLY
                           : SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    // SQLite hardly touches a file on opening it, so the script below reads the schema to learn
    // here, not at a later query, that the file is no database. A failed open can still leave a
    // handle, which gives the error text and then has to be closed. NOMUTEX leaves out the
    // connection's own lock: two threads must not use it at once.
    try {
        if (sqlite3_open_v2(path.toUtf8().constData(), &connection_, access | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            throw DbError::last(connection_);
        setBusyTimeout(defaultBusyTimeout);
        // Otherwise a quoted name that is no column would be read as a text, without a word.
        sqlite3_db_config(connection_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        addSpanishFunctions(connection_);
        // The file may lie on a server, so it keeps the default rollback journal: WAL needs shared memory.
        executeScript("PRAGMA synchronous = FULL; SELECT count(*) FROM sqlite_schema;");
    } catch (const DbError& error) {
        close();
        return Error{error.message()};
    }
    path_ = path;
    ++openings_;
    return {};
}

void Database::close()
{
    // Statements go before their connection, which would otherwise linger until the last of them
    // ended. Closing a null handle does nothing, so close() may be repeated.
    forgetStatements();
    sqlite3_close_v2(std::exchange(connection_, nullptr));
}

void Database::setBusyTimeout(std::chrono::milliseconds timeout)
{
    sqlite3_busy_timeout(handle(), static_cast<int>(timeout.count()));
}

sqlite3* Database::handle() const
{
    // Entry points go through here, so work on a closed database throws instead of passing a null
    // handle to the engine.
    if (!connection_)
        throw DbError("La base de datos no está abierta");
    return connection_;
}

std::unique_ptr<Statement> Database::prepare(const QString& sql)
{
    return std::make_unique<Statement>(handle(), schema_, sql);
}

Statement& Database::cached(const QString& sql)
{
    if (const auto found = statements_.constFind(sql); found != statements_.cend())
        return **found;
    // At 400 statements the cache is emptied whole. References handed out earlier end with it, so
    // a statement is to be fetched for each use, not kept.
    if (statements_.size() >= mostCachedStatements)
        statements_.clear();
    return **statements_.insert(sql, prepare(sql));
}

void Database::forgetStatements()
{
    insertions_.clear();
    statements_.clear();
}

// A wide table's INSERT costs more to spell and to look up than its row costs to store, so each layout of
// row keeps its statement at hand.
Statement& Database::insertion(const Table& table, const Columns& columns, const std::vector<int>& positions)
{
    std::vector<Insertion>& known = insertions_[&table];
    if (const auto found = std::ranges::find(known, positions, &Insertion::positions); found != known.end())
        return *found->statement;
    QStringList names;
    QStringList placeholders;
    for (const int position : positions) {
        names << quoted(columns[position].field->name());
        placeholders << placeholder(*columns[position].field);
    }
    // The statement lies behind a pointer, so the reference returned still holds when the vector
    // grows and moves its items.
    const std::shared_ptr<Statement> statement =
        prepare("INSERT INTO " + quoted(table.name()) + " (" + names.join(", ") + ") VALUES (" +
                placeholders.join(", ") + ')');
    known.push_back({positions, statement});
    return *statement;
}

Records Database::read(const QString& sql, const Values& parameters, const Table* keyed)
{
    Statement& statement = cached(sql);
    Records records;
    // Rows are gathered before returning, so the caller can run other statements, even the same
    // one, while going through them.
    statement.run(parameters, [&] { records.push_back(statement.record(keyed)); });
    return records;
}

void Database::visit(const QString& sql, const Values& parameters,
                     const std::function<void(const Statement&)>& visit)
{
    Statement& statement = cached(sql);
    // The callback runs while the statement is still stepping. It must not run the same SQL
    // through this object, because the cache would hand it this very statement.
    statement.run(parameters, [&] { visit(statement); });
}

Records Database::select(const Table& table, const Filter& filter)
{
    return read(selection(table, filter), filter.values(), &table);
}

Records Database::select(const View& view, const Values& parameters)
{
    return read(view.sql, parameters, view.updates);
}

Records Database::select(const QString& sql, const Values& parameters)
{
    return read(sql, parameters, nullptr);
}

std::optional<Record> Database::first(const Table& table, const Filter& filter)
{
    // The limit follows the ordering, so a filter without one gives the row with the lowest key.
    return firstOf(read(selection(table, filter) + " LIMIT 1", filter.values(), &table));
}

std::optional<Record> Database::first(const View& view, const Values& parameters)
{
    // A view's SQL is used as it stands, with no limit added, so its rows are all read and the
    // first is kept.
    return firstOf(select(view, parameters));
}

std::optional<Record> Database::find(const FieldBase& field, Value equals)
{
    return first(*field.table(), where(field, std::move(equals)));
}

bool Database::exists(const FieldBase& field, Value equals)
{
    return count(*field.table(), where(field, std::move(equals))) > 0;
}

qint64 Database::count(const Table& table, const Filter& filter)
{
    const QString sql = "SELECT count(*) FROM " + quoted(table.name()) + filter.whereClause();
    return scalar(sql, filter.values()).toNumber().toInt64();
}

Value Database::scalar(const QString& sql, const Values& parameters)
{
    const Records records = select(sql, parameters);
    // A query with no rows gives a default value; count(*) does give a row, even over an empty
    // table.
    return records.empty() ? Value() : records.front().value(0);
}

Database::Generation Database::generation()
{
    // The engine counts the rows this connection changed, and the commits that other connections made, both
    // from the opening of the file: another file put in its place, as a restore does, starts them again.
    Generation generation{sqlite3_total_changes64(handle()), 0, openings_};
    Statement& version = cached("PRAGMA data_version");
    version.run({}, [&] { generation.elsewhere = version.integer(0); });
    return generation;
}

Record Database::newRecord(const Table& table) const
{
    Values values;
    values.reserve(table.fields().size());
    for (const FieldBase* field : table.fields()) {
        const char* variable = field->initialVariable().name;
        // The variable is asked for at each new record, and its value is made to fit the field;
        // without a source of variables the field's fixed initial value serves. Values follow the
        // order of the table's fields, and the key 0 below says that the row is not stored yet.
        values.push_back(variable && variables_ ? field->fit(variables_(QString(variable))) : field->initial());
    }
    return {std::make_shared<const Columns>(table), std::move(values), 0};
}

qint64 Database::insert(const Table& table, const Record& record)
{
    std::vector<int> positions;
    positions.reserve(record.columns().size());
    for (int position = 0; position < record.columns().size(); ++position) {
        // A view's record may carry columns of other tables or computed ones, which are left out.
        // If column 3 of five is such a one, the positions are 0, 1, 2 and 4, and the values are
        // bound in that same order.
        if (const FieldBase* field = record.columns()[position].field; field && field->table() == &table) {
            checked(*field, record.value(position));
            positions.push_back(position);
        }
    }
    Statement& statement = insertion(table, record.columns(), positions);
    // A row of the table, or of a view of it alone, gives its values as they lie.
    if (std::ssize(positions) == record.columns().size()) {
        statement.run(record.values());
    } else {
        Values values;
        values.reserve(positions.size());
        for (const int position : positions)
            values.push_back(record.value(position));
        statement.run(values);
    }
    // The engine keeps only the latest key of the connection, so it is read before another insert
    // can replace it.
    return sqlite3_last_insert_rowid(connection_);
}

void Database::update(const Table& table, const Record& record, bool everyColumn, const QStringList& keys)
{
    const Filter itself(QString(rowKey) + " = ?", {record.key()});
    // The row is found as it was read in its keys and in the columns this write changes; another
    // workstation's change to any other column is kept, and one to these to another value is the user's to
    // overwrite.
    if (!overwrites_) {
        // Inside transaction() the write lock is already held, so nobody can change the row
        // between this reading and the UPDATE.
        const std::optional<Record> stored = first(table, itself);
        if (!stored)
            throw DbRemoved();
        for (int position = 0; position < record.columns().size(); ++position) {
            const FieldBase* field = record.columns()[position].field;
            if (!field || field->table() != &table || record.isRewritten(position) ||
                !(record.isChanged(position) || keys.contains(field->name())))
                continue;
            const Value& now = stored->value(*field);
            // A column read as 10 and set here to 12 passes if 10 or 12 is stored, and conflicts
            // if 15 is. A key column left unchanged must still hold what was read.
            if (now != record.original(position) && now != record.value(position))
                throw DbConflict();
        }
    }

    QStringList assignments;
    Values values;
    for (int position = 0; position < record.columns().size(); ++position) {
        const FieldBase* field = record.columns()[position].field;
        if (field && field->table() == &table && (everyColumn || record.isChanged(position))) {
            assignments << quoted(field->name()) + " = " + placeholder(*field);
            values.push_back(checked(*field, record.value(position)));
        }
    }
    // The key is bound last because the WHERE follows the assignments.
    values.emplace_back(record.key());
    // With nothing to change the row must still be there all the same: its lines are written beside it.
    const bool stored = assignments.isEmpty() ? count(table, itself) > 0
                                              : execute("UPDATE " + quoted(table.name()) + " SET " +
                                                            assignments.join(", ") + itself.whereClause(),
                                                        values) > 0;
    // SQLite counts a row that the WHERE found even if its values stay the same, so 0 means that
    // the row is gone.
    if (!stored)
        throw DbRemoved();
}

void Database::remove(const Table& table, const Record& record)
{
    // Unlike update(), deleting a row that is already gone is no error.
    remove(table, Filter(QString(rowKey) + " = ?", {record.key()}));
}

int Database::remove(const Table& table, const Filter& filter)
{
    // A filter without conditions empties the table.
    return execute("DELETE FROM " + quoted(table.name()) + filter.whereClause(), filter.values());
}

int Database::set(const FieldBase& field, const Value& value, const Filter& filter)
{
    // The new value goes before the filter's, as SET precedes WHERE. Nothing is compared with an
    // earlier reading: matching rows are overwritten.
    Values values{checked(field, field.fit(value))};
    values.insert(values.end(), filter.values().begin(), filter.values().end());
    return execute("UPDATE " + quoted(field.table()->name()) + " SET " + quoted(field.name()) + " = " +
                       placeholder(field) + filter.whereClause(),
                   values);
}

int Database::execute(const QString& sql, const Values& parameters)
{
    cached(sql).run(parameters);
    // The count is that of the latest INSERT, UPDATE or DELETE, so it means nothing after another
    // kind of statement.
    return sqlite3_changes(connection_);
}

void Database::executeScript(const QString& sql)
{
    forgetStatements(); // they know the columns that their tables had
    if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError::last(connection_);
}

Status Database::transaction(const std::function<void()>& work, Conflicts conflicts)
{
    // readTogether() opens a BEGIN that depth_ does not count, so a transaction inside it would
    // try a second one, which SQLite refuses.
    Q_ASSERT(!reading_);
    const bool outermost = depth_ == 0;
    try {
        // IMMEDIATE takes the write lock at the start, so the wait for other writers comes before
        // the work has read anything. Savepoints may share a name, since RELEASE and ROLLBACK TO
        // act on the innermost. If this statement throws, no guard exists yet and the depth is
        // unchanged.
        execute(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
        ++depth_;
        const auto leave = qScopeGuard([this, overwrote = overwrites_] {
            --depth_;
            overwrites_ = overwrote;
        });
        // Overwriting passes down to nested transactions, and a nested one cannot turn it off; the
        // guard restores the former mode.
        overwrites_ = overwrites_ || conflicts == Conflicts::Overwritten;
        // Declared after `leave`, this guard runs before it, while depth_ still counts this level;
        // undo() needs that to choose between a full rollback and a savepoint's.
        auto rollback = qScopeGuard([this, pending = onCommit_.size()] { undo(pending); });
        work();
        // Some errors make the engine roll back by itself; work that went on after one is not a success.
        if (sqlite3_get_autocommit(handle()))
            throw DbError("La operación se ha interrumpido y no se ha guardado");
        execute(outermost ? "COMMIT" : "RELEASE nested");
        // Dismissed only now, so a COMMIT that fails is rolled back too.
        rollback.dismiss();
    } catch (const DbConflict&) {
        // The guards have already undone this level. A conflict climbs on so that the whole save
        // fails, while another failure is returned, and the outer work decides whether to go on.
        if (!outermost)
            throw;
        return Error{DbConflict().message()};
    } catch (const Failure& failure) {
        return Error{failure.message()};
    }
    if (outermost) {
        // A nested success can still be undone from outside, so actions wait for the outermost
        // commit. The list is emptied first and the depth is back to 0, so an action may start a
        // transaction of its own.
        for (const auto& action : std::exchange(onCommit_, {}))
            action();
    }
    return {};
}

void Database::readTogether(const std::function<void()>& work)
{
    // A transaction already open gives the same steady view, and SQLite takes no BEGIN inside
    // another.
    if (depth_ > 0 || reading_) {
        work();
        return;
    }
    // A deferred transaction takes the shared lock at its first read and keeps it to the end.
    execute("BEGIN");
    reading_ = true;
    // This may run while an exception unwinds, so it calls the engine directly and throws nothing.
    // If COMMIT is refused, the rollback releases the lock.
    const auto end = qScopeGuard([this] {
        reading_ = false;
        if (sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    work();
}

void Database::undo(std::size_t pendingActions)
{
    // Drops the actions added at this level: with 2 pending before it and 3 added, 2 remain.
    // ROLLBACK TO leaves its savepoint open, hence the RELEASE. Errors are ignored, as the engine
    // may have rolled back by itself already.
    onCommit_.resize(pendingActions);
    sqlite3_exec(connection_, depth_ == 1 ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr,
                 nullptr);
}

void Database::onCommit(std::function<void()> action)
{
    // Outside a transaction there is no commit to wait for, so the action runs at once.
    if (inTransaction())
        onCommit_.push_back(std::move(action));
    else
        action();
}

} // namespace tavorix
