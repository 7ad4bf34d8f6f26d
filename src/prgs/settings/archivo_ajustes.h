#pragma once

#include "prgs/entorno.h"

#include <functional>

namespace tavorix::ajustes {

// The settings file vGlobal.var and the current-commission file vEncargo.var of the working folder, one
// setting a line: `_iva=21`. The file is shared by every workstation of an installation; the last one that
// saves wins. A workstation's folders and the user's rights are its own, and never travel in it.

inline const QString archivoAjustes = "vGlobal.var";
inline const QString archivoEncargo = "vEncargo.var";
inline const QString archivoClave = "tavorix.key"; ///< the key of the SMTP password

/// Reads both files into app.ajustes and app.encargo and puts right what is missing or of another kind.
/// Without a settings file every setting takes its default; with `aviso` the missing files are reported.
/// A damaged file is reported, renamed aside and taken as missing. True when the settings were read.
bool var_leer(Entorno& app, bool aviso = true);

/// Replaces the settings file whole with the settings in memory; the SMTP password goes enciphered.
[[nodiscard]] Status guardar(const Entorno& app);

/// Stores what `filas` writes to the settings rows (inside one transaction) and the settings file with
/// `ajustes`, as one: after a failure nothing has changed, and after the program is stopped at any moment
/// the next start finds both as they were or both as saved. On success `ajustes` are the settings in force.
[[nodiscard]] Status guardarJunto(Entorno& app, const Ajustes& ajustes, const std::function<void()>& filas);

/// Ends a save by guardarJunto that was cut short: its file takes its place when its rows were committed,
/// and is dropped when they were not. The loader runs it first.
void asentar(Entorno& app);

/// Replaces the current-commission file with app.encargo.
[[nodiscard]] Status guardarEncargo(const Entorno& app);

/// Makes the commission current, or renames the current one: the caption shows it at once and the next
/// start opens with it. A file that cannot be written is reported; the commission stays current.
void hacerActual(Entorno& app, const EncargoActual& encargo);
/// A new title confirmed for the current commission on one of its papers: as hacerActual, but the caption
/// names the program's edition before it, ":: TAVORIX 2002 :: [title]".
void renombrarActual(Entorno& app, const EncargoActual& encargo);

} // namespace tavorix::ajustes
