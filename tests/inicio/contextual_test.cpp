#include "clases/pantallas/directorio.h"
#include "support/pantallas/pantallas.h"
#include "varios/contextual.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

namespace tavorix::test {
namespace {

using Contextual = ConPantallas;

TEST_F(Contextual, TheEditMenuActsOnItsBoxAndClearLeavesTheClipboardAlone)
{
    QLineEdit caja("calle Mayor 5");
    caja.show();
    caja.setFocus();
    QApplication::clipboard()->setText("antes");
    std::unique_ptr<QMenu> menu(menuDeEdicion(&caja));
    QStringList textos;
    for (QAction* accion : menu->actions())
        textos << accion->text();
    EXPECT_EQ(textos, (QStringList{"Cor&tar", "&Copiar", "&Pegar", "&Seleccionar todo", "", "&Borrar"}));
    // Only Seleccionar todo has no picture.
    for (QAction* accion : menu->actions())
        EXPECT_EQ(accion->icon().isNull(), accion->isSeparator() || accion->text() == "&Seleccionar todo")
            << accion->text().toStdString();
    caja.setSelection(0, 6);
    menu->actions().back()->trigger();
    EXPECT_EQ(caja.text(), "Mayor 5");
    EXPECT_EQ(QApplication::clipboard()->text(), "antes");
}

TEST_F(Contextual, AListsRowsOfferTheButtonsItShows)
{
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarC, {"CLIENTE"});
    auto* vista = lista->findChild<QAbstractItemView*>();
    ASSERT_TRUE(vista);
    std::unique_ptr<QMenu> menu(menuListas(vista));
    ASSERT_TRUE(menu);
    QStringList textos;
    for (QAction* accion : menu->actions())
        textos << accion->text();
    EXPECT_EQ(textos, (QStringList{"Añadir registro", "Editar registro", "Ver Registro", "Eliminar registro",
                                   "", "Seleccionar"}));

    std::unique_ptr<Formulario> eleccion =
        abrir(pantallas::buscarC, {"CLIENTE", std::nullopt, {}, "00001", true});
    auto* otra = eleccion->findChild<QAbstractItemView*>();
    ASSERT_TRUE(otra);
    std::unique_ptr<QMenu> ninguno(menuListas(otra));
    EXPECT_FALSE(ninguno && ninguno->actions().size() > 2);
}

} // namespace
} // namespace tavorix::test
