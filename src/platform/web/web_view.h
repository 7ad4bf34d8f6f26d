#pragma once

#include "platform/values/result.h"

namespace tavorix::web {

/// The program that shows a page in a window of its own, beside this one; empty when it is not installed.
QString viewerProgram();

/// Shows a local page in the web view and waits until its window is closed, while this program's windows
/// go on painting. Without the web view the page goes to the system's browser, and this returns at once.
/// `program` names another viewer than the installed one.
[[nodiscard]] Status showPage(const QString& page, const QString& title, const QString& caption,
                              const QString& program = viewerProgram());

} // namespace tavorix::web
