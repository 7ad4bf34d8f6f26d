#pragma once

#include "platform/db/table.h"

namespace tavorix {

// Fee-note proposals, invoices and pro-formas, and their lines. Views that join the currencies leave out the
// documents whose currency has no row.
extern const View vrfacturasejercicio; ///< :vAnio; the documents of a year, for numbering
extern const View vrencargo_facturas;  ///< :vCodEncargo; reads and deletes a commission's documents
extern const View vrfacturasconceptos; ///< :vCodEncargo; the lines of all of a commission's documents
extern const View vrfacturaslista;     ///< :vAnio; a document once for each member of its commission
extern const View vrfactural;          ///< :vOrden
extern const View vrfacturad;          ///< :vOrden; the lines of one document

extern const View vrfacturastodas;  ///< invoices
extern const View vrminutastodas;   ///< fee-note proposals
extern const View vrfacturasfiscal; ///< invoices with a fiscal number
extern const View vrfacturasproforma;

extern const View vrfacturas;         ///< :vOrdenfactura; an invoice as it is printed
extern const View vrfacturad_encargo; ///< :vCodEncargo; a commission's lines with their currency

extern const View vrfacturasencargos;
extern const View vrclientesencargos;
extern const View vrfacturasorden;
extern const View vrfacturasingresos;

extern const View vrfacturaimpresa; ///< :vOrdenfactura; a document as its paper shows it, a row a line

/// The views that only the program's own papers read; the container's maintenance does not recreate them.
const std::vector<const View*>& vistasDeImpresos();

} // namespace tavorix
