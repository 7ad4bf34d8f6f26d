#pragma once

#include "clases/formulario.h"

class QLabel;
class QLineEdit;

namespace tavorix {

/// Writes the college's export file of a commission, the current one unless the user chooses another.
class GenerarDec : public Formulario {
    Q_OBJECT

public:
    GenerarDec(Contexto& app, const SinDatos& = {});

    void buscar();
    void elegirCarpeta();
    void aceptar();

private:
    void cargar(const QString& codigo);

    QLineEdit* codigo_;
    QLineEdit* titulo_;
    QLineEdit* objeto_;
    QLabel* explicacion_;
    QLineEdit* carpeta_;
};

} // namespace tavorix
