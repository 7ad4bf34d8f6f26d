#pragma once

#include "clases/foco.h"
#include "clases/formulario.h"
#include "prgs/utiles/acceso.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavorix {

/// The login. It answers true once a registered user has given his password; three failed attempts, an
/// expired password or Cancelar answer false.
class Acceso : public Formulario {
    Q_OBJECT

public:
    explicit Acceso(Contexto& app);

    void continuar();

protected:
    void alMostrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void alEscribirNombre();
    void alDejarClave();
    void ponerEstado(bool correcto);
    void fallar();
    /// The account of the name typed, if any.
    std::optional<Record> cuenta() const;

    QLineEdit* nombre_;
    QLabel* etiquetaClave_;
    QLineEdit* clave_;
    QFrame* fondo_;
    QPushButton* continuar_;
    QPushButton* cancelar_;
    int fallos_ = 0;
    /// The password is checked as its box is left for another control, not as the form closes.
    Foco foco_{*this};
};

} // namespace tavorix
