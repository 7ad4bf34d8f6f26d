#pragma once

#include "platform/mail/message.h"

namespace tavorix::mail {

/// Opens a new message in the desktop's mail program, filled in, for the user to send from there.
/// `program` is the desktop's composer command; tests put a stand-in in its place.
/// Whether the desktop's composer command can be found, before anything is handed to it.
bool desktopClientInstalled(const QString& program = "xdg-email");

[[nodiscard]] Status composeInDesktopClient(const Message& message, const QString& program = "xdg-email");

} // namespace tavorix::mail
