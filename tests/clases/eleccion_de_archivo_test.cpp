// The folder button beside a destination box: what its file dialog offers, and what the box holds afterwards.
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QLineEdit>
#include <QToolButton>

namespace tavorix::test {
namespace {

using EleccionDeArchivo = ConPantallas;

// The document settings' destination is chosen in a save dialog titled "Guardar archivo" over every file and
// the four kinds of document, a name typed bare taking ".DOC". It starts at the root while the box is empty and
// at the box's own file otherwise; the file chosen goes into the box, and a cancelled dialog leaves it empty.
// A folder that is not there is offered to be made, and the dialog opens in it.
TEST_F(EleccionDeArchivo, TheDocumentsDestinationIsChosenAmongItsKindsAndACancelEmptiesTheBox)
{
    std::unique_ptr<Formulario> ventana = registro.crearMuestra(app, "configword");
    ASSERT_TRUE(ventana);
    mostrarActiva(*ventana);
    auto* destino = ventana->findChild<QLineEdit*>("destino");
    auto* carpetas = ventana->findChild<QToolButton*>("cmdArchivo");
    ASSERT_TRUE(destino && carpetas);

    reescribir(destino, "");
    const QString informe = carpeta.filePath("informe.doc");
    guion.elige({informe});
    clic(carpetas);
    ASSERT_EQ(guion.peticiones.size(), 1u);
    const PeticionDeArchivo& primera = guion.peticiones.back();
    EXPECT_EQ(primera.clase, PeticionDeArchivo::Clase::Guardar);
    EXPECT_EQ(primera.titulo, "Guardar archivo");
    EXPECT_EQ(primera.inicial, QDir::rootPath());
    EXPECT_EQ(primera.filtro,
              "Todos los archivos (*.*);;Archivos *.DOC;*.rtf;*.txt;*.htm (*.DOC *.rtf *.txt *.htm)");
    EXPECT_EQ(primera.extension, "DOC");
    EXPECT_EQ(destino->text(), informe);
    EXPECT_EQ(enfocado(), "destino");

    guion.elige({});
    clic(carpetas);
    EXPECT_EQ(guion.peticiones.back().inicial, informe);
    EXPECT_EQ(destino->text(), "");

    const QString nueva = carpeta.filePath("nueva");
    reescribir(destino, nueva + "/otro.doc");
    guion.espera("No existe el directorio " + nueva + QString(15, ' ') + "\n¿Desea crear el directorio?",
                 Respuesta::Si);
    guion.elige({});
    clic(carpetas);
    EXPECT_TRUE(QDir(nueva).exists());
    EXPECT_EQ(guion.peticiones.back().inicial, nueva + "/otro.doc");
    EXPECT_EQ(guion.mensajes.back().titulo, "Directorio inexistente");
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test
