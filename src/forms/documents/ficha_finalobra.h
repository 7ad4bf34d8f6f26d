#pragma once

#include "forms/documents/ficha_sobre_encargo.h"

class QLabel;

namespace tavorix {

class PaginasEncargo;

/// The end-of-works statistics sheet of a commission, at most one a commission.
class FichaFinalObra : public FichaSobreEncargo {
    Q_OBJECT

public:
    FichaFinalObra(Contexto& app, const Apertura& apertura);

protected:
    bool reglas() override;
    void escribir() override;
    void alCambiar(const FieldBase& campo) override;
    void prepararNuevo() override;

private:
    FichaFinalObra(Contexto& app, const AperturaEncargo& preparada);
    static const UnicoDeEncargo& clase();
    /// Fills what the sheet lacks from its commission: a new sheet's starting values.
    void ponerDefectos();
    void imprimirFicha();

    PaginasEncargo* datos_;
};

} // namespace tavorix
