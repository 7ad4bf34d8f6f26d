/*
 * Types two lines with Enter between them, first into the new-model dialog and then into the
 * clause window. Each half checks that the window is still in its editing state before it accepts,
 * then follows the text to where it ends up: the string the dialog returns, or the clausul table.
 */
#include "clases/pantallas/contratos.h"
#include "forms/contracts/clausula.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class SaltosDeLinea : public ConPantallas {
protected:
    SaltosDeLinea() { cargarReferencia(app); }
};

// Enter in the boxes of several lines breaks the line, in the new model's description as in a clause's text:
// the dialog is not accepted and the clause is not saved by it, and what is kept holds both lines.
TEST_F(SaltosDeLinea, EnterBreaksTheLineInTheDescriptionOfAModelAndInTheTextOfAClause)
{
    auto dialogo = abrir(pantallas::carpeta, {});
    teclear("Peritaje judicial");
    auto* descripcion = dialogo->findChild<QPlainTextEdit*>("descripcion");
    ASSERT_TRUE(descripcion);
    // A QPlainTextEdit takes its mouse events in its viewport, so the click that moves the focus
    // goes there.
    QTest::mouseClick(descripcion->viewport(), Qt::LeftButton);
    teclear("Para los juzgados");
    pulsar(Qt::Key_Return);
    teclear("y las partes");
    QApplication::processEvents();
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(descripcion->toPlainText(), "Para los juzgados\ny las partes");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    const QString cadena = std::any_cast<QString>(dialogo->resultado());
    ASSERT_EQ(cadena.size(), 300);
    // The description starts at position 120 of the 300 characters and is read over 170. trimmed()
    // takes off only the outer blanks, so the break between the lines must have survived.
    EXPECT_EQ(cadena.mid(120, 170).trimmed(), "Para los juzgados\ny las partes");

    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    clic(editor.boton("cmdAdd"));
    QTest::mouseClick(editor.control(clausul.orden)->widget(), Qt::LeftButton);
    teclear("40");
    QTest::mouseClick(editor.control(clausul.textsimple)->widget(), Qt::LeftButton);
    teclear("Seguro");
    auto* texto = dynamic_cast<QPlainTextEdit*>(editor.control(clausul.clausula)->widget());
    ASSERT_TRUE(texto);
    QTest::mouseClick(texto->viewport(), Qt::LeftButton);
    teclear("El seguro");
    pulsar(Qt::Key_Return);
    teclear("de la obra");
    // This has to come before the second click on cmdAdd: that click saves, and would hide a save
    // already made by Enter.
    EXPECT_TRUE(editor.editable()) << "Enter saved the clause";
    EXPECT_EQ(texto->toPlainText(), "El seguro\nde la obra");
    clic(editor.boton("cmdAdd"));
    EXPECT_EQ(
        app.db.scalar("SELECT clausula FROM clausul WHERE contrato = 'contrato01' AND textsimple = 'Seguro'")
            .toText(),
        "El seguro\nde la obra");
}

} // namespace
} // namespace tavorix::test
