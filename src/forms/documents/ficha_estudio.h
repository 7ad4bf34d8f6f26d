#pragma once

#include "forms/documents/ficha_sobre_encargo.h"

namespace tavorix {

class PaginasEncargo;

/// The study and analysis of a commission's project, one a commission: detailed over seven pages, or
/// simplified to its observations.
class FichaEstudio : public FichaSobreEncargo {
    Q_OBJECT

public:
    FichaEstudio(Contexto& app, const Apertura& apertura);

    void convertirWord();

protected:
    bool reglas() override;
    void escribir() override;
    void alGuardar() override;
    void alMostrar() override;
    void alCambiar(const FieldBase& campo) override;
    void prepararNuevo() override;
    void alRefrescar() override;

private:
    FichaEstudio(Contexto& app, const AperturaEncargo& preparada);
    static const UnicoDeEncargo& clase();
    /// Fills what the study lacks from its commission: a new study's starting values.
    void ponerDefectos();
    void mostrarTipo();
    void dependencias();
    void imprimirEstudio();

    PaginasEncargo* datos_;
    int paginaSimplificada_ = 0;
    bool cambiarTitulo_ = false;
};

} // namespace tavorix
