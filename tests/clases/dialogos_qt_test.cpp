#include "clases/dialogos_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tavorix::test {
namespace {

/// Dismisses the question once it shows, by Esc or by its close box, which a window manager may offer whatever
/// the window asks for, then answers it with the button of that text if it is still up.
Respuesta responder(DialogosQt& dialogos, const Mensaje& mensaje, bool conEscape, const QString& boton,
                    bool& seguia)
{
    QTimer::singleShot(50, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(caja);
        if (conEscape)
            QTest::keyClick(caja, Qt::Key_Escape);
        else
            caja->close();
        QApplication::processEvents();
        seguia = caja->isVisible();
        if (!seguia)
            return;
        for (QAbstractButton* b : caja->buttons())
            if (b->text() == boton)
                b->click();
    });
    return dialogos.mostrar(mensaje);
}

// Esc and the close box answer "No" where "No" is proposed; where "Sí" is, a "No" would throw the user's work
// away, and both leave the question up.
TEST(DialogosQt, EscAndTheCloseBoxAnswerNoOnlyWhereNoIsProposed)
{
    DialogosQt dialogos;
    const Mensaje grabar{"Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                         "Registro en edición", Icono::Pregunta, Botones::SiNo};
    const Mensaje borrar{"¿Desea suprimir este registro?", "Borrar", Icono::Pregunta, Botones::SiNo,
                         Respuesta::No};
    for (const bool conEscape : {true, false}) {
        SCOPED_TRACE(conEscape ? "Esc" : "close box");
        bool seguia = false;
        EXPECT_EQ(responder(dialogos, grabar, conEscape, "&Sí", seguia), Respuesta::Si);
        EXPECT_TRUE(seguia);
        EXPECT_EQ(responder(dialogos, borrar, conEscape, "&Sí", seguia), Respuesta::No);
        EXPECT_FALSE(seguia);
    }
}

// A message shown while no window of the program is active, as a second one is under a window manager while the
// activation is still coming back from the first, stands over the window the user works in: the modal screen
// he is in, else the main window; never alone, where it could fall behind them.
TEST(DialogosQt, AMessageShownBetweenActivationsStandsOverTheWindowWorkedIn)
{
    DialogosQt dialogos;
    QMainWindow principal;
    principal.show();
    const auto padreDelMensaje = [&] {
        QApplication::setActiveWindow(nullptr);
        QWidget* padre = nullptr;
        QTimer::singleShot(50, [&] {
            if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                padre = caja->parentWidget();
                caja->done(0);
            }
        });
        (void)dialogos.mostrar(
            {"Director de Obra desconocido", "Advertencia", Icono::Aviso, Botones::AceptarCancelar});
        return padre;
    };
    EXPECT_EQ(padreDelMensaje(), &principal);
    QDialog modal(&principal);
    modal.setModal(true);
    modal.show();
    EXPECT_EQ(padreDelMensaje(), &modal);
}

// A save dialog gives a name typed without an extension the one the request proposes or, where it offers
// several formats, that of the format chosen; a name typed with one keeps it.
TEST(DialogosQt, ANameSavedWithoutExtensionTakesTheProposedOneOrTheChosenFormats)
{
    QTemporaryDir carpeta;
    DialogosQt dialogos;
    const auto guardar = [&](int formato, const QString& nombre) {
        QTimer::singleShot(50, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialogo);
            auto* formatos = dialogo->findChild<QComboBox*>("fileTypeCombo");
            auto* caja = dialogo->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(formatos && caja);
            formatos->setFocus();
            for (int i = 0; i < formato; ++i)
                QTest::keyClick(formatos, Qt::Key_Down);
            caja->setFocus();
            caja->clear();
            QTest::keyClicks(caja, nombre);
            QTest::keyClick(caja, Qt::Key_Return);
        });
        return dialogos.elegirArchivo({.clase = PeticionDeArchivo::Clase::Guardar,
                                       .titulo = "Guardar archivo",
                                       .inicial = carpeta.path(),
                                       .filtro = "PDF (*.pdf);;HTML (*.htm);;Todos los archivos (*.*)",
                                       .extension = "PDF"});
    };
    EXPECT_EQ(guardar(0, "lista"), carpeta.filePath("lista.PDF"));
    EXPECT_EQ(guardar(1, "lista"), carpeta.filePath("lista.htm"));
    EXPECT_EQ(guardar(1, "lista.txt"), carpeta.filePath("lista.txt"));
    EXPECT_EQ(guardar(2, "lista"), carpeta.filePath("lista.PDF"));
}

// A file dialog lists the files of the kinds it offers whatever the capitals of their extensions: the pictures
// and the archives that ship, or that another system wrote, often end in ".JPG" or ".ZIP".
TEST(DialogosQt, TheKindsOfFileOfferedAreListedInAnyCapitals)
{
    QTemporaryDir carpeta;
    for (const char* nombre : {"Fondo_Tavorix06.JPG", "playa.jpg", "Plano.Tif", "notas.txt"}) {
        QFile archivo(carpeta.filePath(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    DialogosQt dialogos;
    QStringList vistos;
    QTimer::singleShot(50, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialogo);
        auto* lista = dialogo->findChild<QListView*>("listView");
        ASSERT_TRUE(lista);
        (void)QTest::qWaitFor([&] { return lista->model()->rowCount(lista->rootIndex()) >= 2; }, 3000);
        QTest::qWait(200);
        for (int i = 0; i < lista->model()->rowCount(lista->rootIndex()); ++i)
            if (!lista->isRowHidden(i))
                vistos << lista->model()->index(i, 0, lista->rootIndex()).data().toString();
        dialogo->reject();
    });
    (void)dialogos.elegirArchivo({.titulo = "Tapiz",
                                  .inicial = carpeta.path(),
                                  .filtro = "Imágenes (*.bmp *.jpg *.gif *.png *.tif)",
                                  .boton = "Seleccionar"});
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{"Fondo_Tavorix06.JPG", "Plano.Tif", "playa.jpg"}));
}

} // namespace
} // namespace tavorix::test
