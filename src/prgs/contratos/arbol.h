#pragma once

#include "platform/db/database.h"

namespace tavorix {

/// The number a node key is read as: its leading digits, so "21_" is 21; 0 when it has none.
int numeroDeClave(const QString& clave);

/// What a node of the contract tree is, read from its key and its parent's key.
enum class TipoNodo { Carpeta, ModeloBase, Modelo, Contrato, Otro };
TipoNodo tipoDeNodo(const QString& clave, const QString& padre);

inline constexpr auto claveCarpeta = "20_";

/// The key of the next node: the highest key number among the stored nodes, plus one, and "_". Models and
/// contracts share this sequence, so the folder's own 20 counts.
QString nuevaClave(Database& db);

/// The code of a user model made under the key: "con_" and the key's number in six digits.
QString codigoDeModelo(const QString& clave);

/// The fields of the answer of the new model dialog: title 1-120, description 121-290, model to copy 291-300.
struct ModeloNuevo {
    QString titulo;
    QString descripcion;
    QString copiarDe; ///< empty when nothing is copied
};
QString cadenaDeModeloNuevo(const ModeloNuevo& modelo);
ModeloNuevo leerModeloNuevo(const QString& cadena);

/// A new user model under the folder, with a copy of another model's clauses of both kinds when asked.
/// Its node and its clauses are stored together. Gives the new node's key.
[[nodiscard]] Result<QString> crearModelo(Database& db, const ModeloNuevo& modelo);

/// Deletes a user model with the nodes of its contracts, its clauses and its contracts, all or nothing.
/// A base model and the folder are refused.
[[nodiscard]] Status eliminarModelo(Database& db, const QString& clave);

/// Deletes a contract node and the contract of its commission and model, together. False, with the node
/// deleted, when the contract row was missing.
[[nodiscard]] Result<bool> eliminarContrato(Database& db, const QString& clave);

} // namespace tavorix
