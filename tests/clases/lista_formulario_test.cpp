// The search panel of the configurable list, as the commission register shows it.
#include "clases/controles/cajas.h"
#include "clases/pantallas/encargos.h"
#include "forms/commissions/lista_encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

class ListaFormularioTest : public ConPantallas {
protected:
    std::unique_ptr<ListaEncargos> abrirLista()
    {
        std::unique_ptr<Formulario> formulario = abrir(pantallas::buscarEnc, {});
        return std::unique_ptr<ListaEncargos>(static_cast<ListaEncargos*>(formulario.release()));
    }

    static void escribirFecha(CajaFecha* caja, const QString& texto)
    {
        QTest::mouseClick(caja->texto(), Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }
};

// "Recuperar vista inicial" after a search by dates leaves the dates empty, as the list has no range of its
// own, clears the text, goes back to the code and shows the check box as the show-all flag now stands: ticked
// when the list showed every record, clear once the user cleared it; either way it may be clicked again.
TEST_F(ListaFormularioTest, TheRestoreEmptiesTheDatesAndTheCheckBoxShowsTheFlag)
{
    app.reloj.stopAt(Date(2024, 3, 15));
    for (const bool todosQuitado : {false, true}) {
        SCOPED_TRACE(todosQuitado ? "show-all cleared" : "show-all as opened");
        auto lista = abrirLista();
        auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
        auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
        auto* todos = lista->findChild<QCheckBox*>("CheckAllRegistros");
        auto* desde = lista->findChild<CajaFecha*>("Fecha1");
        auto* hasta = lista->findChild<CajaFecha*>("Fecha2");
        ASSERT_TRUE(campo && texto && todos && desde && hasta);
        EXPECT_EQ(desde->fecha(), Date(2024, 3, 8));
        EXPECT_EQ(hasta->fecha(), Date(2024, 3, 15));

        if (todosQuitado) {
            texto->setFocus();
            teclear("1");
            pulsar(Qt::Key_Tab);
            // The search clears the box and leaves the flag on: ticked it restores, cleared again it is off.
            ASSERT_TRUE(todos->isEnabled());
            ASSERT_FALSE(todos->isChecked());
            clic(todos);
            clic(todos);
            ASSERT_FALSE(todos->isChecked());
        }
        campo->setFocus();
        campo->setCurrentIndex(campo->findText("Fecha"));
        emit campo->activated(campo->currentIndex());
        escribirFecha(desde, "01/01/2024");
        escribirFecha(hasta, "31/12/2024");

        clic(lista->findChild<QAbstractButton*>("CmdRestaurarLista"));
        EXPECT_EQ(campo->currentText(), "Código");
        EXPECT_EQ(texto->text(), "");
        EXPECT_TRUE(texto->isEnabled());
        EXPECT_TRUE(desde->fecha().isEmpty());
        EXPECT_TRUE(hasta->fecha().isEmpty());
        EXPECT_FALSE(desde->isEnabled());
        EXPECT_EQ(todos->isChecked(), !todosQuitado);
        EXPECT_TRUE(todos->isEnabled());
    }
}

} // namespace
} // namespace tavorix::test
