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
        "Notas sueltas\r\n[#ACTA]\r\nPrimera línea\r\nSegunda\r\n[#OTRA]\r\nOtra cosa\r\n\r\n[#NUEVA]\rTexto");
    EXPECT_EQ(escribirSeccion("", "ACTA", ""), "[#ACTA]");

    // A blank section's text takes the place of its first empty line, and keeps the others after it; one
    // with no line at all gets a line of its own.
    EXPECT_EQ(escribirSeccion("[#ACTA]\n\n[#OTRA]", "ACTA", "Hecho"), "[#ACTA]\r\nHecho\r\n[#OTRA]\r\n");
    EXPECT_EQ(escribirSeccion("[#ACTA]\n\n\n[#OTRA]", "ACTA", "Hecho"), "[#ACTA]\r\nHecho\r\n\r\n[#OTRA]\r\n");
    EXPECT_EQ(escribirSeccion("[#ACTA]\n[#OTRA]", "ACTA", "Hecho"), "[#ACTA]\r\nHecho\r\n[#OTRA]\r\n");
    // Read back, the section is its text alone.
    EXPECT_EQ(leerSeccion(escribirSeccion("[#ACTA]\n\n[#OTRA]", "ACTA", "Hecho"), "ACTA").texto, "Hecho");
    // Lines typed with a bare line feed are stored with CR LF like the rest.
    EXPECT_EQ(escribirSeccion("[#ACTA]\nuna", "ACTA", "uno\ndos"), "[#ACTA]\r\nuno\r\ndos\r\n");
}

} // namespace
} // namespace tavorix::test
