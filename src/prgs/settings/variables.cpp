/*
 * Reads and writes small settings files of name=value lines, held in memory as an ordered list of
 * pairs. `escribir` escapes values and `leer` undoes it, so a value with line breaks still takes
 * one line; `valor` and `logico` look names up in the list.
 */
#include "prgs/settings/variables.h"

#include "platform/os/paths.h"

#include <QStringList>

namespace tavorix::variables {

// The backslash is doubled too; otherwise a value holding a real backslash followed by n would
// come back as a line break.
QString escapar(const QString& texto)
{
    QString escrito;
    for (const QChar c : texto)
        escrito += c == '\\'   ? QString("\\\\")
                   : c == '\n' ? QString("\\n")
                   : c == '\r' ? QString("\\r")
                               : QString(c);
    return escrito;
}

// A single backslash typed by hand is taken as an escape: C:\new reads as "C:", a line break and
// "ew". An unknown escape yields its second character, and a lone backslash at the end is kept.
QString desescapar(const QString& escrito)
{
    QString texto;
    for (qsizetype i = 0; i < escrito.size(); ++i) {
        if (escrito[i] == '\\' && i + 1 < escrito.size()) {
            const QChar siguiente = escrito[++i];
            texto += siguiente == 'n' ? QChar('\n') : siguiente == 'r' ? QChar('\r') : siguiente;
        } else {
            texto += escrito[i];
        }
    }
    return texto;
}

std::optional<Lista> leer(const QString& ruta)
{
    const Result<QByteArray> contenido = os::readFile(ruta);
    if (!contenido)
        return std::nullopt;
    Lista lista;
    for (const QString& linea : QString::fromUtf8(*contenido).split('\n')) {
        const QString limpia = linea.endsWith('\r') ? linea.chopped(1) : linea;
        const qsizetype igual = limpia.indexOf('=');
        // Position 0 means an empty name and -1 no equals sign; both are skipped.
        if (limpia.startsWith('#') || igual <= 0)
            continue;
        // Splits at the first equals sign and trims only the name: "A = b=c" gives "a" and " b=c".
        lista.emplace_back(limpia.left(igual).trimmed().toLower(), desescapar(limpia.mid(igual + 1)));
    }
    return lista;
}

// Rewrites the whole file, so comment lines it held do not survive a read followed by a write.
Status escribir(const QString& ruta, const Lista& variables)
{
    QByteArray contenido;
    for (const auto& [nombre, valor] : variables)
        contenido += (nombre + '=' + escapar(valor) + '\n').toUtf8();
    return os::replaceFile(ruta, contenido, {.freshDate = true});
}

// Only the name asked for is lowered, so the list's names must be lower case already, as `leer`
// makes them. The first match wins, and an empty value found is returned instead of the default.
QString valor(const Lista& lista, const QString& nombre, const QString& porDefecto)
{
    for (const auto& [clave, dato] : lista)
        if (clave == nombre.toLower())
            return dato;
    return porDefecto;
}

bool logico(const Lista& lista, const QString& nombre, bool porDefecto)
{
    // "?" is neither true nor false, so a missing name ends at `porDefecto`, as does unrecognised
    // text such as "yes".
    const QString dato = valor(lista, nombre, "?").trimmed().toUpper();
    if (dato == "1" || dato == ".T.")
        return true;
    if (dato == "0" || dato == ".F.")
        return false;
    return porDefecto;
}

} // namespace tavorix::variables
