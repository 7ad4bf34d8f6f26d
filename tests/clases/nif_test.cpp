#include "clases/controles/nif.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

struct Caso {
    const char* escrito;
    ClaseNif clase;
    const char* pregunta; ///< the message that comes, if any
    Respuesta respuesta;
    const char* queda;
};

TEST(CajaNif, PersonalNumbersGetTheirLetterAndCompanyCodesAreChecked)
{
    const Caso casos[] = {
        {"12345678z", ClaseNif::Personal, nullptr, {}, " 12345678Z"},
        {"12345678", ClaseNif::Personal, "¿Desea que TAVORIX asigne la letra?", Respuesta::Si, " 12345678Z"},
        {"12345678", ClaseNif::Personal, "¿Desea que TAVORIX asigne la letra?", Respuesta::No, "  12345678"},
        {"012345678A", ClaseNif::Personal, "¿Desea que TAVORIX asigne la letra correcta?", Respuesta::Si,
         " 12345678Z"},
        {"abc", ClaseNif::Personal, nullptr, {}, ""},
        {"x1234567l", ClaseNif::Personal, nullptr, {}, " X1234567L"},
        {"X", ClaseNif::Personal, nullptr, {}, ""},
        {"12345678", ClaseNif::Empresa, "asigne la letra", Respuesta::Si, "12345678Z"},
        {"b-1234567.4", ClaseNif::Empresa, nullptr, {}, "B12345674"},
        {"B12345675", ClaseNif::Empresa, "El CIF introducido no es correcto", Respuesta::Aceptar, "B12345675"},
        {"B1234", ClaseNif::Empresa, "El CIF introducido es incompleto", Respuesta::Aceptar, "B1234"},
        {"x1234567l", ClaseNif::Empresa, nullptr, {}, "X1234567L"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.escrito);
        Guion guion;
        if (caso.pregunta)
            guion.espera(caso.pregunta, caso.respuesta);
        EXPECT_EQ(corregirNif(caso.escrito, 10, caso.clase, guion), caso.queda);
    }
}

} // namespace
} // namespace tavorix::test
