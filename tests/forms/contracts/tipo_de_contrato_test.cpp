/*
 * Creates three models, opens the card of a stored contract once and picks each model in turn from
 * the list behind cmdModelo. After each pick the type is read both from the box on the card and
 * from the card's record.
 */
#include "clases/pantallas/contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "prgs/contratos/arbol.h"
#include "prgs/database/tablas/contratos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace tavorix::test {
namespace {

class TipoDeContrato : public ConPantallas {
protected:
    TipoDeContrato() { cargarReferencia(app); }
};

// The model chosen with the dots gives the contract's type up to the first comma of its title, unless that
// comma is the title's first character: then the whole title is the type.
TEST_F(TipoDeContrato, TheTypeIsTheTitleUpToAFirstCommaThatIsNotItsFirstCharacter)
{
    // The first title has its first comma at index 8, so the type is the 8 characters before it;
    // the second has it at index 0 and stays whole. Consecutive cases expect different types, so a
    // pick that changes nothing fails.
    const std::pair<QString, QString> casos[] = {
        {"Peritaje, judicial, civil", "Peritaje"},
        {",Tasación", ",Tasación"},
        {"Valoración sin coma", "Valoración sin coma"},
    };
    for (const auto& [titulo, tipo] : casos)
        crearModelo(app.db, {titulo, "", ""}).require();
    auto formulario =
        abrir(pantallas::fichaContrato, pantallas::aperturaDeContrato({"00001", "contrato02", 0, 1, {}, true}));
    auto* ficha = dynamic_cast<FichaContrato*>(formulario.get());
    ASSERT_TRUE(ficha);
    auto* caja = qobject_cast<QLineEdit*>(ficha->control(contrato.tipo_contr)->widget());
    ASSERT_TRUE(caja);
    for (const auto& [titulo, tipo] : casos) {
        SCOPED_TRACE(titulo.toStdString());
        bool elegido = false;
        // Registered before the click that opens the list, since the result is checked straight
        // after that click.
        alAbrirse([&](QWidget& lista) {
            auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
            ASSERT_TRUE(rejilla);
            for (int fila = 0; fila < rejilla->model()->rowCount(); ++fila)
                if (rejilla->model()->index(fila, 0).data().toString().trimmed() == titulo) {
                    clicCelda(rejilla, fila);
                    elegido = true;
                }
            aceptarLista(lista);
        });
        clic(ficha->findChild<QAbstractButton*>("cmdModelo"));
        // An ASSERT inside the lambda leaves only the lambda, so this flag stops the test when the
        // grid or the title was not found.
        ASSERT_TRUE(elegido);
        EXPECT_EQ(caja->text(), tipo);
        EXPECT_EQ(ficha->fila()[contrato.tipo_contr], tipo);
    }
}

} // namespace
} // namespace tavorix::test
