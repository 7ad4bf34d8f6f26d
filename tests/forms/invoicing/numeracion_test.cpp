#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_nueva.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace tavorix::test {
namespace {

using Numeracion = ConPantallas;

// The new number is read from the stored documents whenever the year changes: a document that another
// workstation stored meanwhile counts once the user comes back to its year.
TEST_F(Numeracion, BackToAYearTheProposalCountsWhatWasStoredMeanwhile)
{
    auto pantalla = abrir(pantallas::factNueva, QString("00002"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    mostrarActiva(dialogo);
    ASSERT_EQ(dialogo.ejercicio()->value(), 2024);
    ASSERT_EQ(dialogo.orden()->text(), "2024/00002");

    Record otra = app.db.find(factural.orden, "2024/00001").value();
    otra.set(factural.orden, "2024/00002");
    otra.set(factural.n_factura, "00002");
    otra.set(factural.ordfiscal, "");
    otra.set(factural.tipo, "1");
    app.db.insert(factural, otra);

    QTest::mouseClick(dialogo.ejercicio(), Qt::LeftButton);
    pulsar(Qt::Key_Down);
    EXPECT_EQ(dialogo.orden()->text(), "2023/00001");
    pulsar(Qt::Key_Up);
    EXPECT_EQ(dialogo.numero()->text(), "00003");
    EXPECT_EQ(dialogo.orden()->text(), "2024/00003");
}

} // namespace
} // namespace tavorix::test
