// The principal member's every accepted save names him in the settings and writes the settings file anew,
// whichever way the save is asked for.
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "forms/directory/ficha_colegiado.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QFile>
#include <QPushButton>

namespace tavorix::test {
namespace {

class GuardadosDelPrincipal : public ConPantallas {
protected:
    QString ruta() const { return app.carpetas.ruta(ajustes::archivoAjustes); }
    void marcar() const
    {
        QFile archivo(ruta());
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write("marca\n");
    }
    QString contenido() const
    {
        QFile archivo(ruta());
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    }
};

// The print's question and the close box's question both save on Sí, and a save of the principal is one that
// names him, as Aceptar's and Validar's are.
TEST_F(GuardadosDelPrincipal, ThePrintsAndTheCloseBoxsSavesWriteTheSettingsFileAnew)
{
    registro.registrar(pantallas::imcopias,
                       [](Contexto&, const PeticionImpresion&) -> Formulario* { return nullptr; });
    struct Caso {
        const char* como;
        const char* pregunta;
        std::function<void(FichaColegiado&)> pedir;
        bool abierta;
    } casos[] = {
        {"Imprimir", "¿Desea confirmar los datos del Colegiado?",
         [](FichaColegiado& f) { clic(f.boton("Cmdimprimir1")); }, true},
        {"close box", "¿Desea grabar los cambios realizados?", [](FichaColegiado& f) { f.close(); }, false},
    };
    const QString telefonos[] = {"923444001", "923444002"};
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        app.ajustes._colpral = "";
        marcar();
        auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
        ASSERT_TRUE(ficha);
        const QString codigo = ficha->control(personal.codigo)->valor().toText();
        escribirEnCampo(*ficha, personal.telefono1, telefonos[i]);
        guion.espera(c.pregunta, Respuesta::Si);
        c.pedir(*ficha);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(ficha->isVisible(), c.abierta);
        EXPECT_EQ(app.db.find(personal.codigo, codigo).value()[personal.telefono1], telefonos[i]);
        EXPECT_EQ(app.ajustes._colpral, codigo);
        EXPECT_FALSE(contenido().contains("marca"));
        EXPECT_TRUE(contenido().contains("_colpral=" + codigo)) << contenido().toStdString();
        ++i;
    }
}

} // namespace
} // namespace tavorix::test
