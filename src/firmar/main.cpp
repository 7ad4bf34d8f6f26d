// The publisher's tool: makes the key pair and signs update packages.

#include "platform/os/paths.h"
#include "platform/signature/signature.h"
#include "prgs/actualizacion/paquete.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace tavorix;

namespace {

// Returns 2, the exit code of a wrong command line; fallo returns 1 for an order that was
// understood but could not be carried out.
int uso()
{
    QTextStream(stderr) << "Uso:\n"
                           "  tavorix-firmar claves PRIVADA PUBLICA   crea un par de claves nuevo\n"
                           "  tavorix-firmar firmar PRIVADA CARPETA   firma la actualización de la carpeta\n"
                           "  tavorix-firmar comprobar PUBLICA CARPETA\n"
                           "La clave pública se da al compilar el programa (TAVORIX_CLAVE_ACTUALIZACIONES).\n";
    return 2;
}

int fallo(const QString& mensaje)
{
    QTextStream(stderr) << mensaje << '\n';
    return 1;
}

// The secret key is readable by its owner alone, and an existing one is never overwritten.
Status guardarPrivada(const QString& ruta, const QByteArray& clave)
{
    QFile archivo(ruta);
    if (archivo.exists())
        return Error{"Ya existe " + ruta + "; no se sobrescribe una clave"};
    // NewOnly makes the opening itself fail if the file appeared after the check above. The
    // permissions are set while the file is still empty, so the key is not written until they are
    // in force.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !archivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return Error{"No se puede crear " + ruta + ": " + archivo.errorString()};
    // The flush brings out a write error, such as a full disk, while it can still be reported;
    // left to the destructor it would be lost.
    if (archivo.write(paquete::escribirClave(clave)) < 0 || !archivo.flush())
        return Error{"No se puede escribir " + ruta + ": " + archivo.errorString()};
    return {};
}

// A file that cannot be read and a text that leerClave refuses both come back as the Result's
// error, so main tests only once.
Result<QByteArray> clave(const QString& ruta)
{
    Result<QByteArray> texto = os::readFile(ruta);
    if (!texto)
        return texto.error();
    return paquete::leerClave(*texto);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = aplicacion.arguments().mid(1);
    // The program's own name is dropped, so the three are the order and its two paths.
    if (argumentos.size() != 3)
        return uso();
    const QString& orden = argumentos[0];
    if (orden == "claves") {
        const signature::KeyPair par = signature::generate();
        // The private key goes first: if its file exists the run ends here, and the public key of
        // the earlier pair is not replaced by one that does not match it.
        if (const Status guardada = guardarPrivada(argumentos[1], par.secretKey); !guardada)
            return fallo(guardada.error().message);
        if (const Status guardada = os::replaceFile(argumentos[2], paquete::escribirClave(par.publicKey));
            !guardada)
            return fallo(guardada.error().message);
        QTextStream(stdout) << "Clave pública: " << par.publicKey.toBase64() << '\n';
        return 0;
    }
    // The order is checked before the key is read, so a mistyped one gets the usage and not a
    // complaint about a key file.
    if (orden != "firmar" && orden != "comprobar")
        return uso();
    Result<QByteArray> leida = clave(argumentos[1]);
    if (!leida)
        return fallo(leida.error().message);
    // The same argument holds the private key when signing and the public one when checking.
    const Status hecho =
        orden == "firmar" ? paquete::firmar(argumentos[2], *leida) : paquete::comprobar(argumentos[2], *leida);
    if (!hecho)
        return fallo(hecho.error().message);
    QTextStream(stdout) << (orden == "firmar" ? "Firmada: " : "Firma válida: ") << argumentos[2] << '\n';
    return 0;
}
