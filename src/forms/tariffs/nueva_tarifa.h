#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/tarifas.h"

class QCheckBox;
class QLineEdit;

namespace tavorix {

/// Asks for the code and the name of a new tariff, and whether its table has a euro column.
class NuevaTarifaDialogo : public Formulario {
    Q_OBJECT

public:
    NuevaTarifaDialogo(Contexto& app, const pantallas::PeticionNuevaTarifa& peticion);

    void aceptar();

protected:
    void alMostrar() override;

private:
    QLineEdit* tarifa_;
    QLineEdit* denominacion_;
    QCheckBox* euros_;
};

} // namespace tavorix
