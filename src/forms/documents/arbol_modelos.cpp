/*
 * Shows a catalogue of models as a tree and reports the chosen node by its key, through one signal
 * for mouse and keyboard alike. cargar() stores each key in its item's user data, and clave() is
 * the one place that reads it back.
 */
#include "forms/documents/arbol_modelos.h"

#include <QKeyEvent>

#include <functional>

namespace tavorix {

ArbolModelos::ArbolModelos(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("oleTree");
    setHeaderHidden(true);
    setMinimumWidth(300);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit elegido(clave(item)); });
}

void ArbolModelos::cargar(const std::vector<Modelo>& catalogo, const QString& raiz)
{
    clear();
    // A std::function is used because the lambda calls itself by name, which one declared with
    // auto could not do.
    const std::function<void(QTreeWidgetItem*, const NodoModelo&)> poner = [&](QTreeWidgetItem* item,
                                                                               const NodoModelo& nodo) {
        item->setText(0, nodo.modelo.concepto);
        item->setToolTip(0, nodo.modelo.concepto);
        item->setData(0, Qt::UserRole, nodo.modelo.key);
        // The image field decides whether there is an icon, and opciones which one.
        if (!nodo.modelo.image.isEmpty())
            item->setIcon(0, QIcon::fromTheme(nodo.modelo.opciones ? "text-x-generic" : "folder"));
        for (const NodoModelo& hijo : nodo.hijos)
            poner(new QTreeWidgetItem(item), hijo);
    };
    for (const NodoModelo& nodo : arbolDeModelos(catalogo, raiz))
        poner(new QTreeWidgetItem(this), nodo);
}

// An unknown key leaves the selection as it was. Selecting from code does not emit elegido, which
// is tied to clicks and Enter.
void ArbolModelos::seleccionar(const QString& key)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (clave(*it) == key) {
            setCurrentItem(*it);
            return;
        }
}

void ArbolModelos::keyPressEvent(QKeyEvent* evento)
{
    // Enter chooses the node the keys went to, as a click does, so that a model is chosen from the keyboard.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && currentItem()) {
        emit elegido(clave(currentItem()));
        return;
    }
    QTreeWidget::keyPressEvent(evento);
}

QString ArbolModelos::clave(const QTreeWidgetItem* item) const
{
    // No item gives an empty key.
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

} // namespace tavorix
