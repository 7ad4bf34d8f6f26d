// The pointer that the small buttons of the file choice and the pin show.
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "forms/output/config_word.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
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

// The three books that are only looked through show the hand on their print, accept and detail buttons.
TEST_F(Punteros, TheBooksButtonsShowTheHand)
{
    for (const Pantalla<>& pantalla : {pantallas::factVer, pantallas::factBan, pantallas::resuVer}) {
        SCOPED_TRACE(pantalla.nombre);
        std::unique_ptr<Formulario> libro = abrir(pantalla);
        ASSERT_TRUE(libro && !libro->cerradoAlAbrir());
        for (const char* nombre : {"Cmdimprimir1", "Cmdaceptar1", "CmdExpte"}) {
            auto* boton = libro->findChild<QAbstractButton*>(nombre);
            ASSERT_TRUE(boton) << nombre;
            EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor) << nombre;
        }
    }
}

} // namespace
} // namespace tavorix::test
