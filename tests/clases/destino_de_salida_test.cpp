// The folder button of the print dialog's output file: the kind of file its dialog offers, and the box
// afterwards.
#include "clases/pantallas/impresion.h"
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace tavorix::test {
namespace {

using DestinoDeSalida = ConPantallas;

// Each kind of file is offered alone, as "Archivo" and its one pattern, beside every file; the dialog starts at
// the file the box proposes once its folder is there. The file chosen goes into the box, a cancelled dialog
// empties it, and neither moves the program's current folder.
TEST_F(DestinoDeSalida, EachKindOfFileIsOfferedAloneAndTheBoxTakesWhatIsChosen)
{
    const struct {
        Salida salida;
        const char* patron;
    } casos[] = {
        {Salida::Pdf, "*.PDF"}, {Salida::Html, "*.HTML"}, {Salida::Xls, "*.XLS"}, {Salida::Tiff, "*.TIFF"}};
    const QString actual = QDir::currentPath();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.patron);
        std::unique_ptr<Formulario> dialogo = abrir(
            pantallas::imcopias, {.archivo = "C:\\otra\\l_client.doc", .etiqueta = "Listado de Clientes"});
        ASSERT_TRUE(dialogo);
        clicCelda(dialogo->findChild<QListWidget*>("salidas"), int(caso.salida));
        auto* archivo = dialogo->findChild<QLineEdit*>("archivo");
        auto* carpetas = dialogo->findChild<QToolButton*>("cmdArchivo");
        ASSERT_TRUE(archivo && carpetas);
        ASSERT_TRUE(carpetas->isVisible());
        EXPECT_EQ(carpetas->cursor().shape(), Qt::PointingHandCursor);
        const QString propuesto = archivo->text();
        ASSERT_FALSE(propuesto.isEmpty());
        QDir().mkpath(QFileInfo(propuesto).path());

        guion.elige({});
        clic(carpetas);
        ASSERT_FALSE(guion.peticiones.empty());
        const PeticionDeArchivo& pedida = guion.peticiones.back();
        EXPECT_EQ(pedida.clase, PeticionDeArchivo::Clase::Guardar);
        EXPECT_EQ(pedida.titulo, "Guardar archivo");
        EXPECT_EQ(pedida.filtro, QString("Todos los archivos (*.*);;Archivo %1 (%1)").arg(caso.patron));
        EXPECT_EQ(QDir::cleanPath(pedida.inicial), QDir::cleanPath(propuesto));
        EXPECT_EQ(archivo->text(), "");
        EXPECT_EQ(QDir::currentPath(), actual);

        const QString elegido = carpeta.filePath("informe.doc");
        guion.elige({elegido});
        clic(carpetas);
        EXPECT_EQ(archivo->text(), elegido);
        EXPECT_EQ(QDir::currentPath(), actual);
    }
    EXPECT_TRUE(guion.cumplido());
}

// The folder of the file proposed is not there yet: the button offers to make it, and Yes makes it and opens
// the dialog in it.
TEST_F(DestinoDeSalida, AMissingFolderIsMadeOnYesAndTheDialogOpensInIt)
{
    std::unique_ptr<Formulario> dialogo =
        abrir(pantallas::imcopias, {.archivo = "C:\\otra\\l_client.doc", .etiqueta = "Listado de Clientes"});
    ASSERT_TRUE(dialogo);
    clicCelda(dialogo->findChild<QListWidget*>("salidas"), int(Salida::Pdf));
    const QString propuesto = dialogo->findChild<QLineEdit*>("archivo")->text();
    const QString carpetaPropuesta = QFileInfo(propuesto).path();
    ASSERT_FALSE(QFileInfo::exists(carpetaPropuesta));
    guion.espera("No existe el directorio " + carpetaPropuesta + QString(15, ' ') +
                     "\n¿Desea crear el directorio?",
                 Respuesta::Si);
    guion.elige({});
    clic(dialogo->findChild<QToolButton*>("cmdArchivo"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFileInfo(carpetaPropuesta).isDir());
    ASSERT_FALSE(guion.peticiones.empty());
    EXPECT_EQ(QDir::cleanPath(guion.peticiones.back().inicial), QDir::cleanPath(propuesto));
}

} // namespace
} // namespace tavorix::test
