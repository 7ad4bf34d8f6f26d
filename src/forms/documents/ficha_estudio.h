#pragma once

#include "clases/ficha.h"

namespace tavorix {

class PaginasEncargo;

/// The study and analysis of a commission's project, one a commission: detailed over seven pages, or
/// simplified to its observations.
class FichaEstudio : public FormPlantilla {
    Q_OBJECT

public:
    FichaEstudio(Contexto& app, const Apertura& apertura);

    void convertirWord();

protected:
    bool reglas() override;
    void escribir() override;
    void alMostrar() override;
    void alCambiar(const FieldBase& campo) override;

private:
    struct Preparada {
        Apertura apertura;
        QString encargo;
        bool abrir = true;
    };
    FichaEstudio(Contexto& app, Preparada preparada);
    static Preparada preparar(Contexto& app, Apertura apertura);
    void mostrarTipo();
    void dependencias();
    void imprimirEstudio();
    void aceptarYCerrar();

    QString encargo_;
    Cursor encargoCursor_;
    PaginasEncargo* datos_;
    int paginaSimplificada_ = 0;
    bool cerrando_ = false;
    bool cambiarTitulo_ = false;
};

} // namespace tavorix
