#pragma once

#include "clases/ficha.h"
#include "prgs/directory/colegios.h"

namespace tavorix {

/// A partner of a professional company who is not a member of the college.
class FichaSocio : public FormPlantilla {
public:
    FichaSocio(Contexto& app, const Apertura& apertura);

protected:
    bool reglas() override;
    void alCambiar(const FieldBase& campo) override;
    void alMostrar() override;

private:
    void ponerTitulo();

    std::vector<ColegioOfrecido> colegios_;
};

} // namespace tavorix
