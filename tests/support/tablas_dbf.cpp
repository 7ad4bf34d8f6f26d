#include "support/tablas_dbf.h"

#include "support/prueba.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>

namespace tavorix::test {

void escribirDbf(const QJsonArray& tablas)
{
    QTemporaryFile descripcion;
    ASSERT_TRUE(descripcion.open());
    descripcion.write(QJsonDocument(tablas).toJson());
    descripcion.flush();
    // Debian's own interpreter: its modules are not those of one earlier on PATH.
    QProcess python;
    python.start("/usr/bin/python3", {sourcePath("tests/support/dbf/escribir.py"), descripcion.fileName()});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString()
                                    << QJsonDocument(tablas).toJson().toStdString();
}

} // namespace tavorix::test
