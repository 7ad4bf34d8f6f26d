/*
 * Finds out at program start whether an install or an update is waiting in the working folder, and
 * carries it out. The choice rests on which of the files Setup.cfg, Asetup.cfg and Update.cfg
 * exist; `ejecutar` renames and removes them as it goes, and the order of those changes is what
 * lets a stopped update resume. The values inside them travel in an `Estado`, which `leerEstado`
 * reads, the work fills in and `guardarEstado` writes back. An install goes through `instalar`,
 * which works on the container behind `app.db` and keeps a spare copy of its files.
 */
#include "prgs/settings/instalacion.h"

#include "platform/os/paths.h"
#include "prgs/actualizacion/actualizar_version.h"
#include "prgs/actualizacion/paquete.h"
#include "prgs/copias/importar.h"
#include "prgs/database/contenedor.h"
#include "prgs/database/recvistas.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/settings/variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavorix::instalacion {
namespace {

// Folder under the working folder that holds the spare container. `instalar` fills it when it has
// none and copies it back over DATOS on a later install.
const QString copia = "COPIADBC";

// An empty date is written as an empty value instead of being passed to `toIso`.
QString fecha(Date dia)
{
    return dia.isEmpty() ? QString() : dia.toIso();
}

/// The container's own files of one folder: tavorix.dbc and its journal, when there is one.
QStringList archivosDelContenedor(const QString& carpeta)
{
    // The dot is part of the test: TAVORIX.DBC matches, tavorix_old.dbc does not. Names are
    // returned as they are spelled on disk, so that they can be opened where letter case matters.
    QStringList archivos;
    for (const QFileInfo& archivo : QDir(carpeta).entryInfoList(QDir::Files))
        if (archivo.fileName().toLower().startsWith("tavorix."))
            archivos << archivo.fileName();
    return archivos;
}

// Copies file by file and stops at the first failure, so the target may then hold only some of the
// files. A source folder without container files counts as success. The container must be closed
// in `app.db` while this runs, which both callers see to.
Status copiarContenedor(const QString& desde, const QString& hacia)
{
    if (!QDir().mkpath(hacia))
        return Error{"No se puede crear la carpeta " + hacia};
    for (const QString& nombre : archivosDelContenedor(desde)) {
        const Result<QByteArray> contenido = os::readFile(desde + '/' + nombre);
        if (!contenido)
            return contenido.error();
        // The lower-case target name gives one spelling whatever the source used, so a later copy
        // replaces the same file instead of adding a second one beside it.
        if (Status escrito = os::replaceFile(hacia + '/' + nombre.toLower(), *contenido); !escrito)
            return escrito;
    }
    return {};
}

bool servidorTieneContenedor(const Entorno& app)
{
    return QFileInfo(app.carpetas.contenedor()).isFile();
}

// Call it only with a failed status, since it reads the error without checking that there is one.
void fallo(Entorno& app, const Status& estado, const QString& titulo)
{
    app.dialogos.error(estado.error().message, titulo);
}

// Makes or restores the container, creates tables and views, keeps a spare copy and may offer an
// import. `estado` gets its version, date and done flag only at the end, so a false return leaves
// those as they were. On success `app.db` is open.
bool instalar(Entorno& app, Estado& estado, const QString& version, const copias::Lugares& lugares)
{
    const QString datos = app.carpetas.ruta("DATOS");
    const QString repuesto = app.carpetas.ruta(copia);
    const bool hayRepuesto = QFileInfo(os::resolve(repuesto, "tavorix.dbc")).isFile();

    // The spare container is put back only where there is nothing of the user's to lose.
    bool reponer = hayRepuesto && estado.setup_actualizacion;
    // The container has to be open for its rows to be counted, and closed again before its files
    // are overwritten.
    if (reponer && servidorTieneContenedor(app)) {
        if (Status abierta = app.db.open(app.carpetas.contenedor()); abierta)
            reponer = !tieneDatosDelUsuario(app.db);
        app.db.close();
    }
    if (reponer) {
        if (Status copiado = copiarContenedor(repuesto, datos); !copiado) {
            fallo(app, copiado, "Instalación de TAVORIX");
            return false;
        }
    }
    // Tables and views are made whether or not the spare was put back. A failure in either ends
    // the install here, and because `ejecutar` then leaves Asetup.cfg in place, the next start
    // tries again.
    if (Status creado = contenedor::creatablas(app); !creado) {
        fallo(app, creado, "Instalación de TAVORIX");
        return false;
    }
    if (Status vistas = recvistas(app); !vistas) {
        fallo(app, vistas, "Instalación de TAVORIX");
        return false;
    }
    // The spare is taken before the import below, so rows imported in this run do not get into it.
    // An existing spare is never refreshed here.
    if (!hayRepuesto) {
        app.db.close();
        // The copy's outcome is held back until the container is open again. Failing to reopen
        // ends the install, because the steps below count rows in it; a failed copy is only
        // reported.
        const Status copiado = copiarContenedor(datos, repuesto);
        if (Status abierta = app.db.open(app.carpetas.contenedor()); !abierta) {
            fallo(app, abierta, "Instalación de TAVORIX");
            return false;
        }
        if (!copiado)
            fallo(app, copiado, "Instalación de TAVORIX");
    }
    // An installation that holds nothing of the user's yet is offered the data of the earlier edition.
    if (!estado.setup_importacion && !tieneDatosDelUsuario(app.db)) {
        // The place found is kept in the state even when the user declines, and the question is
        // skipped when nothing was found.
        estado.setup_anterior = copias::buscaversion(app, lugares);
        if (!estado.setup_anterior.isEmpty() &&
            app.dialogos.preguntar(
                "Se ha detectado una versión anterior de TAVORIX 2004.\nPuede importar los "
                "datos desde la opción <Importar datos> del Menú Archivo.\n\n¿Desea trasladar "
                "ahora los datos a la nueva versión TAVORIX?",
                "Trasladar datos versión anterior", Icono::Informacion))
            (void)copias::importarw7(app, estado.setup_anterior, true, estado.setup_importacion);
    }
    // The install is recorded as done whatever came of the import, whose result is discarded
    // above.
    estado.setup_version = version;
    estado.setup_actualizacion = true;
    estado.setup_fecha = app.hoy();
    // The list keeps a bar on both sides of each version: "|" plus version 5.0 gives "|5.0|", and
    // 5.1 after that gives "|5.0|5.1|". The opening bar comes from `leerEstado`.
    estado.setup_act_instaladas += version + '|';
    return true;
}

} // namespace

// Supplies the default for the last parameter of `ejecutar`; a caller can pass another key and
// other places instead.
Sistema delSistema()
{
    return {paquete::clavePublicaDelPrograma(), copias::lugaresDelSistema()};
}

// A file that cannot be read gives an empty list and so the defaults. Both role flags are then
// false, which `ejecutar` and `instalacionPendiente` take as nothing to do.
Estado leerEstado(const QString& ruta)
{
    Estado e;
    const variables::Lista lista = variables::leer(ruta).value_or(variables::Lista{});
    e.setup_cliente = variables::logico(lista, "setup_cliente");
    e.setup_servidor = variables::logico(lista, "setup_servidor");
    e.setup_version = variables::valor(lista, "setup_version");
    e.setup_fecha = Date::fromIso(variables::valor(lista, "setup_fecha"));
    e.setup_actualizacion = variables::logico(lista, "setup_actualizacion");
    e.setup_importacion = variables::logico(lista, "setup_importacion");
    e.setup_act_instaladas = variables::valor(lista, "setup_act_instaladas", "|");
    // A list without its opening bar is discarded whole, not repaired: "5.0|" becomes "|".
    if (!e.setup_act_instaladas.startsWith('|'))
        e.setup_act_instaladas = "|";
    e.setup_anterior = variables::valor(lista, "setup_anterior");
    return e;
}

// Walks the list itself because `variables::valor` returns its default for a missing name, which
// would hide the difference between an absent and an empty value.
std::optional<QString> anteriorRegistrado(const QString& ruta)
{
    for (const auto& [nombre, valor] : variables::leer(ruta).value_or(variables::Lista{}))
        if (nombre.compare("setup_anterior", Qt::CaseInsensitive) == 0)
            return valor;
    return std::nullopt;
}

// Replaces the whole file with these eight variables, so anything else it held is lost. A new
// field of `Estado` must be added both here and in `leerEstado`.
Status guardarEstado(const QString& ruta, const Estado& e)
{
    const auto logico = [](bool valor) { return QString(valor ? ".T." : ".F."); };
    return variables::escribir(ruta, {{"setup_cliente", logico(e.setup_cliente)},
                                      {"setup_servidor", logico(e.setup_servidor)},
                                      {"setup_version", e.setup_version},
                                      {"setup_fecha", fecha(e.setup_fecha)},
                                      {"setup_actualizacion", logico(e.setup_actualizacion)},
                                      {"setup_importacion", logico(e.setup_importacion)},
                                      {"setup_act_instaladas", e.setup_act_instaladas},
                                      {"setup_anterior", e.setup_anterior}});
}

// Edits the list as read instead of going through `Estado`, which would drop variables that
// `Estado` does not know.
Status registrarImportacion(const QString& ruta)
{
    if (!QFileInfo(ruta).isFile())
        return {};
    std::optional<variables::Lista> lista = variables::leer(ruta);
    if (!lista)
        return Error{"No se puede leer " + ruta};
    // Changing the first match is enough, because `variables::valor` also stops at the first one.
    const auto hallada = std::ranges::find_if(*lista, [](const auto& variable) {
        return variable.first.compare("setup_importacion", Qt::CaseInsensitive) == 0;
    });
    if (hallada != lista->end())
        hallada->second = ".T.";
    else
        lista->push_back({"setup_importacion", ".T."});
    return variables::escribir(ruta, *lista);
}

// Looks without touching a file. An update marker means no, since an update works on a container
// that already exists. The state file and the role test must stay the same as in `ejecutar`, or
// the two would disagree on whether an install is due.
bool instalacionPendiente(const QString& carpeta)
{
    const QString pendiente = os::resolve(carpeta, archivoPendiente);
    if (!QFileInfo(pendiente).isFile() || QFileInfo(os::resolve(carpeta, marcaActualizacion)).isFile())
        return false;
    const QString hecho = os::resolve(carpeta, archivoEstado);
    const Estado estado = leerEstado(QFileInfo(hecho).isFile() ? hecho : pendiente);
    return estado.setup_servidor && !estado.setup_cliente;
}

// The database must be open. One row in any of the four tables is enough, and the count stops at
// the first table that has one.
bool tieneDatosDelUsuario(Database& db)
{
    for (const Table* tabla : std::initializer_list<const Table*>{&personal, &clientes, &encargos, &factural})
        if (db.count(*tabla) > 0)
            return true;
    return false;
}

Resultado ejecutar(Entorno& app, const QString& version, const Sistema& sistema)
{
    const QString marca = app.carpetas.ruta(marcaActualizacion);
    const QString hecho = app.carpetas.ruta(archivoEstado);
    const QString pendiente = app.carpetas.ruta(archivoPendiente);
    // The marker alone chooses the path: with it the update branch below runs, without it the
    // install.
    const bool actualizar = QFileInfo(marca).isFile();
    // The marker stays until the update is done: one that was stopped halfway is repeated, or finished, at the
    // next start.
    if (actualizar && QFileInfo(hecho).isFile()) {
        // `QFile::rename` does not overwrite, so a leftover Asetup.cfg has to go first. The rename
        // turns the done state back into the pending one, with its list of installed versions
        // intact.
        QFile::remove(pendiente);
        QFile::rename(hecho, pendiente);
    } else if (!actualizar) {
        actualizacion::barrerAplicado(app, app.carpetas.trabajo);
    }
    if (!QFileInfo(pendiente).isFile()) {
        QFile::remove(marca);
        return Resultado::NadaPendiente;
    }
    // On the install path an earlier Setup.cfg wins over the new Asetup.cfg, so what it recorded,
    // such as an import already made, carries over.
    Estado estado = leerEstado(QFileInfo(hecho).isFile() ? hecho : pendiente);
    // Only an installation marked as server and not as client goes past this point.
    if (!estado.setup_servidor || estado.setup_cliente) {
        QFile::remove(marca);
        return Resultado::NadaPendiente;
    }

    if (actualizar) {
        if (!app.db.isOpen())
            if (Status abierta = app.db.open(app.carpetas.contenedor()); !abierta) {
                fallo(app, abierta, "Actualización de TAVORIX");
                return Resultado::Fallida;
            }
        switch (actualizacion::aplicar(app, app.carpetas.trabajo, version, estado.setup_act_instaladas,
                                       sistema.clavePublica)) {
        case actualizacion::Paquete::NoEncontrado:
            // Without its table there is nothing to update: the next start takes the install.
            QFile::remove(marca);
            return Resultado::Fallida;
        case actualizacion::Paquete::Rechazado:
            // Left as it was: the next start tries the same update again.
            QFile::remove(hecho);
            QFile::rename(pendiente, hecho);
            return Resultado::Fallida;
        case actualizacion::Paquete::Aplicado: break;
        }
        estado.setup_version = version;
        estado.setup_actualizacion = true;
        estado.setup_fecha = app.hoy();
        // Setup.cfg is written before Asetup.cfg and the marker are removed. If the save fails,
        // both are still there and the next start repeats the update; removing them first would
        // leave no state at all.
        if (Status guardado = guardarEstado(hecho, estado); !guardado) {
            fallo(app, guardado, "Actualización de TAVORIX");
            return Resultado::Fallida;
        }
        QFile::remove(pendiente);
        QFile::remove(marca);
        actualizacion::terminar(app, app.carpetas.trabajo, version);
        return Resultado::Actualizada;
    }
    if (!instalar(app, estado, version, sistema.lugares))
        return Resultado::Fallida;
    QFile::remove(pendiente);
    if (Status guardado = guardarEstado(hecho, estado); !guardado)
        fallo(app, guardado, "Instalación de TAVORIX");
    return Resultado::Instalada;
}

} // namespace tavorix::instalacion
