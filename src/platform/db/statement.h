#pragma once

#include "platform/db/record.h"

#include <QStringList>

#include <functional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tavorix {

/// A failure of the database engine, worded for the user.
class DbError : public Failure {
public:
    using Failure::Failure;

    /// The connection's latest error.
    static DbError last(sqlite3* connection);
};

/// A prepared statement. Most code wants Database::select() instead; this is for reading rows one by one.
class Statement {
public:
    Statement(sqlite3* connection, const Schema& schema, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::shared_ptr<const Columns>& columns() const { return columns_; }
    QStringList parameterNames() const; ///< without their colon, in the order they are given
    bool isReadOnly() const;

    /// Runs it and calls `onRow` on each row. It holds no lock afterwards, however it ends.
    void run(std::span<const Value> parameters, const std::function<void()>& onRow = {});

    // The row being visited, by position in columns().
    Value value(int column) const;
    std::string_view utf8(int column) const;
    qint64 integer(int column) const;
    /// As value(column).toNumber(), without making a Value of a stored number: for long reads of amounts.
    Decimal number(int column) const;
    qint64 key(const Table& table) const; ///< 0 when the query does not select it
    bool selectsKey(const Table& table) const;
    Record record(const Table* keyed) const;

private:
    void describe(const Schema& schema);
    void bind(std::span<const Value> parameters);

    sqlite3* connection_;
    sqlite3_stmt* handle_ = nullptr;
    std::shared_ptr<const Columns> columns_;
    std::vector<int> sources_; ///< the engine's index of each column
    std::vector<std::pair<const Table*, int>> keys_;
    std::string texts_;             ///< the text parameters of the latest run, as the engine reads them
    std::vector<std::size_t> ends_; ///< where each of them ends in texts_
};

} // namespace tavorix
