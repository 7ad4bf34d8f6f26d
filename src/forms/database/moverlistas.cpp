/*
 * Keeps a fixed offer of titles split between two list widgets. The buttons, the double clicks and
 * the public calls all end in mover, which works out both lists again from oferta_ instead of
 * shifting single rows. That is why ofrecer has to come first: with an empty offer there is
 * nothing to move. The lists themselves hold the state of the choice, and elegidos reads it from
 * the right one.
 */
#include "forms/database/moverlistas.h"

#include "clases/controles/botones.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QToolButton>

namespace tavorix {

MoverListas::MoverListas(const QString& cosa, const QString& cosas, QWidget* parent)
    : QWidget(parent), izquierda_(new QListWidget), derecha_(new QListWidget)
{
    setObjectName("Moverlistas");
    izquierda_->setObjectName("lstOrigen");
    derecha_->setObjectName("lstDestino");
    izquierda_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    derecha_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Wide and tall enough for a table's whole name and a good part of the list without scrolling.
    for (QListWidget* lista : {izquierda_, derecha_})
        lista->setMinimumSize(lista->fontMetrics().averageCharWidth() * 36, lista->fontMetrics().height() * 16);

    QToolButton* anadir = botonDeIcono("cmdAnadir", "go-next", "Añadir " + cosa);
    QToolButton* todos = botonDeIcono("cmdTodos", "go-last", "Añadir todas las " + cosas);
    QToolButton* descartar = botonDeIcono("cmdDescartar", "go-previous", "Descartar " + cosa);
    QToolButton* ninguno = botonDeIcono("cmdNinguno", "go-first", "Descartar todas las " + cosas);
    connect(anadir, &QToolButton::clicked, this, [this] { mover(izquierda_, derecha_, false); });
    connect(todos, &QToolButton::clicked, this, [this] { mover(izquierda_, derecha_, true); });
    connect(descartar, &QToolButton::clicked, this, [this] { mover(derecha_, izquierda_, false); });
    connect(ninguno, &QToolButton::clicked, this, [this] { mover(derecha_, izquierda_, true); });
    // The signal carries the item clicked, but the lambda leaves it aside and moves the whole
    // selection of that list.
    connect(izquierda_, &QListWidget::itemDoubleClicked, this, [this] { mover(izquierda_, derecha_, false); });
    connect(derecha_, &QListWidget::itemDoubleClicked, this, [this] { mover(derecha_, izquierda_, false); });

    auto* botones = new QVBoxLayout;
    botones->addStretch();
    for (QToolButton* cada : {anadir, todos, descartar, ninguno})
        botones->addWidget(cada);
    botones->addStretch();
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(izquierda_);
    fila->addLayout(botones);
    fila->addWidget(derecha_);
}

// A new offer replaces the old one and drops any choice already made, since the right list is
// emptied too.
void MoverListas::ofrecer(const QStringList& titulos)
{
    // mover filters this copy to rebuild both lists, so it must hold the same titles as the
    // widgets.
    oferta_ = titulos;
    derecha_->clear();
    izquierda_->clear();
    izquierda_->addItems(titulos);
}

// The order is that of the offer, not that of the clicks, because mover rebuilds the right list
// that way. With nothing chosen the list is empty.
QStringList MoverListas::elegidos() const
{
    QStringList titulos;
    for (int i = 0; i < derecha_->count(); ++i)
        titulos << derecha_->item(i)->text();
    return titulos;
}

void MoverListas::elegirTodos()
{
    mover(izquierda_, derecha_, true);
}

void MoverListas::descartarTodos()
{
    mover(derecha_, izquierda_, true);
}

// With an offer of A, B, C, D and D already on the right, moving A makes enDestino D, A; the left
// is then refilled with B, C and the right with A, D. Titles are compared by text, so two equal
// titles in the offer would move together. Refilling also clears the selection in both lists.
void MoverListas::mover(QListWidget* desde, QListWidget* hacia, bool todos)
{
    // The texts are copied out first because clear() deletes the items they come from.
    QStringList movidos;
    for (int i = 0; i < desde->count(); ++i) {
        if (todos || desde->item(i)->isSelected())
            movidos << desde->item(i)->text();
    }
    QStringList enDestino;
    for (int i = 0; i < hacia->count(); ++i)
        enDestino << hacia->item(i)->text();
    enDestino << movidos;
    // What stays is worked out as the offer less the destination, so a title cannot end up on both
    // sides.
    QStringList quedan;
    for (const QString& titulo : oferta_) {
        if (!enDestino.contains(titulo))
            quedan << titulo;
    }
    QStringList ordenados;
    for (const QString& titulo : oferta_) {
        if (enDestino.contains(titulo))
            ordenados << titulo;
    }
    desde->clear();
    desde->addItems(quedan);
    hacia->clear();
    hacia->addItems(ordenados);
}

} // namespace tavorix
