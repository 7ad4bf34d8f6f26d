#include "prgs/facturas/factura.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/facturas/numeracion.h"

namespace tavorix {

QString palabraDocumento(const QString& tipo)
{
    return tipo == "1" ? "propuesta de minuta" : "factura";
}

std::optional<RechazoFactura> comprobarFactura(const Record& cabecera, int lineas)
{
    const QString palabra = palabraDocumento(cabecera[factural.tipo]);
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
    const Record& c = cabecera.current();
    const QString orden = c[factural.orden];
    const QString ordfiscal = c[factural.ordfiscal].trimmed();
    const QString encargo = c[factural.cod_expte];
    return db.transaction([&] {
        if (isBlank(orden))
            throw Failure("No se ha emitido la minuta/factura correspondiente");
        const qint64 propio = c.key();
        const Filter mismoOrden("orden = ? AND _id <> ?", {orden, propio});
        if (db.count(factural, mismoOrden) > 0)
            throw Failure("Ya existe otra factura o minuta con el nº de orden " + orden +
                          ".\nSolicite un nuevo número para el documento.");
        if (c[factural.tipo] == "2")
            if (const auto otro = fiscalRepetido(db, ordfiscal, orden))
                throw Failure(mensajeFiscalRepetido(*otro));
        for (Record& linea : lineas) {
            if (linea[facturad.orden] != orden)
                linea.set(facturad.orden, orden);
            if (linea[facturad.cod_expte] != encargo)
                linea.set(facturad.cod_expte, encargo);
        }
        cabecera.write();
        lineas.write();
        db.set(encargos.facturado, true, where(encargos.codigo, encargo));
    });
}

Status borrarFactura(Database& db, const QString& orden)
{
    return db.transaction([&] {
        db.remove(facturad, where(facturad.orden, orden));
        if (db.remove(factural, where(factural.orden, orden)) == 0)
            throw Failure("No se ha encontrado la factura o minuta solicitada");
    });
}

} // namespace tavorix
