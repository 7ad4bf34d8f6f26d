#pragma once

#include <QStringList>

#include "platform/db/cursor.h"
#include "prgs/facturas/lineas.h"
#include "prgs/facturas/monedas.h"
#include "prgs/facturas/numeros.h"

namespace tavorix {

/// What a new document takes from its number and its commission.
struct DatosNuevaFactura {
    NuevaFactura numero;
    QString encargo;
    int clientes = 0;
    int colegiados = 0;
    QString primerCliente;
    QString moneda;     ///< the base currency: a new document is always in it
    Decimal cambio = 1; ///< the rate ratio of that currency
    Date hoy;
};
void rellenarCabecera(Record& cabecera, const DatosNuevaFactura& datos);

/// A new line of the document: a fee line in its currency with the VAT of the settings, and when it is the
/// automatic one, its concept, base and total.
void rellenarLinea(Record& linea, const Record& cabecera, Decimal iva,
                   const std::optional<LineaAutomatica>& automatica = std::nullopt);

/// The header's base, sum and total from the lines the card holds.
TotalesFactura totalesDeLineas(const Cursor& lineas, Decimal irpf);
void ponerTotales(Record& cabecera, const TotalesFactura& totales);

/// The document and its lines restated in the currency just chosen.
void convertirDocumento(Record& cabecera, Cursor& lineas, Decimal cambioAntes, const Divisa& nueva,
                        Decimal cambioEncargo);

/// What the card prints for each type of document.
struct ImpresoFactura {
    QString informe;        ///< the report's stem
    QStringList copias;     ///< one copy each
    bool conMoneda = false; ///< invoices and pro-formas name their currency
    int opciones = 0;
    QString etiqueta; ///< the preview's title and the exported file's name
    QString aviso;    ///< said before printing, when not empty
};
ImpresoFactura impresoFactura(const QString& tipo, const QString& orden);

/// "Factura emitida por la Sociedad Profesional", by type.
QString textoEmitida(const QString& tipo);

/// Members in person never issue through the company; through a company the box comes ticked.
struct ReglaSociedad {
    bool mostrarCaja = true;
    std::optional<bool> emitido; ///< the value the box takes, when the rule sets it
    bool mostrarSociedad = false;
};
ReglaSociedad reglaSociedad(const QString& apaSoc);

/// Why a document cannot be accepted, and where the user is taken.
struct RechazoFactura {
    QString texto;
    QString titulo;
    enum class Foco { Fiscal, Fecha, Lineas } foco;
};

/// "propuesta de minuta" for a proposal, "factura" for the other types.
QString palabraDocumento(const QString& tipo);

/// The checks of Aceptar, in their order: an invoice's fiscal number, the date, at least one line.
std::optional<RechazoFactura> comprobarFactura(const Record& cabecera, int lineas);

/// Stores the header, its lines and the commission's invoiced flag in one transaction, and answers with its
/// outcome. Inside it the order number is checked again, and an invoice's fiscal number, so that two
/// workstations never store the same one: a new document whose order number was taken meanwhile gets the
/// year's next free one in its header. Lines are kept by their own row, so equal texts stay apart.
Status guardarFactura(Cursor& cabecera, Cursor& lineas);

/// What the commission's saved documents have invoiced of its fees, and what is pending.
Facturado facturadoDelEncargo(Database& db, const QString& encargo, Decimal honorarios);

/// Deletes the document `orden` with all its lines, or nothing.
Status borrarFactura(Database& db, const QString& orden);

} // namespace tavorix
