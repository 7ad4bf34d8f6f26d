#pragma once

#include "clases/lista.h"
#include "clases/pantallas/contratos.h"

namespace tavorix {

/// The picker of a contract model, in title order.
class ListaContrato : public FormLista {
public:
    ListaContrato(Contexto& app, const pantallas::PeticionModelo& peticion);

    /// Without Cancelar, closing the window chooses the current row.
    bool puedeCerrar() override;

protected:
    void alAceptar() override;

private:
    bool forzar_;
};

/// The picker of one of a commission's contracts. A commission without contracts is refused at opening.
class ListaContratosEncargo : public FormLista {
public:
    ListaContratosEncargo(Contexto& app, const pantallas::PeticionContratosEncargo& peticion);

    bool puedeCerrar() override;

protected:
    void alAceptar() override;

private:
    bool forzar_;
};

} // namespace tavorix
