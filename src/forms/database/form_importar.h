#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/datos.h"

class QLineEdit;

namespace tavorix {

/// Points at the earlier installation and imports its data.
class FormImportar : public Formulario {
    Q_OBJECT

public:
    FormImportar(Contexto& app, const pantallas::PeticionImportar& peticion);

    void elegirCarpeta();
    void aceptar();

private:
    QLineEdit* carpeta_;
};

/// Re-creates the indexes of the tables chosen, then packs and checks the container.
class FormGenindex : public Formulario {
    Q_OBJECT

public:
    explicit FormGenindex(Contexto& app);

    void aceptar();

private:
    class MoverListas* listas_;
};

} // namespace tavorix
