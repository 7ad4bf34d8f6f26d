#pragma once

#include "clases/ficha.h"
#include "forms/documents/apertura_encargo.h"

class QLabel;

namespace tavorix {

class PaginasEncargo;

/// The end-of-works statistics sheet of a commission, at most one a commission.
class FichaFinalObra : public FormPlantilla {
    Q_OBJECT

public:
    FichaFinalObra(Contexto& app, const Apertura& apertura);

protected:
    bool reglas() override;
    void escribir() override;
    void alCambiar(const FieldBase& campo) override;

private:
    FichaFinalObra(Contexto& app, AperturaEncargo preparada);
    static const UnicoDeEncargo& clase();
    void imprimirFicha();

    QString encargo_;
    Cursor encargoCursor_;
    PaginasEncargo* datos_;
    bool cerrando_ = false;
};

} // namespace tavorix
