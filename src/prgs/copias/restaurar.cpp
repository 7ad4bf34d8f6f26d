#include "platform/archive/archive.h"
#include "platform/db/snapshot.h"
#include "platform/db/sole_use.h"
#include "platform/os/move.h"
#include "platform/os/paths.h"
#include "platform/os/pointer.h"
#include "prgs/copias/archivos.h"
#include "prgs/copias/copia.h"
#include "prgs/copias/reconstruir.h"
#include "prgs/database/esquema.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace tavorix::copias {
namespace {

// Extensions of the files that belonged to the data folder rather than to the pictures.
const QStringList deDatos{"DBF", "CDX", "FPT", "DBC", "DCX", "DCT", "ERR"};

void errorDeRestauracion(Entorno& app, const QString& motivo)
{
    app.dialogos.error(
        textoDeError("Ha ocurrido un error en la restauración de la copia de seguridad", motivo));
}

QString pregunta(Tipo tipo)
{
    if (tipo == Tipo::Cab)
        return "Si el fichero de la copia de seguridad seleccionada no es reciente,\n"
               "puede perder la información incorporada desde la fecha\n"
               "de la realización de la copia que desea restaurar \n\n¿Desea continuar?";
    return "Si el fichero de la copia de seguridad seleccionada no\n"
           "es reciente, puede perder la información incorporada \n"
           "desde la fecha de la realización de la copia a restaurar\n\n¿Desea continuar?";
}

// A cabinet is extracted under the busy pointer, telling of each file as it comes out; the pointer is the
// normal one again before anything is said of the outcome.
Result<QStringList> extraer(Entorno& app, const QString& archivo, const QString& carpeta, Tipo tipo)
{
    if (tipo == Tipo::Zip)
        return archive::extract(archivo, carpeta);
    const os::BusyPointer ocupado;
    return archive::extract(archivo, carpeta, {}, [&app](int porcentaje, const QString& nombre) {
        app.dialogos.nota("Restauración " + nombre + QString("%1").arg(porcentaje, 10));
    });
}

// What a restore still has to put in place, one name of COPIATEMP a line. It is written once the archive has
// been extracted and checked, and removed once every file has taken its place and the data were rebuilt: a
// start that finds it finishes the restore before anything opens the data. Without it COPIATEMP holds
// nothing that the archive does not hold too, and is merely emptied.
const QString diario = "Restauracion.cfg";

QString carpetaTemporal(const Entorno& app)
{
    return QDir(app.carpetas.trabajo).filePath("COPIATEMP");
}

bool esLaBaseDeDatos(const QString& nombre)
{
    return nombre.compare("tavorix.dbc", Qt::CaseInsensitive) == 0;
}

// Where an extracted file goes: the database over the present one, a picture into BMPS. Other files of the
// data folder belonged to earlier versions' tables, which now live in the database: they have no place.
QString destinoDe(const Entorno& app, const QString& nombre)
{
    if (esLaBaseDeDatos(nombre))
        return app.carpetas.contenedor();
    if (deDatos.contains(QFileInfo(nombre).suffix().toUpper()))
        return {};
    return os::resolve(app.carpetas.ruta("BMPS"), nombre);
}

QStringList pendientes(const Entorno& app)
{
    const Result<QByteArray> leido = os::readFile(app.carpetas.ruta(diario));
    if (!leido)
        return {};
    QStringList nombres;
    for (const QString& linea : QString::fromUtf8(*leido).split('\n'))
        if (const QString nombre = os::baseName(linea); !nombre.isEmpty())
            nombres << nombre;
    return nombres;
}

// Moves each file of the list that is still in COPIATEMP over its destination; one that is gone has taken
// its place already. The database must be closed. Gives the pictures that could not be replaced.
Result<QStringList> ponerEnSuSitio(Entorno& app, const QStringList& nombres, Progreso* progreso)
{
    const QDir temporal(carpetaTemporal(app));
    QDir().mkpath(app.carpetas.ruta("BMPS"));
    QStringList fallidos;
    for (int i = 0; i < nombres.size(); ++i) {
        const QString& nombre = nombres[i];
        const QString desde = temporal.filePath(nombre);
        const QString hacia = destinoDe(app, nombre);
        if (hacia.isEmpty() || !QFileInfo(desde).isFile())
            continue;
        if (progreso)
            progreso->paso(i + 1, int(nombres.size()), "Archivo:  " + nombre);
        if (esLaBaseDeDatos(nombre)) {
            // The present database may be damaged: it is never opened again, only replaced in one step. A
            // journal it left would be played back onto the new file, so it goes first.
            QFile::remove(hacia + "-journal");
            if (Status sustituida = os::moveOver(desde, hacia); !sustituida)
                return sustituida.error();
        } else if (!os::moveOver(desde, hacia)) {
            fallidos << nombre;
        }
    }
    return fallidos;
}

// Each picture that kept its place, by the path it kept.
void avisarFallidos(Entorno& app, const QStringList& fallidos)
{
    for (const QString& nombre : fallidos)
        app.dialogos.mostrar({destinoDe(app, nombre) + " no reemplazado", "ERROR", Icono::Pregunta});
}

// Nothing is left pending: the list goes, and COPIATEMP with what it still holds.
void quitarPendiente(Entorno& app)
{
    QFile::remove(app.carpetas.ruta(diario));
    QDir(carpetaTemporal(app)).removeRecursively();
}

// The last step of a restore: a copy from an earlier version is brought to this version's layout, and then
// nothing is left pending.
void concluir(Entorno& app)
{
    if (const Status reconstruida = reconstruir(app); !reconstruida)
        errorDeRestauracion(app, reconstruida.error().message);
    quitarPendiente(app);
}

// The archive's database must be sound and be ours before it may take the place of the present one.
Status comprobarBaseDeDatos(const QString& ruta)
{
    if (Status sana = checkIntegrity(ruta); !sana)
        return sana;
    Database copia(esquema());
    if (Status abierta = copia.open(ruta, Database::Mode::ReadOnly); !abierta)
        return abierta;
    if (!tieneTabla(copia, "encargos"))
        return Error{"El archivo no contiene una base de datos de TAVORIX"};
    return {};
}

} // namespace

Fin restaurarCopia(Entorno& app, const QString& archivo, Tipo tipo, const std::function<void()>& apartar)
{
    if (!app.autorizar(Derecho::Usuarios))
        return Fin::sinEmpezar();
    if (!QFileInfo(app.carpetas.ruta("DATOS")).isDir()) {
        app.dialogos.mostrar({"Ha ocurrido un error\n\nNo se encuentra la carpeta de DATOS de la aplicación "
                              "TAVORIX\ny no se puede restaurar de la copia de seguridad " +
                                  archivo,
                              "ERROR", Icono::Aviso});
        return Fin::sinEmpezar();
    }
    // Only tried: a path typed for a file that is not there makes none.
    if (QFile legible(archivo); !legible.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        const bool seguir = app.dialogos.preguntar(
            "Error en la apertura del archivo" + archivo +
                "\n\nVerifique que el referido archivo no tenga marcado el atributo de solo lectura\n"
                "y que no esté siendo utilizado por otra aplicación o por el sistema operativo\n\n"
                "¿Quiere continuar a pesar de ello?",
            "Advertencia");
        if (!seguir)
            return false;
    }
    if (apartar)
        apartar();
    if (!app.dialogos.preguntar(pregunta(tipo), "Advertencia: " + archivo))
        return false;

    const QString contenedor = app.carpetas.contenedor();
    Result<use::Sole> exclusivo = use::takeSole(contenedor);
    if (!exclusivo) {
        app.dialogos.aviso(exclusivo.error().message);
        return false;
    }

    // One that was stopped halfway is finished first; otherwise what an interrupted extraction left behind is
    // not restored with this archive.
    if (QFileInfo::exists(app.carpetas.ruta(diario))) {
        app.db.close();
        const Result<QStringList> puestos = ponerEnSuSitio(app, pendientes(app), nullptr);
        if (Status abierta = app.db.open(contenedor); !abierta) {
            errorDeRestauracion(app, abierta.error().message);
            return false;
        }
        // The database goes first: when it could not take its place nothing else has changed either.
        if (puestos)
            concluir(app);
        else
            quitarPendiente(app);
    }
    const QString temporal = carpetaTemporal(app);
    QDir(temporal).removeRecursively();
    auto quitarTemporal = qScopeGuard([&] { QDir(temporal).removeRecursively(); });
    if (!QDir().mkpath(temporal)) {
        errorDeRestauracion(app, "No se puede crear la carpeta " + temporal);
        return false;
    }
    Result<QStringList> extraidos = extraer(app, archivo, temporal, tipo);
    if (!extraidos) {
        errorDeRestauracion(app, extraidos.error().message);
        return false;
    }
    if (extraidos->isEmpty()) {
        app.dialogos.mostrar({"El archivo zip esta vacio", "TAVORIX", Icono::Pregunta});
        return false;
    }
    const auto base = std::ranges::find_if(*extraidos, esLaBaseDeDatos);
    if (base == extraidos->end()) {
        errorDeRestauracion(app, "El archivo " + archivo + " no contiene la base de datos tavorix.dbc");
        return false;
    }
    if (const Status buena = comprobarBaseDeDatos(QDir(temporal).filePath(*base)); !buena) {
        errorDeRestauracion(app, buena.error().message);
        return false;
    }

    // From here on the restore goes through to its end, also after a stop: the database first, then the
    // pictures, also those that are missing now.
    QStringList nombres{*base};
    for (const QString& nombre : *extraidos)
        if (!esLaBaseDeDatos(nombre) && !destinoDe(app, nombre).isEmpty())
            nombres << nombre;
    if (Status anotado = os::replaceFile(app.carpetas.ruta(diario), nombres.join('\n').toUtf8()); !anotado) {
        errorDeRestauracion(app, anotado.error().message);
        return false;
    }
    quitarTemporal.dismiss();

    const std::unique_ptr<Progreso> progreso = app.dialogos.progreso("Restaurando de la copia de seguridad...");
    app.db.close();
    const Result<QStringList> puestos = ponerEnSuSitio(app, nombres, progreso.get());
    if (Status abierta = app.db.open(contenedor); !abierta) {
        errorDeRestauracion(app, abierta.error().message);
        return false;
    }
    if (!puestos) {
        quitarPendiente(app); // the database goes first, so nothing has changed
        errorDeRestauracion(app, puestos.error().message);
        return false;
    }
    concluir(app);
    avisarFallidos(app, *puestos);
    app.dialogos.informar("Restauración de la copia de seguridad finalizada");
    return true;
}

Status reanudarRestauracion(Entorno& app)
{
    const QStringList nombres = pendientes(app);
    QDir temporal(carpetaTemporal(app));
    const bool pendiente = QFileInfo::exists(app.carpetas.ruta(diario));
    if (!pendiente) {
        // What an extraction stopped halfway left, unless a restore elsewhere is extracting now.
        if (temporal.exists())
            if (Result<use::Sole> exclusivo = use::takeSole(app.carpetas.contenedor()); exclusivo)
                temporal.removeRecursively();
        return {};
    }
    if (std::ranges::none_of(nombres, [&](const QString& nombre) { return temporal.exists(nombre); }))
        return {};
    Result<use::Sole> exclusivo = use::takeSole(app.carpetas.contenedor());
    if (!exclusivo)
        return exclusivo.error();
    const Result<QStringList> puestos = ponerEnSuSitio(app, nombres, nullptr);
    if (!puestos) {
        quitarPendiente(app); // the database goes first, so nothing has changed
        errorDeRestauracion(app, puestos.error().message);
    } else {
        avisarFallidos(app, *puestos);
    }
    return {};
}

void concluirRestauracion(Entorno& app)
{
    if (QFileInfo::exists(app.carpetas.ruta(diario)))
        concluir(app);
}

} // namespace tavorix::copias
