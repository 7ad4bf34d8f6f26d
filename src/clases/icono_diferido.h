#pragma once

#include <QIcon>

namespace tavorix {

/// The theme's icon of that name, looked up only when it is first drawn or asked about: the entries of a menu
/// cost nothing until the menu opens. An empty name gives no icon.
QIcon iconoDiferido(const QString& nombre);

} // namespace tavorix
