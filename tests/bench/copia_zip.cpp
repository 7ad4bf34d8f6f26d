// A backup of a practice with 99,999 commissions into a ZIP archive, against the stock zip tool packing the
// same files.

#include "banco.h"
#include "platform/values/text.h"
#include "prgs/copias/copia.h"
#include "prgs/database/tablas/encargos.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace tavorix;

namespace {

// Stands in for the user so that a backup runs with nobody at the screen: every message is
// answered with Si, the pickers return nothing, and progress, notes and sounds are dropped.
class Callados : public Dialogos {
    class Nada : public Progreso {
        void avanzar(int, const QString&) override {}
    };

public:
    Respuesta mostrar(const Mensaje& mensaje) override
    {
        // The text of a stop message still goes to stderr, because the benchmark otherwise ends
        // with nothing but an exit code of 1.
        if (mensaje.icono == Icono::Stop)
            std::fprintf(stderr, "%s\n", qPrintable(mensaje.texto));
        return Respuesta::Si;
    }
    QStringList elegirArchivos(const PeticionDeArchivo&) override { return {}; }
    std::optional<int> elegirColor(int) override { return std::nullopt; }
    std::unique_ptr<Progreso> progreso(const QString&) override { return std::make_unique<Nada>(); }
    void nota(const QString&, std::chrono::milliseconds) override {}
    void sonar(const QString&) override {}
};

// Needs the database open and the folders of `app` set: the rows go in as one transaction, then
// the pictures are written under the work folder.
void llenar(Entorno& app)
{
    app.db
        .transaction([&] {
            // The tables come first because the inserts below write to two of them.
            for (const Table* tabla : app.db.schema().tables)
                app.db.executeScript(tabla->definition());
            app.db.execute("INSERT INTO archivos (tabla, titulo, backup) VALUES ('encargos', 'Encargos', 1), "
                           "('', '[MIS IMÁGENES]', 1)");
            // A fixed seed gives the same rows on each run, so the timings of two runs compare the
            // same data.
            QRandomGenerator azar(7);
            // Codes run from 00001 to 99999, the most that five digits hold. The day stays within
            // 1 to 28, so the date exists in every month: 99,999 gives 2015-04-12.
            for (int i = 1; i <= 99'999; ++i)
                app.db.execute(
                    "INSERT INTO encargos (codigo, titulo, emplazam, e_muni, pem, honorarios, fecha) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {zeroPadded(i, 5),
                     QString("Vivienda unifamiliar aislada número %1 en la parcela %2")
                         .arg(i)
                         .arg(azar.bounded(900)),
                     QString("Calle de la Peña %1").arg(azar.bounded(200)), "SALAMANCA",
                     Decimal(qint64(azar.bounded(2'000'000))), Decimal(qint64(azar.bounded(90'000))),
                     Date(2000 + i % 24, 1 + i % 12, 1 + i % 28)});
        })
        .require();
    // A few pictures of the user's own, which compress little.
    QDir(app.carpetas.trabajo).mkpath("BMPS");
    QRandomGenerator azar(11);
    // Twenty files of 200,000 bytes add 4 MB. Their bytes are random, so they are pictures in name
    // only.
    for (int i = 0; i < 20; ++i) {
        QFile foto(app.carpetas.ruta(QString("BMPS/foto%1.jpg").arg(i)));
        foto.open(QIODevice::WriteOnly);
        QByteArray datos(200'000, '\0');
        for (char& byte : datos)
            byte = char(azar.bounded(256));
        foto.write(datos);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication aplicacion(argc, argv);
    const QTemporaryDir carpeta;
    Callados dialogos;
    Entorno app(dialogos);
    // Set before the database is opened and filled, since both take their paths from here.
    app.carpetas = {carpeta.path(), carpeta.path()};
    QDir(carpeta.path()).mkpath("DATOS");
    QDir(carpeta.path()).mkpath("Backup");
    app.db.open(app.carpetas.contenedor(), Database::Mode::Create).require();
    llenar(app);

    const QString copia = carpeta.filePath("Backup/copia.zip");
    // Listed after the filling, when the pictures are on disk. entryList gives bare names, so the
    // folder is put back in front of each.
    QStringList archivos{app.carpetas.contenedor()};
    for (const QString& foto : QDir(app.carpetas.ruta("BMPS")).entryList(QDir::Files))
        archivos << app.carpetas.ruta("BMPS/" + foto);
    const QString conZip = carpeta.filePath("zip.zip");
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) {
            QFile::remove(copia); // an older archive would go to the trash
            // A failed backup ends the program, so its time is never reported.
            if (!copias::realizarCopia(app, {copia, copias::Tipo::Zip, copias::titulosDeCopia(app)}))
                std::exit(1);
        },
        [&](int) {
            // zip updates an archive that already exists, so one left from the turn before would
            // change the work measured.
            QFile::remove(conZip);
            QProcess zip;
            // -j stores the files without their folders and -q keeps zip from printing.
            zip.start("zip", QStringList{"-q", "-j", conZip} + archivos);
            // False when zip doesn't start or takes over ten minutes; both end the benchmark, as
            // does an exit code other than 0.
            if (!zip.waitForFinished(600'000) || zip.exitCode() != 0)
                std::exit(1);
        },
        1, 5);
    bench::informar("copia_zip", turnos);
}
