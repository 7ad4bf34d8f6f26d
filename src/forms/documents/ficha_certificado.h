#pragma once

#include "clases/ficha.h"
#include "forms/documents/apertura_encargo.h"

namespace tavorix {

class PaginasEncargo;

/// A certificate or report that the member issues about one of his commissions: subject, body, purpose,
/// place and date. Printed through its template and written as a word-processor document.
class FichaCertificado : public FormPlantilla {
    Q_OBJECT

public:
    FichaCertificado(Contexto& app, const Apertura& apertura);

    void otrosCertificados();
    void convertirWord();

protected:
    void escribir() override;

private:
    FichaCertificado(Contexto& app, AperturaEncargo preparada);
    static const RegistrosDeEncargo& clase();
    void imprimirCertificado();
    QString clase(const Record& fila) const;

    QString encargo_;
    Cursor encargoCursor_;
    PaginasEncargo* datos_;
};

} // namespace tavorix
