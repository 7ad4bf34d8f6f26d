#include "forms/database/form_backup.h"
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

class ArchivoSinEscritura : public ConVentana {
protected:
    ArchivoSinEscritura()
    {
        cargarReferencia(app);
        QDir(app.carpetas.trabajo).mkpath("Backup");
    }

    QTemporaryDir fuera;
};

// An archive chosen for a restore that is there, of the type chosen, but cannot be opened for reading and
// writing is told of on three lines, and its path stays in the box; one of the other type is refused.
TEST_F(ArchivoSinEscritura, TheRestoreFileButtonTellsOfAnArchiveThatCannotBeWritten)
{
    const QString bloqueado = archivoSinEscritura(fuera.filePath("Copia_2024_Marzo[15].ZIP"));
    if (bloqueado.isEmpty())
        GTEST_SKIP() << "no file here refuses to be opened for writing";
    elegirDelMenu("Varios/Copias de Seguridad");
    FormBackup* copia = abierta<FormBackup>();
    ASSERT_TRUE(copia);
    clic(copia->findChild<QRadioButton*>("optRestaurar"));
    auto* caja = copia->findChild<QLineEdit*>("TxtArchivo");

    guion.elige({bloqueado}).espera("Error en la apertura del archivo ");
    clic(copia->findChild<QToolButton*>("cmdArchivo"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& aviso = guion.mensajes.back();
    EXPECT_EQ(aviso.texto,
              "Error en la apertura del archivo " + bloqueado +
                  "\nVerifique que el referido archivo no tenga marcado el atributo de solo lectura"
                  "\ny que no esté siendo utilizado por otra aplicación o por el sistema operativo");
    EXPECT_EQ(aviso.titulo, "Advertencia");
    EXPECT_EQ(aviso.icono, Icono::Pregunta);
    EXPECT_EQ(caja->text(), bloqueado) << "the path stays";
    EXPECT_TRUE(copia->isVisible());
}

} // namespace
} // namespace tavorix::test
