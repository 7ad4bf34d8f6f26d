/*
 * Reduces an update package to one run of bytes, then signs those bytes or checks a signature over
 * them. Signing and checking both go through contenido(), so a change to its layout makes
 * signatures written before it stop matching. The signature lies beside the package as base64 and
 * is not among the files it covers. Checking goes from the key to the contents to the signature,
 * and the first failure decides the message.
 */
#include "prgs/actualizacion/paquete.h"

#include "platform/os/paths.h"
#include "platform/signature/signature.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#ifndef TAVORIX_CLAVE_ACTUALIZACIONES
#define TAVORIX_CLAVE_ACTUALIZACIONES ""
#endif

namespace tavorix::paquete {
namespace {

// The signed bytes follow this order, so moving an entry changes what is signed.
constexpr std::array archivos{"actualizacion.dbf", "actualizacion.fpt", "actualizacion.cdx"};

} // namespace

Result<QByteArray> contenido(const QString& carpeta)
{
    QByteArray todo = "TAVORIX actualizacion 1\n";
    // Names are found in any letter case: two spellings of one would leave it to chance which is read.
    const QStringList presentes = QDir(carpeta).entryList(QDir::Files);
    for (const char* nombre : archivos) {
        if (presentes
                .filter(QRegularExpression('^' + QRegularExpression::escape(nombre) + '$',
                                           QRegularExpression::CaseInsensitiveOption))
                .size() > 1)
            return Error{QString("Hay más de un archivo %1 en %2").arg(nombre, carpeta)};
        const QString ruta = os::resolve(carpeta, nombre);
        // Name, size and contents follow one another, which fixes where each file ends: an fpt
        // holding "abc" adds "actualizacion.fpt", "3" and "abc", each on its own line.
        todo += QByteArray(nombre) + '\n';
        if (!QFileInfo(ruta).isFile()) {
            todo += "-\n";
            continue;
        }
        Result<QByteArray> datos = os::readFile(ruta);
        if (!datos)
            return datos.error();
        todo += QByteArray::number(datos->size()) + '\n' + *datos + '\n';
    }
    return todo;
}

Status firmar(const QString& carpeta, const QByteArray& clavePrivada)
{
    Result<QByteArray> datos = contenido(carpeta);
    if (!datos)
        return datos.error();
    Result<QByteArray> hecha = signature::sign(*datos, clavePrivada);
    if (!hecha)
        return hecha.error();
    return os::replaceFile(os::resolve(carpeta, firma), hecha->toBase64() + '\n');
}

Status comprobar(const QString& carpeta, const QByteArray& clavePublica)
{
    if (clavePublica.isEmpty())
        return Error{"Esta instalación no tiene la clave con la que comprobar las actualizaciones"};
    Result<QByteArray> datos = contenido(carpeta);
    if (!datos)
        return datos.error();
    const QString ruta = os::resolve(carpeta, firma);
    // An absent signature file goes on as empty bytes and is judged by verify() below, while one
    // that cannot be read returns its own error.
    Result<QByteArray> firmaLeida =
        QFileInfo(ruta).isFile() ? os::readFile(ruta) : Result<QByteArray>(QByteArray());
    if (!firmaLeida)
        return firmaLeida.error();
    if (!signature::verify(*datos, QByteArray::fromBase64(firmaLeida->trimmed()), clavePublica))
        return Error{
            "Los archivos de actualización no llevan la firma del editor de TAVORIX o han sido alterados"};
    return {};
}

QByteArray clavePublicaDelPrograma()
{
    return leerClave(TAVORIX_CLAVE_ACTUALIZACIONES);
}

QByteArray leerClave(const QByteArray& texto)
{
    return QByteArray::fromBase64(texto.trimmed());
}

QByteArray escribirClave(const QByteArray& clave)
{
    return clave.toBase64() + '\n';
}

} // namespace tavorix::paquete
