#include "clases/controles/imagen.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

namespace tavorix::test {
namespace {

TEST(CajaImagen, KeepsTheNameOfAPictureOfItsFolderAndRefusesOthers)
{
    const QTemporaryDir raiz;
    const QString carpeta = raiz.filePath("BMPS");
    QDir().mkpath(carpeta);
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/logo.png");
    QImage(8, 8, QImage::Format_RGB32).save(raiz.filePath("fuera.png"));

    Guion guion;
    CajaImagen caja(guion, carpeta);
    int ediciones = 0;
    caja.alEditar = [&] { ++ediciones; };

    guion.elige({carpeta + "/logo.png"});
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");

    guion.elige({raiz.filePath("fuera.png")}).espera("La imagen seleccionada debe estar en la carpeta");
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");

    guion.elige({raiz.filePath("notas.txt")})
        .espera("no es un archivo tipo BMP, GIF, JPG o PNG")
        .espera("debe estar en la carpeta");
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");

    // Cancelling asks whether to drop the picture; No is the default and keeps it.
    guion.elige({}).espera("¿Desea eliminar la imagen logo.png?", Respuesta::No);
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");
    guion.elige({}).espera("¿Desea eliminar la imagen logo.png?", Respuesta::Si);
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "");
    EXPECT_EQ(ediciones, 2);

    // A name longer than the field that keeps it would be stored cut, naming no file: it is refused.
    CajaImagen corta(guion, carpeta, 8);
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/logotipo.png");
    guion.elige({carpeta + "/logotipo.png"}).espera("no puede tener más de 8 caracteres");
    corta.elegir();
    EXPECT_EQ(corta.valor().toText(), "");
    guion.elige({carpeta + "/logo.png"});
    corta.elegir();
    EXPECT_EQ(corta.valor().toText(), "logo.png");
}

// The enlarged view is captioned with the picture's name and closed by the standard Aceptar button.
TEST(VisorImagen, IsCaptionedWithThePictureAndClosesWithAceptar)
{
    const QTemporaryDir raiz;
    QImage(8, 8, QImage::Format_RGB32).save(raiz.filePath("logo.png"));
    VisorImagen visor(raiz.filePath("logo.png"), {400, 220}, VisorImagen::Ajuste::Isometrico);
    visor.show();
    EXPECT_EQ(visor.windowTitle(), "Imagen  [logo.png]");
    EXPECT_EQ(visor.size(), QSize(501, 226));
    auto* aceptar = visor.findChild<QPushButton*>("cmdaceptar");
    ASSERT_TRUE(aceptar);
    EXPECT_EQ(aceptar->text(), "&Aceptar");
    EXPECT_EQ(aceptar->toolTip(), "Aceptar");
    clic(aceptar);
    EXPECT_FALSE(visor.isVisible());
}

} // namespace
} // namespace tavorix::test
