#pragma once

// What the benchmarks that fill a practice of their own start from.

#include "prgs/entorno.h"
#include "support/silencio.h"

#include <QDir>
#include <QTemporaryDir>

namespace tavorix::bench {

/// Makes `carpeta` an empty practice, with every table made, and opens it. Its writes are not flushed to the
/// disk, whose flushes would hide what our own code costs.
inline void abrirPracticaVacia(Entorno& app, const QString& carpeta)
{
    app.carpetas = {carpeta, carpeta};
    QDir(carpeta).mkpath("DATOS");
    app.db.open(app.carpetas.contenedor(), Database::Mode::Create).require();
    for (const Table* tabla : app.db.schema().tables)
        app.db.executeScript(tabla->definition());
    app.db.executeScript("PRAGMA synchronous = OFF");
}

/// An empty practice in a folder of its own.
struct PracticaVacia {
    PracticaVacia() { abrirPracticaVacia(app, carpeta.path()); }

    const QTemporaryDir carpeta;
    test::Silencio silencio;
    Entorno app{silencio};
};

} // namespace tavorix::bench
