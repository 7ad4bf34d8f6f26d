// The commissions' register once its last commission is deleted through the commission card.
#include "forms/directory/buscar_directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

using SinEncargoQueMostrar = ConPantallas;

// The only commission deleted: the register is empty and no commission is current any longer, neither for
// this session nor in what the next start reads back; Aceptar then answers nothing. A deletion declined keeps
// the commission current.
TEST_F(SinEncargoQueMostrar, TheOnlyCommissionDeletedLeavesNoneCurrent)
{
    app.db.execute("DELETE FROM encargos WHERE codigo <> '00001'");
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "deleted" : "declined");
        ajustes::hacerActual(app, {"00001", "Edificio"});
        auto lista = abrirLista({"ENCARGO"});
        ASSERT_EQ(lista->modelo().rowCount(), 1);
        ASSERT_EQ(lista->codigoActual(), "00001");
        alAbrirse([&](QWidget& ficha) {
            guion.espera("¿Confirma la eliminación del encargo activo", respuesta);
            if (respuesta == Respuesta::Si)
                guion.espera("Existen los siguientes documentos creados para el encargo 00001", Respuesta::Si);
            clic(ficha.findChild<QPushButton*>("Cmdeliminar1"));
        });
        clic(lista->boton("cmd_borrar"));
        ASSERT_TRUE(guion.cumplido());
        const bool borrado = respuesta == Respuesta::Si;
        EXPECT_EQ(app.db.exists(encargos.codigo, "00001"), !borrado);
        EXPECT_EQ(lista->modelo().rowCount(), borrado ? 0 : 1);
        EXPECT_EQ(lista->codigoActual(), borrado ? "" : "00001");
        EXPECT_EQ(app.encargo.codigo, borrado ? "" : "00001");
        EXPECT_EQ(app.encargo.titulo.isEmpty(), borrado);
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));

        app.encargo = {};
        ajustes::var_leer(app, false);
        EXPECT_EQ(app.encargo.codigo, borrado ? "" : "00001") << "read back at the next start";
        aceptarLista(*lista);
        EXPECT_EQ(std::any_cast<QString>(lista->resultado()), borrado ? "" : "00001");
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
