#pragma once

#include "clases/formulario.h"
#include "prgs/output/correo.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavorix {

/// Composes one message and sends it by the path of the settings; in support mode, the request for help
/// with the system report and the error log.
class FormCorreo : public Formulario {
    Q_OBJECT

public:
    FormCorreo(Contexto& app, const PeticionCorreo& peticion, Enviadores enviadores = {});

    const Correo& correo() const { return correo_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void alMostrar() override;

private:
    void adjuntar();
    void verAdjuntos();
    void enviar();
    void leer();
    bool destinoValido();

    Correo correo_;
    Enviadores enviadores_;
    QString ruta_;
    QLineEdit* destino_ = nullptr;
    QLineEdit* asunto_ = nullptr;
    QPlainTextEdit* mensaje_ = nullptr;
    QPushButton* ver_ = nullptr;
    QCheckBox* clausula_ = nullptr;
    QCheckBox* errores_ = nullptr;
};

} // namespace tavorix
