/*
 * Works out the amounts of a billing document from its lines: totals with VAT, the withholding,
 * the VAT by rate, what a commission has left to bill, and the document restated in another
 * currency. Summing the lines and converting the document both end in conRetencion, so the
 * withholding and the final total follow one rule. Rates pass through tasa before they divide, so
 * a stored 0 cannot cause a division by zero. The last two functions carry a line's amounts
 * between the table record and the struct the calculations use.
 */
#include "prgs/facturas/lineas.h"

#include "prgs/database/tablas/facturas.h"

#include <map>

namespace tavorix {

Decimal totalLinea(Decimal base, Decimal iva)
{
    return (base * (Decimal(1) + iva / Decimal(100))).rounded(2);
}

Decimal retencion(Decimal base, Decimal irpf)
{
    return (base * irpf / Decimal(100)).rounded(2);
}

// The withholding is rounded before it is subtracted, so the figures agree as shown: base 100,
// subtotal 121 and irpf 15 give a withholding of 15.00 and a total of 106.00.
TotalesFactura conRetencion(Decimal base, Decimal subtotal, Decimal irpf)
{
    const Decimal r = retencion(base, irpf);
    return {base, subtotal, r, subtotal - r};
}

TotalesFactura totalesFactura(const std::vector<LineaImporte>& lineas, Decimal irpf)
{
    Decimal base;
    Decimal subtotal;
    for (const LineaImporte& l : lineas) {
        base += l.base;
        subtotal += l.total;
    }
    return conRetencion(base, subtotal, irpf);
}

Decimal razonCambio(Decimal cambioEncargo, Decimal cambioDocumento)
{
    return tasa(cambioEncargo) / tasa(cambioDocumento);
}

std::vector<IvaPorTipo> ivaPorTipo(const std::vector<LineaImporte>& lineas)
{
    std::map<Decimal, IvaPorTipo> porTipo;
    for (const LineaImporte& l : lineas) {
        // The first line of a rate creates its entry with zeros and later ones add to it; the
        // map's order returns the rates ascending.
        IvaPorTipo& t = porTipo.try_emplace(l.iva, IvaPorTipo{l.iva, 0, 0}).first->second;
        t.base += l.base;
        // Taken from the line's own total rather than from the rate, so the quotas add up to the
        // document's subtotal less its base.
        t.cuota += l.total - l.base;
    }
    std::vector<IvaPorTipo> salida;
    salida.reserve(porTipo.size());
    for (const auto& [tipo, t] : porTipo)
        salida.push_back(t);
    return salida;
}

// Dividing by the line's ratio brings its base back to the commission's currency: a base of 200
// with ratio 2 counts as 100 billed. Nothing is rounded here.
Facturado facturadoPendiente(const std::vector<LineaImporte>& lineasEncargo, Decimal honorarios)
{
    Decimal facturado;
    for (const LineaImporte& l : lineasEncargo)
        if (l.tipo.trimmed().toUpper() == "H")
            facturado += l.base / tasa(l.cambio); // lines written by other means may hold a ratio of 0
    return {facturado, honorarios - facturado};
}

std::optional<LineaAutomatica> lineaAutomatica(QChar clase, const EncargoFacturable& e, Decimal pendiente)
{
    const Decimal cambio = tasa(e.cambio);
    switch (clase.unicode()) {
    case 'I': return LineaAutomatica{(e.primer_pag * cambio).rounded(2), " Entrega a cuenta"};
    case 'F': {
        // Fees billed in another currency may leave a remainder worth less than a cent of the document's: they
        // are settled already, and a line of 0 would settle nothing.
        const Decimal base = (pendiente * cambio).rounded(2);
        if (base > Decimal(0))
            return LineaAutomatica{base, " Liquidación final"};
        return std::nullopt;
    }
    case 'U': return LineaAutomatica{(e.honorarios * cambio).rounded(2), "Honorarios profesionales"};
    default: return std::nullopt;
    }
}

ConversionFactura convertirFactura(const std::vector<LineaImporte>& lineas, const TotalesFactura& totales,
                                   Decimal irpf, Decimal cambioAntes, const Divisa& nueva,
                                   Decimal cambioEncargo)
{
    const Decimal factor = tasa(cambioAntes) / tasa(nueva.cambio);
    const int d = nueva.decimales;
    ConversionFactura c{{}, {}, razonCambio(cambioEncargo, nueva.cambio)};
    for (LineaImporte l : lineas) {
        l.base = (l.base * factor).rounded(d);
        // Uses the base just rounded, so the line agrees with itself: 33.33 at factor 0.5 without
        // decimals becomes 17, and with 21% VAT its total is 21.
        l.total = (l.base * (Decimal(1) + l.iva / Decimal(100))).rounded(d);
        l.cambio = c.cambio;
        c.lineas.push_back(l);
    }
    c.totales = conRetencion((totales.base * factor).rounded(d), (totales.subtotal * factor).rounded(d), irpf);
    return c;
}

Result<QString> tipoConcepto(const QString& tecleado)
{
    const QString tipo = tecleado.trimmed().toUpper();
    if (tipo == "H" || tipo == "G" || tipo == "O")
        return tipo;
    return Error{"Los valores permitidos son:\n[H]onorarios\n[G]astos\n[O]tros"};
}

QString preguntaBorrarConcepto(const QString& concepto, Decimal total, const NumberFormat& numeros)
{
    return "¿Confirma la eliminación del concepto siguiente?\n\nConcepto: " + concepto +
           "\nImporte: " + numeros.ungrouped().format(total, 2);
}

LineaImporte leerLinea(const Record& linea)
{
    return {linea[facturad.t_concepto], linea[facturad.base], linea[facturad.iva], linea[facturad.total],
            linea[facturad.cambio]};
}

void escribirImportes(Record& linea, const LineaImporte& l)
{
    linea.set(facturad.t_concepto, l.tipo);
    linea.set(facturad.base, l.base);
    linea.set(facturad.iva, l.iva);
    linea.set(facturad.total, l.total);
    linea.set(facturad.cambio, l.cambio);
}

} // namespace tavorix
