#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

namespace tavorix::test {
namespace {

constexpr QSize pantallaPequena{1366, 768};

QString carpetaDeCapturas()
{
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("../screens");
    QDir().mkpath(carpeta);
    return QDir(carpeta).absolutePath();
}

// The sample practice over the tables an installation ships with, so that trees, lists and tariffs show
// what the user sees on a new installation.
class Pantallas : public ConPantallas {
protected:
    Pantallas()
    {
        cargarReferencia(app);
        // The maintainer, whom alone the command window opens for.
        app.usuario = {.id = app.ajustes._usuariocomandos, .identificado = true};
    }
};

// Each registered screen opens on the sample practice without an error, fits a small laptop's display, and
// leaves a picture of each of its pages for people to look at.
TEST_F(Pantallas, EveryScreenOpensFitsAndIsPhotographed)
{
    const QString carpeta = carpetaDeCapturas();
    ASSERT_FALSE(registro.nombres().empty());
    for (const std::string& nombre : registro.nombres()) {
        SCOPED_TRACE(nombre);
        std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
        ASSERT_TRUE(formulario);
        ASSERT_FALSE(formulario->cerradoAlAbrir());
        formulario->show();
        QApplication::processEvents();
        formulario->adjustSize();
        QApplication::processEvents();

        const QSize tamano = formulario->frameGeometry().size();
        EXPECT_LE(tamano.width(), pantallaPequena.width());
        EXPECT_LE(tamano.height(), pantallaPequena.height() - 60); // the main window's menu and toolbar

        auto* paginas = formulario->findChild<QTabWidget*>();
        const int cuantas = paginas && paginas->count() > 1 ? paginas->count() : 1;
        for (int pagina = 0; pagina < cuantas; ++pagina) {
            QString archivo = QString::fromStdString(nombre);
            if (cuantas > 1) {
                paginas->setCurrentIndex(pagina);
                QApplication::processEvents();
                archivo += '-' + QString::number(pagina + 1);
            }
            EXPECT_TRUE(formulario->grab().save(carpeta + '/' + archivo + ".png"));
        }
        formulario->terminar();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
