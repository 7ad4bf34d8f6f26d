#pragma once

#include "platform/values/result.h"

#include <QDateTime>
#include <QStringList>

namespace tavorix::mail {

struct Recipients {
    QStringList to;
    QStringList cc;
    QStringList bcc; ///< receive the message without appearing in it

    bool empty() const { return to.isEmpty() && cc.isEmpty() && bcc.isEmpty(); }
    QStringList all() const { return to + cc + bcc; }
};

/// Addresses apart by ";" or ","; one that begins with "cc:" or "bcc:", in any case and after any blanks, is
/// a copy or a blind copy.
Recipients parseRecipients(const QString& text);

/// A plain address: something, one "@", something; no blanks, line breaks or brackets that could turn it
/// into more than an address.
bool isAddress(const QString& address);

struct Message {
    QString from;
    Recipients recipients;
    QString subject;
    QString body;
    QStringList attachments; ///< paths of files
};

/// The message as it travels: its headers, a text part and the attached files, every one in base64. Text
/// beyond ASCII in a header is written as encoded words and in a file name as an extended parameter, so
/// that no character is lost on the way. Refused when an address or an attachment is wrong.
[[nodiscard]] Result<QByteArray> compose(const Message& message,
                                         const QDateTime& date = QDateTime::currentDateTime());

/// An unstructured header's text as encoded words where it needs them; line breaks become blanks.
QByteArray encodeHeader(const QString& text);

} // namespace tavorix::mail
