/*
 * Resolves paths against the compile-time SOURCE_DIR rather than the folder the tests are started
 * from.
 */
#include "support/rutas.h"

#include <QDir>

namespace tavorix::test {

QString sourcePath(const QString& relative)
{
    return QDir(SOURCE_DIR).filePath(relative);
}

QString outputFolder(const QString& name)
{
    QString path = sourcePath("build/" + name);
    QDir().mkpath(path);
    return path;
}

} // namespace tavorix::test
