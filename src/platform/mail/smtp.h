#pragma once

#include "platform/mail/message.h"

#include <chrono>

namespace tavorix::mail {

struct SmtpServer {
    QString host;
    int port = 25;
    enum class Security {
        None,
        StartTls, ///< begins in the clear and must switch to TLS before anything else is said
        Tls,      ///< TLS from the first byte, as on port 465
    };
    Security security = Security::None;
    bool authenticate = false;
    QString user;
    QString password;
    QString caFile; ///< certificates to trust besides the system's; tests bring their own
    std::chrono::seconds timeout{12};
};

/// Hands the message to the server, or says in the user's words why it could not. Blocks until done.
[[nodiscard]] Status send(const SmtpServer& server, const Message& message);

/// The same on a worker thread, while this one goes on painting its windows; input waits meanwhile.
[[nodiscard]] Status sendWhilePainting(const SmtpServer& server, const Message& message);

} // namespace tavorix::mail
