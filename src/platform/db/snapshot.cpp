/*
 * Makes a copy of an open database through SQLite's backup interface, and checks a database file
 * through a read-only connection of its own. Both open a raw connection, hand its release to a
 * scope guard and give failures back as a Status with SQLite's message. That message is read while
 * the return value is built, before the guard closes the connection it belongs to.
 */
#include "platform/db/snapshot.h"

#include "platform/db/database.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

namespace tavorix {
namespace {

using namespace std::chrono_literals;

constexpr auto mostWaitForWriters = 30s;

QString lastError(sqlite3* connection)
{
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

} // namespace

Status snapshot(Database& database, const QString& destination)
{
    // Without this, a file already there would be opened as the copy's starting content.
    QFile::remove(destination);
    sqlite3* copy = nullptr;
    // Set before the open, because SQLite may give a handle even when opening fails; closing a
    // null one does nothing.
    const auto closeCopy = qScopeGuard([&] { sqlite3_close_v2(copy); });
    if (sqlite3_open_v2(destination.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return Error{QString("No se puede crear %1: %2").arg(destination, lastError(copy))};
    // The copy is a work file: whoever keeps it makes it durable, so it is written without waiting for
    // the disk.
    sqlite3_exec(copy, "PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", database.handle(), "main");
    if (!backup)
        return Error{QString("No se puede copiar la base de datos: %1").arg(lastError(copy))};
    // In one step, so that the copy is of a single moment; a writer that holds the file is waited for.
    int step = SQLITE_OK;
    const auto deadline = std::chrono::steady_clock::now() + mostWaitForWriters;
    // The -1 asks for all the pages at once. The deadline is looked at only after a refused
    // attempt, so at least one is made; with pauses of 20 ms, 30 s leave room for some 1500.
    while ((step = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || step == SQLITE_LOCKED) {
        if (std::chrono::steady_clock::now() > deadline)
            break;
        QThread::msleep(20);
    }
    const int finished = sqlite3_backup_finish(backup);
    // Both results count: giving up on a busy file is not an error to sqlite3_backup_finish, so
    // only the last step tells that the copy is incomplete.
    if (step != SQLITE_DONE || finished != SQLITE_OK)
        return Error{QString("No se puede copiar la base de datos: %1").arg(lastError(copy))};
    return {};
}

Status checkIntegrity(const QString& path)
{
    if (!QFile::exists(path))
        return Error{QString("No existe el archivo %1").arg(path)};
    sqlite3* connection = nullptr;
    const auto close = qScopeGuard([&] { sqlite3_close_v2(connection); });
    // Encoding keeps a ? or # in the path from ending the file name: a#b.db becomes
    // file:a%23b.db?mode=ro.
    const QString uri = "file:" + QString::fromUtf8(QUrl::toPercentEncoding(path, "/")) + "?mode=ro";
    if (sqlite3_open_v2(uri.toUtf8().constData(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK)
        return Error{QString("No se puede abrir %1: %2").arg(path, lastError(connection))};
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_stmt* check = nullptr;
    const auto finalize = qScopeGuard([&] { sqlite3_finalize(check); });
    // SQLite reads little or nothing on opening, so a file of another kind may come to light only
    // here or at the first step. The 1 ends the check at the first problem, enough for a verdict.
    if (sqlite3_prepare_v2(connection, "PRAGMA integrity_check(1)", -1, &check, nullptr) != SQLITE_OK)
        return Error{
            QString("El archivo %1 no es una base de datos válida: %2").arg(path, lastError(connection))};
    const int row = sqlite3_step(check);
    if (row != SQLITE_ROW)
        return Error{
            QString("El archivo %1 no es una base de datos válida: %2").arg(path, lastError(connection))};
    const QString verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    if (verdict != "ok")
        return Error{QString("La base de datos %1 está dañada: %2").arg(path, verdict)};
    return {};
}

} // namespace tavorix
