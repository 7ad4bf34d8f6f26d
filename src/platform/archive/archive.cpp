/*
 * Writes zip archives through libzip and cabinets through cab::write, and reads both kinds through
 * libarchive. Each read passes from read to readWith, which opens the source, and on to
 * readOpened, which checks each entry and hands the regular files to the caller's Taker with a
 * function that yields the contents piece by piece. extract is built on read and walks the archive
 * twice, first to measure and then to write. The helpers dereference libraries() without a test,
 * so write and read must check it before calling them. Failures come back as a Status or Result
 * that carries the message for the user.
 */
#include "platform/archive/archive.h"

#include "platform/archive/cab_writer.h"
#include "platform/os/late_library.h"
#include "platform/os/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <archive.h>
#include <archive_entry.h>
#include <zip.h>

#include <clocale>
#include <locale.h>
#include <optional>
#include <set>

namespace tavorix::archive {
namespace {

// 65536 bytes: the most that one piece of an entry can hold, and the block size given to
// libarchive for files on disk.
constexpr int readBlock = 1 << 16;
constexpr zip_uint32_t compressionLevel = 6;

/// The functions of the libraries that write and read archives, which are loaded the first time an archive
/// is written or read: only backups and imports use them.
struct Libraries {
    // decltype takes each type from the library's own header without linking to the function, so
    // calls through these pointers are checked by the compiler like direct ones.
    decltype(&::zip_open) zip_open;
    decltype(&::zip_error_init_with_code) zip_error_init_with_code;
    decltype(&::zip_error_strerror) zip_error_strerror;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_strerror) zip_strerror;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_source_file) zip_source_file;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_set_file_compression) zip_set_file_compression;
    decltype(&::zip_close) zip_close;
    decltype(&::archive_error_string) archive_error_string;
    decltype(&::archive_read_next_header) archive_read_next_header;
    decltype(&::archive_entry_pathname_utf8) archive_entry_pathname_utf8;
    decltype(&::archive_entry_pathname) archive_entry_pathname;
    decltype(&::archive_entry_filetype) archive_entry_filetype;
    decltype(&::archive_entry_hardlink) archive_entry_hardlink;
    decltype(&::archive_entry_size_is_set) archive_entry_size_is_set;
    decltype(&::archive_entry_size) archive_entry_size;
    decltype(&::archive_read_data) archive_read_data;
    decltype(&::archive_read_new) archive_read_new;
    decltype(&::archive_read_free) archive_read_free;
    decltype(&::archive_read_support_format_zip) archive_read_support_format_zip;
    decltype(&::archive_read_support_format_cab) archive_read_support_format_cab;
    decltype(&::archive_read_open_filename) archive_read_open_filename;
    decltype(&::archive_read_open_memory) archive_read_open_memory;
};

/// None when either library cannot be loaded.
const Libraries* libraries()
{
    // Both libraries count together: without libarchive, writing a zip is refused too, although it
    // calls libzip alone.
    return os::loadOnce<Libraries>([](Libraries& api) {
        os::LateLibrary zip("zip", 4);
        zip.find(api.zip_open, "zip_open");
        zip.find(api.zip_error_init_with_code, "zip_error_init_with_code");
        zip.find(api.zip_error_strerror, "zip_error_strerror");
        zip.find(api.zip_error_fini, "zip_error_fini");
        zip.find(api.zip_strerror, "zip_strerror");
        zip.find(api.zip_discard, "zip_discard");
        zip.find(api.zip_source_file, "zip_source_file");
        zip.find(api.zip_file_add, "zip_file_add");
        zip.find(api.zip_source_free, "zip_source_free");
        zip.find(api.zip_set_file_compression, "zip_set_file_compression");
        zip.find(api.zip_close, "zip_close");
        os::LateLibrary archive("archive", 13);
        archive.find(api.archive_error_string, "archive_error_string");
        archive.find(api.archive_read_next_header, "archive_read_next_header");
        archive.find(api.archive_entry_pathname_utf8, "archive_entry_pathname_utf8");
        archive.find(api.archive_entry_pathname, "archive_entry_pathname");
        archive.find(api.archive_entry_filetype, "archive_entry_filetype");
        archive.find(api.archive_entry_hardlink, "archive_entry_hardlink");
        archive.find(api.archive_entry_size_is_set, "archive_entry_size_is_set");
        archive.find(api.archive_entry_size, "archive_entry_size");
        archive.find(api.archive_read_data, "archive_read_data");
        archive.find(api.archive_read_new, "archive_read_new");
        archive.find(api.archive_read_free, "archive_read_free");
        archive.find(api.archive_read_support_format_zip, "archive_read_support_format_zip");
        archive.find(api.archive_read_support_format_cab, "archive_read_support_format_cab");
        archive.find(api.archive_read_open_filename, "archive_read_open_filename");
        archive.find(api.archive_read_open_memory, "archive_read_open_memory");
        return zip.complete() && archive.complete();
    });
}

const Error missingLibraries{
    "No es posible leer ni escribir archivos comprimidos: falta la biblioteca que los trata"};

// The caller must have found libraries() to be non-null. Entries are only registered in the loop,
// so their source files have to stay in place until zip_close has run.
Status writeZip(const QString& path, const std::vector<Entry>& entries)
{
    const Libraries& api = *libraries();
    int code = 0;
    // With ZIP_TRUNCATE an archive already at the path is treated as empty, so its old entries do
    // not reach the new one.
    zip_t* zip = api.zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        // There is no handle to ask for the reason when the open fails, so the code is turned into
        // an error object. Its text is copied before zip_error_fini releases it.
        zip_error_t error;
        api.zip_error_init_with_code(&error, code);
        const QString why = QString::fromUtf8(api.zip_error_strerror(&error));
        api.zip_error_fini(&error);
        return Error{QString("No se puede crear el archivo %1: %2").arg(path, why)};
    }
    // Ends the work on the handle, so each use must return at once. The text belongs to the handle
    // and has to be copied before zip_discard frees it and drops the pending changes.
    const auto failed = [&](const QString& what) -> Status {
        const QString why = QString::fromUtf8(api.zip_strerror(zip));
        api.zip_discard(zip);
        return Error{QString("%1: %2").arg(what, why)};
    };
    for (const Entry& entry : entries) {
        // Start 0 and length -1 take the whole file.
        zip_source_t* source = api.zip_source_file(zip, QFile::encodeName(entry.source).constData(), 0, -1);
        if (!source)
            return failed("No se puede leer " + entry.source);
        // ZIP_FL_OVERWRITE makes a later entry replace an earlier one of the same name, where the
        // call would otherwise fail.
        const zip_int64_t index =
            api.zip_file_add(zip, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive owns the source only once zip_file_add succeeds; after a failure it is
            // still ours to free.
            api.zip_source_free(source);
            return failed("No se puede añadir " + entry.source);
        }
        // The library's own default is the slowest level; this one is the usual balance.
        if (api.zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, compressionLevel) < 0)
            return failed("No se puede comprimir " + entry.source);
    }
    // The files are read and compressed only here.
    if (api.zip_close(zip) < 0)
        return failed("No se puede escribir el archivo " + path);
    // A successful zip_close has already freed the handle, so failed may not be called from here
    // on.
    return {};
}

// Names in archives are read as UTF-8 whatever the program's locale is.
class Utf8Names {
public:
    Utf8Names() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr)))
    {
        // uselocale affects only the calling thread and returns the locale it had, so the object
        // must be destroyed on the thread that made it. If C.UTF-8 is not available the thread's
        // locale is left alone.
        if (utf8_)
            previous_ = uselocale(utf8_);
    }
    ~Utf8Names()
    {
        if (utf8_) {
            // The thread goes back to its earlier locale first, because a locale still in use may
            // not be freed.
            uselocale(previous_);
            freelocale(utf8_);
        }
    }
    // A copy would restore and free the same locale a second time.
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t utf8_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

// libarchive returns null when it has recorded no error text, hence the fallback.
QString message(struct archive* reader)
{
    const Libraries& api = *libraries();
    const char* text = api.archive_error_string(reader);
    return text ? QString::fromUtf8(text) : QString("formato desconocido");
}

// How a name read from an archive is shown in a message: control characters as "?".
QString shown(const QString& name)
{
    QString text = name;
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = '?';
    return text;
}

// The file's own name, without its folders; or why the name may not be taken. A name that is rooted, names a
// drive, climbs out with "..", or holds control characters is refused rather than made harmless: such an
// archive was not written by a backup.
Result<QString> plainName(const QString& path)
{
    const auto refused = [&](const QString& why) -> Result<QString> {
        return Error{QString("la entrada «%1» %2").arg(shown(path), why)};
    };
    if (std::ranges::any_of(path, [](QChar c) { return c.category() == QChar::Other_Control; }))
        return refused("tiene caracteres de control en el nombre");
    QString name = path;
    // Backslashes count as separators from here on, so "datos\lista.txt" gives "lista.txt" and
    // "..\lista.txt" is caught by the test for "..".
    name.replace('\\', '/');
    if (name.startsWith('/'))
        return refused("tiene un nombre absoluto");
    // Catches "C:lista.txt" as well as "C:/lista.txt"; "1:a" passes, since a drive is a letter.
    if (name.size() >= 2 && name[1] == ':' && name[0].isLetter())
        return refused("nombra una unidad de disco");
    // Empty parts are dropped, so the folder entry "datos/" yields "datos" instead of being
    // refused. The test for ".." compares whole parts: "a..b" is allowed.
    const QStringList parts = name.split('/', Qt::SkipEmptyParts);
    if (parts.contains(".."))
        return refused("sale de su carpeta con «..»");
    // An entry without a name arrives from readOpened as an empty path and is refused here.
    if (parts.isEmpty() || parts.last() == "." || parts.last().trimmed().isEmpty())
        return refused("tiene un nombre no permitido");
    // Entries in different folders can end up with the same name: "a/x.txt" and "b/x.txt" both
    // give "x.txt".
    return parts.last();
}

// Calls take once for each regular file, in archive order. The reader function passed to it refers
// to variables of the current turn of the loop, so take must not keep it. Whatever take leaves
// unread is skipped by the next header.
Status readOpened(struct archive* reader, const QString& label, qint64 packed, const Taker& take,
                  const Limits& limits)
{
    const Libraries& api = *libraries();
    Utf8Names utf8;
    const auto refuse = [&](const QString& why) -> Status {
        return Error{QString("El archivo %1 no es válido: %2").arg(label, why)};
    };
    // Nothing a practice keeps shrinks to a hundredth, but a crafted archive does, so as to fill the disk.
    const auto tooDense = [&](qint64 expanded) {
        // Dividing avoids the overflow that multiplying packed could cause. With a ratio of 100
        // and 1000 packed bytes, 100099 gives 1000 and passes, while 100100 gives 1001 and is
        // refused, provided it is above denseFrom.
        return expanded > limits.denseFrom && expanded / limits.ratio > packed;
    };
    const auto denseWhy = [&](qint64 expanded) {
        return QString("su contenido ocuparía %1 MB, más de %2 veces lo que ocupa el archivo")
            .arg(expanded >> 20)
            .arg(limits.ratio);
    };
    // Two tallies, because the declared sizes allow a refusal before any data is read, while the
    // bytes read cover entries that declare no size or a wrong one.
    qint64 expected = 0; // as the entries declare it
    qint64 total = 0;    // as read
    int count = 0;
    while (true) {
        archive_entry* entry = nullptr;
        const int next = api.archive_read_next_header(reader, &entry);
        if (next == ARCHIVE_EOF)
            return {};
        // libarchive's codes fall as the trouble grows, so an entry that comes with a mere warning
        // is still taken.
        if (next < ARCHIVE_WARN)
            return refuse(message(reader));
        // Folders count towards this limit too, since they are skipped further down.
        if (++count > limits.entries)
            return refuse("tiene demasiadas entradas");
        const char* utf8Name = api.archive_entry_pathname_utf8(entry);
        const char* rawName = utf8Name ? utf8Name : api.archive_entry_pathname(entry);
        const QString path = rawName ? QString::fromUtf8(rawName) : QString();
        // The name is checked before the type, so even a folder with a refused name ends the whole
        // read.
        const Result<QString> name = plainName(path);
        if (!name)
            return refuse(name.error().message);
        const auto type = api.archive_entry_filetype(entry);
        // A hard link can report itself as a regular file, so it has to be asked for apart from
        // the type.
        if (type == AE_IFLNK || api.archive_entry_hardlink(entry))
            return refuse(QString("la entrada «%1» es un enlace").arg(shown(path)));
        if (type == AE_IFDIR || (type == AE_IFREG && path.endsWith('/')))
            continue;
        if (type != AE_IFREG)
            return refuse(QString("la entrada «%1» no es un archivo").arg(shown(path)));
        // -1 stands for an entry that declares no size, and take receives it as such.
        const qint64 declared = api.archive_entry_size_is_set(entry) ? api.archive_entry_size(entry) : -1;
        // Subtracting keeps the sum from overflowing, and the difference stays at zero or above
        // because each size added has passed this test. With a total of 100 and 70 expected, 30 is
        // accepted and 31 refused.
        if (declared > limits.entryBytes || declared > limits.totalBytes - expected)
            return refuse(QString("la entrada %1 es demasiado grande").arg(*name));
        if (declared > 0) {
            expected += declared;
            if (tooDense(expected))
                return refuse(denseWhy(expected));
        }

        qint64 inEntry = 0;
        // Gives up to one block per call and an empty piece at the end of the entry. Its errors
        // carry the full message because readOpened returns what take returns unchanged.
        const Reader readPiece = [&]() -> Result<QByteArray> {
            QByteArray piece(readBlock, Qt::Uninitialized);
            const la_ssize_t got = api.archive_read_data(reader, piece.data(), std::size_t(piece.size()));
            if (got < 0)
                return Error{QString("El archivo %1 no es válido: %2").arg(label, message(reader))};
            inEntry += got;
            total += got;
            // The limits are tested after each block and before it is handed over, so at most one
            // block beyond them is ever unpacked in memory.
            if (inEntry > limits.entryBytes || total > limits.totalBytes ||
                (declared >= 0 && inEntry > declared))
                return Error{
                    QString("El archivo %1 no es válido: la entrada %2 es demasiado grande").arg(label, *name)};
            if (tooDense(total))
                return Error{QString("El archivo %1 no es válido: %2").arg(label, denseWhy(total))};
            // The buffer starts uninitialised; cutting it to what was read keeps the unfilled rest
            // from the caller.
            piece.truncate(got);
            return piece;
        };
        if (Status taken = take(*name, declared, readPiece); !taken)
            return taken;
    }
}

// open receives the new reader, attaches the source to it and returns libarchive's result. packed
// is the compressed size that the density test compares with.
template <class Open>
Status readWith(const QString& label, qint64 packed, const Taker& take, const Limits& limits, Open open)
{
    const Libraries& api = *libraries();
    struct archive* reader = api.archive_read_new();
    // Frees the reader on each way out, after the returned message has been copied from it.
    const auto release = qScopeGuard([&api, reader] { api.archive_read_free(reader); });
    // Only these two formats are enabled, so an archive of another kind is refused.
    api.archive_read_support_format_zip(reader);
    api.archive_read_support_format_cab(reader);
    if (open(reader) != ARCHIVE_OK)
        return Error{QString("No se puede abrir el archivo %1: %2").arg(label, message(reader))};
    return readOpened(reader, label, packed, take, limits);
}

} // namespace

// A cabinet needs neither library, so it can be written when libraries() is null. Progress is
// reported for cabinets only.
Status write(Format format, const QString& path, const std::vector<Entry>& entries, const Progress& progress)
{
    if (format == Format::Zip)
        return libraries() ? writeZip(path, entries) : missingLibraries;
    std::vector<std::pair<std::string, std::string>> files;
    files.reserve(entries.size());
    for (const Entry& entry : entries)
        files.emplace_back(entry.name.toStdString(), QFile::encodeName(entry.source).toStdString());
    // Position 1 of 4 entries reports 25 and the name of the second. The bound also prevents a
    // division by zero when there are no entries; 100 is reported only once the cabinet is
    // written.
    const auto compressing = [&](std::size_t position) {
        if (progress && position < entries.size())
            progress(int(100 * position / entries.size()), entries[position].name);
    };
    const std::string failure = cab::write(QFile::encodeName(path).toStdString(), files, compressing);
    if (failure.empty()) {
        if (progress)
            progress(100, {});
        return {};
    }
    return Error{QString("No se puede escribir el archivo %1: %2").arg(path, QString::fromStdString(failure))};
}

Status read(const QString& path, const Taker& take, const Limits& limits)
{
    if (!libraries())
        return missingLibraries;
    const Libraries& api = *libraries();
    // Kept in a variable so that the pointer given to libarchive stays valid during the open.
    const QByteArray name = QFile::encodeName(path);
    return readWith(path, QFileInfo(path).size(), take, limits, [&](struct archive* reader) {
        return api.archive_read_open_filename(reader, name.constData(), readBlock);
    });
}

// libarchive reads straight from this buffer without copying it, so contents must stay unchanged
// until the call returns.
Status read(const QByteArray& contents, const Taker& take, const Limits& limits)
{
    if (!libraries())
        return missingLibraries;
    const Libraries& api = *libraries();
    return readWith("en memoria", contents.size(), take, limits, [&](struct archive* reader) {
        return api.archive_read_open_memory(reader, contents.constData(), std::size_t(contents.size()));
    });
}

// Files land directly in folder, without the archive's subfolders, and that folder has to exist
// already.
Result<QStringList> extract(const QString& path, const QString& folder, const Limits& limits,
                            const Progress& progress)
{
    // A first pass over the entries alone refuses a hostile archive, or one the disk cannot hold, before a
    // byte of it is written.
    qint64 needed = 0;
    int files = 0;
    if (Status looked = read(
            path,
            [&](const QString&, qint64 declared, const Reader&) {
                // An entry without a declared size adds nothing, so needed is a lower bound. No
                // contents are read in this pass.
                needed += std::max<qint64>(declared, 0);
                ++files;
                return Status();
            },
            limits);
        !looked)
        return looked.error();
    // Free space reported as zero or less does not stop the work here. The message rounds the need
    // up and the free space down, so the first figure is always the larger: 2500000 bytes needed
    // and 2400000 free read as 3 and 2.
    if (const qint64 free = os::volumeOf(folder).bytesFree; free > 0 && needed > free)
        return Error{QString("No hay espacio en el disco para descomprimir el archivo %1: necesita %2 MB y "
                             "quedan %3 MB libres")
                         .arg(path)
                         .arg((needed + (1 << 20) - 1) >> 20)
                         .arg(free >> 20)};

    const QDir destination(folder);
    // A set, because entries may share a name: the later one overwrites the file and the name is
    // listed once.
    std::set<QString> written;
    int done = 0;
    // The variable hides the function of the same name, hence the qualified call.
    const Status read = archive::read(
        path,
        [&](const QString& name, qint64, const Reader& readPiece) -> Status {
            QFile file(destination.filePath(name));
            // Noted before the file is opened, so that one left half written is also removed after
            // a failure.
            written.insert(name);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return Error{QString("No se puede crear %1: %2").arg(file.fileName(), file.errorString())};
            while (true) {
                Result<QByteArray> piece = readPiece();
                if (!piece)
                    return piece.error();
                if (piece->isEmpty())
                    break;
                if (file.write(*piece) != piece->size())
                    return Error{
                        QString("No se puede escribir %1: %2").arg(file.fileName(), file.errorString())};
            }
            // QFile buffers its writes, and an error in the last bytes would go unnoticed if the
            // destructor were left to flush them.
            if (!file.flush())
                return Error{QString("No se puede escribir %1: %2").arg(file.fileName(), file.errorString())};
            // The second of 8 files reports 25. The floor of 1 guards the division.
            if (progress)
                progress(100 * ++done / std::max(files, 1), name);
            return {};
        },
        limits);
    // The file being written was closed when the callback returned, so it can be removed too.
    if (!read) {
        for (const QString& name : written)
            QFile::remove(destination.filePath(name));
        return read.error();
    }
    // The names come out in the set's sorted order, not in that of the archive.
    return QStringList(written.begin(), written.end());
}

} // namespace tavorix::archive
