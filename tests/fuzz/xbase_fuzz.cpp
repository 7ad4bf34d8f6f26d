// A table file and its memo file, split from one input, read row by row.

#include "platform/xbase/table.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavorix;
    if (size < 2)
        return 0;
    // The first two bytes say where the table ends and the memo file begins.
    const std::size_t split = std::min<std::size_t>(size - 2, std::size_t(data[0]) | std::size_t(data[1]) << 8);
    const auto* bytes = reinterpret_cast<const char*>(data + 2);
    const QByteArray table(bytes, qsizetype(split));
    const QByteArray memo(bytes + split, qsizetype(size - 2 - split));
    const xbase::Limits limits{.tableBytes = 1 << 20, .memoBytes = 1 << 20, .memoValueBytes = 1 << 16};
    Result<xbase::Table> read = xbase::Table::read(table, memo, limits);
    if (!read)
        return 0;
    for (qint64 index = 0; index < read->rowCount() && index < 1000; ++index)
        (void)read->row(index);
    return 0;
}
