#pragma once

#include "platform/values/date.h"
#include "platform/wordproc/document.h"

#include <QString>

#include <vector>

namespace tavorix {

/// A member who signs a certificate or report.
struct Firmante {
    QString nombre;
    int colegiado = 0;
    QString titulacion;
};

struct TextoCertificado {
    std::vector<Firmante> firmantes;
    int tipo = 1; ///< 1 certificate, 2 report
    QString contenido;
    QString efecto;
    QString localidad;
    Date fecha;
    QString colegio; ///< the college's name
};

/// " a  5 de marzo de 2004": the date line of the practice's word-processor documents.
QString fechaDeDocumento(const Date& fecha);

/// "D. Ana, Colegiado nº 12, D. Luis, Colegiado nº 7 y D. Eva, Colegiado nº 3".
QString nombresDeFirmantes(const std::vector<Firmante>& firmantes);

/// Writes the certificate: the signers, the heading that says what they do, the body, the closing formula
/// with place and date, and the signature line, which is centred.
void escribirCertificado(wordproc::Document& doc, const TextoCertificado& texto,
                         wordproc::Alignment alineacion);

} // namespace tavorix
