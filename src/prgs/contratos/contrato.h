#pragma once

#include "prgs/entorno.h"

#include <optional>

namespace tavorix {

/// A new contract of the commission made from the model, with its usual terms, not yet stored. The date
/// stays empty: the card proposes today's when the user enters an empty date box.
[[nodiscard]] Result<Record> contratoNuevo(Entorno& app, const QString& encargo, const QString& modelo,
                                           const QString& tipo);

/// Gives the contract the province of its commission's college and the plural name of the commission's
/// currency, empty when the commission names none that exists. A field that already holds them is left as it
/// is, so that a contract whose commission did not change opens without changes.
void colegioYMonedaDelEncargo(Database& db, const Record& expediente, Record& fila);

/// The contract of the commission made from the model, when there is one.
std::optional<Record> contratoDe(Database& db, const QString& encargo, const QString& modelo);

/// The type a model's title gives a contract: the title cut before its first comma.
QString tipoDeModelo(const QString& titulo);

/// Stores the contract with its code, the commission's last model and the contract's node under its model,
/// in one transaction: either all of them are stored or none, and the answer says which. A contract whose
/// model has changed takes the new model's code and its node moves under the new model; a commission
/// never holds two contracts of one model. With `titulo` the commission of the contract takes that title.
/// Only the columns that changed are written; when another workstation changed one of them meanwhile, the
/// user is asked whether to overwrite. Gives whether it was stored: false when the user would not overwrite.
/// A stored contract whose model has no node in the tree is stored without touching its node, and `aviso`
/// receives the fault of the tree; a new one is refused with it.
[[nodiscard]] Result<bool> guardarContrato(Entorno& app, Record& fila,
                                           const std::optional<QString>& titulo = {}, QString* aviso = nullptr);

} // namespace tavorix
