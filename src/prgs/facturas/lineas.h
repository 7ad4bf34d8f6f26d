#pragma once

#include "platform/db/record.h"
#include "platform/values/number_format.h"
#include "prgs/facturas/monedas.h"

namespace tavorix {

/// What the totals read of a line of a billing document.
struct LineaImporte {
    QString tipo = "H"; ///< t_concepto: H fees, G expenses, O other
    Decimal base;
    Decimal iva; ///< a percentage
    Decimal total;
    Decimal cambio = 1; ///< rate ratio: the commission's currency over the document's
};

/// Base plus its VAT, to the cent whatever the currency's decimals.
Decimal totalLinea(Decimal base, Decimal iva);

struct TotalesFactura {
    Decimal base;
    Decimal subtotal; ///< the lines' totals: base plus VAT
    Decimal retencion;
    Decimal total; ///< subtotal less the withholding

    bool operator==(const TotalesFactura&) const = default;
};

/// The withholding applies to the bases of every line, fees and expenses alike.
Decimal retencion(Decimal base, Decimal irpf);
TotalesFactura totalesFactura(const std::vector<LineaImporte>& lineas, Decimal irpf);

/// After the withholding percentage changes, the lines are not summed again.
TotalesFactura conRetencion(Decimal base, Decimal subtotal, Decimal irpf);

/// The commission currency's rate over the document currency's; a zero or missing rate counts as 1.
Decimal razonCambio(Decimal cambioEncargo, Decimal cambioDocumento);

/// VAT by rate, as the printed invoice shows it: each rate with its base and its VAT.
struct IvaPorTipo {
    Decimal tipo;
    Decimal base;
    Decimal cuota;

    bool operator==(const IvaPorTipo&) const = default;
};
std::vector<IvaPorTipo> ivaPorTipo(const std::vector<LineaImporte>& lineas);

struct Facturado {
    Decimal facturado; ///< fee lines of every saved document, in the commission's currency
    Decimal pendiente; ///< the fees less that; it may be negative
};

/// Every saved line of the commission: proposals, invoices and pro-formas alike.
Facturado facturadoPendiente(const std::vector<LineaImporte>& lineasEncargo, Decimal honorarios);

/// The line a new document starts with, by the entry kind of its number.
struct LineaAutomatica {
    Decimal base;
    QString concepto;
};

struct EncargoFacturable {
    Decimal honorarios;
    Decimal primer_pag;
    Decimal cambio = 1; ///< rate of the commission's currency
};

/// A new document is in the base currency, so every kind is converted from the commission's currency: "I"
/// the first payment, "F" what is pending when it is worth a cent of the document, "U" the whole fees. Blank
/// gives none.
std::optional<LineaAutomatica> lineaAutomatica(QChar clase, const EncargoFacturable& encargo,
                                               Decimal pendiente);

/// The document restated in another currency: lines and header by the factor of the rates, rounded to the new
/// currency's decimals; the header's base and sum are converted, not summed again.
struct ConversionFactura {
    std::vector<LineaImporte> lineas;
    TotalesFactura totales;
    Decimal cambio; ///< the new rate ratio of header and lines
};
ConversionFactura convertirFactura(const std::vector<LineaImporte>& lineas, const TotalesFactura& totales,
                                   Decimal irpf, Decimal cambioAntes, const Divisa& nueva,
                                   Decimal cambioEncargo);

/// A concept type typed in the grid: H, G or O in capitals, or the message that refuses it.
Result<QString> tipoConcepto(const QString& tecleado);

/// The question before a line is deleted, naming its concept and amount.
QString preguntaBorrarConcepto(const QString& concepto, Decimal total, const NumberFormat& numeros);

/// The amounts of a line of facturad, and back.
LineaImporte leerLinea(const Record& linea);
void escribirImportes(Record& linea, const LineaImporte& importes);

} // namespace tavorix
