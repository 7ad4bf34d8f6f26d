/*
 * Checks the figures of an end-of-works sheet in a fixed order and hands back a message for the
 * first one that fails, and brings a settlement amount to the unit the statistics count in.
 * Nothing is shown or stored here.
 */
#include "prgs/documentos/final_obra.h"

namespace tavorix {

bool cuentaEnEuros(const QString& moneda)
{
    return moneda.trimmed().toUpper().startsWith("EURO");
}

Decimal liquidacionEstadistica(Decimal valor, const QString& moneda)
{
    // 12340 in euros gives 12.34, rounded to 12.3; 2500000 in another currency gives 2.5.
    return (valor / Decimal(cuentaEnEuros(moneda) ? 1000 : 1000000)).rounded(1);
}

std::optional<AvisoFinalObra> avisoFinalObra(const CifrasFinalObra& c)
{
    const auto parar = [](const QString& texto) {
        return AvisoFinalObra{{texto, "Error de Datos", Icono::Stop}};
    };
    if (!c.conFecha)
        return parar("FECHA de Final de Obra DESCONOCIDA");
    if (c.supTotal == 0)
        return parar("Superficie total DESCONOCIDO");
    if (c.supViviendas + c.supOtros != c.supTotal)
        return parar(" La SUMA de Superficies destinadas a\nviviendas y a otros usos es INCORRECTA");
    if (c.tipoObra == 0)
        return parar("Tipo de Obra DESCONOCIDO");
    if (c.promotor == 0)
        return parar("Clase de Promotor DESCONOCIDO");
    if (c.ejecucion == 0)
        return parar("Ejecución de Obra DESCONOCIDO");
    // Zero buildings must return before the next comparison, which 0 could fail only with negative
    // dwellings and so would let pass.
    if (c.edificios == 0)
        return AvisoFinalObra{
            {"Nº de Edificios DESCONOCIDO", "Posible Error de Datos", Icono::Aviso, Botones::AceptarCancelar},
            true,
            true};
    if (c.edificios > c.viviendas)
        return AvisoFinalObra{{"Nº de Viviendas menor de nº de Edificios", "Posible Error de Datos",
                               Icono::Aviso, Botones::AceptarCancelar},
                              true};
    return std::nullopt;
}

} // namespace tavorix
