#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavorix {

class Entorno;
struct Ajustes;

/// Where the map pages find their services. Tests point them at the loopback.
struct ServiciosMapa {
    QString google = "https://maps.googleapis.com";
    QString googleEstaticos = "https://maps.google.com";
    QString bing = "https://www.bing.com";
    /// The program that shows the page in a window; empty: the one installed beside this program.
    QString visor;
};

/// What the map button of a record passes: the address, and the postal code as text or as a number.
struct PeticionMapa {
    QString direccion;
    std::optional<QString> postal; ///< none: 99999
};
QString postalDeNumero(qint64 numero);

/// The viewer's state while it is open.
struct VisorMapa {
    QString titulo;
    QString direccion; ///< as shown
    QString postal;    ///< five digits
    int zoom = 17;
    bool bing = false;
};

/// The viewer about to open, or none when the record has no address or the service no key (the message has
/// been shown).
std::optional<VisorMapa> abrirMapa(Entorno& app, const PeticionMapa& peticion);

/// The page that finds the address on the map of the chosen service and marks it. Everything that comes
/// from a record or the settings enters the page escaped.
QByteArray paginaMapa(const Ajustes& ajustes, const VisorMapa& visor, const ServiciosMapa& servicios = {});

/// Writes the page into this workstation's own work folder, never the shared one, and gives its path.
[[nodiscard]] QString escribirPaginaMapa(Entorno& app, const QByteArray& pagina);

/// Deletes what the viewer left, when it closes.
void borrarPaginaMapa(Entorno& app);

} // namespace tavorix
