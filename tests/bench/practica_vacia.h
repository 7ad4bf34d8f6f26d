#pragma once

// What the benchmarks that fill a practice of their own start from.

#include "prgs/entorno.h"
#include "support/silencio.h"

#include <QDir>
#include <QTemporaryDir>

namespace tavorix::bench {

/// An empty practice in a folder of its own, with every table made. Its writes are not flushed to the disk,
/// whose flushes would hide what our own code costs.
struct PracticaVacia {
    PracticaVacia()
    {
        app.carpetas = {carpeta.path(), carpeta.path()};
        QDir(carpeta.path()).mkpath("DATOS");
        app.db.open(app.carpetas.contenedor(), Database::Mode::Create).require();
        for (const Table* tabla : app.db.schema().tables)
            app.db.executeScript(tabla->definition());
        app.db.executeScript("PRAGMA synchronous = OFF");
    }

    const QTemporaryDir carpeta;
    test::Silencio silencio;
    Entorno app{silencio};
};

} // namespace tavorix::bench
