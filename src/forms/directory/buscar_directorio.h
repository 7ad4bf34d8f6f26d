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
    void trasEliminar(bool enLoDevuelto) override;
    QString codigoDeFicha() const override;
    Apertura apertura(Accion accion, const QString& codigo) const override;
    void alMostrar() override;
    void alAceptar() override;

private:
    /// A register of commissions opened without a code makes the one it stands on current.
    bool cambiaEncargoActual() const;
    void hacerActual();

    pantallas::PeticionDirectorio peticion_;
};

} // namespace tavorix
