/*
 * Builds, converts, checks, stores and deletes billing documents: a header in factural and its
 * lines in facturad, tied together by the order number. The filling, totalling and converting
 * functions set values on the records they are handed, and guardarFactura then writes header and
 * lines together. The document type, "1", "2" or anything else, decides the wording, the printed
 * copies and which checks apply. comprobarFactura looks only at the header and a line count, while
 * checks against other stored documents wait for the transaction in guardarFactura.
 */
#include "prgs/facturas/factura.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/facturas/numeros.h"

namespace tavorix {

void rellenarCabecera(Record& c, const DatosNuevaFactura& d)
{
    c.set(factural.orden, d.numero.orden);
    // The order is cut by position: "2024/00017" gives the year "2024" and, past the separator,
    // the number "00017". Both columns rely on that fixed layout.
    c.set(factural.ejercicio, d.numero.orden.left(4));
    c.set(factural.n_factura, d.numero.orden.mid(5, 5));
    c.set(factural.tipo, d.numero.tipo);
    c.set(factural.f_factura, d.hoy);
    c.set(factural.cod_expte, d.encargo);
    c.set(factural.cod_prom, destinatariosNuevos(d.clientes, d.colegiados, d.primerCliente));
    // False only for an invoice of type "2" with exactly one client; a proposal for a single
    // client still gets true.
    c.set(factural.varias_fac, !(d.clientes == 1 && d.numero.tipo == "2"));
    c.set(factural.por_par, 100);
    c.set(factural.moneda, d.moneda);
    c.set(factural.cambio, d.cambio);
    c.set(factural.comunicar, true);
    // Nothing is known of the payment until its dialog is accepted.
    c.set(factural.cobro, 0);
    c.set(factural.fechacobro, Date());
}

void rellenarLinea(Record& l, const Record& c, Decimal iva, const std::optional<LineaAutomatica>& automatica)
{
    l.set(facturad.orden, c[factural.orden]);
    l.set(facturad.cod_expte, c[factural.cod_expte]);
    l.set(facturad.t_concepto, "H");
    l.set(facturad.moneda, c[factural.moneda]);
    l.set(facturad.iva, iva);
    l.set(facturad.cambio, c[factural.cambio]);
    // Without an automatic line, concept, base and total are left as the record has them.
    if (automatica) {
        l.set(facturad.concepto, automatica->concepto);
        l.set(facturad.base, automatica->base);
        l.set(facturad.total, totalLinea(automatica->base, iva));
    }
}

TotalesFactura totalesDeLineas(const Cursor& lineas, Decimal irpf)
{
    std::vector<LineaImporte> importes;
    for (const Record& l : lineas)
        importes.push_back(leerLinea(l));
    return totalesFactura(importes, irpf);
}

void ponerTotales(Record& c, const TotalesFactura& t)
{
    c.set(factural.base, t.base);
    c.set(factural.subtotal, t.subtotal);
    c.set(factural.total, t.total);
}

void convertirDocumento(Record& c, Cursor& lineas, Decimal cambioAntes, const Divisa& nueva,
                        Decimal cambioEncargo)
{
    std::vector<LineaImporte> importes;
    for (const Record& l : lineas)
        importes.push_back(leerLinea(l));
    // The third total has no column set by ponerTotales, so it goes in as zero.
    const TotalesFactura antes{c[factural.base], c[factural.subtotal], 0, c[factural.total]};
    const ConversionFactura hecha =
        convertirFactura(importes, antes, c[factural.irpf], cambioAntes, nueva, cambioEncargo);
    // Results are matched to lines by position, so they must come in the order in which the
    // amounts were read above.
    int i = 0;
    for (Record& l : lineas) {
        escribirImportes(l, hecha.lineas[i++]);
        l.set(facturad.moneda, nueva.abreviado);
    }
    ponerTotales(c, hecha.totales);
    c.set(factural.moneda, nueva.abreviado);
    c.set(factural.cambio, hecha.cambio);
}

ImpresoFactura impresoFactura(const QString& tipo, const QString& orden)
{
    // The number ends up in a file name, where a slash would part directories: "2024/00017"
    // becomes "Factura 2024_00017".
    const QString numero = QString(orden).replace('/', '_');
    if (tipo == "1")
        return {"i_propta",
                {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO"},
                false,
                2,
                "Propuesta de Minuta " + numero,
                {}};
    if (tipo == "2")
        return {"i_factur",
                {"EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO"},
                true,
                0,
                "Factura " + numero,
                {}};
    // Any type other than "1" and "2" is printed as a pro-forma, the only one with a notice.
    return {"i_facPro",
            {"EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO"},
            true,
            0,
            "Factura Proforma " + numero,
            "Se recuerda que las facturas proforma no tienen validez fiscal"};
}

QString textoEmitida(const QString& tipo)
{
    const QString clase = tipo == "1" ? "Propuesta de minuta" : tipo == "2" ? "Factura" : "Factura proforma";
    return clase + " emitida por la Sociedad Profesional";
}

ReglaSociedad reglaSociedad(const QString& apaSoc)
{
    if (apaSoc == "F")
        return {false, false, false};
    if (apaSoc == "J")
        return {true, true, true};
    // With no value given for the box, whatever it already holds stands.
    return {true, std::nullopt, false};
}

QString palabraDocumento(const QString& tipo)
{
    return tipo == "1" ? "propuesta de minuta" : "factura";
}

std::optional<RechazoFactura> comprobarFactura(const Record& cabecera, int lineas)
{
    const QString palabra = palabraDocumento(cabecera[factural.tipo]);
    // Only type "2" needs a fiscal number, and one made of blanks counts as empty.
    if (cabecera[factural.tipo] == "2" && isBlank(cabecera[factural.ordfiscal]))
        return RechazoFactura{"El número de orden de la factura no puede quedar vacio", "Número de orden vacio",
                              RechazoFactura::Foco::Fiscal};
    if (cabecera[factural.f_factura].isEmpty())
        return RechazoFactura{"La fecha de la " + palabra + " no puede quedar vacia", "Fecha desconocida",
                              RechazoFactura::Foco::Fecha};
    if (lineas == 0)
        return RechazoFactura{"La " + palabra + " carece de concepto", "Concepto desconocido",
                              RechazoFactura::Foco::Lineas};
    return std::nullopt;
}

Status guardarFactura(Cursor& cabecera, Cursor& lineas)
{
    Database& db = cabecera.database();
    Record& c = cabecera.current();
    const QString ordfiscal = c[factural.ordfiscal].trimmed();
    const QString encargo = c[factural.cod_expte];
    QString orden;
    bool otroNumero = false;
    const Status hecho = db.transaction([&] {
        // Read inside the transaction body, so that the check below starts from the number the
        // header holds at that moment.
        orden = c[factural.orden];
        if (isBlank(orden))
            throw Failure("No se ha emitido la minuta/factura correspondiente");
        // The document's own row is left out, or saving a stored document again would clash with
        // itself.
        const Filter mismoOrden("orden = ? AND _id <> ?", {orden, c.key()});
        if (db.count(factural, mismoOrden) > 0) {
            // A new document whose number another workstation took meanwhile takes the year's next one.
            const int anio = anioDeOrden(orden);
            // Only a new document may be renumbered. A stored one gets an empty proposal here and
            // so fails below, as does a new one when no number is proposed.
            const QString siguiente = c.isNew() ? numeroPropuesto(documentosDelAnio(db, anio)) : QString();
            if (siguiente.isEmpty())
                throw Failure("Ya existe otra factura o minuta con el nº de orden " + orden +
                              ".\nSolicite un nuevo número para el documento.");
            orden = ordenFactura(anio, siguiente);
            // The year stays the same, so ejercicio needs no change; orden and n_factura must move
            // together.
            c.set(factural.orden, orden);
            c.set(factural.n_factura, siguiente);
        }
        if (c[factural.tipo] == "2")
            if (const auto otro = fiscalRepetido(db, ordfiscal, orden))
                throw Failure(mensajeFiscalRepetido(*otro));
        // Lines read under another number, those of a document numbered only now, are held against what is
        // stored under that number, and then follow the header to its own.
        otroNumero = false;
        for (Record& linea : lineas) {
            // New lines do not count, having no stored number to differ from; one stored line read
            // under another number is enough.
            otroNumero = otroNumero || (!linea.isNew() && linea.original(facturad.orden) != orden);
            // Compared before being set, so that a line already right is left untouched before
            // isModified is asked.
            if (linea[facturad.orden] != orden)
                linea.set(facturad.orden, orden);
            if (linea[facturad.cod_expte] != encargo)
                linea.set(facturad.cod_expte, encargo);
        }
        if (!otroNumero)
            lineas.rebind({orden});
        // Lines this save stores take the header's totals with them, also the totals that were read: they may
        // replace the lines, and the totals, that another workstation stored meanwhile.
        const bool lineasGuardadas = lineas.isModified();
        cabecera.write();
        lineas.write();
        // A new header has just been stored with its totals, so only an existing row has them set
        // again, by its key.
        if (lineasGuardadas && !c.isNew()) {
            const Filter suya(QString(rowKey) + " = ?", {c.key()});
            for (const Number* total : {&factural.base, &factural.subtotal, &factural.total})
                db.set(*total, c.value(*total), suya);
        }
        // Being in the same transaction, the flag is not left set by a save that fails.
        db.set(encargos.facturado, true, where(encargos.codigo, encargo));
    });
    // Rebinding waits for success: until then the lines are not stored under the new number.
    if (hecho && otroNumero)
        lineas.rebind({orden});
    return hecho;
}

Facturado facturadoDelEncargo(Database& db, const QString& encargo, Decimal honorarios)
{
    std::vector<LineaImporte> lineas;
    // Finds lines by their own commission code, which guardarFactura keeps equal to the header's.
    // Amounts not yet saved are not counted.
    for (const Record& r : db.select(facturad, where(facturad.cod_expte, encargo)))
        lineas.push_back(leerLinea(r));
    return facturadoPendiente(lineas, honorarios);
}

Status borrarFactura(Database& db, const QString& orden)
{
    return db.transaction([&] {
        db.remove(facturad, where(facturad.orden, orden));
        // When no header matches, the failure also undoes the removal of the lines just above.
        if (db.remove(factural, where(factural.orden, orden)) == 0)
            throw Failure("No se ha encontrado la factura o minuta solicitada");
    });
}

} // namespace tavorix
