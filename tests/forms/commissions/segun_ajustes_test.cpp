// What the commission's screens take from the settings and the day.
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QToolButton>

namespace tavorix::test {
namespace {

class SegunAjustesEncargoTest : public ConPantallas {
protected:
    SegunAjustesEncargoTest() { cargarReferencia(app); }

    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }
};

// A new commission, and a copy into one, are marked as having their college costs detailed only when the costs
// setting is 1 and the day is after 2012.
TEST_F(SegunAjustesEncargoTest, TheDetailedCostsMarkOfANewCommissionFollowsTheSettingAndTheYear)
{
    app.db.execute("UPDATE encargos SET vtarifac = 'X' WHERE codigo = '00001'");
    const struct {
        int modo;
        Date hoy;
        const char* marca;
    } casos[] = {
        {1, Date(2024, 3, 1), "#"}, {1, Date(2013, 1, 1), "#"}, {1, Date(2012, 12, 31), ""},
        {0, Date(2024, 3, 1), ""},  {2, Date(2024, 3, 1), ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.modo) + " " + caso.hoy.toQDate().toString().toStdString());
        app.ajustes._costemodo = caso.modo;
        app.reloj.stopAt(caso.hoy);
        auto ficha = abrirEncargo(Accion::Nuevo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->fila()[encargos.vtarifac], caso.marca) << "new";

        alAbrirse([](QWidget& lista) {
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 0);
            aceptarLista(lista);
        });
        clic(ficha->findChild<QToolButton*>("cmdCopia"));
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(ficha->fila()[encargos.titulo],
                  "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
        EXPECT_EQ(ficha->fila()[encargos.vtarifac], caso.marca) << "copied";
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
