// The program's start on a practice of 99,999 commissions, from process start to its painted main window,
// against an empty Qt program that paints an empty main window. The practice has no pictures or wallpapers
// folder, so the window shows its background colour. Both run as processes of their own, with a
// cache folder of their own, where the program keeps its single-instance lock: a copy of the program open
// elsewhere on the machine would otherwise turn the start into its three-second notice.

#include "banco.h"
#include "prgs/database/contenedor.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/silencio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tavorix;

namespace {

/// The practice: the container with its reference tables, the settings, and the commissions.
void preparar(const QString& carpeta)
{
    QDir().mkpath(carpeta + "/datos");
    for (const QFileInfo& csv : QDir(QStringLiteral(SOURCE_DIR "/datos")).entryInfoList({"*.csv"}, QDir::Files))
        QFile::copy(csv.filePath(), carpeta + "/datos/" + csv.fileName());
    test::Silencio silencio;
    Entorno app(silencio);
    app.carpetas = {carpeta, carpeta};
    if (!contenedor::creatablas(app) || !ajustes::guardar(app))
        std::exit(1);
    app.db.close();

    sqlite3* db = nullptr;
    sqlite3_open((carpeta + "/datos/tavorix.dbc").toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* sentencia = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO encargos (codigo, titulo) VALUES (?, ?)", -1, &sentencia, nullptr);
    for (int n = 1; n <= 99'999; ++n) {
        const QByteArray codigo = QByteArray::number(n).rightJustified(5, '0');
        const QByteArray titulo = "Vivienda unifamiliar " + codigo;
        sqlite3_bind_text(sentencia, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(sentencia, 2, titulo.constData(), int(titulo.size()), SQLITE_TRANSIENT);
        sqlite3_step(sentencia);
        sqlite3_reset(sentencia);
    }
    sqlite3_finalize(sentencia);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::exit(1);
    sqlite3_close(db);
}

/// Starts the program and waits for its end.
void arrancar(const QString& programa, const QStringList& argumentos, const QString& cache)
{
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    entorno.insert("XDG_CACHE_HOME", cache);
    entorno.insert("TAVORIX_MEDIR_ARRANQUE", "1");
    proceso.setProcessEnvironment(entorno);
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(60'000) || proceso.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programa), proceso.readAllStandardError().constData());
        std::exit(1);
    }
}

/// The floor: an empty main window, painted once.
int ventanaVacia(int argc, char** argv)
{
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.showMaximized();
    ventana.repaint();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--vacia")
        return ventanaVacia(argc, argv);
    QCoreApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    const QTemporaryDir cache;
    preparar(carpeta.path());
    const QString aqui = QCoreApplication::applicationDirPath();
    // The program and the floor start in turns, so that the machine's other work weighs on both.
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) { arrancar(aqui + "/../tavorix", {carpeta.path()}, cache.path()); },
        [&](int) { arrancar(QCoreApplication::applicationFilePath(), {"--vacia"}, cache.path()); }, 1, 7);
    bench::informar("arranque", turnos);
    return 0;
}
