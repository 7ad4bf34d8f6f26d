#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace tavorix::test {
namespace {

using Edicion = ConVentana;

/// The visible control of that name, as the menu left it.
QWidget* visible(const char* nombre)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == nombre && widget->isVisible())
            return widget;
    return nullptr;
}

// The edit entries of the main menu act on the box that has the focus also where it is a box with arrows, as
// the year of the invoices' book, or a list that takes typing, as the postal codes' province: what it shows is
// selected, copied and replaced as in any other box.
TEST_F(Edicion, TheEditEntriesActOnAYearBoxAndOnAListThatTakesTyping)
{
    const struct {
        const char* entrada;
        const char* control;
    } casos[] = {{"Gestión Ecónomica/Libro de Facturas y Propuestas de Minuta", "ejercicio"},
                 {"Mantenimiento/Codigos Postales", "provincias"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.control);
        elegirDelMenu(caso.entrada);
        QWidget* control = visible(caso.control);
        ASSERT_TRUE(control);
        auto* texto = control->findChild<QLineEdit*>();
        ASSERT_TRUE(texto);
        QTest::mouseClick(texto, Qt::LeftButton);
        ASSERT_TRUE(control->hasFocus());
        if (texto->text().isEmpty())
            teclear("Prueba");
        const QString antes = texto->text();
        ASSERT_FALSE(antes.isEmpty());
        QApplication::clipboard()->clear();
        elegirDelMenu("Edición/Seleccionar todo");
        EXPECT_EQ(texto->selectedText(), antes);
        elegirDelMenu("Edición/Copiar");
        EXPECT_EQ(QApplication::clipboard()->text(), antes);
    }

    auto* ejercicio = qobject_cast<QSpinBox*>(visible("ejercicio"));
    ASSERT_TRUE(ejercicio);
    QTest::mouseClick(ejercicio->findChild<QLineEdit*>(), Qt::LeftButton);
    const QString anio = ejercicio->text();
    const QString otro = QString::number(anio.toInt() - 1);
    QApplication::clipboard()->setText(otro);
    elegirDelMenu("Edición/Seleccionar todo");
    elegirDelMenu("Edición/Pegar");
    EXPECT_EQ(ejercicio->text(), otro);
    elegirDelMenu("Edición/Deshacer");
    EXPECT_EQ(ejercicio->text(), anio);
    elegirDelMenu("Edición/Rehacer");
    EXPECT_EQ(ejercicio->text(), otro);
    EXPECT_TRUE(ejercicio->hasFocus());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Cortar takes the selection of the box with the focus to the clipboard; Borrar takes it away and leaves the
// clipboard as it was.
TEST_F(Edicion, CortarTakesTheSelectionToTheClipboardAndBorrarLeavesTheClipboardAlone)
{
    elegirDelMenu("Mantenimiento/Codigos Postales");
    QWidget* control = visible("provincias");
    ASSERT_TRUE(control);
    auto* texto = control->findChild<QLineEdit*>();
    ASSERT_TRUE(texto);
    QTest::mouseClick(texto, Qt::LeftButton);
    ASSERT_TRUE(control->hasFocus());
    elegirDelMenu("Edición/Seleccionar todo");
    teclear("Primera");
    QApplication::clipboard()->clear();
    elegirDelMenu("Edición/Seleccionar todo");
    elegirDelMenu("Edición/Cortar");
    EXPECT_EQ(QApplication::clipboard()->text(), "Primera");
    EXPECT_EQ(texto->text(), "");

    teclear("Segunda");
    elegirDelMenu("Edición/Seleccionar todo");
    elegirDelMenu("Edición/Borrar");
    EXPECT_EQ(texto->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "Primera");
    EXPECT_TRUE(control->hasFocus());
}

} // namespace
} // namespace tavorix::test
