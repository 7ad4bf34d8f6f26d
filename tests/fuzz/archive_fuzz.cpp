// Any bytes, read as a ZIP or CAB archive to the end of each entry.

#include "platform/archive/archive.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavorix;
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    const archive::Limits limits{.entryBytes = 1 << 20, .totalBytes = 4 << 20, .entries = 1000};
    (void)archive::read(
        contents,
        [](const QString&, qint64, const archive::Reader& read) -> Status {
            while (true) {
                Result<QByteArray> piece = read();
                if (!piece)
                    return piece.error();
                if (piece->isEmpty())
                    return {};
            }
        },
        limits);
    return 0;
}
