// The search box of each column of a list: what it keeps from one use to the next.
#include "clases/lista.h"
#include "clases/pantallas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace tavorix::test {
namespace {

using BusquedaPorColumna = ConPantallas;

// Each column has a search box of its own: the options ticked in one are still ticked when that column is
// searched again, and another column starts with its own. On a date column neither option can be ticked.
TEST_F(BusquedaPorColumna, EachColumnKeepsItsOwnOptions)
{
    std::unique_ptr<Formulario> formulario = abrir(pantallas::buscarEnc, {});
    auto& lista = static_cast<FormLista&>(*formulario);
    struct Visto {
        QString texto;
        bool mayusculas, posicion, mayusculasAbierta, posicionAbierta;
    };
    const auto buscarEn = [&lista](int columna, const QString& tecla, bool marcar) {
        Visto visto{};
        clicCelda(lista.rejilla(), 0, columna);
        alAbrirse([&](QWidget& busqueda) {
            auto* mayusculas = busqueda.findChild<QCheckBox*>("chkCase");
            auto* posicion = busqueda.findChild<QCheckBox*>("chkPosicion");
            visto = {busqueda.findChild<QLineEdit*>("txtBusqueda")->text(), mayusculas->isChecked(),
                     posicion->isChecked(), mayusculas->isEnabled(), posicion->isEnabled()};
            if (marcar) {
                clic(mayusculas);
                clic(posicion);
            }
            clic(busqueda.findChild<QAbstractButton*>(marcar ? "Cmdbuscar1" : "Cmdcancelar1"));
        });
        teclear(tecla);
        return visto;
    };
    Visto titulo = buscarEn(1, "e", true);
    EXPECT_EQ(titulo.texto, "e");
    EXPECT_FALSE(titulo.mayusculas || titulo.posicion);
    EXPECT_TRUE(titulo.mayusculasAbierta && titulo.posicionAbierta);
    guion.mensajes.clear();

    const Visto codigo = buscarEn(0, "0", false);
    EXPECT_EQ(codigo.texto, "0");
    EXPECT_FALSE(codigo.mayusculas || codigo.posicion) << "the code's box is its own";

    const Visto fecha = buscarEn(2, "1", false);
    EXPECT_FALSE(fecha.mayusculasAbierta || fecha.posicionAbierta) << "a date has no case or position";

    titulo = buscarEn(1, "r", false);
    EXPECT_EQ(titulo.texto, "r");
    EXPECT_TRUE(titulo.mayusculas && titulo.posicion) << "the title's box keeps what was ticked in it";
}

} // namespace
} // namespace tavorix::test
