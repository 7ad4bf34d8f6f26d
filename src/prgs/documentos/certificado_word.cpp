/*
 * Writes a certificate or report into a word-processor document from top to bottom, in singular or
 * plural according to the number of signers. escribirCertificado appends to the open paragraph and
 * closes it with a mark, so the order of its calls is the order of the text. The date and the list
 * of signers come from two helpers that return plain text.
 */
#include "prgs/documentos/certificado_word.h"

#include "prgs/utiles/macros.h"

#include <QRegularExpression>

namespace tavorix {

QString fechaDeDocumento(const Date& fecha)
{
    static const char* const meses[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                        "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    if (fecha.isEmpty())
        return " a  ";
    // Months count from 1 and the array from 0: March, 3, reads meses[2].
    return " a  " + QString::number(fecha.day()).rightJustified(2) + " de " +
           QString::fromUtf8(meses[fecha.month() - 1]) + " de " +
           QString::number(fecha.year()).rightJustified(4, '0');
}

QString nombresDeFirmantes(const std::vector<Firmante>& firmantes)
{
    QString nombres;
    for (size_t i = 0; i < firmantes.size(); ++i) {
        // The separator goes before a name: with three signers the second gets ", " and the third,
        // being the last, " y ".
        if (i > 0)
            nombres += i + 1 == firmantes.size() ? " y " : ", ";
        nombres +=
            "D. " + firmantes[i].nombre.trimmed() + ", Colegiado nº " + QString::number(firmantes[i].colegiado);
    }
    return nombres;
}

void escribirCertificado(wordproc::Document& doc, const TextoCertificado& texto, wordproc::Alignment alineacion)
{
    const bool varios = texto.firmantes.size() >= 2;
    // Any type but 2 is worded as a certificate.
    const bool certificado = texto.tipo != 2;
    const auto marcas = [&](int n) {
        for (int i = 0; i < n; ++i)
            doc.paragraphMark();
    };
    doc.current().format.alignment = alineacion;
    marcas(3);
    doc.append(nombresDeFirmantes(texto.firmantes), {.italic = true});
    doc.append(" en el Colegio Oficial de Aparejadores y Arquitectos Técnicos de " + texto.colegio.trimmed());
    marcas(3);
    doc.append(certificado ? (varios ? "CERTIFICAN:" : "CERTIFICA:") : (varios ? "INFORMAN:" : "INFORMA:"),
               {.bold = true});
    marcas(2);
    // Empty content still gives one empty line, because split returns one empty piece.
    for (const QString& linea : texto.contenido.split('\n')) {
        doc.append(linea);
        doc.paragraphMark();
    }
    marcas(2);
    doc.append("Y para que conste, a los efectos " + QString(texto.efecto).remove(QRegularExpression("\\s+$")) +
               " expido y firmo el presente en " + nombrePropio(texto.localidad.trimmed()) +
               fechaDeDocumento(texto.fecha));
    marcas(3);
    // The degree is read only when there is exactly one signer, so an empty list never reaches
    // front().
    doc.append(texto.firmantes.size() == 1 ? "El " + texto.firmantes.front().titulacion.trimmed()
                                           : QString("Los Aparejadores y/o Arquitectos Técnicos"));
    doc.current().format.alignment = wordproc::Alignment::Center;
    doc.paragraphMark();
    // Set back after the signature, so that text appended later does not start out centred.
    doc.current().format.alignment = alineacion;
}

} // namespace tavorix
