#pragma once

#include "clases/ficha.h"
#include "clases/form_tabla.h"

namespace tavorix {

/// The register of the professional colleges and councils to which technicians belong.
class ColProfesionales : public FormTabla {
public:
    ColProfesionales(Contexto& app, const SinDatos&);

    bool campoEditable(const FieldBase& campo) const override;

protected:
    void alAgregar(Record& fila) override;
    void alCambiarModo() override;
};

/// One professional college, as the directory list opens it.
class FichaColProfesional : public FormPlantilla {
public:
    FichaColProfesional(Contexto& app, const Apertura& apertura);
};

} // namespace tavorix
