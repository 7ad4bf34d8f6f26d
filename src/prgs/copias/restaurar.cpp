#include "platform/archive/archive.h"
#include "platform/db/snapshot.h"
#include "platform/db/sole_use.h"
#include "platform/os/move.h"
#include "platform/os/paths.h"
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
        "Ha ocurrido un error en la restauración de la copia de seguridad\n  Message: " + motivo + '\n');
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

bool restaurarCopia(Entorno& app, const QString& archivo, Tipo tipo)
{
    if (!app.autorizar(Derecho::Usuarios))
        return false;
    if (!QFileInfo(app.carpetas.ruta("DATOS")).isDir()) {
        app.dialogos.mostrar({"Ha ocurrido un error\n\nNo se encuentra la carpeta de DATOS de la aplicación "
                              "TAVORIX\ny no se puede restaurar de la copia de seguridad " +
                                  archivo,
                              "ERROR", Icono::Aviso});
        return false;
    }
    if (QFile legible(archivo); !legible.open(QIODevice::ReadOnly)) {
        const bool seguir = app.dialogos.preguntar(
            "Error en la apertura del archivo" + archivo +
                "\n\nVerifique que el referido archivo no tenga marcado el atributo de solo lectura\n"
                "y que no esté siendo utilizado por otra aplicación o por el sistema operativo\n\n"
                "¿Quiere continuar a pesar de ello?",
            "Advertencia");
        if (!seguir)
            return false;
    }
    if (!app.dialogos.preguntar(pregunta(tipo), "Advertencia: " + archivo))
        return false;

    const QString contenedor = app.carpetas.contenedor();
    Result<use::Sole> exclusivo = use::takeSole(contenedor);
    if (!exclusivo) {
        app.dialogos.aviso(exclusivo.error().message);
        return false;
    }

    // Whatever an interrupted restore left behind is not restored with this archive.
    const QString temporal = QDir(app.carpetas.trabajo).filePath("COPIATEMP");
    QDir(temporal).removeRecursively();
    const auto quitarTemporal = qScopeGuard([&] { QDir(temporal).removeRecursively(); });
    if (!QDir().mkpath(temporal)) {
        errorDeRestauracion(app, "No se puede crear la carpeta " + temporal);
        return false;
    }
    Result<QStringList> extraidos = archive::extract(archivo, temporal);
    if (!extraidos) {
        errorDeRestauracion(app, extraidos.error().message);
        return false;
    }
    if (extraidos->isEmpty()) {
        app.dialogos.mostrar({"El archivo zip esta vacio", "TAVORIX", Icono::Pregunta});
        return false;
    }
    const auto base = std::ranges::find_if(*extraidos, [](const QString& nombre) {
        return nombre.compare("tavorix.dbc", Qt::CaseInsensitive) == 0;
    });
    if (base == extraidos->end()) {
        errorDeRestauracion(app, "El archivo " + archivo + " no contiene la base de datos tavorix.dbc");
        return false;
    }
    const QString nueva = QDir(temporal).filePath(*base);
    if (const Status buena = comprobarBaseDeDatos(nueva); !buena) {
        errorDeRestauracion(app, buena.error().message);
        return false;
    }

    const std::unique_ptr<Progreso> progreso = app.dialogos.progreso("Restaurando de la copia de seguridad...");
    progreso->avanzar(0, "Archivo:  " + *base);
    // The present database may be damaged: it is never opened again, only replaced in one step. A journal
    // it left would be played back onto the new file, so it goes first.
    app.db.close();
    QFile::remove(contenedor + "-journal");
    const Status sustituida = os::moveOver(nueva, contenedor);
    if (const Status abierta = app.db.open(contenedor); !abierta) {
        errorDeRestauracion(app, abierta.error().message);
        return false;
    }
    if (!sustituida) {
        errorDeRestauracion(app, sustituida.error().message);
        return false;
    }

    // The pictures, also those that are missing now.
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    QStringList fallidos;
    for (int i = 0; i < extraidos->size(); ++i) {
        const QString& nombre = (*extraidos)[i];
        if (deDatos.contains(QFileInfo(nombre).suffix().toUpper()))
            continue;
        progreso->paso(i + 1, int(extraidos->size()), "Archivo:  " + nombre);
        if (!os::moveOver(QDir(temporal).filePath(nombre), os::resolve(bmps, nombre)))
            fallidos << nombre;
    }
    // A copy from an earlier version is brought to this version's layout.
    if (const Status reconstruida = reconstruir(app); !reconstruida)
        errorDeRestauracion(app, reconstruida.error().message);
    if (!fallidos.isEmpty())
        app.dialogos.mostrar(
            {"No se han podido reemplazar:\n" + fallidos.join('\n'), "ERROR", Icono::Pregunta});
    app.dialogos.informar("Restauración de la copia de seguridad finalizada");
    return true;
}

} // namespace tavorix::copias
