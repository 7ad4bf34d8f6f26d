// The calculators as their callers open them: for a commission with its stored tariff, in quota mode, and
// the quota calculator in its two modes of the college's costs.

#include "aperturas.h"

#include "clases/pantallas/calculadoras.h"
#include "clases/registro.h"

namespace tavorix::test::conformidad {
namespace {

using pantallas::PeticionCalculadora;

// Turns a fixed request into the function that an opening needs. As the parameter already gives
// the request's type, the declarations below can write just the fields that matter in braces and
// leave the others at their defaults.
AperturaEspecial::Fabrica calculadora(pantallas::Calculadora pantalla, PeticionCalculadora peticion)
{
    // Both are captured by value because the function is kept and called long after this one has
    // returned.
    return [pantalla, peticion](Contexto& app) { return app.registro.crear(app, pantalla, peticion); };
}

const AperturaEspecial honorariosEncargo{
    "honorarios_encargo",
    calculadora(pantallas::calHono, {.encargo = "00001", .moneda = "Euro", .tarifa = "H1", .ambito = "A"})};
// Differs from honorariosEncargo in giving a surface of 120 and tariff H2, and in naming no
// currency.
const AperturaEspecial honorariosSuperficie{
    "honorarios_superficie",
    calculadora(pantallas::calHono, {.encargo = "00001", .superficie = 120, .tarifa = "H2", .ambito = "A"})};
const AperturaEspecial honorariosCuota{"honorarios_cuota", calculadora(pantallas::calHono, {.cuota = true})};

const AperturaEspecial cuotaEncargo{
    "cuota_encargo",
    calculadora(pantallas::calCip, {.encargo = "00001", .moneda = "Euro", .tarifa = "Q1", .ambito = "A"})};
// This opening and cuotaGastos name no commission: the two modes of the college's costs are told
// apart by ambito, "T" here and "G" there.
const AperturaEspecial cuotaCostes{
    "cuota_costes", calculadora(pantallas::calCip, {.moneda = "Euro", .participacion = 100, .ambito = "T"})};
const AperturaEspecial cuotaGastos{"cuota_gastos", calculadora(pantallas::calCip, {.ambito = "G"})};

// The fullest request of the group, with budget, surface, volume and type of intervention all
// given; codigosSinCuota, at the other end, leaves everything at its default.
const AperturaEspecial codigosEncargo{"codigos_encargo",
                                      calculadora(pantallas::calCipt, {.encargo = "00001",
                                                                       .moneda = "Euro",
                                                                       .presupuesto = 100000,
                                                                       .superficie = 150,
                                                                       .cuota = true,
                                                                       .ambito = "C",
                                                                       .volumen = 150,
                                                                       .tipoIntervencion = "14"})};
const AperturaEspecial codigosSinCuota{"codigos_sin_cuota", calculadora(pantallas::calCipt, {})};
const AperturaEspecial codigosCostes{"codigos_costes", calculadora(pantallas::calCipt, {.ambito = "T"})};

const AperturaEspecial primaCuota{"prima_cuota", calculadora(pantallas::calSrc, {.cuota = true})};
const AperturaEspecial primaEncargo{"prima_encargo",
                                    calculadora(pantallas::calSrc, {.encargo = "00001", .moneda = "Euro"})};

// Only the option changes between editing and deleting; the line itself is the same in both, type
// "C" with an amount of 25.
AperturaEspecial::Fabrica lineaDeCoste(QString opcion)
{
    return [opcion](Contexto& app) {
        return app.registro.crear(app, pantallas::formCostesLinea,
                                  {.opcion = opcion, .importe = Decimal(25), .tipoCoste = "C"});
    };
}

const AperturaEspecial lineaEditar{"linea_editar", lineaDeCoste("EDITAR")};
const AperturaEspecial lineaBorrar{"linea_borrar", lineaDeCoste("BORRAR")};

} // namespace
} // namespace tavorix::test::conformidad
