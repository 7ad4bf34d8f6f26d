#include "prgs/copias/copia.h"

#include "platform/archive/archive.h"
#include "platform/db/snapshot.h"
#include "platform/os/lock_file.h"
#include "platform/os/move.h"
#include "platform/os/paths.h"
#include "platform/os/pointer.h"
#include "platform/values/text.h"
#include "prgs/copias/archivos.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tavorix::copias {
namespace {

constexpr std::array meses{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

void errorDeCopia(Entorno& app, const QString& motivo)
{
    app.dialogos.error(textoDeError("Ha ocurrido un error en la creacción de la copia de seguridad", motivo));
}

// The pictures of BMPS that go into the archive: all of them in a ZIP, only the user's own in a CAB.
std::vector<archive::Entry> imagenes(Entorno& app, Tipo tipo)
{
    const std::set<QString> deSerie = tipo == Tipo::Cab ? imagenesDeSerie(app.db) : std::set<QString>();
    std::vector<archive::Entry> entradas;
    const QDir bmps(app.carpetas.ruta("BMPS"));
    for (const QString& nombre : bmps.entryList(QDir::Files, QDir::Name)) {
        if (!deSerie.contains(nombre.toUpper()))
            entradas.push_back({nombre, bmps.filePath(nombre)});
    }
    return entradas;
}

// A backup works in a hidden folder of its own beside the archive, on the same disk, so that the finished
// archive takes its place in one step; the copy of the database and the archive library's own temporary files
// are made there too. While it works it holds a lock in that folder, which dies with its process: a folder
// whose lock nobody holds was left by a backup that was stopped, and each backup sweeps those before it
// starts. Its own folder goes on every way out.
class LugarDeTrabajo {
public:
    static Result<LugarDeTrabajo> abrir(const QDir& carpeta)
    {
        barrer(carpeta);
        // Another backup's sweep takes a folder that is still empty for one that was left; the folder is
        // then made again.
        for (int intento = 0;; ++intento) {
            QTemporaryDir lugar(carpeta.filePath(prefijo + "XXXXXX"));
            if (!lugar.isValid())
                return Error{QString("No se puede trabajar en la carpeta %1: %2")
                                 .arg(carpeta.path(), lugar.errorString())};
            lugar.setAutoRemove(false);
            LugarDeTrabajo abierto(lugar.path());
            Result<std::unique_ptr<os::LockFile>> candado = os::LockFile::open(abierto.ruta(cerrojo));
            if (!candado) {
                if (!QFileInfo::exists(lugar.path()) && intento < 5) {
                    abierto.carpeta_.clear();
                    continue;
                }
                return candado.error();
            }
            if (!(*candado)->tryLock(0, 1, os::LockFile::Kind::Exclusive))
                return Error{"No se puede trabajar en la carpeta " + lugar.path()};
            abierto.candado_ = *std::move(candado);
            return abierto;
        }
    }

    LugarDeTrabajo(LugarDeTrabajo&&) = default;
    LugarDeTrabajo& operator=(LugarDeTrabajo&&) = delete;
    ~LugarDeTrabajo()
    {
        if (!carpeta_.isEmpty())
            quitar(carpeta_);
    }

    QString ruta(const QString& nombre) const { return QDir(carpeta_).filePath(nombre); }

private:
    static inline const QString prefijo = ".copia-";
    static inline const QString cerrojo = "en-curso";

    explicit LugarDeTrabajo(QString carpeta) : carpeta_(std::move(carpeta)) {}

    static void barrer(const QDir& carpeta)
    {
        for (const QFileInfo& lugar :
             carpeta.entryInfoList({prefijo + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QDir dentro(lugar.filePath());
            std::unique_ptr<os::LockFile> suyo; // held while its folder goes
            if (dentro.exists(cerrojo)) {
                Result<std::unique_ptr<os::LockFile>> candado = os::LockFile::open(dentro.filePath(cerrojo));
                if (!candado || !(*candado)->tryLock(0, 1, os::LockFile::Kind::Exclusive))
                    continue;
                suyo = *std::move(candado);
            } else if (QDir().rmdir(lugar.filePath())) {
                continue; // still empty: its backup was stopped before it took its lock
            } else if (lugar.lastModified().secsTo(QDateTime::currentDateTime()) < 60) {
                continue; // a backup that is taking its lock just now
            }
            quitar(lugar.filePath());
        }
    }

    // The lock goes last, so that a sweep that is itself stopped halfway leaves a folder the next one judges.
    static void quitar(const QString& carpeta)
    {
        QDir dentro(carpeta);
        for (const QFileInfo& entrada :
             dentro.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entrada.fileName() == cerrojo)
                continue;
            if (entrada.isDir() && !entrada.isSymLink())
                QDir(entrada.filePath()).removeRecursively();
            else
                dentro.remove(entrada.fileName());
        }
        dentro.remove(cerrojo);
        dentro.rmdir(carpeta);
    }

    QString carpeta_ = {};
    std::unique_ptr<os::LockFile> candado_;
};

// A cabinet is compressed under the busy pointer, telling how far it has gone; the pointer is the normal one
// again before anything is said of the outcome.
Status comprimir(Entorno& app, Tipo tipo, const QString& archivo, const std::vector<archive::Entry>& entradas)
{
    if (tipo == Tipo::Zip)
        return archive::write(archive::Format::Zip, archivo, entradas);
    const os::BusyPointer ocupado;
    return archive::write(archive::Format::Cab, archivo, entradas, [&app](int porcentaje, const QString&) {
        app.dialogos.nota("Respaldando " + QString("%1").arg(porcentaje, 10));
    });
}

} // namespace

QString extension(Tipo tipo)
{
    return tipo == Tipo::Cab ? "CAB" : "ZIP";
}

QString nombrePropuesto(Date dia, Tipo tipo)
{
    return QString("Copia_%1_%2[%3].%4")
        .arg(dia.year())
        .arg(meses.at(dia.month() - 1))
        .arg(dia.day(), 2)
        .arg(extension(tipo));
}

QString textoDeError(const QString& encabezado, const QString& motivo)
{
    const QString cero = QString("0").rightJustified(10);
    return encabezado + "\n  Error: " + cero + "\n  LineNo: " + cero + "\n  Message: " + motivo + '\n';
}

QStringList titulosDeCopia(Entorno& app)
{
    QStringList titulos;
    for (const Archivo& fila : leerArchivos(app.db, Orden::Titulo)) {
        if (fila.backup)
            titulos << fila.titulo;
    }
    return titulos;
}

Fin realizarCopia(Entorno& app, const PeticionCopia& peticion)
{
    if (!QFileInfo(app.carpetas.ruta("DATOS")).isDir()) {
        app.dialogos.mostrar({"Ha ocurrido un error\n\nNo se encuentra la carpeta de DATOS de la aplicación "
                              "TAVORIX\ny no se puede realizar la copia de seguridad solicitada",
                              "ERROR", Icono::Aviso});
        return Fin::sinEmpezar();
    }
    if (peticion.titulos.isEmpty()) {
        app.dialogos.mostrar({"No se ha seleccionado ningún archivo para realizar la copia de seguridad",
                              "TAVORIX", Icono::Pregunta});
        return Fin::sinEmpezar();
    }
    // A ZIP archive always goes into the practice's backup folder, under the name given; a cabinet goes where
    // the path says.
    const QFileInfo destino(peticion.tipo == Tipo::Zip ? os::resolve(app.carpetas.ruta("Backup"),
                                                                     QFileInfo(peticion.archivo).fileName())
                                                       : peticion.archivo);
    if (const std::optional<QString> motivo = os::whyNotAFileName(QFileInfo(peticion.archivo).fileName())) {
        errorDeCopia(app, "El archivo de la copia no es válido: " + *motivo);
        return Fin::sinEmpezar(); // the path is typed again
    }
    if (!destino.dir().exists()) {
        errorDeCopia(app, "No existe la carpeta " + destino.path());
        return Fin::sinEmpezar();
    }

    if (peticion.apartar)
        peticion.apartar();
    std::unique_ptr<Progreso> progreso = app.dialogos.progreso("Realizando copia de seguridad...");
    // An older archive stays until the new one is whole, and nothing is left behind by a failure.
    const Result<LugarDeTrabajo> lugar = LugarDeTrabajo::abrir(destino.dir());
    if (!lugar) {
        errorDeCopia(app, lugar.error().message);
        return false;
    }
    const QString instantanea = lugar->ruta("tavorix.dbc");
    const QString parcial = lugar->ruta(destino.fileName());

    std::vector<archive::Entry> entradas;
    const std::vector<Archivo> filas = leerArchivos(app.db);
    for (int i = 0; i < peticion.titulos.size(); ++i) {
        const QString titulo = peticion.titulos[i].trimmed();
        const auto fila = std::ranges::find_if(filas, [&](const Archivo& archivo) {
            return archivo.titulo.compare(titulo, Qt::CaseInsensitive) == 0;
        });
        if (fila == filas.end())
            continue;
        progreso->paso(i + 1, int(peticion.titulos.size()), "Copiando " + titulo);
        // The tables all live in the database, which goes in whole below; only the pictures are files.
        if (fila->titulo.toUpper() == misImagenes) {
            const std::vector<archive::Entry> fotos = imagenes(app, peticion.tipo);
            if (peticion.tipo == Tipo::Zip)
                for (const archive::Entry& foto : fotos)
                    progreso->paso(i + 1, int(peticion.titulos.size()), "Copiando " + titulo + ' ' + foto.name);
            entradas.insert(entradas.end(), fotos.begin(), fotos.end());
        }
    }

    progreso->avanzar(100, "Copiando tavorix.dbc");
    if (const Status copiada = snapshot(app.db, instantanea); !copiada) {
        errorDeCopia(app, copiada.error().message);
        return false;
    }
    entradas.push_back({"tavorix.dbc", instantanea});
    if (const Status escrita = comprimir(app, peticion.tipo, parcial, entradas); !escrita) {
        errorDeCopia(app, escrita.error().message);
        return false;
    }
    // A ZIP archive of that name goes to the trash, whence the user can take it back; it keeps its place until
    // the new one takes it.
    std::optional<QString> anterior;
    if (peticion.tipo == Tipo::Zip && QFileInfo(destino.filePath()).isFile()) {
        const QString enlace = lugar->ruta("anterior/" + destino.fileName());
        if (QDir().mkpath(QFileInfo(enlace).path()) && os::linkFile(destino.filePath(), enlace))
            anterior = enlace;
    }
    if (const Status guardada = os::moveOver(parcial, destino.filePath()); !guardada) {
        errorDeCopia(app, guardada.error().message);
        return false;
    }
    if (anterior)
        (void)os::moveToTrash(*anterior); // where there is no trash the older archive is simply replaced
    progreso.reset();
    app.dialogos.informar("Copia de seguridad finalizada.");
    return true;
}

} // namespace tavorix::copias
