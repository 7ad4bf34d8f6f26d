/*
 * Checks the digit string behind a commission's barcode: 12 digits for the commission, 39 for
 * three member slots and 7 for the company, 58 in all. Slots without data are filled with zeros,
 * so the positions never shift.
 */
#include "prgs/utiles/codigo_barras.h"
#include "support/prueba.h"

namespace tavorix {
namespace {

TEST(CodigoDeBarras, FiftyEightDigitsOfTheCommission)
{
    DatosCodigoBarras datos;
    datos.colegio = 7;
    datos.cod_muni = " 91 ";
    datos.t_interv = "3";
    datos.tipo_obra = "12";
    datos.clase_vis = 2;
    datos.sregistro = true;
    // Each member takes 13 digits: 2, 5 and 6, the last being the percentage in thousandths, so
    // 25.5 becomes 025500.
    datos.miembros = {{1, 234, 50}, {1, 56789, 25.5_d}, {3, 12, 24.5_d}};
    // Only the digits of the number are kept: 321/B becomes 00321.
    datos.sociedad = DatosCodigoBarras::Sociedad{4, "321/B"};
    const QString codigo = codigoDeBarras(datos);
    EXPECT_EQ(codigo, "07"
                      "0091"
                      "03"
                      "12"
                      "2"
                      "1"
                      "01"
                      "00234"
                      "050000"
                      "01"
                      "56789"
                      "025500"
                      "03"
                      "00012"
                      "024500"
                      "04"
                      "00321");
    EXPECT_EQ(codigo.size(), 58);

    datos.miembros.push_back({5, 5, 0});
    datos.sociedad.reset();
    const QString cuatro = codigoDeBarras(datos);
    // The third slot starts at 12 + 2 * 13 = 38.
    EXPECT_EQ(cuatro.mid(38, 13), QString(13, '0')); // a third member only when there are exactly three
    EXPECT_TRUE(cuatro.endsWith("0000000"));
    datos.miembros.clear();
    // Without members or company, all 46 digits after the first 12 are zeros.
    EXPECT_EQ(codigoDeBarras(datos).mid(12), QString(46, '0'));

    EXPECT_TRUE(llevaCodigoDeBarras("encargo_visado"));
    EXPECT_FALSE(llevaCodigoDeBarras("FACTURA"));
}

} // namespace
} // namespace tavorix
