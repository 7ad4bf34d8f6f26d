#include "varios/contextual.h"

#include "clases/controles/cajas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusTipEvent>
#include <QTextEdit>

namespace tavorix {

namespace {

/// A box that takes no typing from the edit commands: one that is read-only, or a number box, which takes its
/// digits only from its keys and would otherwise show a text it does not hold.
bool soloLectura(const QWidget* caja)
{
    if (dynamic_cast<const CajaNumero*>(caja))
        return true;
    if (const auto* linea = qobject_cast<const QLineEdit*>(caja))
        return linea->isReadOnly();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(caja))
        return texto->isReadOnly();
    if (const auto* texto = qobject_cast<const QTextEdit*>(caja))
        return texto->isReadOnly();
    return false;
}

/// The commands that change the text: a box that takes no typing takes none of them either.
bool cambiaElTexto(const QByteArray& orden)
{
    return orden == "cut" || orden == "paste" || orden == "del" || orden == "undo" || orden == "redo";
}

/// The box whose text a command acts on: a box with arrows, or a list that takes typing, holds its text in a
/// line box of its own, which the focus stands beside and never in.
QWidget* cajaDeTexto(QWidget* caja)
{
    if (qobject_cast<QAbstractSpinBox*>(caja))
        if (auto* linea = caja->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            return linea;
    if (auto* lista = qobject_cast<QComboBox*>(caja); lista && lista->isEditable() && lista->lineEdit())
        return lista->lineEdit();
    return caja;
}

} // namespace

bool ordenDeEdicion(QWidget* caja, const char* orden)
{
    caja = cajaDeTexto(caja);
    const QByteArray que(orden);
    // A line box cuts, pastes and clears even when read-only, and a text box's cursor clears too.
    if (cambiaElTexto(que) && soloLectura(caja))
        return true;
    if (auto* linea = qobject_cast<QLineEdit*>(caja)) {
        if (que == "del")
            linea->del();
        else
            QMetaObject::invokeMethod(linea, orden);
        return true;
    }
    if (qobject_cast<QPlainTextEdit*>(caja) || qobject_cast<QTextEdit*>(caja)) {
        if (que == "del") {
            if (auto* texto = qobject_cast<QPlainTextEdit*>(caja))
                texto->textCursor().removeSelectedText();
            else
                qobject_cast<QTextEdit*>(caja)->textCursor().removeSelectedText();
        } else {
            QMetaObject::invokeMethod(caja, orden);
        }
        return true;
    }
    return false;
}

QMenu* menuDeEdicion(QWidget* caja)
{
    auto* menu = new QMenu(caja);
    menu->setObjectName("edtshort");
    const auto orden = [&](const QString& texto, const QString& mensaje, const char* que,
                           const QKeySequence& tecla, const char* icono) {
        QAction* accion =
            menu->addAction(QIcon::fromTheme(icono), texto, caja, [caja, que] { ordenDeEdicion(caja, que); });
        accion->setStatusTip(mensaje);
        accion->setShortcut(tecla);
        accion->setEnabled(!(cambiaElTexto(que) && soloLectura(caja)));
    };
    orden("Cor&tar", "Elimina la selección y la coloca en el Portapapeles", "cut", QKeySequence("Ctrl+X"),
          "edit-cut");
    orden("&Copiar", "Copia la selección en el Portapapeles", "copy", QKeySequence("Ctrl+C"), "edit-copy");
    orden("&Pegar", "Pega el contenido del Portapapeles", "paste", QKeySequence("Ctrl+V"), "edit-paste");
    orden("&Seleccionar todo", "Selecciona todos los elementos o texto de la ventana actual", "selectAll",
          QKeySequence("Ctrl+A"), "");
    menu->addSeparator();
    orden("&Borrar", "Elimina la selección y no la coloca en el Portapapeles", "del", {}, "edit-clear");
    // A pop-up is a window of its own, where a bar's status message would stop: the box passes it on to the
    // status bar of the window it stands in, and clears it when the menu closes.
    const auto decir = [caja](const QString& mensaje) {
        QStatusTipEvent tip(mensaje);
        QCoreApplication::sendEvent(caja, &tip);
    };
    QObject::connect(menu, &QMenu::hovered, caja, [decir](QAction* accion) { decir(accion->statusTip()); });
    QObject::connect(menu, &QMenu::aboutToHide, caja, [decir] { decir({}); });
    return menu;
}

QMenu* menuListas(QWidget* lista)
{
    struct Barra {
        const char* boton;
        const char* texto;
        const char* icono;
        bool separador;
    };
    static const Barra barras[] = {
        {"cmd_nueva", "Añadir registro", "document-new", false},
        {"cmd_editar", "Editar registro", "document-edit", false},
        {"cmd_ver", "Ver Registro", "document-preview", false},
        {"cmd_borrar", "Eliminar registro", "edit-delete", false},
        {"cmd_imprimir", "Imprimir", "document-print", true},
        {"cmd_salir", "Seleccionar", "dialog-ok", true},
    };
    // The buttons are those of the list's own form: inside the main window, beside other lists, the top window
    // holds theirs too.
    QWidget* ventana = lista;
    while (ventana->parentWidget() && !qobject_cast<QDialog*>(ventana))
        ventana = ventana->parentWidget();
    auto* menu = new QMenu(lista);
    menu->setObjectName("gridoptions");
    for (const Barra& barra : barras) {
        auto* boton = ventana->findChild<QAbstractButton*>(barra.boton);
        if (!boton || !boton->isVisible())
            continue;
        if (barra.separador)
            menu->addSeparator();
        // Shown is enough: a bar of a disabled button is offered too, and does what the button does, nothing.
        menu->addAction(QIcon::fromTheme(barra.icono), barra.texto, boton, &QAbstractButton::click);
    }
    if (menu->actions().isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

bool MenuContextual::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::ContextMenu)
        return false;
    // The rows of a list offer the list's own buttons; below them the list answers for itself.
    if (auto* vista = qobject_cast<QAbstractItemView*>(objeto ? objeto->parent() : nullptr);
        vista && !qobject_cast<QLineEdit*>(objeto)) {
        if (!vista->indexAt(static_cast<QContextMenuEvent*>(evento)->pos()).isValid())
            return false;
        if (QMenu* menu = menuListas(vista)) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
            return true;
        }
        return false;
    }
    QWidget* caja = qobject_cast<QWidget*>(objeto);
    // The text of a plain or rich box lives in its viewport.
    if (caja && !qobject_cast<QLineEdit*>(caja) && caja->parentWidget() &&
        (qobject_cast<QPlainTextEdit*>(caja->parentWidget()) || qobject_cast<QTextEdit*>(caja->parentWidget())))
        caja = caja->parentWidget();
    if (!caja || !(qobject_cast<QLineEdit*>(caja) || qobject_cast<QPlainTextEdit*>(caja) ||
                   qobject_cast<QTextEdit*>(caja)))
        return false;
    caja->setFocus(Qt::MouseFocusReason);
    QMenu* menu = menuDeEdicion(caja);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
    return true;
}

} // namespace tavorix
