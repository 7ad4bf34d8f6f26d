#pragma once

#include "clases/pantalla.h"
#include "prgs/facturas/numeros.h"
#include "prgs/facturas/pago.h"

namespace tavorix::pantallas {

/// A proposal, invoice or pro-forma of a commission; `Apertura::encargo` names the commission.
inline constexpr Ficha fichaFactura{"ficha_factura"};

/// The number, type and automatic line of a new document of the commission given; none when cancelled.
inline constexpr Pantalla<QString, std::optional<NuevaFactura>> factNueva{"fact_nueva"};

/// Which documents a list of billing documents shows, and how it is used.
struct PeticionFacturas {
    QString vista = "vrencargo_facturas"; ///< one of the five list views
    QString ncod;                         ///< the order number to start on
    QString encargo;                      ///< the commission of vrencargo_facturas; the current one if empty
    bool seleccion = false;               ///< only Aceptar and Cancelar
    QString titulo;
};
/// The list of billing documents; it answers the chosen order number, or "".
inline constexpr Pantalla<PeticionFacturas, QString> buscarF{"buscar_f"};
/// The picker of one commission's documents.
inline constexpr Pantalla<PeticionFacturas, QString> listaFacturas{"lista_facturas"};

/// How a document was paid, edited on the header's fields; none when cancelled, which leaves them as they were.
struct PeticionPago {
    Pago pago;
    QString orden;
};
inline constexpr Pantalla<PeticionPago, std::optional<Pago>> factAbono{"fact_abono"};

inline constexpr Pantalla<> monedas{"moneda"};
inline constexpr Pantalla<> bancos{"bancos"};
inline constexpr Pantalla<> conceptos{"concepto"};
inline constexpr Pantalla<> conversor{"euros"};

/// The year examiners: the book of issued documents, the income report and the commissions' history.
inline constexpr Pantalla<> factVer{"fact_ver"};
inline constexpr Pantalla<> factBan{"fact_ban"};
inline constexpr Pantalla<> resuVer{"resu_ver"};

} // namespace tavorix::pantallas
