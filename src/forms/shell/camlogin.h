#pragma once

#include "clases/foco.h"
#include "clases/formulario.h"

class QLineEdit;

namespace tavorix {

/// A user's change of his own password: the old one first, then the new one twice.
class Camlogin : public Formulario {
    Q_OBJECT

public:
    Camlogin(Contexto& app, const QString& usuario);

    void aceptar();

protected:
    void alMostrar() override;

private:
    void alEscribirAnterior();
    bool largaBastante(QLineEdit* caja);

    QString id_;
    QString huella_;
    QLineEdit* anterior_;
    QLineEdit* nueva_;
    QLineEdit* confirmar_;
    /// The length is checked as a box is left for another control, not as the form closes.
    Foco foco_{*this};
};

} // namespace tavorix
