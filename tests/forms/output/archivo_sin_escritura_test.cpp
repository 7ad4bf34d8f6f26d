#include "forms/output/config_word.h"
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

namespace tavorix::test {
namespace {

/// A file that can be read but not opened for writing, whoever runs the tests (permissions do not stop the
/// superuser): a link, under the name given, to a file of the kernel's that nobody may write. Empty where the
/// system has no such file.
QString archivoSinEscritura(const QString& ruta)
{
    const QString ajeno = "/sys/kernel/notes";
    if (QFile probar(ajeno); !QFileInfo(ajeno).isFile() || probar.open(QIODevice::ReadWrite))
        return {};
    return QFile::link(ajeno, ruta) ? ruta : QString();
}

using ArchivoSinEscritura = ConPantallas;

// The destination chosen with the file button of the document settings names a file that is there but cannot
// be opened for writing: the user is warned that it may not be overwritten, and the path stays in the box.
TEST_F(ArchivoSinEscritura, TheDocumentsFileButtonWarnsOfADestinationInUse)
{
    QDir(carpeta.path()).mkpath("DOCS");
    const QString bloqueado = archivoSinEscritura(carpeta.filePath("DOCS/Mi Certificado [00003].doc"));
    if (bloqueado.isEmpty())
        GTEST_SKIP() << "no file here refuses to be opened for writing";
    ConfigWord dialogo(app, {.docname = "Mi Certificado [00003]", .docdestino = carpeta.filePath("DOCS")});
    dialogo.show();
    guion.elige({bloqueado}).espera("ADVERTENCIA");
    clic(dialogo.findChild<QToolButton*>("cmdArchivo"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& aviso = guion.mensajes.back();
    EXPECT_EQ(aviso.texto, "ADVERTENCIA\n\nEl archivo " + bloqueado +
                               " está siendo utilizado por otra aplicación o por\nel sistema operativo y es "
                               "posible que no pueda sobreescribir satifactoriamente.");
    EXPECT_EQ(aviso.titulo, "ERROR");
    EXPECT_EQ(aviso.icono, Icono::Pregunta);
    EXPECT_EQ(dialogo.findChild<QLineEdit*>("destino")->text(), bloqueado) << "the path stays";
}

} // namespace
} // namespace tavorix::test
