#pragma once

#include "platform/values/result.h"
#include "platform/values/value.h"
#include "platform/xbase/code_page.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tavorix::xbase {

/// One column of a table, as its header declares it.
struct Column {
    QString name; ///< in lower case
    char type = 'C';
    int offset = 0; ///< within the row, after the deletion flag
    int length = 0;
    int decimals = 0;
    int nullBit = -1; ///< its bit in the row's null flags, or -1 when it cannot be null

    Value::Type valueType() const;
    bool isMemo() const { return type == 'M'; }
};

struct Row {
    bool deleted = false;
    Values values; ///< one a column; a null is the blank of the column's type
};

/// What a file may ask of memory before it is refused as damaged or hostile.
struct Limits {
    qint64 tableBytes = qint64(1) << 30;
    qint64 memoBytes = qint64(1) << 30;
    qint64 memoValueBytes = qint64(16) << 20;
};

/// A table file (.dbf) with its memo file (.fpt or .dbt), read whole into memory and checked before use.
/// Rows marked deleted are read too, with their flag; texts come in the code page the header declares.
/// Nothing in a file, however damaged, is trusted: every size and pointer is checked, and what fails a
/// check is refused with a message.
class Table {
public:
    /// The memo file is found beside the table, in any letter case, when the table has memo columns.
    static Result<Table> open(const QString& path, const Limits& limits = {});

    /// The same from bytes already read. `memo` is required when the table has memo columns.
    static Result<Table> read(QByteArray table, std::optional<QByteArray> memo, const Limits& limits = {},
                              const QString& name = "tabla");

    const std::vector<Column>& columns() const { return columns_; }
    const Column* column(QStringView name) const; ///< in any letter case, or null
    int columnIndex(QStringView name) const;      ///< or -1
    qint64 rowCount() const { return rowCount_; }
    CodePage codePage() const { return codePage_; }

    /// The row at `index`, from 0. A memo pointer that leads outside the memo file is refused.
    Result<Row> row(qint64 index) const;

private:
    Table() = default;

    Result<Value> value(const Column& column, const char* cell) const;
    Result<QString> memo(quint64 block) const;
    Error damaged(const QString& why) const;

    QString name_;
    QByteArray table_;
    std::optional<QByteArray> memo_;
    std::vector<Column> columns_;
    qint64 rowCount_ = 0;
    int headerSize_ = 0;
    int rowSize_ = 0;
    int nullFlagsOffset_ = -1;
    CodePage codePage_ = CodePage::Windows1252;
    bool typedMemo_ = false; ///< blocks with their own type and length, rather than ended by a mark
    int memoBlockSize_ = 512;
    Limits limits_;
};

} // namespace tavorix::xbase
