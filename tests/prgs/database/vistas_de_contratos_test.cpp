#include "prgs/database/actualizar.h"
#include "prgs/database/recvistas.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/contratos.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/facturas.h"
#include "prgs/database/vistas/tarifas.h"
#include "prgs/database/vistas_de_la_muestra.h"

namespace tavorix::test {
namespace {

using VistasDeContratos = VistasDeLaMuestra;

// The clauses of a contract come by its order code alone, declarations first and each kind by its number; a
// code that no contract bears gives none.
TEST_F(VistasDeContratos, TheClausesFollowTheOrderCodeOfTheirContract)
{
    app.db.executeScript(R"(
        DELETE FROM clausul; DELETE FROM contrato;
        INSERT INTO clausul (contrato, orden, textsimple, tipo) VALUES
            ('contrato07', 2, 'Plazos', 'E'), ('contrato07', 1, 'Objeto', 'E'), ('contrato07', 1, 'Partes', 'D'),
            ('contrato08', 1, 'Otra', 'D');
        INSERT INTO contrato (contrato, cod_orden, tipo_contr, cod_expte) VALUES
            ('contrato07', '00001-0007', 'Dirección de obra', '00001');
    )");
    EXPECT_EQ(valores(ordenclausulas, {"00001-0007"}, "textsimple"),
              QStringList({"Partes", "Objeto", "Plazos"}))
        << "the other model's clause stays out";
    EXPECT_TRUE(valores(ordenclausulas, {"00002-0007"}, "textsimple").isEmpty());
    EXPECT_EQ(valores(vrcontratoslista, {}, "cod_orden"), QStringList({"00001-0007"}));
}

// The list of certificates shows the commission's title, but a title changed in it never reaches the
// commission; and a commission without cost lines has none to show until the cost screen stores them.
TEST_F(VistasDeContratos, ATitleChangedInTheCertificatesListStaysOutOfTheCommission)
{
    app.db.executeScript(R"(
        DELETE FROM certific;
        INSERT INTO certific (cod_certif, cod_expte) VALUES ('00002', '00001');
    )");
    const QString titulo = app.db.scalar("SELECT titulo FROM encargos WHERE codigo = '00001'").toText();
    Cursor lista(app.db, vrcertificadoslista);
    lista.requery({});
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.at(0).value(u"titulo").toText(), titulo);
    lista.at(0).set(encargos.titulo, "Otro título");
    (void)actualizar::tablaunica(app, lista);
    EXPECT_EQ(app.db.scalar("SELECT titulo FROM encargos WHERE codigo = '00001'").toText(), titulo);

    app.db.execute("DELETE FROM costes_col WHERE codigo = '00001'");
    EXPECT_TRUE(app.db.select(vrcostes_col, {"00001"}).empty());
}

// The rebuild run a second time declares each view once, as the first run did.
TEST_F(VistasDeContratos, ASecondRebuildDeclaresEachViewOnce)
{
    ASSERT_TRUE(succeeds(recvistas(app)));
    const auto primera = app.db.schema().views.size();
    ASSERT_TRUE(succeeds(recvistas(app)));
    EXPECT_EQ(app.db.schema().views.size(), primera);
    EXPECT_EQ(primera, vistasDelContenedor().size() + vistasDeImpresos().size());
}

} // namespace
} // namespace tavorix::test
