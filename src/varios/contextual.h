#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace tavorix {

/// The edit menu of text boxes, for the box that was right-clicked: cut, copy, paste, select all, clear.
QMenu* menuDeEdicion(QWidget* caja);

/// Puts that menu on every text box of the program.
class MenuContextual : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

/// Runs one of the standard edit commands on a text box; false when the widget is none.
bool ordenDeEdicion(QWidget* caja, const char* orden);

} // namespace tavorix
