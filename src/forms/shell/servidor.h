#pragma once

#include "clases/formulario.h"

class QLineEdit;

namespace tavorix {

/// Where this workstation finds the folder that holds DATOS/tavorix.dbc. Aceptar writes servidor.cfg in the
/// start folder; whether the folder holds the data is the start-up's business.
class Servidor : public Formulario {
    Q_OBJECT

public:
    explicit Servidor(Contexto& app);

    void buscar();
    void aceptar();

private:
    QLineEdit* carpeta_;
};

} // namespace tavorix
