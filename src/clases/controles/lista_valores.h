#pragma once

#include <QRect>
#include <QStringList>

#include <optional>

class QWidget;

namespace tavorix {

/// Drops the values of a field under the box that receives one and waits for the choice. The list opens on
/// its first value, but what it hands back is the box's own value until the user moves to another or clicks
/// one: Enter then closes it with that value, a click with the value clicked. Esc hands back nothing.
/// `caja` is the box's rectangle in `junto`'s coordinates; the list keeps inside the main window, beside the
/// box where there is no room under it.
std::optional<QString> elegirDeLista(QWidget& junto, QRect caja, const QStringList& valores,
                                     const QString& actual);

} // namespace tavorix
