#include "clases/dialogos_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tavorix::test {
namespace {

/// Presses Esc on the question once it shows, then answers it with the button of that text if it is still up.
Respuesta responder(DialogosQt& dialogos, const Mensaje& mensaje, const QString& boton, bool& seguia)
{
    QTimer::singleShot(50, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(caja);
        QTest::keyClick(caja, Qt::Key_Escape);
        QApplication::processEvents();
        seguia = caja->isVisible();
        if (!seguia)
            return;
        for (QAbstractButton* b : caja->buttons())
            if (b->text() == boton)
                b->click();
    });
    return dialogos.mostrar(mensaje);
}

// Esc answers "No" where "No" is proposed; where "Sí" is, a "No" would throw the user's work away, and Esc
// leaves the question up.
TEST(DialogosQt, EscAnswersNoOnlyWhereNoIsProposed)
{
    DialogosQt dialogos;
    bool seguia = false;
    const Mensaje grabar{"Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                         "Registro en edición", Icono::Pregunta, Botones::SiNo};
    EXPECT_EQ(responder(dialogos, grabar, "&Sí", seguia), Respuesta::Si);
    EXPECT_TRUE(seguia);

    const Mensaje borrar{"¿Desea suprimir este registro?", "Borrar", Icono::Pregunta, Botones::SiNo,
                         Respuesta::No};
    EXPECT_EQ(responder(dialogos, borrar, "&Sí", seguia), Respuesta::No);
    EXPECT_FALSE(seguia);
}

} // namespace
} // namespace tavorix::test
