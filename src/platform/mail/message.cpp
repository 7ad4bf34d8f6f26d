#include "platform/mail/message.h"

#include "platform/os/paths.h"

#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace tavorix::mail {

Recipients parseRecipients(const QString& text)
{
    Recipients r;
    static const QRegularExpression separators("[;,]");
    for (QString entry : text.split(separators, Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (entry.startsWith("bcc:", Qt::CaseInsensitive))
            r.bcc.append(entry.mid(4).trimmed());
        else if (entry.startsWith("cc:", Qt::CaseInsensitive))
            r.cc.append(entry.mid(3).trimmed());
        else if (!entry.isEmpty())
            r.to.append(entry);
    }
    return r;
}

bool isAddress(const QString& address)
{
    static const QRegularExpression plain(R"(^[^\s@<>(),;:"\[\]\\]+@[^\s@<>(),;:"\[\]\\]+$)");
    return plain.match(address).hasMatch();
}

namespace {

bool ascii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString oneLine(QString text)
{
    static const QRegularExpression breaks("[\\r\\n]+");
    return text.replace(breaks, " ");
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + "\r\n";
    return out;
}

/// RFC 2231: charset, no language, then every byte outside the unreserved set as %XX.
QByteArray extendedValue(const QString& value)
{
    return "UTF-8''" + QUrl::toPercentEncoding(value, "!#$&+-.^_`|~");
}

QByteArray rfc5322Date(const QDateTime& date)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const int offset = date.offsetFromUtc() / 60;
    const QString zone = QString("%1%2%3")
                             .arg(offset < 0 ? '-' : '+')
                             .arg(std::abs(offset) / 60, 2, 10, QChar('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QChar('0'));
    return (english.toString(date, "ddd, dd MMM yyyy HH:mm:ss ") + zone).toLatin1();
}

QByteArray boundary()
{
    return "=_tavorix_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

} // namespace

QByteArray encodeHeader(const QString& text)
{
    const QString line = oneLine(text);
    if (ascii(line))
        return line.toLatin1();
    // Encoded words of at most 45 bytes of text each, never cutting a character in two.
    QByteArrayList words;
    QByteArray chunk;
    for (qsizetype i = 0; i < line.size(); ++i) {
        QString character(line[i]);
        if (line[i].isHighSurrogate() && i + 1 < line.size())
            character += line[++i];
        const QByteArray bytes = character.toUtf8();
        if (chunk.size() + bytes.size() > 45) {
            words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
    return words.join("\r\n ");
}

Result<QByteArray> compose(const Message& message, const QDateTime& date)
{
    if (!isAddress(message.from))
        return Error{"La dirección del remitente no es válida: " + oneLine(message.from)};
    if (message.recipients.empty())
        return Error{"Debe indicar el Destinatario del correo"};
    for (const QString& address : message.recipients.all())
        if (!isAddress(address))
            return Error{"No es una cuenta de e-mail: " + oneLine(address)};

    struct File {
        QString name;
        QByteArray type;
        QByteArray data;
    };
    std::vector<File> files;
    for (const QString& path : message.attachments) {
        if (!QFileInfo(path).isFile())
            return Error{"Archivo adjunto inexistente: " + path};
        auto data = os::readFile(path);
        if (!data)
            return data.error();
        const QString type = QMimeDatabase().mimeTypeForFile(path).name();
        files.push_back(
            {os::baseName(path), type.isEmpty() ? "application/octet-stream" : type.toLatin1(), *data});
    }

    const QByteArray domain = message.from.section('@', 1).toLatin1();
    const QByteArray separator = boundary();
    QByteArray out;
    out += "Date: " + rfc5322Date(date) + "\r\n";
    out += "From: <" + message.from.toLatin1() + ">\r\n";
    if (!message.recipients.to.isEmpty())
        out += "To: <" + message.recipients.to.join(">,\r\n <").toLatin1() + ">\r\n";
    if (!message.recipients.cc.isEmpty())
        out += "Cc: <" + message.recipients.cc.join(">,\r\n <").toLatin1() + ">\r\n";
    out += "Subject: " + encodeHeader(message.subject) + "\r\n";
    out += "Message-ID: <" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '.' +
           QByteArray::number(date.toMSecsSinceEpoch(), 36) + '@' + domain + ">\r\n";
    out += "MIME-Version: 1.0\r\nX-Mailer: TAVORIX\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + separator + "\"\r\n\r\n";

    QString body = message.body;
    body.replace("\r\n", "\n").replace('\n', "\r\n");
    out += "--" + separator + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += base64Lines(body.toUtf8());
    for (const File& file : files) {
        // Readers that know only the older form find the name, as encoded words, on the type.
        const bool plain = ascii(file.name) && !file.name.contains('"') && !file.name.contains('\\');
        const QByteArray quoted = '"' + (plain ? file.name.toLatin1() : encodeHeader(file.name)) + '"';
        out += "--" + separator + "\r\n";
        out += "Content-Type: " + file.type + ";\r\n name=" + quoted + "\r\n";
        out += "Content-Disposition: attachment;\r\n " +
               (plain ? "filename=" + quoted : "filename*=" + extendedValue(file.name)) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += base64Lines(file.data);
    }
    out += "--" + separator + "--\r\n";
    return out;
}

} // namespace tavorix::mail
