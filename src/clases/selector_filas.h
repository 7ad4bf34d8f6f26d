#pragma once

#include "clases/lista.h"

namespace tavorix {

/// The small picker of one row of a table: up to three columns, optionally only the rows whose field holds
/// a value, standing on the first row that begins with a text. It hands back the row's key, 0 when cancelled.
class SelectorFilas : public FormLista {
public:
    struct Peticion {
        const Table* tabla = nullptr;
        std::vector<Columna> columnas; ///< at most three; the first is where `posicion` is sought
        const FieldBase* filtro = nullptr;
        QString valorFiltro; ///< compared over its own length; "Nada" filters nothing
        QString posicion;
        QString titulo;
    };

    SelectorFilas(Contexto& app, Peticion peticion);

    qint64 fila() const;

protected:
    void alAceptar() override;

private:
    Peticion peticion_;
};

} // namespace tavorix
