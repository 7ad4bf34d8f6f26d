#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/marco.h"

class QPlainTextEdit;

namespace tavorix {

/// Edits one titled section of a memo and hands back the whole memo.
class EditorMemo : public Formulario {
public:
    EditorMemo(Contexto& app, const pantallas::PeticionMemo& peticion);

    QPlainTextEdit* texto() const { return texto_; }
    void aceptar();

private:
    pantallas::PeticionMemo peticion_;
    QPlainTextEdit* texto_;
};

} // namespace tavorix
