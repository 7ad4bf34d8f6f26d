#pragma once

#include "clases/formulario.h"

class QComboBox;
class QLabel;

namespace tavorix {

/// The first start's choice of the college the member belongs to, which fills and saves the settings.
class SelColegio : public Formulario {
    Q_OBJECT

public:
    explicit SelColegio(Contexto& app);

    void aceptar();

    /// There is no way out but Aceptar.
    bool puedeCerrar() override { return false; }

private:
    void mostrarImagen();

    QComboBox* colegio_;
    QLabel* imagen_;
};

} // namespace tavorix
