#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace tavorix::test {

/// Writes xBase tables with python3-dbf, as another program would (see dbf/escribir.py for the fields).
/// Fails the test when they cannot be written.
void escribirDbf(const QJsonArray& tablas);

} // namespace tavorix::test
