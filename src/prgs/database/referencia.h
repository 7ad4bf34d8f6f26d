#pragma once

#include "platform/db/database.h"

namespace tavorix {
struct Carpetas;
}

namespace tavorix::referencia {

/// Where an installation's reference files lie: the shipped `datos` folder of the program, then the folder
/// that the environment variable TAVORIX_REFERENCIA names, when it names one.
QStringList carpetas(const Carpetas& carpetas);

/// Fills each empty table that has a file `<table>.csv` in the folders, a later folder's file taking the
/// place of an earlier one's; a table that holds rows is left alone. The first line of a file names its
/// columns, each of which must be a field of the table. The postal codes also come as codigos_postales.csv.
/// To be run inside a transaction: a faulty file throws a Failure that names it, and loads nothing.
void cargar(Database& db, const QStringList& carpetas);

/// The postal codes alone, when their table is empty, as cargar() would load them: a rebuilt database of an
/// installation that had none gets them, and no other list comes back that the user emptied.
void cargarCodigosPostales(Database& db, const QStringList& carpetas);

/// The rows of one file for the table, in the table's own layout.
void cargarArchivo(Database& db, const Table& tabla, const QString& archivo);

} // namespace tavorix::referencia
