// The directory's screens after the user's steps: where the keyboard and the lists stand, and what is written.
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "forms/directory/ficha_colegiado.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace tavorix::test {
namespace {

class SucesosDirectorioTest : public ConPantallas {
protected:
    std::optional<PeticionImpresion> impresion;
    void capturarImpresion()
    {
        registro.registrar(pantallas::imcopias, [this](Contexto&, const PeticionImpresion& p) -> Formulario* {
            impresion = p;
            return nullptr;
        });
    }
};

// A settings file that cannot be rewritten when the principal is saved is reported as an error, and the
// report is kept in the error log; the member's row is stored all the same.
TEST_F(SucesosDirectorioTest, ASettingsFileThatCannotBeWrittenIsReportedAndLogged)
{
    const QString ajustesRuta = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(ajustesRuta);
    ASSERT_TRUE(QDir().mkpath(ajustesRuta)); // a folder of that name: the file cannot be put in its place
    const QString log = app.carpetas.ruta("Error.Txt");
    QFile::remove(log);
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, personal.telefono1, "923333444");
    guion.espera("Error");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(app.db.find(personal.codigo, "00001").value()[personal.telefono1], "923333444");
    QFile registroDeErrores(log);
    ASSERT_TRUE(registroDeErrores.open(QIODevice::ReadOnly)) << "the error log holds the failure";
    const QString bloque = QString::fromUtf8(registroDeErrores.readAll());
    EXPECT_TRUE(bloque.contains(QString(35, '*')));
    EXPECT_TRUE(bloque.contains(QFileInfo(ajustesRuta).fileName(), Qt::CaseInsensitive))
        << bloque.toStdString();
}

} // namespace
} // namespace tavorix::test
