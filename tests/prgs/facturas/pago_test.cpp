/*
 * Exercises the payment editor, which works on a copy of a document's payment while the original
 * stays readable beside it. Acceptance answers with a complaint, or with nothing when the payment
 * can stand.
 */
#include "prgs/facturas/pago.h"

#include "support/prueba.h"

namespace tavorix::test {
namespace {

const Date hoy{2024, 3, 15};

TEST(Pago, ANeverPaidDocumentOpensAsCashToday)
{
    const EdicionPago e({0, "", "", Date()}, hoy);
    EXPECT_EQ(e.pago().cobro, 1);
    EXPECT_EQ(e.pago().fechacobro, hoy);
    EXPECT_FALSE(e.listaDeBancos());
    EXPECT_EQ(e.aceptar()->texto, "Introduzca el nº de Cuenta");
    EXPECT_EQ(e.original(), (Pago{0, "", "", Date()}));
}

TEST(Pago, SwitchingMethodsKeepsTheTransferAndCancelGivesBackTheOriginal)
{
    const Pago transferencia{2, "Caja Rural", "3058-0001-11-1234567890", Date(2024, 2, 1)};
    EdicionPago e(transferencia, hoy);
    e.cambiarForma(1);
    EXPECT_EQ(e.pago().cc_banco, "");
    // Cash blanks the account shown, but the editor keeps the transfer, so going back to method 2
    // restores bank, account and date.
    e.cambiarForma(2);
    EXPECT_EQ(e.pago(), transferencia);

    EdicionPago efectivo({1, "Talón", "", Date(2024, 2, 1)}, hoy);
    // With no earlier transfer to restore, the cash text "Talón" is emptied, not taken for a bank.
    efectivo.cambiarForma(2);
    EXPECT_EQ(efectivo.pago().banco, "");
    EXPECT_EQ(efectivo.pago().cc_banco, "");
    efectivo.elegirBanco("Banco Uno", "0049-0001-11-0000000001");
    EXPECT_FALSE(efectivo.aceptar());
    EXPECT_EQ(efectivo.original().banco, "Talón");

    efectivo.cambiarForma(1);
    efectivo.escribir("Talón", "123", Date());
    EXPECT_EQ(efectivo.aceptar()->texto, "Introduzca la fecha de emisión de Factura");
    EXPECT_TRUE(efectivo.aceptar()->enFecha);
}

} // namespace
} // namespace tavorix::test
