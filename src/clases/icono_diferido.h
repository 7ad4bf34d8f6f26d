#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <functional>

namespace tavorix {

/// The icon that `buscar` gives, asked for only when it is first drawn or asked about. `nombre` is the name
/// it answers to before that.
QIcon iconoDiferido(std::function<QIcon()> buscar, const QString& nombre = {});

/// The theme's icon of that name, looked up only when it is first drawn or asked about: the entries of a menu
/// cost nothing until the menu opens. An empty name gives no icon.
QIcon iconoDiferido(const QString& nombre);

/// The platform's style, but its standard icons are read from their files only when they are first drawn.
/// The menu bar and every toolbar make one, for the button that shows the entries that do not fit, and
/// mostly never show it; reading a picture, on the other hand, loads every picture reader there is.
class EstiloDiferido : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icono, const QStyleOption* opcion, const QWidget* widget) const override;
};

} // namespace tavorix
