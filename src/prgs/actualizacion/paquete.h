#pragma once

#include "platform/values/result.h"

#include <QByteArray>

/// An update package: the table `actualizacion` with its memo and index files, and the publisher's
/// signature of the three, which the program checks with a public key of its own before anything runs.
namespace tavorix::paquete {

inline constexpr char firma[] = "actualizacion.sig";

/// The files of the package in `carpeta`, found in any letter case, each with its name and contents, as
/// one text that the signature covers. A missing file is part of it too, so none can be taken away.
Result<QByteArray> contenido(const QString& carpeta);

/// Writes the signature beside the package.
Status firmar(const QString& carpeta, const QByteArray& clavePrivada);

/// Whether the package is exactly what the holder of the key signed.
Status comprobar(const QString& carpeta, const QByteArray& clavePublica);

/// The public key this program was built with; empty when it was built without one, and then no package
/// passes.
QByteArray clavePublicaDelPrograma();

/// Keys travel as one line of base64.
QByteArray leerClave(const QByteArray& texto);
QByteArray escribirClave(const QByteArray& clave);

} // namespace tavorix::paquete
