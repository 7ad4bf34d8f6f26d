#pragma once

#include "platform/values/result.h"
#include "platform/values/value.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavorix::report {

/// Rows of values by column name: what a report reads. The application adapts its views and cursors to it,
/// so the engine knows nothing of where the rows come from.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual QStringList columns() const = 0;
    virtual int rowCount() const = 0;
    virtual Value value(int row, int column) const = 0;

    /// The column's position, found without regard to case; -1 when there is none.
    int columnIndex(const QString& name) const;

private:
    mutable QHash<QString, int> index_;
};

/// Rows held in memory, for small lists and for tests.
class MemorySource : public DataSource {
public:
    explicit MemorySource(QStringList columns) : columns_(std::move(columns)) {}
    MemorySource& add(Values row);

    QStringList columns() const override { return columns_; }
    int rowCount() const override { return int(rows_.size()); }
    Value value(int row, int column) const override { return rows_[row][column]; }

private:
    QStringList columns_;
    std::vector<Values> rows_;
};

/// Opens the source that a template names; an unknown name is refused with a message.
using SourceProvider = std::function<Result<std::shared_ptr<const DataSource>>(const QString& name)>;

/// The rows of a linked sub-list's source that name one record (`key`, the value the link compares), for a
/// source that the application reads record by record; null when the whole source, read once, serves.
using RecordSourceProvider =
    std::function<Result<std::shared_ptr<const DataSource>>(const QString& name, const QString& key)>;

} // namespace tavorix::report
