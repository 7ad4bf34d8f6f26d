#include "clases/controles/imagen.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/guion.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

namespace tavorix::test {
namespace {

// The enlarged view is captioned with the picture's name as the box holds it, though the file in the pictures
// folder is spelt in other capitals: the name the user reads in the box is the one in the caption.
TEST(VisorConNombre, TheEnlargedViewIsCaptionedWithTheNameTheBoxHolds)
{
    const QTemporaryDir raiz;
    const QString carpeta = raiz.filePath("BMPS");
    QDir(carpeta).mkpath("obras");
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/casa.jpg", "JPG");
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/obras/Planta.png", "PNG");
    Guion guion;
    CajaImagen caja(guion, carpeta);
    caja.show();
    const struct {
        QString nombre, titulo;
    } casos[] = {
        {"CASA.JPG", "Imagen  [CASA.JPG]"},
        {"casa.jpg", "Imagen  [casa.jpg]"},
        {"OBRAS/planta.PNG", "Imagen  [OBRAS/planta.PNG]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        caja.mostrar(c.nombre);
        QString titulo;
        bool conDibujo = false;
        alAbrirse([&](QWidget& visor) {
            titulo = visor.windowTitle();
            for (QLabel* etiqueta : visor.findChildren<QLabel*>())
                conDibujo = conDibujo || etiqueta->pixmap().width() > 100;
            clic(visor.findChild<QPushButton*>("cmdaceptar"));
        });
        clic(caja.findChild<QAbstractButton*>("CmdImagen"));
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_TRUE(conDibujo) << "the file is found and shown, scaled up";
    }
}

} // namespace
} // namespace tavorix::test
