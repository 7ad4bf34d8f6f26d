#pragma once

#include "clases/lista_formulario.h"
#include "clases/pantallas/encargos.h"

namespace tavorix {

/// Every commission, with its columns from the section ENCARGOS of the list column file. Accepting a row in
/// the register makes it the current commission; picking one only hands back its code.
class ListaEncargos : public ListaFormulario {
    Q_OBJECT

public:
    ListaEncargos(Contexto& app, const pantallas::PeticionListaEncargos& peticion);

protected:
    void trasEliminar(bool enLoDevuelto) override;
    void alAceptar() override;
    void alMostrar() override;

private:
    void hacerActual(int fila);
    bool seleccion_;
    bool maximizada_;
};

} // namespace tavorix
