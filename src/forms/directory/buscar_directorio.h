#pragma once

#include "clases/lista.h"
#include "clases/pantallas/directorio.h"

namespace tavorix {

/// The one list of every kind of directory record, and of the commissions: a register to keep them, or a
/// picker that hands back a code.
class BuscarDirectorio : public FormLista {
public:
    BuscarDirectorio(Contexto& app, const pantallas::PeticionDirectorio& peticion);

protected:
    QString codigoDeFicha() const override;
    void alAceptar() override;

private:
    pantallas::PeticionDirectorio peticion_;
};

} // namespace tavorix
