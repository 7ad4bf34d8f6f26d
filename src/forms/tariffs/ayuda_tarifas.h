#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/tarifas.h"
#include "platform/db/cursor.h"

class QTextEdit;
class QPushButton;

namespace tavorix {

/// The formatted description of a tariff, kept as RTF with the tariff's family, version, college and code.
class AyudaTarifas : public Formulario {
    Q_OBJECT

public:
    AyudaTarifas(Contexto& app, const pantallas::PeticionDescripcion& peticion);

    QTextEdit* texto() const { return texto_; }
    QPushButton* boton(const QString& nombre) const;

    /// Stores the text; false, with the message shown and the text kept, when that fails.
    bool grabar();
    void aceptar();
    void cancelar();
    bool puedeCerrar() override;

protected:
    void alMostrar() override;

private:
    bool cambiada() const;

    pantallas::PeticionDescripcion peticion_;
    Cursor fila_;
    QTextEdit* texto_;
};

} // namespace tavorix
