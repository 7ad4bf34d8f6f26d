/*
 * Wraps one stream in a compound document built whole in memory. The parts follow the header in a
 * fixed order, first the stream's sectors, then one directory sector, then the allocation table,
 * so every sector number can be computed before anything is written. The helpers write
 * little-endian fields at fixed offsets and expect the buffer to be long enough.
 */
#include "platform/report/compound_file.h"

#include <QtEndian>

namespace tavorix::report {
namespace {

constexpr int sectorSize = 512;
constexpr quint32 freeSector = 0xFFFFFFFF, endOfChain = 0xFFFFFFFE, fatSector = 0xFFFFFFFD,
                  noStream = 0xFFFFFFFF;
constexpr int headerFatEntries = 109;
/// Smaller streams would go to the mini stream; padding keeps them out of it.
constexpr int miniStreamCutoff = 4096;

void put16(QByteArray& out, int at, quint16 value)
{
    qToLittleEndian(value, out.data() + at);
}

void put32(QByteArray& out, int at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

QByteArray entry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    for (int i = 0; i < name.size() && i < 31; ++i)
        put16(e, i * 2, name[i].unicode());
    // The length is in bytes and counts the closing zero: "Root Entry" gives (10 + 1) * 2 = 22.
    put16(e, 64, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
    e[66] = char(type);
    e[67] = 1; // black
    put32(e, 68, noStream);
    put32(e, 72, noStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

} // namespace

Result<QByteArray> compoundFile(const QString& streamName, QByteArray stream)
{
    if (stream.size() < miniStreamCutoff)
        stream.append(QByteArray(miniStreamCutoff - stream.size(), '\0'));
    const int dataSectors = int((stream.size() + sectorSize - 1) / sectorSize);
    stream.append(QByteArray(qsizetype(dataSectors) * sectorSize - stream.size(), '\0'));
    const int entriesPerSector = sectorSize / 4;
    int fatSectors = 1;
    // The table must also describe the directory and itself: 127 data sectors need 127 + 1 + 1 =
    // 129 entries, one more than a sector holds, so it grows to two.
    while (fatSectors * entriesPerSector < dataSectors + 1 + fatSectors)
        ++fatSectors;
    // The header lists the table's sectors directly and no further list is written, so 109 is the
    // limit.
    if (fatSectors > headerFatEntries)
        return Error{"La hoja de cálculo es demasiado grande"};

    const quint32 directory = quint32(dataSectors);
    const quint32 firstFat = directory + 1;
    QByteArray header(sectorSize, '\0');
    const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(std::begin(signature), std::end(signature), header.begin());
    put16(header, 24, 0x003E);
    put16(header, 26, 0x0003);
    put16(header, 28, 0xFFFE);
    put16(header, 30, 9);
    put16(header, 32, 6);
    put32(header, 44, quint32(fatSectors));
    put32(header, 48, directory);
    put32(header, 56, miniStreamCutoff);
    put32(header, 60, endOfChain);
    put32(header, 68, endOfChain);
    for (int i = 0; i < headerFatEntries; ++i)
        put32(header, 76 + i * 4, i < fatSectors ? firstFat + quint32(i) : freeSector);

    // Four entries of 128 bytes fill one sector. The root's child is entry 1, the stream, whose
    // recorded size includes the zero padding: 5000 bytes are listed as 5120.
    QByteArray dir = entry("Root Entry", 5, 1, endOfChain, 0) +
                     entry(streamName, 2, noStream, 0, quint32(stream.size())) + entry({}, 0, noStream, 0, 0) +
                     entry({}, 0, noStream, 0, 0);

    // Filling with 0xFF leaves the unused entries equal to freeSector.
    QByteArray fat(qsizetype(fatSectors) * sectorSize, '\xFF');
    for (int i = 0; i < dataSectors; ++i)
        put32(fat, i * 4, i + 1 < dataSectors ? quint32(i + 1) : endOfChain);
    put32(fat, int(directory) * 4, endOfChain);
    for (int i = 0; i < fatSectors; ++i)
        put32(fat, int(firstFat + quint32(i)) * 4, fatSector);

    return header + stream + dir + fat;
}

} // namespace tavorix::report
