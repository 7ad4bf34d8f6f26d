#include "clases/pantallas/marco.h"
#include "forms/framework/editor_memo.h"
#include "prgs/utiles/textos.h"
#include "support/pantallas/pantallas.h"

#include <QPlainTextEdit>

namespace tavorix::test {
namespace {

using EditorMemoTest = ConPantallas;

TEST_F(EditorMemoTest, EditsOneSectionAndCancelHandsBackNothing)
{
    const pantallas::PeticionMemo peticion{"[#ACTA]\nPrimera\n[#OTRA]\nOtra", "ACTA", "Por defecto"};
    auto editor = abrir(pantallas::editmemo, peticion);
    EXPECT_EQ(editor->windowTitle(), "Editar ACTA");
    auto* texto = editor->findChild<QPlainTextEdit*>("Edit1");
    EXPECT_EQ(texto->toPlainText(), "Primera");
    texto->setFocus();
    pulsar(Qt::Key_End, Qt::ControlModifier);
    teclear(" y única");
    clic(editor->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(editor->resultado()), "[#ACTA]\r\nPrimera y única\r\n[#OTRA]\r\nOtra\r\n");

    auto nueva = abrir(pantallas::editmemo, pantallas::PeticionMemo{"", "RESERVAS", "Sin reservas"});
    EXPECT_EQ(nueva->windowTitle(), "Editar RESERVAS [NUEVO]");
    EXPECT_EQ(nueva->findChild<QPlainTextEdit*>("Edit1")->toPlainText(), "Sin reservas");
    clic(nueva->findChild<QPushButton*>("CmdCancelar"));
    EXPECT_EQ(std::any_cast<QString>(nueva->resultado()), "");
}

/// Types the text over all the box holds, its line breaks as Enter.
void escribirEn(QPlainTextEdit* caja, const QString& texto)
{
    caja->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    const QStringList lineas = texto.split('\n');
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            pulsar(Qt::Key_Return);
        teclear(lineas[i]);
    }
}

// Each case opens the editor on a memo and a key, reads what it shows and its caption, types over it and
// accepts: the memo handed back keeps every other line, each ended by CR LF.
TEST_F(EditorMemoTest, ReplacesOrAddsOnlyTheSectionOfItsKey)
{
    struct Caso {
        const char* que;
        QString memo;
        QString clave;
        QString porDefecto;
        QString mostrado;
        bool nueva;
        QString escrito;
        QString resultado;
    };
    const Caso casos[] = {
        {"a first section in an empty memo", "", "A", "", "", true, "T", "[#A]\rT"},
        {"read back, it shows its text", "[#A]\rT", "A", "", "T", false, "T", "[#A]\r\nT\r\n"},
        {"a second section after one with text", "[#A]\r\nuno", "B", "", "", true, "dos",
         "[#A]\r\nuno\r\n\r\n[#B]\rdos"},
        {"an empty section followed by an empty line", "[#A]\r\n\r\n[#B]\r\nx", "A", "", "", false, "T",
         "[#A]\r\nT\r\n[#B]\r\nx\r\n"},
        {"two sections of one text", "[#A]\r\nigual\r\n[#B]\r\nigual", "B", "", "igual", false, "otro",
         "[#A]\r\nigual\r\n[#B]\r\notro\r\n"},
        {"a key line typed twice", "[#A]\r\nuno\r\n[#A]\r\ndos", "A", "", "dos", false, "tres",
         "[#A]\r\nuno\r\n[#A]\r\ntres\r\n"},
        {"a key that begins another", "[#ABC]\r\nx", "AB", "", "", true, "y", "[#ABC]\r\nx\r\n\r\n[#AB]\ry"},
        {"line ends of LF alone", "[#A]\nuno\n[#B]\ndos", "B", "", "dos", false, "dos",
         "[#A]\r\nuno\r\n[#B]\r\ndos\r\n"},
        {"line ends of CR alone", "[#A]\runo\r[#B]\rdos", "A", "", "uno", false, "una",
         "[#A]\r\nuna\r\n[#B]\r\ndos\r\n"},
        {"the default in a section of blanks", "[#A]\r\n   \r\n[#B]\r\nx", "A", "Sin reservas", "Sin reservas",
         false, "Sin reservas", "[#A]\r\nSin reservas\r\n[#B]\r\nx\r\n"},
        {"no default over a section with text", "[#A]\r\n  hecho  ", "A", "Sin reservas", "hecho", false,
         "hecho", "[#A]\r\nhecho\r\n"},
        {"a section emptied", "[#A]\r\nuno\r\n[#B]\r\nx", "A", "", "uno", false, "",
         "[#A]\r\n\r\n[#B]\r\nx\r\n"},
        {"a new section left empty", "", "A", "", "", true, "", "[#A]"},
        {"a key line with other text around it", "nota [#A] fin\r\nuno", "A", "", "uno", false, "dos",
         "nota [#A] fin\r\ndos\r\n"},
        {"a key in other letter case", "[#a]\r\nuno", "A", "", "", true, "dos", "[#a]\r\nuno\r\n\r\n[#A]\rdos"},
        {"a memo of one blank line", "   ", "A", "", "", true, "T", "[#A]\rT"},
        {"blanks typed around a new text", "", "A", "", "", true, "  T  ", "[#A]\rT"},
        {"blanks typed around a replacing text", "[#A]\r\nuno", "A", "", "uno", false, "  T  ",
         "[#A]\r\nT\r\n"},
        {"a section that begins with an empty line", "[#A]\r\n\r\nuno", "A", "", "\nuno", false, "dos",
         "[#A]\r\ndos\r\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        auto editor =
            abrir(pantallas::editmemo, pantallas::PeticionMemo{caso.memo, caso.clave, caso.porDefecto});
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->windowTitle(), "Editar " + caso.clave + (caso.nueva ? " [NUEVO]" : ""));
        auto* texto = editor->findChild<QPlainTextEdit*>("Edit1");
        EXPECT_EQ(texto->toPlainText(), caso.mostrado);
        escribirEn(texto, caso.escrito);
        clic(editor->findChild<QPushButton*>("CmdAceptar"));
        EXPECT_EQ(std::any_cast<QString>(editor->resultado()), caso.resultado);
    }
}

// A line end ends a line: a memo that ends with one gains no empty line however often it is edited. A section
// of empty lines shows them, not the default. A section added at the end comes after one more CR LF, so the
// section before it ends with an empty line, as printing then reads it.
TEST_F(EditorMemoTest, TheMemosLinesAreKeptAsTheyStandAndASectionAddedComesAfterOneMoreLineEnd)
{
    struct Caso {
        const char* que;
        QString memo;
        QString clave;
        QString porDefecto;
        QString escrito;
        QString resultado;
    };
    const Caso casos[] = {
        {"a memo that ends with a line end", "[#A]\r\nuno\r\n[#B]\r\nx\r\n", "A", "", "dos",
         "[#A]\r\ndos\r\n[#B]\r\nx\r\n"},
        {"edited twice, it grows no line", "[#A]\r\ndos\r\n[#B]\r\nx\r\n", "A", "", "tres",
         "[#A]\r\ntres\r\n[#B]\r\nx\r\n"},
        {"a section of two empty lines", "[#A]\r\n\r\n\r\n[#B]\r\nx", "A", "Sin reservas", "T",
         "[#A]\r\nT\r\n\r\n[#B]\r\nx\r\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        auto editor =
            abrir(pantallas::editmemo, pantallas::PeticionMemo{caso.memo, caso.clave, caso.porDefecto});
        ASSERT_TRUE(editor);
        auto* texto = editor->findChild<QPlainTextEdit*>("Edit1");
        if (!caso.porDefecto.isEmpty()) {
            EXPECT_EQ(texto->toPlainText(), "\n") << "the empty lines, not the default";
        }
        escribirEn(texto, caso.escrito);
        clic(editor->findChild<QPushButton*>("CmdAceptar"));
        EXPECT_EQ(std::any_cast<QString>(editor->resultado()), caso.resultado);
    }
    // Printed, the first section now ends with its empty line and the point after it.
    EXPECT_EQ(getMemo("[#A]\r\nuno\r\n\r\n[#B]\rdos", "A"), "uno\r\n.");
    EXPECT_EQ(getMemo("[#A]\r\nuno\r\n\r\n[#B]\rdos", "B"), "dos.");
    EXPECT_EQ(getMemo("[#A]\r\ndos\r\n[#B]\r\nx\r\n", "B"), "x.");
}

// A line typed with "[#" in it ends the section when the memo is read again.
TEST_F(EditorMemoTest, ALineHoldingAKeyMarkEndsTheSectionWhenReadAgain)
{
    auto editor = abrir(pantallas::editmemo, pantallas::PeticionMemo{"", "A", ""});
    escribirEn(editor->findChild<QPlainTextEdit*>("Edit1"), "uno\nvéase [#B\ndos");
    clic(editor->findChild<QPushButton*>("CmdAceptar"));
    const QString memo = std::any_cast<QString>(editor->resultado());
    EXPECT_EQ(memo, "[#A]\runo\r\nvéase [#B\r\ndos");
    auto otra = abrir(pantallas::editmemo, pantallas::PeticionMemo{memo, "A", ""});
    EXPECT_EQ(otra->findChild<QPlainTextEdit*>("Edit1")->toPlainText(), "uno");
}

// The editor opens with the keyboard in its text, and Enter there breaks the line instead of accepting.
TEST_F(EditorMemoTest, OpensTypingInItsTextWhereEnterBreaksTheLine)
{
    auto editor = abrir(pantallas::editmemo, pantallas::PeticionMemo{"", "ACTA", ""});
    ASSERT_EQ(enfocado(), "Edit1");
    teclear("uno");
    pulsar(Qt::Key_Return);
    teclear("dos");
    EXPECT_EQ(editor->findChild<QPlainTextEdit*>("Edit1")->toPlainText(), "uno\ndos");
    clic(editor->findChild<QPushButton*>("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(editor->resultado()), "[#ACTA]\runo\r\ndos");
}

// Without a key there is no section to edit: the editor says so and does not open.
TEST_F(EditorMemoTest, AnEmptyKeyIsRefusedBeforeTheEditorOpens)
{
    guion.espera("Clave desconocida [#   ]");
    auto editor = registro.crear(app, pantallas::editmemo, pantallas::PeticionMemo{"[#A]\r\nuno", "", ""});
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Procedure: INIT");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_TRUE(!editor || editor->cerradoAlAbrir());
}

} // namespace
} // namespace tavorix::test
