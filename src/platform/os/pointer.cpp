/*
 * Pushes a wait cursor on Qt's override stack and pops it on destruction, so nested instances
 * unwind in pairs.
 */
#include "platform/os/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavorix::os {

BusyPointer::BusyPointer() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (shown_)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace tavorix::os
