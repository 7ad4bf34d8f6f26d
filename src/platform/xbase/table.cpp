/*
 * Reads xBase tables, with their memo files, from memory. open() loads the files and read() checks
 * the header, the column list and the sizes once, fixing where each column lies in a record. row()
 * then cuts one record into values through value(), which follows a memo pointer through memo().
 * These later steps index the raw bytes on the strength of the checks in read(), so a check
 * loosened there must be made up for here. Failures come back as errors whose messages are in
 * Spanish.
 */
#include "platform/xbase/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace tavorix::xbase {
namespace {

constexpr int headerBytes = 32;
constexpr int columnBytes = 32;
constexpr char endOfColumns = 0x0D;
// In a typed memo file the blocks below this offset belong to the header, so memo() refuses
// pointers to them.
constexpr int typedMemoHeader = 512;
constexpr int markedMemoBlock = 512;

// Tables of these versions keep a 263-byte link to their database after the column list.
constexpr std::uint8_t withDatabaseLink[] = {0x30, 0x31, 0x32};

// Each byte passes through uint8_t because char may be signed, and a byte such as 0xFF would
// otherwise spread ones over the higher bits. The bytes 2C 01 00 00 give 300.
std::uint32_t little32(const char* bytes)
{
    return std::uint32_t(std::uint8_t(bytes[0])) | std::uint32_t(std::uint8_t(bytes[1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[2])) << 16 | std::uint32_t(std::uint8_t(bytes[3])) << 24;
}

std::uint16_t little16(const char* bytes)
{
    return std::uint16_t(std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8);
}

// Typed memo files store their lengths with the highest byte first: 00 00 01 2C gives 300.
std::uint32_t big32(const char* bytes)
{
    return std::uint32_t(std::uint8_t(bytes[0])) << 24 | std::uint32_t(std::uint8_t(bytes[1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[2])) << 8 | std::uint32_t(std::uint8_t(bytes[3]));
}

std::int64_t little64(const char* bytes)
{
    return static_cast<std::int64_t>(std::uint64_t(little32(bytes)) | std::uint64_t(little32(bytes + 4)) << 32);
}

// Zero bytes count as padding as well as spaces, at both ends. Used for numbers, dates and memo
// pointers kept as digits.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\0'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

// Leading spaces are kept here, as they may be part of a text; only the padding after it goes.
std::string_view withoutTrailing(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

// Date-time columns count days from 1 January 4713 BC, the Julian day number.
Date fromJulian(std::int64_t day)
{
    // Zero, which an empty cell holds, and negative days give a blank date rather than an error.
    // Day 2440588 is 1 January 1970.
    if (day <= 0 || day > 5373484) // beyond year 9999
        return {};
    return Date(QDate::fromJulianDay(day));
}

Result<QByteArray> readWhole(const QString& path, qint64 limit, const QString& what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{QString("No se puede abrir %1 %2: %3").arg(what, path, file.errorString())};
    // Checked before reading, so that an oversized file is never loaded into memory.
    if (file.size() > limit)
        return Error{QString("El archivo %1 es demasiado grande (%2 bytes)").arg(path).arg(file.size())};
    QByteArray contents = file.readAll();
    // readAll has no way to report a failure in its result, which may just be short, so the file's
    // own state is asked.
    if (file.error() != QFile::NoError)
        return Error{QString("No se puede leer %1 %2: %3").arg(what, path, file.errorString())};
    return contents;
}

// The memo file beside the table, found in any letter case, whichever of the two kinds it is. Two of them
// would leave it to chance which one is read, so that is refused.
Result<std::optional<QString>> memoBeside(const QString& tablePath)
{
    const QFileInfo table(tablePath);
    const QString stem = table.completeBaseName();
    QStringList found;
    // Going through the folder instead of trying fixed names lets Clientes.DBF find clientes.fpt
    // on a file system that tells cases apart.
    for (const QString& entry : table.dir().entryList(QDir::Files)) {
        const QFileInfo candidate(entry);
        const QString suffix = candidate.suffix().toLower();
        if ((suffix == "fpt" || suffix == "dbt") &&
            candidate.completeBaseName().compare(stem, Qt::CaseInsensitive) == 0)
            found << table.dir().filePath(entry);
    }
    if (found.size() > 1)
        return Error{QString("Hay más de un archivo de memos para la tabla %1").arg(tablePath)};
    return found.isEmpty() ? std::nullopt : std::optional(found.front());
}

} // namespace

Value::Type Column::valueType() const
{
    switch (type) {
    case 'N':
    case 'F':
    case 'I':
    case 'Y':
    case 'B': return Value::Type::Number;
    case 'D':
    case 'T': return Value::Type::Date;
    case 'L': return Value::Type::Logical;
    default: return Value::Type::Text;
    }
}

Result<Table> Table::open(const QString& path, const Limits& limits)
{
    Result<QByteArray> table = readWhole(path, limits.tableBytes, "la tabla");
    if (!table)
        return table.error();
    const QString name = QFileInfo(path).fileName();
    // Only the header says whether a memo file is needed: look at it before asking for one.
    Result<Table> bare = read(*table, QByteArray(), limits, name);
    if (!bare)
        return bare;
    const bool needsMemo =
        std::ranges::any_of(bare->columns_, [](const Column& column) { return column.isMemo(); });
    if (!needsMemo)
        return bare;
    const Result<std::optional<QString>> memoPath = memoBeside(path);
    if (!memoPath)
        return memoPath.error();
    if (!*memoPath)
        return Error{QString("No se encuentra el archivo de memos de la tabla %1").arg(path)};
    Result<QByteArray> memo = readWhole(**memoPath, limits.memoBytes, "el archivo de memos");
    if (!memo)
        return memo.error();
    // The second pass repeats the parsing, now with the memo contents, because the block size and
    // kind of the memo file depend on the table's version.
    return read(*std::move(table), *std::move(memo), limits, name);
}

Error Table::damaged(const QString& why) const
{
    return Error{QString("La tabla %1 está dañada: %2").arg(name_, why)};
}

Result<Table> Table::read(QByteArray bytes, std::optional<QByteArray> memo, const Limits& limits,
                          const QString& name)
{
    Table table;
    // Set first, since damaged() puts the name into each message below.
    table.name_ = name;
    table.limits_ = limits;
    if (bytes.size() > limits.tableBytes)
        return table.damaged("es demasiado grande");
    // Room for the fixed header and at least one more byte, which makes the fixed positions read
    // below valid.
    if (bytes.size() < headerBytes + 1)
        return table.damaged("no tiene cabecera");
    const char* data = bytes.constData();
    const auto version = std::uint8_t(data[0]);
    // The low three bits 011 cover versions such as 0x03, 0x83 and 0x8B; the others accepted are
    // listed one by one.
    if ((version & 0x07) != 0x03 && version != 0x02 && !std::ranges::count(withDatabaseLink, version) &&
        version != 0xF5 && version != 0xFB)
        return table.damaged("no es una tabla");
    const bool visual = std::ranges::count(withDatabaseLink, version) > 0;
    table.rowCount_ = little32(data + 4);
    table.headerSize_ = little16(data + 8);
    table.rowSize_ = little16(data + 10);
    table.codePage_ = codePageOf(std::uint8_t(data[29]));

    // Together with the bounds in the loop below, this keeps the column list inside the file.
    if (table.headerSize_ > bytes.size())
        return table.damaged("la cabecera es más larga que el archivo");
    if (table.rowSize_ < 1)
        return table.damaged("el tamaño de registro no es válido");
    int nullable = 0;
    int position = headerBytes;
    while (true) {
        if (position >= table.headerSize_)
            return table.damaged("la lista de campos no termina");
        if (data[position] == endOfColumns)
            break;
        if (position + columnBytes > table.headerSize_)
            return table.damaged("la lista de campos no termina");
        const char* descriptor = data + position;
        Column column;
        // A name may fill all 11 bytes without a closing zero, hence strnlen. It is stored in
        // lower case, which the comparison with _nullflags relies on.
        column.name = QString::fromLatin1(descriptor, int(strnlen(descriptor, 11))).trimmed().toLower();
        column.type = char(std::toupper(static_cast<unsigned char>(descriptor[11])));
        column.length = std::uint8_t(descriptor[16]);
        column.decimals = std::uint8_t(descriptor[17]);
        const auto flags = std::uint8_t(descriptor[18]);
        position += columnBytes;
        // A length byte of 44 with 1 in the decimals byte makes 1 * 256 + 44 = 300 characters.
        if (column.type == 'C' && !visual)
            column.length += column.decimals << 8; // long character fields keep their high byte there
        if (column.length == 0)
            return table.damaged("el campo " + column.name + " no tiene longitud");
        // Hidden columns, such as the null flags, take room in the row but are no data.
        const bool hidden = column.type == '0' || (visual && (flags & 0x01));
        // An offset of -1 marks a hidden column until the list is cleaned below. Null bits are
        // handed out in column order, and hidden columns take none.
        if (hidden)
            column.offset = -1;
        else if (visual && (flags & 0x02))
            column.nullBit = nullable++;
        table.columns_.push_back(column);
    }
    // The position still points at the end mark, so one byte for it and the link must fit.
    if (visual && table.headerSize_ < position + 1 + 263)
        return table.damaged("la cabecera es corta");

    // Offsets follow from the lengths: some writers leave the stored ones at zero.
    int offset = 1;
    int nullFlagsLength = 0;
    for (Column& column : table.columns_) {
        if (column.offset == -1 && column.name == "_nullflags") {
            nullFlagsLength = column.length;
            table.nullFlagsOffset_ = offset;
        }
        if (column.offset != -1)
            column.offset = offset;
        offset += column.length;
    }
    // This keeps each cell inside its record. A record longer than its columns is accepted.
    if (offset > table.rowSize_)
        return table.damaged("los campos no caben en el registro");
    std::erase_if(table.columns_, [](const Column& column) { return column.offset == -1; });
    // Nine nullable columns need two bytes of flags; if only one is there, or the flags column is
    // absent, no flag is used and cells are read as ordinary values.
    if (nullable > nullFlagsLength * 8) {
        table.nullFlagsOffset_ = -1;
        for (Column& column : table.columns_)
            column.nullBit = -1;
    }

    for (const Column& column : table.columns_) {
        // value() reads 4 or 8 bytes from these cells whatever the declared length, so any other
        // length would make it read into the neighbouring column.
        const bool fixed = column.type == 'I' || column.type == 'Y' || column.type == 'B' || column.type == 'T';
        if (fixed && column.length != (column.type == 'I' ? 4 : 8))
            return table.damaged("el campo " + column.name + " tiene una longitud imposible");
        if (column.type == 'D' && column.length != 8)
            return table.damaged("el campo " + column.name + " tiene una longitud imposible");
        if (column.isMemo() && column.length != 4 && column.length != 10)
            return table.damaged("el campo " + column.name + " tiene una longitud imposible");
    }

    // Calculated in 64 bits, as the number of records times their size can pass 32. Bytes after
    // the last record are tolerated.
    const qint64 needed = qint64(table.headerSize_) + table.rowCount_ * qint64(table.rowSize_);
    if (needed > bytes.size())
        return table.damaged(QString("está cortada: declara %1 registros").arg(table.rowCount_));

    const bool hasMemo = std::ranges::any_of(table.columns_, [](const Column& c) { return c.isMemo(); });
    // An absent or empty memo is no error here; memo() reports it once a cell really points to
    // one.
    if (hasMemo && memo && !memo->isEmpty()) {
        if (memo->size() > limits.memoBytes)
            return table.damaged("el archivo de memos es demasiado grande");
        if (memo->size() < typedMemoHeader)
            return table.damaged("el archivo de memos no tiene cabecera");
        // Newer memo files give each memo a type and a length; the oldest end each memo with a mark.
        const std::uint16_t typedBlock =
            std::uint16_t(std::uint8_t((*memo)[6]) << 8 | std::uint8_t((*memo)[7]));
        const std::uint16_t markedBlock = little16(memo->constData() + 20);
        // The version decides where it can; for the remaining ones, a block size other than zero
        // in bytes 6 and 7 marks the typed kind.
        table.typedMemo_ = visual || version == 0xF5 || version == 0xFB ||
                           (version != 0x83 && version != 0x8B && typedBlock != 0);
        if (table.typedMemo_)
            table.memoBlockSize_ = typedBlock;
        else
            table.memoBlockSize_ = version == 0x8B && markedBlock ? markedBlock : markedMemoBlock;
        // Only the typed kind can get here with zero. A block size of zero would put every memo at
        // the start of the file.
        if (table.memoBlockSize_ == 0)
            return table.damaged("el archivo de memos declara bloques vacíos");
    }
    // Moved last, because the pointer used for parsing looks into these bytes.
    table.table_ = std::move(bytes);
    table.memo_ = hasMemo ? std::move(memo) : std::nullopt;
    return table;
}

// The pointer refers to an element of this table's own list, so it must not outlive the table. An
// unknown name gives null.
const Column* Table::column(QStringView name) const
{
    const int index = columnIndex(name);
    return index < 0 ? nullptr : &columns_[index];
}

int Table::columnIndex(QStringView name) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // If two columns share a name, the first one is found.
        if (name.compare(columns_[i].name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

Result<Row> Table::row(qint64 index) const
{
    // Indices start at 0, while the message counts records from 1.
    if (index < 0 || index >= rowCount_)
        return Error{QString("La tabla %1 no tiene el registro %2").arg(name_).arg(index + 1)};
    const char* record = table_.constData() + headerSize_ + index * rowSize_;
    Row row;
    row.deleted = record[0] == '*';
    row.values.reserve(columns_.size());
    for (const Column& column : columns_) {
        if (column.nullBit >= 0) {
            // Bit 0 is the lowest of the first byte, so null bit 10 is bit 2 of byte 1. A null
            // cell becomes a blank of the column's type, and its stored bytes are not looked at.
            const auto flags = std::uint8_t(record[nullFlagsOffset_ + column.nullBit / 8]);
            if (flags & (1u << (column.nullBit % 8))) {
                row.values.push_back(Value::blank(column.valueType()));
                continue;
            }
        }
        // One unreadable cell fails the whole row.
        Result<Value> value = this->value(column, record + column.offset);
        if (!value)
            return value.error();
        row.values.push_back(*std::move(value));
    }
    return row;
}

Result<Value> Table::value(const Column& column, const char* cell) const
{
    const std::string_view raw(cell, std::size_t(column.length));
    switch (column.type) {
    case 'N':
    case 'F': {
        const std::string_view digits = trimmed(raw);
        if (digits.empty())
            return Value(Decimal(0));
        // A number too wide for its field is stored as asterisks: it has no value.
        return Value(Decimal::parse(digits).value_or(Decimal(0)));
    }
    case 'I': return Value(qint64(static_cast<std::int32_t>(little32(cell))));
    // A stored 12345 is 1.2345.
    case 'Y': return Value(Decimal(little64(cell)) / Decimal(10000)); // kept in ten-thousandths
    case 'B': {
        double number;
        // Copied because a cell can start at any address, while a double has to be aligned.
        std::memcpy(&number, cell, 8);
        if (!std::isfinite(number))
            return Value(Decimal(0));
        if (std::fabs(number) >= 1e18)
            return damaged("el campo " + column.name + " guarda un número fuera de rango");
        return Value(Decimal::fromDouble(number));
    }
    // strchr also finds the zero that ends its list, so a zero byte has to be ruled out
    // separately. Anything else, such as '?' or a space, counts as false.
    case 'L': return Value(bool(std::strchr("TtYy", raw[0]) && raw[0] != '\0'));
    case 'D': {
        const std::string_view digits = trimmed(raw);
        if (digits.size() != 8 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            return Value(Date());
        // Eight digits fit in an int. 20240315 splits into 2024, 315 / 100 = 3 as 20240315 / 100 %
        // 100, and 15.
        const int number = std::stoi(std::string(digits));
        return Value(Date(number / 10000, number / 100 % 100, number % 100));
    }
    // Only the first four bytes, the day, are used; the time of day in the other four is left out.
    case 'T': return Value(fromJulian(static_cast<std::int32_t>(little32(cell))));
    case 'M': {
        quint64 block = 0;
        // A pointer of 4 bytes is a binary number, one of 10 is written in digits. Blank digits
        // leave the block at 0, which stands for an empty memo and needs no memo file.
        if (column.length == 4) {
            block = little32(cell);
        } else {
            const std::string_view digits = trimmed(raw);
            for (const char c : digits) {
                if (c < '0' || c > '9')
                    return damaged("el puntero de memo del campo " + column.name + " no es un número");
                block = block * 10 + quint64(c - '0');
            }
        }
        if (block == 0)
            return Value(QString());
        Result<QString> text = memo(block);
        if (!text)
            return text.error();
        return Value(*std::move(text));
    }
    case 'C':
    case 'V': return Value(decode(withoutTrailing(raw), codePage_));
    default: return Value(QString()); // pictures and other binary columns carry no text
    }
}

Result<QString> Table::memo(quint64 block) const
{
    if (!memo_ || memo_->isEmpty())
        return damaged("falta el archivo de memos");
    const QByteArray& file = *memo_;
    const quint64 start = block * quint64(memoBlockSize_);
    // The first block is never a memo. With typed blocks of 64 bytes, block 7 starts at 448,
    // inside the header, and is refused; block 8 starts at 512 and is accepted.
    if (block >= quint64(file.size()) || start >= quint64(file.size()) || start < quint64(memoBlockSize_) ||
        start < (typedMemo_ ? quint64(typedMemoHeader) : quint64(1)))
        return damaged(QString("un memo señala fuera de su archivo (bloque %1)").arg(block));
    const char* data = file.constData() + start;
    const quint64 available = quint64(file.size()) - start;
    std::size_t length = 0;
    if (typedMemo_) {
        // Must come before the subtraction below, which is unsigned and would wrap round to a huge
        // number.
        if (available < 8)
            return damaged("un memo está cortado");
        length = big32(data + 4);
        data += 8;
        if (length > available - 8)
            return damaged("un memo está cortado");
    } else if (available >= 8 && little32(data) == 0x0008FFFF) {
        // A mark and the length, which counts those eight bytes.
        length = little32(data + 4);
        // A length under 8 could not even cover its own prefix, and subtracting from it would wrap
        // round.
        if (length < 8 || length > available)
            return damaged("un memo está cortado");
        length -= 8;
        data += 8;
    } else {
        // The oldest kind has no length: the text runs to the byte 0x1A or, without one, to the
        // end of the file.
        const void* end = std::memchr(data, 0x1A, std::size_t(available));
        length = end ? std::size_t(static_cast<const char*>(end) - data) : std::size_t(available);
    }
    // Applied before decoding, so an overlong memo is refused without building its text.
    if (qint64(length) > limits_.memoValueBytes)
        return damaged("un memo es demasiado grande");
    return decode(withoutTrailing(std::string_view(data, length)), codePage_);
}

} // namespace tavorix::xbase
