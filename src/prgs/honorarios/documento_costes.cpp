/*
 * Turns a college's number into the path of an existing information file and opens it; a missing
 * path and a failed opening end in the same message to the user.
 */
#include "prgs/honorarios/documento_costes.h"

#include "platform/os/desktop.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/referencia.h"

#include <QFileInfo>

namespace tavorix::honorarios {

QString documentoDeCostes(Entorno& app, int colegio)
{
    const auto fila = app.db.find(colegios.cod_provin, colegio);
    if (!fila)
        return {};
    // Only the file's own name counts: the document is always looked for in Costes.
    const QString nombre = os::baseName(fila->value(colegios.info_coste).toText().trimmed());
    if (nombre.isEmpty())
        return {};
    const QString ruta = app.carpetas.ruta("Costes/" + nombre);
    // A folder of that name does not count, only a file.
    return QFileInfo(ruta).isFile() ? ruta : QString();
}

void verDocumentoDeCostes(Entorno& app, int colegio)
{
    const QString ruta = documentoDeCostes(app, colegio);
    // The test stops at an empty path, so the desktop is not asked to open one.
    if (ruta.isEmpty() || !os::openWithDesktop(ruta))
        app.dialogos.informar("No exite el archivo a visualizar", "Información sobre costes colegiales",
                              Icono::Pregunta);
}

} // namespace tavorix::honorarios
