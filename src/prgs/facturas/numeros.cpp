/*
 * Lists billing documents from the database and derives from those lists the next order number,
 * the next fiscal number and the defaults of a new document. The functions that propose or check a
 * typed number run no query: the caller first fetches a list with one of the documentosDel
 * functions and hands it over. Order numbers carry the year in front and fiscal numbers carry it
 * behind, and several functions cut them at fixed positions, so the padding applied when they are
 * written must stay as it is.
 */
#include "prgs/facturas/numeros.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/facturas.h"

namespace tavorix {
namespace {

DocumentoNumerado documento(const Record& r)
{
    return {r[factural.orden], r[factural.ejercicio], r[factural.n_factura], r[factural.ordfiscal],
            r[factural.tipo],  r[factural.cod_prom],  r[factural.cod_expte], r[factural.f_factura]};
}

std::vector<DocumentoNumerado> documentos(const Records& filas)
{
    std::vector<DocumentoNumerado> salida;
    for (const Record& r : filas)
        salida.push_back(documento(r));
    return salida;
}

// Skips the four year digits and the slash, so "2024/00012" leaves "00012" to be read as 12.
qint64 numeroDeOrden(const QString& orden)
{
    return leadingNumber(QStringView(orden).mid(5));
}

} // namespace

std::vector<DocumentoNumerado> documentosDelAnio(Database& db, int anio)
{
    return documentos(db.select(
        factural, Filter("substr(orden, 1, 5) = ?", {QString::number(anio) + '/'}).orderBy(factural.orden)));
}

std::vector<DocumentoNumerado> documentosDelEjercicio(Database& db, int anio)
{
    const QString texto = QString::number(anio).rightJustified(4, '0');
    // A document numbered 2023/00950 whose year box says 2024 is listed both for 2023 and for
    // 2024.
    return documentos(db.select(
        factural,
        Filter("ejercicio = ? OR substr(orden, 1, 5) = ?", {texto, texto + '/'}).orderBy(factural.orden)));
}

std::vector<DocumentoNumerado> documentosDelEncargo(Database& db, const QString& codigo)
{
    // As the commission's list of documents shows them: one in a currency the register lacks is not among them.
    return documentos(db.select(factural, Filter("cod_expte = ? AND EXISTS (SELECT 1 FROM moneda WHERE "
                                                 "moneda.abreviado = factural.moneda)",
                                                 {codigo})
                                              .orderBy(factural.ejercicio)
                                              .orderBy(factural.orden)));
}

std::optional<Mensaje> impideNuevaFactura(const QString& codigo, bool existe)
{
    if (existe)
        return std::nullopt;
    // A code without a number counts as no commission chosen; with a number, the commission is
    // simply not there.
    if (leadingNumber(codigo) == 0)
        return Mensaje{"No hay ningún encargo seleccionado", "ENCARGO desconocido", Icono::Aviso};
    return Mensaje{"Faltan datos para confeccionar la Factura", "ERROR", Icono::Pregunta};
}

QString ordenFactura(int anio, const QString& numero)
{
    // The padding keeps the slash at index 4, where anioDeOrden and numeroDeOrden expect it.
    return QString::number(anio).rightJustified(4, '0') + '/' + numero;
}

int anioDeOrden(const QString& orden)
{
    return static_cast<int>(leadingNumber(QStringView(orden).left(4)));
}

QString numeroPropuesto(const std::vector<DocumentoNumerado>& docs)
{
    // Starting at 0 makes an empty list propose 00001. Gaps are not filled: 00001 and 00007
    // propose 00008.
    qint64 mayor = 0;
    for (const DocumentoNumerado& d : docs)
        mayor = std::max(mayor, numeroDeOrden(d.orden));
    return mayor >= 99999 ? QString() : zeroPadded(mayor + 1, 5);
}

Result<QString> numeroManual(const QString& texto, const std::vector<DocumentoNumerado>& docs)
{
    const QString limpio = texto.trimmed();
    // Empty text, more than five characters, a non-digit and plain zeros all end with valor 0, so
    // one refusal covers them.
    bool cifras = !limpio.isEmpty() && limpio.size() <= 5;
    for (const QChar c : limpio)
        cifras = cifras && c.isDigit();
    const qint64 valor = cifras ? limpio.toLongLong() : 0;
    if (valor == 0)
        return Error{"El Código no puede ser nulo ni contener caracteres alfabéticos"};
    const QString numero = zeroPadded(valor, 5);
    // The comparison is by value, not by text: "7" clashes with "2024/00007".
    for (const DocumentoNumerado& d : docs)
        if (numeroDeOrden(d.orden) == valor)
            return Error{"El Código " + numero + " ya existe"};
    return numero;
}

EntradaPropuesta entradaPropuesta(Decimal primerPago, bool tieneDocumentos)
{
    // A positive first payment gives 'I' without documents and 'F' with them; zero gives 'U' or
    // 'F' likewise. A negative one matches no case and gives the blank.
    if (primerPago > Decimal(0) && !tieneDocumentos)
        return {'I', true};
    if (primerPago >= Decimal(0) && tieneDocumentos)
        return {'F', false};
    if (primerPago.isZero() && !tieneDocumentos)
        return {'U', true};
    return {' ', false};
}

QString tipoPropuesto(const std::vector<DocumentoNumerado>& docs)
{
    return docs.empty() ? "1" : docs.front().tipo;
}

QString escribirNuevaFactura(const NuevaFactura& n)
{
    // Both paddings also cut, so the parts always take 10, 1 and 1 characters, the offsets
    // leerNuevaFactura reads: "2024/00007", 'I' and "2" give "2024/00007I2".
    return n.orden.leftJustified(10, ' ', true) + n.clase + n.tipo.leftJustified(1, ' ', true);
}

std::optional<NuevaFactura> leerNuevaFactura(const QString& texto)
{
    if (texto.size() < 12 || isBlank(texto.left(10)))
        return std::nullopt;
    return NuevaFactura{texto.left(10), texto.at(10), texto.mid(11, 1)};
}

bool fiscalVacio(const QString& ordfiscal)
{
    const QString t = ordfiscal.trimmed();
    // Text that starts with a letter is kept as a number of its own kind, although no digits lead
    // it.
    return leadingNumber(t) == 0 && !(t.size() > 0 && t.at(0).isLetter());
}

QString fiscalPropuesto(const std::vector<DocumentoNumerado>& docs, int anio)
{
    const QString anioTexto = QString::number(anio).rightJustified(4, '0');
    qint64 mayor = 0;
    // In "00012-2024" the year starts at index 6. Proposals and invoices of other years do not
    // count.
    for (const DocumentoNumerado& d : docs)
        if (d.tipo == "2" && d.ordfiscal.mid(6, 4) == anioTexto)
            mayor = std::max(mayor, leadingNumber(d.ordfiscal));
    qint64 paso = 1;
    if (!docs.empty()) {
        // With 00012 as the highest and "*[3]" in the last document, the brackets are at 1 and 3,
        // the step is 3 and the result is 00015. Missing brackets or a count of 0 leave the step
        // at 1.
        const QString& prom = docs.back().cod_prom;
        const qsizetype abre = prom.indexOf('[');
        const qsizetype cierra = abre < 0 ? -1 : prom.indexOf(']', abre);
        if (cierra > abre) {
            const qint64 n = leadingNumber(QStringView(prom).mid(abre + 1, cierra - abre - 1));
            if (n > 0)
                paso = n;
        }
    }
    return zeroPadded(mayor + paso, 5) + '-' + anioTexto;
}

std::optional<DocumentoNumerado> fiscalRepetido(Database& db, const QString& ordfiscal, const QString& orden)
{
    // Invoices still without a fiscal number must not be reported as repeating each other.
    if (leadingNumber(ordfiscal.trimmed()) <= 0)
        return std::nullopt;
    // The document's own order number is excluded, or a saved invoice would clash with itself.
    const Records otros =
        db.select(factural, Filter("tipo = '2' AND ordfiscal = ? AND orden <> ?", {ordfiscal.trimmed(), orden})
                                .orderBy(factural.orden));
    if (otros.empty())
        return std::nullopt;
    return documento(otros.front());
}

QString mensajeFiscalRepetido(const DocumentoNumerado& otro)
{
    return "Existe otra factura con el mísmo número de orden\n\nNº de orden de factura: " + otro.orden +
           "\nFecha de factura: " + otro.f_factura.toString() + "\nNº de encargo: " + otro.cod_expte;
}

QString destinatariosNuevos(int clientes, int colegiados, const QString& primerCliente)
{
    if (clientes == 1 && colegiados == 1)
        return primerCliente;
    return "*[" + QString::number(clientes * colegiados) + ']';
}

QString destinatarios(bool individualizada, int clientes, int colegiados, const QString& clienteElegido)
{
    if (individualizada)
        return "*[" + QString::number(clientes * colegiados) + ']';
    // Here the clients share a document: 2 clients and 3 colegiados give "*[3]", where the
    // individual case gives "*[6]".
    if (colegiados > 1)
        return "*[" + QString::number(colegiados) + ']';
    return clienteElegido;
}

} // namespace tavorix
