#pragma once

#include "prgs/encargos/dec.h"
#include "prgs/entorno.h"

namespace tavorix {

/// The commission and its participants in the order the commission keeps them; none when it does not exist.
std::optional<DatosDec> leerDatosDec(Database& db, const QString& codigo);

/// The folder DEC of the working folder, where the files go unless the user chooses another.
QString carpetaDecPorDefecto(const Carpetas& carpetas);

/// The dialog's explanation, naming the file once a commission is loaded.
QString explicacionDec(const QString& nombreFichero = {});

/// Exports the commission into `carpeta`, taken as typed, and keeps its lines in the table dec. Every refusal
/// and failure is told to the user; the answer is whether the file was written.
bool exportarDec(Entorno& app, const QString& codigo, const QString& carpeta);

} // namespace tavorix
