#pragma once

#include "platform/values/result.h"

#include <QByteArray>

namespace tavorix::report {

/// A compound document file (the container of older office files) that holds one stream.
Result<QByteArray> compoundFile(const QString& streamName, QByteArray stream);

} // namespace tavorix::report
