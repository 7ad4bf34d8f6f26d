#include "clases/pantallas/marco.h"
#include "forms/framework/editor_memo.h"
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

} // namespace
} // namespace tavorix::test
