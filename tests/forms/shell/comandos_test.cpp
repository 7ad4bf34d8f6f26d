#include "clases/pantallas/shell.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

namespace tavorix::test {
namespace {

// The window is the maintainer's, once he has passed the login.
class Comandos_ : public ConPantallas {
protected:
    Comandos_() { app.usuario = {.id = app.ajustes._usuariocomandos, .identificado = true}; }
};

// In an empty box the arrows, 8 and 2 reach the history, whose rows come into the box as they are walked;
// Enter on one goes back to the box with it, ready to run again.
TEST_F(Comandos_, TheArrowsAndTheirDigitsBringTheHistoryIntoTheBox)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::comandos);
    auto* orden = ventana->findChild<QPlainTextEdit*>("txtCommand");
    ASSERT_TRUE(orden);
    orden->setFocus();
    for (const char* texto : {"SELECT 1", "SELECT 2"}) {
        teclear(texto);
        pulsar(Qt::Key_Return);
    }
    EXPECT_TRUE(orden->toPlainText().isEmpty());
    // Enter breaks no line, not even with Shift or in an empty box.
    for (const Qt::KeyboardModifiers modificadores : {Qt::NoModifier, Qt::ShiftModifier}) {
        pulsar(Qt::Key_Return, modificadores);
        EXPECT_TRUE(orden->toPlainText().isEmpty());
    }

    pulsar(Qt::Key_Up);
    EXPECT_EQ(enfocado(), "lstHistory");
    EXPECT_EQ(orden->toPlainText(), "SELECT 2") << "the newest first";
    pulsar(Qt::Key_Down);
    EXPECT_EQ(orden->toPlainText(), "SELECT 1");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(enfocado(), "txtCommand");
    EXPECT_EQ(orden->toPlainText(), "SELECT 1");
    EXPECT_EQ(orden->textCursor().position(), 8);

    // A digit typed after a command is just a digit; in the empty box it is the way to the history.
    teclear("2");
    EXPECT_EQ(orden->toPlainText(), "SELECT 12");
    orden->clear();
    teclear("8");
    EXPECT_EQ(enfocado(), "lstHistory");
    EXPECT_EQ(orden->toPlainText(), "SELECT 2");

    // Leaving the history by the keyboard, either way, also lands in the box, caret after the command.
    for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Backtab}) {
        pulsar(Qt::Key_Down);
        pulsar(tecla);
        EXPECT_EQ(enfocado(), "txtCommand") << tecla;
        EXPECT_EQ(orden->toPlainText(), "SELECT 1");
        EXPECT_EQ(orden->textCursor().position(), 8);
        // Left behind, the history stands on its newest command with no row highlighted.
        auto* historia = ventana->findChild<QListWidget*>("lstHistory");
        EXPECT_EQ(historia->currentRow(), 0) << tecla;
        EXPECT_TRUE(historia->selectedItems().isEmpty()) << tecla;
        orden->clear();
        pulsar(Qt::Key_Up);
        EXPECT_EQ(orden->toPlainText(), "SELECT 2") << "the list starts again at the newest";
    }
}

// With nothing in the history yet, the keys that lead to it leave the user in the empty box: the list hands
// the focus straight back and the digit is not typed.
TEST_F(Comandos_, AnEmptyHistoryHandsTheFocusBackToTheBox)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::comandos);
    auto* orden = ventana->findChild<QPlainTextEdit*>("txtCommand");
    ASSERT_TRUE(orden);
    orden->setFocus();
    for (const Qt::Key tecla : {Qt::Key_Up, Qt::Key_Down, Qt::Key_8, Qt::Key_2}) {
        if (tecla == Qt::Key_8 || tecla == Qt::Key_2)
            teclear(QString(QChar(tecla)));
        else
            pulsar(tecla);
        QApplication::processEvents();
        EXPECT_EQ(enfocado(), "txtCommand") << tecla;
        EXPECT_TRUE(orden->toPlainText().isEmpty()) << tecla;
    }
}

// A double click confirms a row of the history as Enter does: back in the box with that command.
TEST_F(Comandos_, ADoubleClickedCommandComesBackIntoTheBox)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::comandos);
    auto* orden = ventana->findChild<QPlainTextEdit*>("txtCommand");
    auto* historia = ventana->findChild<QListWidget*>("lstHistory");
    ASSERT_TRUE(orden && historia);
    orden->setFocus();
    for (const char* texto : {"SELECT 1", "SELECT 2"}) {
        teclear(texto);
        pulsar(Qt::Key_Return);
    }
    const QPoint sitio = historia->visualItemRect(historia->item(1)).center();
    QTest::mouseClick(historia->viewport(), Qt::LeftButton, {}, sitio);
    QTest::mouseDClick(historia->viewport(), Qt::LeftButton, {}, sitio);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "txtCommand");
    EXPECT_EQ(orden->toPlainText(), "SELECT 1");
    EXPECT_EQ(orden->textCursor().position(), 8);
}

TEST_F(Comandos_, AFailedCommandIsReportedAsSuchAndStaysInTheHistory)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::comandos);
    auto* orden = ventana->findChild<QPlainTextEdit*>("txtCommand");
    orden->setFocus();
    guion.espera("syntax error");
    teclear("SELEC nada");
    pulsar(Qt::Key_Return);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.back().titulo, "No se pudo ejecutar el comando");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(orden->toPlainText().isEmpty());
    pulsar(Qt::Key_Up);
    EXPECT_EQ(orden->toPlainText(), "SELEC nada");
}

// Blanks alone run nothing and add no row; a command typed twice is listed twice, the newer first.
TEST_F(Comandos_, BlanksRunNothingAndARepeatedCommandIsListedTwice)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::comandos);
    auto* orden = ventana->findChild<QPlainTextEdit*>("txtCommand");
    auto* historia = ventana->findChild<QListWidget*>("lstHistory");
    ASSERT_TRUE(orden && historia);
    orden->setFocus();
    teclear("   ");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(historia->count(), 0);
    orden->clear();
    for (const char* texto : {"SELECT 1", "SELECT 2", "SELECT 1"}) {
        teclear(texto);
        pulsar(Qt::Key_Return);
    }
    ASSERT_EQ(historia->count(), 3);
    EXPECT_EQ(historia->item(0)->text(), "SELECT 1");
    EXPECT_EQ(historia->item(1)->text(), "SELECT 2");
    EXPECT_EQ(historia->item(2)->text(), "SELECT 1");
}

// The window keeps room for both parts: never under 50 by 150, and the bar between them never nearer than 27
// to the top nor 96 to the bottom.
TEST_F(Comandos_, TheWindowAndItsBarKeepRoomForBothParts)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::comandos);
    ventana->resize(10, 10);
    QApplication::processEvents();
    EXPECT_GE(ventana->width(), 50);
    EXPECT_GE(ventana->height(), 150);

    ventana->resize(600, 400);
    QApplication::processEvents();
    auto* division = ventana->findChild<QSplitter*>();
    ASSERT_TRUE(division);
    auto* orden = ventana->findChild<QPlainTextEdit*>("txtCommand");
    QSplitterHandle* barra = division->handle(1);
    ASSERT_TRUE(barra);
    // The bar says with its pointer that it is dragged up and down.
    EXPECT_TRUE(barra->cursor().shape() == Qt::SplitVCursor || barra->cursor().shape() == Qt::SizeVerCursor)
        << barra->cursor().shape();
    const auto arrastrarA = [&](int y) {
        const QPoint centro = barra->rect().center();
        QTest::mousePress(barra, Qt::LeftButton, {}, centro);
        QMouseEvent movida(QEvent::MouseMove,
                           QPointF(centro.x(), barra->mapFromGlobal(ventana->mapToGlobal(QPoint(0, y))).y()),
                           ventana->mapToGlobal(QPoint(centro.x(), y)), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(barra, &movida);
        QTest::mouseRelease(barra, Qt::LeftButton, {},
                            barra->mapFromGlobal(ventana->mapToGlobal(QPoint(0, y))));
        QApplication::processEvents();
    };
    const auto alto = [&] { return barra->mapTo(ventana.get(), QPoint()).y(); };
    arrastrarA(5);
    const int arriba = alto();
    EXPECT_GE(arriba, 27);
    EXPECT_GT(orden->height(), 0);
    arrastrarA(ventana->height() - 5);
    EXPECT_LE(alto(), ventana->height() - 96);
    EXPECT_GT(alto(), arriba) << "the bar follows the mouse";
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using CajaDeComandos = Comandos_;

// The command box shows no scroll bars, however long the command typed into it.
TEST_F(CajaDeComandos, TheCommandBoxShowsNoScrollBars)
{
    std::unique_ptr<Formulario> ventana = abrir(pantallas::comandos);
    auto* orden = ventana->findChild<QPlainTextEdit*>("txtCommand");
    ASSERT_TRUE(orden);
    ventana->resize(300, 200);
    QApplication::processEvents();
    orden->setFocus();
    teclear("SELECT " + QString("codigo, ").repeated(60) + "titulo FROM encargos");
    QApplication::processEvents();
    EXPECT_FALSE(orden->verticalScrollBar()->isVisible());
    EXPECT_FALSE(orden->horizontalScrollBar()->isVisible());
}

} // namespace
} // namespace tavorix::test
