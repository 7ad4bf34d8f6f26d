#pragma once

#include "clases/form_tabla.h"

namespace tavorix {

/// The register of the provincial colleges of technical architects and related bodies.
class ColegiosRegistro : public FormTabla {
public:
    ColegiosRegistro(Contexto& app, const SinDatos&);

    void elegirDocumento(); ///< the cost-information document, while adding or editing
    void verDocumento();

protected:
    void alCambiarModo() override;
};

/// The register of the municipalities of the current college's province.
class MunicipiosRegistro : public FormTabla {
public:
    MunicipiosRegistro(Contexto& app, const SinDatos&);

protected:
    bool campoEditable(const FieldBase& campo) const override;
    void alAgregar(Record& fila) override;

private:
    bool completarCodigo();
};

} // namespace tavorix
