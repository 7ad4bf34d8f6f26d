#pragma once

#include "platform/db/statement.h"

#include <QHash>

#include <chrono>
#include <functional>
#include <optional>

namespace tavorix {

/// Which rows of a table, and in what order: where(things.code, "7").orderBy(things.name).
/// The default is every row, in stored order.
class Filter {
public:
    Filter() = default;

    /// A condition in SQL, with a ? for each value.
    Filter(const QString& condition, Values values)
        : conditions_{'(' + condition + ')'}, values_(std::move(values))
    {}

    [[nodiscard]] Filter also(const FieldBase& field, Value equals) const;

    /// Texts go in Spanish order. Rows that tie keep their stored order.
    [[nodiscard]] Filter orderBy(const FieldBase& field, Qt::SortOrder order = Qt::AscendingOrder) const;

    QString whereClause() const;
    QString orderClause() const;
    const Values& values() const { return values_; }

private:
    QStringList conditions_;
    Values values_;
    QStringList order_;
};

inline Filter where(const FieldBase& field, Value equals)
{
    return Filter().also(field, std::move(equals));
}

/// A row that another workstation removed after it was read: it is not written back, whatever changed.
class DbRemoved : public DbError {
public:
    DbRemoved() : DbError("Imposible forzar actualizaciones de tablas.\nOtra persona ha eliminado el registro.")
    {}
};

/// Rows that another workstation changed, added or removed after they were read. Whoever began the
/// transaction decides, with the user, whether to write again overwriting them.
class DbConflict : public DbError {
public:
    DbConflict() : DbError("Otra persona ha cambiado los datos.") {}
};

/// One connection to an SQLite file that other workstations may have open too.
///
/// Failures are thrown as DbError, and transaction() turns them into its result. Besides SQLite's own, queries
/// may use the collation `spanish` and the functions fold(text), for searches, and upper(text), which here
/// knows accented letters.
class Database {
public:
    enum class Mode { Existing, Create, ReadOnly };

    explicit Database(const Schema& schema) : schema_(schema) {}
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Status open(const QString& path, Mode mode = Mode::Existing);
    void close();
    bool isOpen() const { return connection_ != nullptr; }
    const QString& path() const { return path_; }
    const Schema& schema() const { return schema_; }
    void setBusyTimeout(std::chrono::milliseconds timeout);

    /// Says what each Variable default is worth at this moment.
    void setVariables(std::function<Value(QStringView name)> lookUp) { variables_ = std::move(lookUp); }

    // Reading. No statement stays open after any of these.
    Records select(const Table& table, const Filter& filter = {});
    Records select(const View& view, const Values& parameters = {});
    Records select(const QString& sql, const Values& parameters = {});
    std::optional<Record> first(const Table& table, const Filter& filter = {});
    std::optional<Record> first(const View& view, const Values& parameters = {});
    std::optional<Record> find(const FieldBase& field, Value equals); ///< the first row of its table with it
    bool exists(const FieldBase& field, Value equals);
    qint64 count(const Table& table, const Filter& filter = {});
    Value scalar(const QString& sql, const Values& parameters = {}); ///< blank when there is no row

    /// Visits each row of the query without keeping it, for reads too large to hold twice. `visit` reads the
    /// row through Statement::value and must not use the database.
    void visit(const QString& sql, const Values& parameters,
               const std::function<void(const Statement&)>& visit);

    // Writing. Inside transaction(), so that one user action is stored whole or not at all.
    Record newRecord(const Table& table) const;              ///< with the table's defaults; not stored
    qint64 insert(const Table& table, const Record& record); ///< gives the new row's key
    /// Only the columns that changed, or with `everyColumn` all it holds. Refuses a removed row with
    /// DbRemoved, also when nothing changed. Unless the transaction overwrites, a changed column or one of
    /// `keys` that another workstation set to another value since the row was read throws DbConflict; its
    /// changes to other columns stay.
    void update(const Table& table, const Record& record, bool everyColumn = false,
                const QStringList& keys = {});
    void remove(const Table& table, const Record& record);
    int remove(const Table& table, const Filter& filter); ///< these three give the number of rows touched
    int set(const FieldBase& field, const Value& value, const Filter& filter);
    int execute(const QString& sql, const Values& parameters = {});

    /// Several statements without parameters, which may change the schema.
    void executeScript(const QString& sql);

    /// What a write does with rows that another workstation changed after they were read.
    enum class Conflicts { Refused, Overwritten };

    /// Runs `work` holding the write lock; a Failure thrown by it undoes everything and becomes the result.
    /// Inside another transaction it undoes only its own work, and a DbConflict goes on to the outermost one,
    /// which alone may ask the user. Nothing in `work` may wait for the user.
    Status transaction(const std::function<void()>& work, Conflicts conflicts = Conflicts::Refused);
    bool inTransaction() const { return depth_ > 0; }
    bool overwrites() const { return overwrites_; } ///< inside a transaction that overwrites conflicts

    /// Runs the reads of `work` at one moment: every row it reads comes from the same state of the file, and
    /// the file is locked for reading once rather than at each statement, as a card reading its lists wants.
    /// Other workstations may read meanwhile and write after it. Only for reads: `work` may not begin a
    /// transaction. Inside a transaction, or inside another such read, it only runs `work`.
    void readTogether(const std::function<void()>& work);

    /// Where the file stands: it differs from an earlier one when a row may have changed since, written through
    /// this connection or committed by another workstation. Rows read and held may be kept while it holds.
    struct Generation {
        qint64 here = -1;
        qint64 elsewhere = -1;
        qint64 opening = -1; ///< the engine's counts start again with each opening of a file
        bool operator==(const Generation&) const = default;
    };
    Generation generation();

    /// Runs `action` once the outermost transaction is committed, and never if this work is undone.
    void onCommit(std::function<void()> action);

    std::unique_ptr<Statement> prepare(const QString& sql);
    sqlite3* handle() const;

private:
    /// The insertion of a row whose columns of the table are at these positions.
    struct Insertion {
        std::vector<int> positions;
        std::shared_ptr<Statement> statement;
    };

    Statement& cached(const QString& sql);
    Statement& insertion(const Table& table, const Columns& columns, const std::vector<int>& positions);
    void forgetStatements();
    Records read(const QString& sql, const Values& parameters, const Table* keyed);
    void undo(std::size_t pendingActions);

    const Schema& schema_;
    sqlite3* connection_ = nullptr;
    QString path_;
    qint64 openings_ = 0;
    std::function<Value(QStringView)> variables_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    QHash<const Table*, std::vector<Insertion>> insertions_;
    int depth_ = 0;
    bool reading_ = false; ///< inside readTogether()
    bool overwrites_ = false;
    std::vector<std::function<void()>> onCommit_;
};

} // namespace tavorix
