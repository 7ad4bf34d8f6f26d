#pragma once

#include "prgs/entorno.h"

#include <QDateTime>

namespace tavorix::errores {

// Every error that is not handled where it happens is shown to the user and appended, as one framed block,
// to Error.Txt in the working folder, which is kept below the size the settings allow.

inline const QString archivo = "Error.Txt";

struct Informe {
    int numero = 0;
    QString metodo; ///< the action or method that failed
    int linea = 0;
    QStringList pila;   ///< what was running, outermost first; the last one failed
    QString mensaje;    ///< never a secret
    QString tabla = {}; ///< the table being worked on, if any
};

/// The block that the log receives for the report, its lines ending in CR LF. `usuario` is none before
/// anyone is known.
QString bloque(const Informe& informe, const QString& version, const std::optional<QString>& usuario,
               const QDateTime& cuando);

/// Caps the file at `kilobytes`: 1 when it was cut, 0 when it was within the limit, -1 when it cannot be
/// read, -2 when it does not exist. What is kept starts after the first complete row of asterisks of the
/// file's last `kilobytes` × 1024 bytes, below a header line.
int sizeFile(const QString& ruta, int kilobytes = 10);

/// Shows the error and, while the settings ask for the log, appends its block to Error.Txt of `carpeta`
/// (the working folder when empty) and caps the file.
void verError(Entorno& app, const Informe& informe, const QString& carpeta = {});

/// Only the log's part of `verError`: what the program learnt of a failure beyond the words of the message
/// that the user is shown.
void anotar(Entorno& app, const Informe& informe, const QString& carpeta = {});

/// "Versión: 2.00".
QString miVersion();

} // namespace tavorix::errores
