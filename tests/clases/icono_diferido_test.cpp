#include "clases/icono_diferido.h"
#include "support/prueba.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStyleOption>
#include <QToolBar>

#include <cstring>
#include <link.h>

namespace tavorix::test {
namespace {

/// Whether one of the toolkit's picture readers has been loaded into this process.
bool lectorDeImagenesCargado()
{
    bool cargado = false;
    dl_iterate_phdr(
        [](dl_phdr_info* biblioteca, size_t, void* hallado) {
            if (std::strstr(biblioteca->dlpi_name, "/imageformats/"))
                *static_cast<bool*>(hallado) = true;
            return 0;
        },
        &cargado);
    return cargado;
}

// A standard icon draws what the platform's style draws, on any screen, also once the option it was asked
// with is gone.
TEST(EstiloDiferido, DrawsTheStandardIconsOfThePlatformStyle)
{
    const EstiloDiferido diferido;
    const QProxyStyle plataforma;
    for (const QStyle::StandardPixmap icono :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowBack}) {
        QIcon pedido;
        {
            QStyleOption opcion;
            opcion.direction = Qt::RightToLeft;
            pedido = diferido.standardIcon(icono, &opcion, nullptr);
        }
        QStyleOption opcion;
        opcion.direction = Qt::RightToLeft;
        const QIcon propio = plataforma.standardIcon(icono, &opcion, nullptr);
        EXPECT_FALSE(pedido.isNull()) << icono;
        EXPECT_EQ(pedido.availableSizes(), propio.availableSizes()) << icono;
        EXPECT_EQ(pedido.pixmap(16).toImage(), propio.pixmap(16).toImage()) << icono;
        EXPECT_EQ(pedido.pixmap({16, 16}, 2.0).toImage(), propio.pixmap({16, 16}, 2.0).toImage()) << icono;
    }
}

// The menu bar and a toolbar each make an icon for the entries that do not fit, which is read from its file
// only when it is drawn: a window that has no pictures of its own opens without any picture reader.
TEST(EstiloDiferido, AWindowWithoutPicturesLoadsNoPictureReader)
{
    if (lectorDeImagenesCargado())
        GTEST_SKIP() << "an earlier test of this process has read a picture";
    const QString antes = QApplication::style()->name();
    QApplication::setStyle(new EstiloDiferido);
    {
        QMainWindow ventana;
        ventana.menuBar()->addMenu("&Archivo")->addAction("Salir");
        ventana.addToolBar("Herramientas")->addAction("Buscar");
        ventana.show();
        ventana.grab();
        EXPECT_FALSE(lectorDeImagenesCargado());
    }
    QApplication::setStyle(antes);
}

} // namespace
} // namespace tavorix::test
