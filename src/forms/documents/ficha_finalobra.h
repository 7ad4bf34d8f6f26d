#pragma once

#include "clases/ficha.h"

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
    struct Preparada {
        Apertura apertura;
        QString encargo;
        bool abrir = true;
    };
    FichaFinalObra(Contexto& app, Preparada preparada);
    static Preparada preparar(Contexto& app, Apertura apertura);
    void imprimirFicha();

    QString encargo_;
    Cursor encargoCursor_;
    PaginasEncargo* datos_;
    bool cerrando_ = false;
};

} // namespace tavorix
