#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/tarifas.h"

namespace tavorix {

class Rejilla;

/// Picks a tariff of one master table.
class BuscarTarifa : public Formulario {
    Q_OBJECT

public:
    BuscarTarifa(Contexto& app, const pantallas::PeticionBuscarTarifa& peticion);

    Rejilla* rejilla() const { return rejilla_; }
    void aceptar();

protected:
    void alMostrar() override;

private:
    Records filas_;
    Rejilla* rejilla_;
};

} // namespace tavorix
