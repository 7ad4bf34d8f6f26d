/*
 * Picks an entry of a button's drop-down menu with mouse clicks, a timer making the second click
 * once the first has opened the list.
 */
#include "support/pantallas/desplegable.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tavorix::test {

void elegirEnDesplegable(QToolButton& boton, int posicion)
{
    QMenu* lista = boton.menu();
    ASSERT_TRUE(lista);
    QAction* entrada = lista->actions().value(posicion);
    ASSERT_TRUE(entrada);
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (!lista->isVisible())
            return;
        reloj.stop();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(entrada).center());
    });
    reloj.start();
    // Closes a list still open after three seconds, so a click that chose nothing cannot hang the
    // test.
    QTimer::singleShot(3000, lista, &QMenu::close);
    QTest::mouseClick(&boton, Qt::LeftButton, {}, QPoint(boton.width() - 4, boton.height() / 2));
    QApplication::processEvents();
}

} // namespace tavorix::test
