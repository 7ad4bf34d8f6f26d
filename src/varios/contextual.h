#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace tavorix {

/// The edit menu of text boxes, for the box that was right-clicked: cut, copy, paste, select all, clear.
QMenu* menuDeEdicion(QWidget* caja);

/// The menu of a list's rows: the list's own buttons that are shown, each clicking its button. None when
/// the list shows none of them, as when it was opened to pick a record.
QMenu* menuListas(QWidget* lista);

/// Puts those menus on every text box and every list of the program.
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
