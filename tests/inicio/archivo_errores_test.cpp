// The error log as the settings form offers it: opened with the desktop's own program, and emptied.

#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "support/pantallas/pantallas.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

namespace tavorix::test {
namespace {

/// Stands in for the desktop: keeps the files it is asked to open.
class Escritorio : public QObject {
    Q_OBJECT
public:
    Escritorio() { QDesktopServices::setUrlHandler("file", this, "abrir"); }
    ~Escritorio() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> abiertos;

public slots:
    void abrir(const QUrl& url) { abiertos << url; }
};

class ArchivoDeErrores : public ConVentana {
protected:
    ArchivoDeErrores() { app.ajustes._nombrecol = "ALBACETE"; }

    /// Opens the settings form from the menu, runs `accion` on its page Opciones and cancels the form.
    void enOpciones()
    {
        alAbrirse([this](QWidget& config) {
            auto* paginas = config.findChild<QTabWidget*>("paginas");
            ASSERT_TRUE(paginas);
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(4).center());
            accion(config);
            auto* cancelar = config.findChild<QPushButton*>("cmdcancelar");
            ASSERT_TRUE(cancelar);
            clic(cancelar);
        });
        elegirDelMenu("Archivo/Configuración");
    }

    std::function<void(QWidget&)> accion;
    Escritorio escritorio;
};

// "Ver archivo" opens the working folder's log with the program the desktop gives it; without a log there is
// nothing to open. "Vaciar archivo" answered Yes leaves an empty log, also where there was none.
TEST_F(ArchivoDeErrores, TheLogIsOpenedWithTheDesktopsProgramAndEmptiedEvenWhereThereWasNone)
{
    const QString log = app.carpetas.ruta("Error.Txt");
    QFile::remove(log);
    accion = [&](QWidget& config) {
        auto* ver = config.findChild<QPushButton*>("cmdVerErrores");
        auto* vaciar = config.findChild<QPushButton*>("cmdVaciar");
        ASSERT_TRUE(ver && vaciar);
        clic(ver);
        EXPECT_TRUE(escritorio.abiertos.isEmpty());
        guion.espera("¿Borrar el contenido del archivo de errores?", Respuesta::Si);
        clic(vaciar);
        ASSERT_TRUE(QFileInfo(log).isFile());
        EXPECT_EQ(QFileInfo(log).size(), 0);
        ASSERT_TRUE(os::replaceFile(log, "*** un error ***\r\n"));
        clic(ver);
        ASSERT_EQ(escritorio.abiertos.size(), 1);
        EXPECT_EQ(QFileInfo(escritorio.abiertos[0].toLocalFile()).canonicalFilePath(),
                  QFileInfo(log).canonicalFilePath());
    };
    enOpciones();
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test

#include "archivo_errores_test.moc"
