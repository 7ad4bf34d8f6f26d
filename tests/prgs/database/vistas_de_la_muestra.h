#pragma once

#include "monedas.h"
#include "support/practica/practica.h"

#include <QStringList>

namespace tavorix::test {

/// The views over the sample practice: the columns a view gives and the values of one of them.
class VistasDeLaMuestra : public ConPractica {
protected:
    VistasDeLaMuestra()
    {
        monedas(app);
        cargarMuestra(app);
    }

    QStringList columnas(const View& vista)
    {
        QStringList nombres;
        const auto sentencia = app.db.prepare(vista.sql);
        for (const auto& columna : *sentencia->columns())
            nombres << columna.name;
        return nombres;
    }

    QStringList valores(const View& vista, const Values& parametros, const char* columna)
    {
        QStringList lista;
        for (const Record& fila : app.db.select(vista, parametros))
            lista << fila.value(QString(columna)).toText();
        return lista;
    }
};

} // namespace tavorix::test
