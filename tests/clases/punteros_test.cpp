// The pointer that the small buttons of the file choice and the pin show.
#include "clases/pantallas/encargos.h"
#include "forms/output/config_word.h"
#include "support/pantallas/pantallas.h"

#include <QToolButton>

namespace tavorix::test {
namespace {

using Punteros = ConPantallas;

// The folder button of the document settings and the pin of the commission viewer show the hand, as every
// button the user clicks.
TEST_F(Punteros, TheFileChoiceAndThePinShowTheHand)
{
    ConfigWord dialogo(app, {.docname = "Informe", .docdestino = carpeta.path()});
    dialogo.show();
    auto* archivo = dialogo.findChild<QToolButton*>("cmdArchivo");
    ASSERT_TRUE(archivo);
    EXPECT_EQ(archivo->cursor().shape(), Qt::PointingHandCursor);

    app.encargo = {"00001", "Edificio de 12 viviendas"};
    std::unique_ptr<Formulario> visor = abrir(pantallas::verEncargo);
    ASSERT_TRUE(visor && !visor->cerradoAlAbrir());
    auto* ancla = visor->findChild<QToolButton*>("Anclaje1");
    ASSERT_TRUE(ancla);
    EXPECT_EQ(ancla->cursor().shape(), Qt::PointingHandCursor);
    clic(ancla);
    EXPECT_EQ(ancla->cursor().shape(), Qt::PointingHandCursor) << "pinned, the other picture shows it too";
}

} // namespace
} // namespace tavorix::test
