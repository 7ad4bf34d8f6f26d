#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/tarifas.h"

class QTableWidget;

namespace tavorix {

/// Picks a tariff of one master table.
class BuscarTarifa : public Formulario {
    Q_OBJECT

public:
    BuscarTarifa(Contexto& app, const pantallas::PeticionBuscarTarifa& peticion);

    QTableWidget* rejilla() const { return rejilla_; }
    void aceptar();

private:
    Records filas_;
    QTableWidget* rejilla_;
};

} // namespace tavorix
