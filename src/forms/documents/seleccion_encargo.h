#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/documentos.h"

class QTreeWidget;

namespace tavorix {

/// A modal list of one commission's documents, sheets, certificates or members, to pick one from.
class SeleccionEncargo : public Formulario {
    Q_OBJECT

public:
    SeleccionEncargo(Contexto& app, const pantallas::PeticionSeleccion& peticion);

    void aceptar();
    void cancelar();
    QTreeWidget* rejilla() const { return rejilla_; }

private:
    QTreeWidget* rejilla_;
    QString clave_; ///< the column whose value is answered
};

} // namespace tavorix
