#include "forms/output/config_word.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tavorix::test {
namespace {

using ConfigWordDePartida = ConPantallas;

// Opened with nothing but the document, the dialog proposes Arial at 10 points, right-aligned text, no page
// numbers, the logo unticked but free to tick, Word not opened, a Word document and no name, to be saved in
// the working folder's DOCS; Cancelar answers exactly that.
TEST_F(ConfigWordDePartida, OpenedWithoutArgumentsItProposesTheDefaults)
{
    ConfigWord dialogo(app, {});
    dialogo.show();
    auto* logo = dialogo.findChild<QCheckBox*>("logo");
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->isEnabled());
    EXPECT_FALSE(logo->isChecked());
    EXPECT_TRUE(dialogo.findChild<QToolButton*>("alinear3")->isChecked());
    EXPECT_FALSE(dialogo.findChild<QCheckBox*>("numeropagina")->isChecked());
    EXPECT_EQ(dialogo.findChild<QComboBox*>("tipoarchivo")->currentText(), "Documento de Word");
    EXPECT_EQ(dialogo.findChild<QLineEdit*>("destino")->text(), app.carpetas.ruta("DOCS") + "/");

    clic(dialogo.findChild<QPushButton*>("cmdcancelar"));
    const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->fuente, wordproc::availableFont("Arial"));
    EXPECT_EQ(p->tamano, "10");
    EXPECT_EQ(p->alineacion, 2);
    EXPECT_EQ(p->posicionPagina, 0);
    EXPECT_FALSE(p->logo);
    EXPECT_FALSE(p->abrirWord);
    EXPECT_EQ(p->formato, 0);
    EXPECT_EQ(p->nombre, "");
    EXPECT_EQ(p->destino, app.carpetas.ruta("DOCS") + "/");
}

} // namespace
} // namespace tavorix::test
