#include "inicio/arranque.h"

#include "platform/db/sole_use.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavorix {

QString carpetaPorDefecto()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tavorix";
}

Status abrirPractica(Contexto& app, const QString& carpeta)
{
    const QString trabajo = QFileInfo(carpeta).absoluteFilePath();
    if (!QDir().mkpath(trabajo + "/DATOS"))
        return Error{"No se puede crear la carpeta de datos " + trabajo};
    app.carpetas = {trabajo, trabajo};
    const QString contenedor = app.carpetas.contenedor();
    const bool nuevo = !QFileInfo::exists(contenedor);
    // Held while the program runs, so that a restore elsewhere knows this workstation has the data open.
    if (Status compartida = use::share(contenedor); !compartida)
        return compartida;
    if (Status abierta = app.db.open(contenedor, nuevo ? Database::Mode::Create : Database::Mode::Existing);
        !abierta)
        return abierta;
    if (nuevo)
        return app.db.transaction([&] {
            for (const Table* tabla : app.db.schema().tables)
                app.db.executeScript(tabla->definition());
        });
    return {};
}

} // namespace tavorix
