#pragma once

class QTemporaryDir;

namespace tavorix::test {

/// What a test program sets before it makes its application object: no test needs a display but the window
/// test, and none may touch the folders of whoever runs it, which are `casa` instead.
void prepararProceso(const QTemporaryDir& casa);

/// What it sets once its application object is there: the icons the screens are drawn with.
void prepararIconos();

} // namespace tavorix::test
