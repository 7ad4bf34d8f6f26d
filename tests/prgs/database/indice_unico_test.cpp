// A write refused because a unique index would hold its key twice.
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/contratos.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using IndiceUnico = ConPractica;

// A commission holds one contract of each model: a second one is refused with the unique-index message, stores
// nothing, and the same model for another commission is stored.
TEST_F(IndiceUnico, ASecondContractOfOneModelIsRefusedAsAUniqueIndexBreach)
{
    app.db.execute("INSERT INTO contrato (contrato, cod_orden, cod_expte) VALUES ('contrato01', '00001-0001', "
                   "'00001')");
    const auto nuevo = [this](const char* encargo, const char* orden) {
        Cursor contratos(app.db, contrato);
        Record& fila = contratos.append();
        fila.set(contrato.cod_expte, encargo);
        fila.set(contrato.contrato, "contrato01");
        fila.set(contrato.cod_orden, orden);
        return actualizar::tablaunica(app, contratos);
    };

    guion.espera("Fallo al actualizar la tabla:Infracción de índice único");
    EXPECT_FALSE(nuevo("00001", "00001-0002"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, "Fallo al actualizar la tabla:Infracción de índice único");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Ninguno);
    EXPECT_EQ(app.db.count(contrato), 1);

    guion.mensajes.clear();
    EXPECT_TRUE(nuevo("00002", "00002-0001"));
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(app.db.count(contrato), 2);
}

} // namespace
} // namespace tavorix::test
