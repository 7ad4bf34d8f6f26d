/*
 * Shows errors to the user and logs them. verError displays the message and hands over to anotar,
 * which, if the settings allow, formats the report with bloque, appends it and then has sizeFile
 * trim the oldest text. The row of asterisks that frames each block is also the mark by which
 * sizeFile finds where to cut.
 */
#include "prgs/utiles/errores.h"

#include "platform/os/paths.h"

#include <QCoreApplication>
#include <QFile>

namespace tavorix::errores {
namespace {

const QString asteriscos(35, '*');
const QString cabecera = "TAVORIX: Archivo de GESTION DE ERRORES ";

} // namespace

QString miVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return "Versión: " + (version.isEmpty() ? QString("2.00") : version);
}

QString bloque(const Informe& informe, const QString& version, const std::optional<QString>& usuario,
               const QDateTime& cuando)
{
    QString quien = "Aplicación";
    // No user at all is written as the application itself; a user with a blank id is written as
    // unknown.
    if (usuario)
        quien = usuario->trimmed().isEmpty() ? QString("USUARIO DESCONOCIDO") : usuario->trimmed();
    QStringList lineas{asteriscos,
                       "* Registro de error [TAVORIX]",
                       "* " + version,
                       "*",
                       "* Fecha: " + cuando.toString("dd-MM-yyyy HH:mm:ss"),
                       "* Usuario: " + quien,
                       "* Error(" + QString::number(informe.numero) + "): " + informe.mensaje,
                       "* Acción: \t" + informe.metodo.toUpper(),
                       "* Tabla actual: " + informe.tabla,
                       "* Relación de métodos: "};
    // Falling back to the method keeps the list from being empty, which pila.back() below relies
    // on.
    const QStringList pila = informe.pila.isEmpty() ? QStringList{informe.metodo} : informe.pila;
    for (qsizetype nivel = 0; nivel + 1 < pila.size(); ++nivel)
        lineas << "*    " + pila[nivel];
    lineas << "*    " + pila.back() + '(' + QString::number(informe.linea) + ')' << asteriscos << QString();
    return lineas.join("\r\n") + "\r\n";
}

int sizeFile(const QString& ruta, int kilobytes)
{
    if (kilobytes <= 0)
        kilobytes = 10;
    const qint64 limite = qint64(kilobytes) * 1024;
    QFile archivo(ruta);
    if (!archivo.exists())
        return -2;
    if (!archivo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray contenido = archivo.readAll();
    archivo.close();
    if (contenido.size() <= limite + 1)
        return 0;
    const QByteArray cola = contenido.right(limite);
    // A row of asterisks that the window cuts through is too short to match, so the search goes on
    // to the next whole one.
    const qsizetype corte = cola.indexOf(asteriscos.toLatin1());
    const QByteArray resto = corte >= 0 ? cola.mid(corte + asteriscos.size()) : cola.mid(34);
    if (!os::replaceFile(ruta, cabecera.toUtf8() + "\r\n" + resto + "\r\n"))
        return -1;
    return 1;
}

void verError(Entorno& app, const Informe& informe, const QString& carpeta)
{
    app.dialogos.mostrar(
        {"Error " + QString::number(informe.numero) + ": " + informe.mensaje, "TAVORIX 2.00", Icono::Stop});
    anotar(app, informe, carpeta);
}

void anotar(Entorno& app, const Informe& informe, const QString& carpeta)
{
    if (!app.ajustes._fileerror)
        return;
    const QString ruta = carpeta.isEmpty() ? app.carpetas.ruta(archivo) : os::resolve(carpeta, archivo);
    // None only while the settings ask for a password and nobody has logged in yet. Without
    // passwords the id is passed on even if blank.
    const std::optional<QString> usuario =
        app.usuario.identificado || !app.ajustes._password ? std::optional(app.usuario.id) : std::nullopt;
    QFile log(ruta);
    // One append a block, so that the workstations that share the folder do not mix their lines.
    if (!log.open(QIODevice::Append))
        return;
    log.write(bloque(informe, miVersion(), usuario, app.reloj.now()).toUtf8());
    // Closed first, since sizeFile reopens the file by its path and may replace it.
    log.close();
    // The lower bound of 1 keeps a setting of 0 from reaching sizeFile, which would read it as 10.
    // The outcome is ignored: a failed trim leaves the new block logged.
    sizeFile(ruta, std::clamp(app.ajustes._sizefileerror, 1, 256));
}

} // namespace tavorix::errores
