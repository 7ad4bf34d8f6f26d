#include "prgs/utiles/secciones.h"

#include "platform/values/text.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavorix {
namespace {

QStringList lineas(const QString& memo)
{
    QStringList todas = memo.split(QRegularExpression("\r\n|\r|\n"));
    if (todas.size() == 1 && isBlank(todas.front()))
        return {};
    return todas;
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
        QString rehecho = todas.isEmpty() ? QString() : todas.join("\r\n") + "\r\n";
        rehecho = rehecho.trimmed();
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
