#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/directorio.h"
#include "prgs/directory/codigos_postales.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavorix {

/// Finds the localities of a postal code, or those whose name holds a text, and hands back the one chosen.
/// It searches once, when it opens; afterwards only the choice changes.
class BuscarCodigoPostal : public Formulario {
public:
    BuscarCodigoPostal(Contexto& app, const pantallas::PeticionCodigoPostal& peticion);

    QComboBox* localidades() const { return localidades_; }
    QLineEdit* provincia() const { return provincia_; }
    QLineEdit* codigoPostal() const { return codigo_; }

    void aceptar();

private:
    void elegir(int fila);

    bool encargo_;
    std::vector<Localidad> halladas_;
    QComboBox* localidades_;
    QLineEdit* provincia_;
    QLineEdit* codigo_;
};

} // namespace tavorix
