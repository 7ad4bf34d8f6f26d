#pragma once

#include "platform/db/database.h"
#include "prgs/dialogos.h"

#include <vector>

namespace tavorix {

/// A billing document as the numbering reads it.
struct DocumentoNumerado {
    QString orden; ///< "2024/00012"
    QString ejercicio;
    QString n_factura;
    QString ordfiscal; ///< "00012-2024", invoices only
    QString tipo;      ///< "1" proposal, "2" invoice, "3" pro-forma
    QString cod_prom;
    QString cod_expte;
    Date f_factura;
};

/// The documents numbered in a year: those whose order number begins with it, whatever their fiscal year
/// box says, so that a number once given is never proposed again. In order-number order.
std::vector<DocumentoNumerado> documentosDelAnio(Database& db, int anio);

/// The documents of a fiscal year: those its year box names, and those numbered in it, in order-number order.
/// An invoice numbered late in one year and counted in the next holds a fiscal number of that next year.
std::vector<DocumentoNumerado> documentosDelEjercicio(Database& db, int anio);

/// The documents of a commission whose currency the register holds, by year and order number.
std::vector<DocumentoNumerado> documentosDelEncargo(Database& db, const QString& codigo);

/// Why a new document cannot be numbered for this commission: none chosen, or one that does not exist.
std::optional<Mensaje> impideNuevaFactura(const QString& codigo, bool existe);

/// "2024/00007".
QString ordenFactura(int anio, const QString& numero);
int anioDeOrden(const QString& orden);

/// The highest number of the year's documents plus one, as five digits; "00001" for a year without any. Empty
/// when 99999 is taken, since a longer number would not fit the order number.
QString numeroPropuesto(const std::vector<DocumentoNumerado>& documentosDelAnio);

/// A number typed in manual numbering: five digits, refused when it is 0 or already used in the year.
Result<QString> numeroManual(const QString& texto, const std::vector<DocumentoNumerado>& documentosDelAnio);

/// Which automatic line a new document of the commission offers, and whether it comes ticked.
struct EntradaPropuesta {
    QChar clase; ///< 'I', 'F', 'U', or a blank for none
    bool marcada = false;
};
EntradaPropuesta entradaPropuesta(Decimal primerPago, bool tieneDocumentos);

/// "1" for the first document of a commission, else the type of its first one.
QString tipoPropuesto(const std::vector<DocumentoNumerado>& documentosDelEncargo);

/// The 12 characters of a new document: order number, entry kind and type.
struct NuevaFactura {
    QString orden;
    QChar clase = ' ';
    QString tipo = "1";
};
QString escribirNuevaFactura(const NuevaFactura& nueva);
std::optional<NuevaFactura> leerNuevaFactura(const QString& texto);

/// The fiscal number proposed for an invoice of the fiscal year: the year's highest plus the count of
/// documents that the last one stands for ("*[3]"), or plus one.
QString fiscalPropuesto(const std::vector<DocumentoNumerado>& documentosDelEjercicio, int anio);

/// Whether the box holds a number that the proposal may replace.
bool fiscalVacio(const QString& ordfiscal);

/// Another invoice with that fiscal number, if there is one.
std::optional<DocumentoNumerado> fiscalRepetido(Database& db, const QString& ordfiscal, const QString& orden);
QString mensajeFiscalRepetido(const DocumentoNumerado& otro);

/// The recipients field: one client's code, or "*[n]" for n documents, one per recipient.
QString destinatariosNuevos(int clientes, int colegiados, const QString& primerCliente);
QString destinatarios(bool individualizada, int clientes, int colegiados, const QString& clienteElegido);

} // namespace tavorix
