#include "prgs/database/vistas/facturas.h"
#include "prgs/database/vistas_de_la_muestra.h"

namespace tavorix::test {
namespace {

using FacturasPorColegiado = VistasDeLaMuestra;

// The year's list of documents gives a document once for each member row of its commission, each with that
// member's share; a commission without member rows gives none of its documents.
TEST_F(FacturasPorColegiado, TheYearsListRepeatsADocumentForEachMemberWithHisShare)
{
    app.db.executeScript(R"(
        DELETE FROM factural; DELETE FROM enc_apas WHERE codigo IN ('00001', '00002');
        INSERT INTO enc_apas (codigo, col_id, col_nombre, porc_par) VALUES
            ('00001', '00001', 'Uno', 50), ('00001', '00002', 'Dos', 30), ('00001', '00003', 'Tres', 20);
        INSERT INTO factural (n_factura, ejercicio, orden, cod_expte, moneda, tipo) VALUES
            ('00001', '2010', '2010/00001', '00001', 'Euro', '2'),
            ('00002', '2010', '2010/00002', '00002', 'Euro', '2'),
            ('00003', '2011', '2011/00003', '00001', 'Euro', '2');
    )");
    EXPECT_EQ(valores(vrfacturaslista, {"2010"}, "orden"),
              QStringList({"2010/00001", "2010/00001", "2010/00001"}));
    EXPECT_EQ(valores(vrfacturaslista, {"2010"}, "porc_par"), QStringList({"50", "30", "20"}));
    EXPECT_EQ(valores(vrfacturaslista, {"2010"}, "col_nombre"), QStringList({"Uno", "Dos", "Tres"}));
}

} // namespace
} // namespace tavorix::test
