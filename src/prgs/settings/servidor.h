#pragma once

#include "platform/values/date.h"
#include "platform/values/result.h"

#include <optional>

namespace tavorix::servidor {

// Where a workstation finds its data: servidor.cfg in the folder the program starts in names the working
// folder, the one that holds DATOS/tavorix.dbc, which may lie on a file server.

inline const QString archivo = "servidor.cfg";

struct Directorios {
    QString _dir_unid;  ///< always empty: folders are written whole in _dir_serv
    QString _dir_serv;  ///< the working folder, with a final slash
    QString _dir_local; ///< the start folder, with a final slash

    QString trabajo() const { return _dir_unid + _dir_serv; }
};

/// The folder with one final slash.
QString conBarra(const QString& carpeta);

/// What servidor.cfg in the start folder holds; none when it is missing or names no folder.
std::optional<Directorios> leer(const QString& inicio);
[[nodiscard]] Status guardar(const QString& inicio, const Directorios& directorios);
void borrar(const QString& inicio);

/// The optional table DATOS/usercfg.dbf of the start folder, which the program never creates: where a
/// workstation's administrator keeps the data folder to propose. Its first row only is used.
inline const QString tablaUsuario = "DATOS/usercfg.dbf";

/// The data folder that table proposes (`d_serv`); none when the table is missing or cannot be read. The
/// table is looked for as any file named without a folder: in the start folder, then along the search path.
std::optional<QString> propuestaDeUsercfg(const QString& inicio);

/// Notes the folders chosen, and the day of the choice, in the first row of that table when it exists; no
/// table, or one without rows, is no error.
[[nodiscard]] Status anotarEnUsercfg(const QString& inicio, const Directorios& directorios, Date hoy);

/// Whether DATOS/tavorix.dbc lies under the folder, the names found in any letter case.
bool tieneContenedor(const QString& carpeta);

/// The folder that holds DATOS for a container file chosen in the file dialog, with its final slash; empty
/// when the file is not DATOS/tavorix.dbc.
QString carpetaDelContenedor(const QString& archivoElegido);

} // namespace tavorix::servidor
