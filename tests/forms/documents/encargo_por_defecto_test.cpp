// A commission's papers opened without naming a commission are the current commission's.
#include "clases/form_datos.h"
#include "clases/pantallas/documentos.h"
#include "prgs/database/tablas/documentos.h"
#include "support/pantallas/pantallas.h"

namespace tavorix::test {
namespace {

class EncargoPorDefecto : public ConPantallas {};

// Each card, new or being edited, stands on the current commission: the one the menu's papers work on. The
// sample's first commission is not the current one, so a card that took the first would show it.
TEST_F(EncargoPorDefecto, EachCardOpenedWithoutACommissionWorksOnTheCurrentOne)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    const struct {
        const char* que;
        Ficha ficha;
        Accion accion;
        const Text& encargo;
    } casos[] = {
        {"documento", pantallas::fichaDocumento, Accion::Nuevo, documen.cod_expte},
        {"certificado", pantallas::fichaCertificado, Accion::Nuevo, certific.cod_expte},
        {"hoja", pantallas::fichaHojaPresentacion, Accion::Nuevo, presenta.cod_expte},
        {"estudio", pantallas::fichaEstudio, Accion::Editar, estudio.cod_expte},
        {"final de obra", pantallas::fichaFinalObra, Accion::Editar, final_ob.cod_expte},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        std::unique_ptr<Formulario> ficha = abrir(caso.ficha, Apertura{caso.accion});
        auto* datos = dynamic_cast<FormDatos*>(ficha.get());
        ASSERT_TRUE(datos);
        EXPECT_EQ(datos->fila()[caso.encargo], "00002");
    }
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test
