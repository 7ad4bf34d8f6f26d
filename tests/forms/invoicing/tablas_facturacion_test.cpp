#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>

namespace tavorix::test {
namespace {

using TablasFacturacion = ConPantallas;

TEST_F(TablasFacturacion, AnAccountIsStoredOnlyWithItsControlDigits)
{
    FormBancos bancosForm(app);
    bancosForm.show();
    QApplication::processEvents();
    struct Caso {
        const char* entidad;
        const char* oficina;
        const char* dc;
        const char* cuenta;
        const char* mensaje; ///< none when it is stored
    };
    const Caso casos[] = {
        {"2100", "0001", "10", "0123456789", "Codigo Cuenta Cliente INCORRECTO"}, // the digits swapped
        {"2100", "", "01", "0123456789", "Faltan datos del Codigo Cuenta Cliente"},
        {"2100", "0001", "01", "01234 6789", "Codigo Cuenta Cliente INCORRECTO"},
        {"2100", "0001", "01", "0123456789", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta);
        if (!bancosForm.editable()) {
            ASSERT_TRUE(bancosForm.agregar());
        }
        bancosForm.fila().set(bancos.c_entidad, "Banco del Tormes");
        bancosForm.fila().set(bancos.n_entidad, c.entidad);
        bancosForm.fila().set(bancos.n_oficina, c.oficina);
        bancosForm.fila().set(bancos.n_dc, c.dc);
        bancosForm.fila().set(bancos.n_cc, c.cuenta);
        if (c.mensaje)
            guion.espera(c.mensaje);
        EXPECT_EQ(bancosForm.agregar(), c.mensaje == nullptr);
    }
    EXPECT_EQ(app.db.count(bancos), 2); // the sample's account and the one that passed
}

TEST_F(TablasFacturacion, ACurrencyThatDocumentsUseIsNeitherDeletedNorRenamed)
{
    FormMonedas monedas(app);
    monedas.show();
    QApplication::processEvents();
    ASSERT_TRUE(monedas.fila()[moneda.abreviado] == "Euro" || monedas.fila()[moneda.abreviado] == "PTA");
    if (monedas.fila()[moneda.abreviado] != "Euro")
        monedas.siguiente();
    ASSERT_EQ(monedas.fila()[moneda.abreviado], "Euro");

    guion.espera("");
    monedas.borrar();
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "Euro")), 1);

    monedas.modificar();
    monedas.fila().set(moneda.abreviado, "EUR");
    guion.espera("");
    EXPECT_FALSE(monedas.agregar());
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "Euro")), 1);
}

} // namespace
} // namespace tavorix::test
