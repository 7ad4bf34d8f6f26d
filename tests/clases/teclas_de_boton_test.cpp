// A button pressed by its access key leaves the box being typed in first, as a click on it does, also on the
// screens whose boxes do something of their own when they lose the focus.
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/resu_ver.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace tavorix::test {
namespace {

class TeclasDeBoton : public ConPantallas {
protected:
    TeclasDeBoton()
    {
        registro.registrar(pantallas::verEncargo,
                           [this](Contexto& a, const pantallas::PeticionVerEncargo& peticion) -> Formulario* {
                               visto = peticion.codigo.value_or(QString());
                               return new Contesta(a, {});
                           });
    }

    std::optional<QString> visto; ///< the commission that the viewer was opened on
};

// In the economic history, leaving the code box picks out the commission typed, so that Ver shows it: by Ver's
// key as by a click, the one typed, not the row that was current before.
TEST_F(TeclasDeBoton, TheHistorysVerByItsKeyShowsTheCommissionTypedInTheCodeBox)
{
    for (const bool porTecla : {false, true}) {
        SCOPED_TRACE(porTecla ? "Alt+V" : "click");
        visto.reset();
        std::unique_ptr<Formulario> pantalla = abrir(pantallas::resuVer);
        auto* historial = dynamic_cast<ResuVer*>(pantalla.get());
        ASSERT_TRUE(historial);
        clic(historial->seleccionar());
        ASSERT_EQ(enfocado(), "CodExpte");
        const QTableWidget& rejilla = *historial->rejilla();
        ASSERT_GE(rejilla.currentRow(), 0);
        ASSERT_EQ(rejilla.item(rejilla.currentRow(), 0)->text().trimmed(), "00001");
        teclear("2");
        if (porTecla) {
            pulsar(Qt::Key_V, Qt::AltModifier);
            QTest::qWait(300); // an access key presses its button a moment later
        } else
            clic(historial->ver());
        EXPECT_EQ(historial->codigo()->text(), "00002");
        EXPECT_EQ(visto, "00002");
        EXPECT_EQ(rejilla.item(rejilla.currentRow(), 0)->text().trimmed(), "00002");
    }
}

} // namespace
} // namespace tavorix::test
