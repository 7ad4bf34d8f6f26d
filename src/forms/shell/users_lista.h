#pragma once

#include "clases/form_tabla.h"

class QLineEdit;

namespace tavorix {

/// The register of the accounts that the login checks. A new user's password is his own id until he
/// changes it.
class UsersLista : public FormTabla {
    Q_OBJECT

public:
    explicit UsersLista(Contexto& app);

protected:
    void alAgregar(Record& fila) override;
    void alCambiar(const FieldBase& campo) override;
    void alRefrescar() override;
    void alCambiarModo() override;
    bool reglas() override;
    void escribir() override;
    bool campoEditable(const FieldBase& campo) const override;

private:
    void aplicarTipo(Record& fila);
    bool alDejarUsuario();
    bool reiniciarClave_ = false;
    QLineEdit* clave_; ///< the password, only as asterisks; bound to no field, so nothing typed reaches it
};

} // namespace tavorix
