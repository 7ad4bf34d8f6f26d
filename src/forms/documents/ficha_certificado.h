#pragma once

#include "forms/documents/ficha_sobre_encargo.h"

namespace tavorix {

class PaginasEncargo;

/// A certificate or report that the member issues about one of his commissions: subject, body, purpose,
/// place and date. Printed through its template and written as a word-processor document.
class FichaCertificado : public FichaSobreEncargo {
    Q_OBJECT

public:
    FichaCertificado(Contexto& app, const Apertura& apertura);

    void otrosCertificados();
    void convertirWord();

protected:
    void escribir() override;
    void prepararNuevo() override;

private:
    FichaCertificado(Contexto& app, const AperturaEncargo& preparada);
    static const RegistrosDeEncargo& clase();
    void imprimirCertificado();
    void imprimirGuardado(const QString& codigo);
    QString clase(const Record& fila) const;

    PaginasEncargo* datos_;
};

} // namespace tavorix
