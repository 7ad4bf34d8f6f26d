#pragma once

#include "prgs/entorno.h"

namespace tavorix {

/// The address as the browser is given it: "HTTP://" in front when it names no scheme. Empty when what is
/// left does not begin with http:// or https://, since nothing else is opened as a web page.
QString direccionWeb(const QString& direccion);

/// Opens the page in the desktop's browser, or tells the user why not. True when it was handed over.
bool visitaWeb(Entorno& app, const QString& direccion);

/// The web page of the member's college.
bool webCol(Entorno& app);

/// The program's updates page (`_web`). What it offers replaces the program and rewrites its data, so while
/// the login is on it is for a user with access to the users register.
bool paginaDeActualizaciones(Entorno& app);

} // namespace tavorix
