#pragma once

#include "clases/form_tabla.h"

class QComboBox;

namespace tavorix {

/// The register of the postal codes, one province at a time.
class CPostalRegistro : public FormTabla {
public:
    CPostalRegistro(Contexto& app, const SinDatos&);

    QComboBox* provincias() const { return provincias_; }
    void elegirProvincia(int fila);

protected:
    void alAgregar(Record& fila) override;
    void alCambiarModo() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QComboBox* provincias_;
    QString provincia_; ///< the code of the province shown
};

} // namespace tavorix
