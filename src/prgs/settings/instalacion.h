#pragma once

#include "prgs/copias/buscar_version.h"
#include "prgs/entorno.h"

namespace tavorix::instalacion {

// The state an installer leaves in the working folder: Asetup.cfg while an install or update is pending,
// Setup.cfg once it is done, and the marker Update.cfg beside an update package.

inline const QString archivoEstado = "Setup.cfg";
inline const QString archivoPendiente = "Asetup.cfg";
inline const QString marcaActualizacion = "Update.cfg";

struct Estado {
    bool setup_cliente = false;
    bool setup_servidor = false;
    QString setup_version;
    Date setup_fecha;
    bool setup_actualizacion = false; ///< the container has been installed once
    bool setup_importacion = false;
    QString setup_act_instaladas = "|";
    QString setup_anterior;
};

Estado leerEstado(const QString& ruta);
/// The `setup_anterior` of the state file: "" when the search found nothing, none when the file records no
/// search.
std::optional<QString> anteriorRegistrado(const QString& ruta);
[[nodiscard]] Status guardarEstado(const QString& ruta, const Estado& estado);
/// Records in the state file that the earlier edition's data were imported, keeping every other value it holds.
/// Nothing is written where no state file lies yet: an install still to come brings its own.
[[nodiscard]] Status registrarImportacion(const QString& ruta);

/// Whether an install is pending here for the installation that holds the data, so that the container must
/// be made before anything looks for it.
bool instalacionPendiente(const QString& carpeta);

/// Whether the container holds what the user has entered, as opposed to the shipped reference rows only.
bool tieneDatosDelUsuario(Database& db);

/// What the runner takes from the machine: the key that update packages are checked with, and where an earlier
/// installation may lie.
struct Sistema {
    QByteArray clavePublica;
    copias::Lugares lugares;
};
Sistema delSistema();

enum class Resultado { NadaPendiente, Instalada, Actualizada, Fallida };

/// Runs what the installer left pending in the working folder, once per start, before the login. The
/// container stays open in app.db when the result is not Fallida. An update whose package fails its check
/// or its scripts is left pending as an update; one without its table is given up, for the install at the
/// next start; one that was stopped halfway is repeated, or finished when its scripts had been applied.
/// An install into a container that holds nothing of the user's looks for the data of the earlier edition
/// and offers to import them.
[[nodiscard]] Resultado ejecutar(Entorno& app, const QString& version, const Sistema& sistema = delSistema());

} // namespace tavorix::instalacion
