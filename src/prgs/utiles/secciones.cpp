#include "prgs/utiles/secciones.h"

#include "platform/values/text.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavorix {
namespace {

QStringList lineas(const QString& memo)
{
    QStringList todas = memo.split(QRegularExpression("\r\n|\r|\n"));
    // A line end ends its line: a memo that ends with one has no empty line after it.
    if (todas.size() > 1 && todas.back().isEmpty())
        todas.removeLast();
    if (todas.size() == 1 && isBlank(todas.front()))
        return {};
    return todas;
}

/// Blanks are spaces: a memo's or a section's line ends are lines, not blanks.
QString sinBlancos(const QString& texto)
{
    qsizetype inicio = 0, fin = texto.size();
    while (inicio < fin && texto[inicio] == u' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == u' ')
        --fin;
    return texto.mid(inicio, fin - inicio);
}

/// Where the section's key line is and where its text ends; -1 for a key line that is not there.
std::pair<qsizetype, qsizetype> limites(const QStringList& todas, const QString& clave)
{
    const QString marca = "[#" + clave + ']';
    qsizetype linea = -1;
    for (qsizetype i = 0; i < todas.size(); ++i)
        if (todas[i].contains(marca))
            linea = i;
    if (linea < 0)
        return {-1, -1};
    qsizetype fin = linea + 1;
    while (fin < todas.size() && !todas[fin].contains("[#"))
        ++fin;
    return {linea, fin};
}

} // namespace

QString textoAMostrar(const SeccionMemo& seccion, const QString& porDefecto)
{
    const QString texto = sinBlancos(seccion.texto);
    return !porDefecto.isEmpty() && texto.isEmpty() ? porDefecto : texto;
}

SeccionMemo leerSeccion(const QString& memo, const QString& clave)
{
    const QStringList todas = lineas(memo);
    const auto [linea, fin] = limites(todas, clave);
    if (linea < 0)
        return {};
    return {todas.mid(linea + 1, fin - linea - 1).join("\r\n"), true};
}

QString escribirSeccion(const QString& memo, const QString& clave, const QString& texto)
{
    QStringList todas = lineas(memo);
    // The typed lines end as the memo's do, whatever the box gave them.
    const QString nuevo = texto.trimmed().split(QRegularExpression("\r\n|\r|\n")).join("\r\n");
    const auto [linea, fin] = limites(todas, clave);
    if (linea < 0) {
        // The rebuilt memo keeps the line end of its last line, so one more comes before the new key line.
        QString rehecho = sinBlancos(todas.isEmpty() ? QString() : todas.join("\r\n") + "\r\n");
        if (!isBlank(rehecho))
            rehecho += "\r\n";
        rehecho += "[#" + clave + ']';
        if (!nuevo.isEmpty())
            rehecho += '\r' + nuevo;
        return rehecho;
    }
    const QStringList actuales = todas.mid(linea + 1, fin - linea - 1);
    const bool vacia = std::ranges::all_of(actuales, [](const QString& l) { return isBlank(l); });
    // A blank section's text takes the place of its first line, so that the section gains no empty line
    // (which the printed documents would show, and end with a lone point).
    if (vacia && !actuales.isEmpty())
        todas[linea + 1] = nuevo;
    else if (vacia)
        todas.insert(linea + 1, nuevo);
    else {
        todas.remove(linea + 1, fin - linea - 1);
        todas.insert(linea + 1, nuevo);
    }
    return todas.join("\r\n") + "\r\n";
}

} // namespace tavorix
