#pragma once

#include <QString>

namespace tavorix {

/// One titled section of a memo: the lines after the last line holding "[#clave]", up to the next line
/// holding "[#". The memo's line ends may be CR LF, CR or LF.
struct SeccionMemo {
    QString texto;       ///< its lines joined by CR LF
    bool existe = false; ///< some line holds the key line
};

SeccionMemo leerSeccion(const QString& memo, const QString& clave);

/// What the editor shows of a section: its text without leading and trailing blanks, or the default when that
/// leaves nothing. A section of empty lines shows them.
QString textoAMostrar(const SeccionMemo& seccion, const QString& porDefecto);

/// The memo with the section's text put in place of the old one, or added at the end when the memo lacks it.
/// Every line end of the memo becomes CR LF.
QString escribirSeccion(const QString& memo, const QString& clave, const QString& texto);

} // namespace tavorix
