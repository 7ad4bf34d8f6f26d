#pragma once

#include "platform/db/cursor.h"
#include "prgs/entorno.h"

namespace tavorix {

/// The code of a new record of a numbered list, read in ascending order of `campo`: one more than the highest
/// code, or, when the list is numbered automatically and codes are missing, a missing one that the user takes.
/// A text code is padded with zeros to the digits of `nregistros`. Empty when the list is full.
///
/// The code comes from the rows as they were read: the transaction that stores it confirms it with
/// confirmarCodigo().
[[nodiscard]] Value ordenar(Entorno& app, const Cursor& lista, const FieldBase& campo, int nregistros = 99999,
                            bool nomensajes = false);

/// Inside the transaction that stores a new record: `propuesto`, or, when another workstation has stored that
/// code meanwhile, the one after the highest in use among the rows of `ambito`. Past `nregistros` it refuses,
/// throwing actualizar::Rechazo.
QString confirmarCodigo(Database& db, const Text& campo, const QString& propuesto, const Filter& ambito = {},
                        int nregistros = 99999);

} // namespace tavorix
