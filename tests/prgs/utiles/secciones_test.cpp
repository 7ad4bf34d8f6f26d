#include "prgs/utiles/secciones.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

TEST(SeccionesDeMemo, ASectionIsReadUpToTheNextKeyLineAndReplacedInPlace)
{
    const QString memo = "Notas sueltas\n[#ACTA]\nPrimera línea\rSegunda\r\n[#OTRA]\nOtra cosa";
    EXPECT_EQ(leerSeccion(memo, "ACTA").texto, "Primera línea\r\nSegunda");
    EXPECT_FALSE(leerSeccion(memo, "ACT").existe); // a key that begins another is not that one

    EXPECT_EQ(escribirSeccion(memo, "ACTA", "  Nueva  "),
              "Notas sueltas\r\n[#ACTA]\r\nNueva\r\n[#OTRA]\r\nOtra cosa\r\n");
    EXPECT_EQ(
        escribirSeccion(memo, "NUEVA", "Texto"),
        "Notas sueltas\r\n[#ACTA]\r\nPrimera línea\r\nSegunda\r\n[#OTRA]\r\nOtra cosa\r\n[#NUEVA]\rTexto");
    EXPECT_EQ(escribirSeccion("", "ACTA", ""), "[#ACTA]");

    // A blank section gets the text right after its key line, and keeps its empty lines after it.
    EXPECT_EQ(escribirSeccion("[#ACTA]\n\n[#OTRA]", "ACTA", "Hecho"), "[#ACTA]\r\nHecho\r\n\r\n[#OTRA]\r\n");
}

} // namespace
} // namespace tavorix::test
