#include "clases/pantallas/shell.h"
#include "support/pantallas/pantallas.h"

#include <QPlainTextEdit>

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
        orden->clear();
        pulsar(Qt::Key_Up);
        EXPECT_EQ(orden->toPlainText(), "SELECT 2") << "the list starts again at the newest";
    }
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

} // namespace
} // namespace tavorix::test
