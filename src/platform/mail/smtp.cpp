#include "platform/mail/smtp.h"

#include <QEventLoop>
#include <QThread>

#include <curl/curl.h>

#include <mutex>

namespace tavorix::mail {

namespace {

struct Payload {
    QByteArray data;
    qsizetype sent = 0;
};

size_t readPayload(char* buffer, size_t size, size_t count, void* user)
{
    auto* payload = static_cast<Payload*>(user);
    const size_t n = std::min(size * count, static_cast<size_t>(payload->data.size() - payload->sent));
    std::memcpy(buffer, payload->data.constData() + payload->sent, n);
    payload->sent += static_cast<qsizetype>(n);
    return n;
}

QString explain(CURLcode code, const SmtpServer& server, const char* detail)
{
    const QString host = server.host + ':' + QString::number(server.port);
    QString text;
    switch (code) {
    case CURLE_LOGIN_DENIED: text = "El servidor de correo ha rechazado el usuario o la contraseña"; break;
    case CURLE_OPERATION_TIMEDOUT:
        text = QString("El servidor de correo %1 no ha respondido en %2 segundos")
                   .arg(host)
                   .arg(server.timeout.count());
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        text = "No se encuentra el servidor de correo " + server.host +
               ": compruebe el nombre y la conexión a la red";
        break;
    case CURLE_COULDNT_CONNECT: text = "No es posible conectar con el servidor de correo " + host; break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        text = "El certificado del servidor de correo " + server.host + " no es de confianza";
        break;
    case CURLE_USE_SSL_FAILED: text = "El servidor de correo no admite una conexión segura"; break;
    case CURLE_SSL_CONNECT_ERROR: text = "No se ha podido establecer la conexión segura con " + host; break;
    default: text = "El servidor de correo no ha aceptado el mensaje"; break;
    }
    if (detail && *detail)
        text += QString(" (%1)").arg(QString::fromUtf8(detail).trimmed());
    return text;
}

} // namespace

Status send(const SmtpServer& server, const Message& message)
{
    if (server.host.trimmed().isEmpty())
        return Error{"No se ha indicado el servidor de correo"};
    if (server.authenticate && (server.user.isEmpty() || server.password.isEmpty()))
        return Error{"El servidor de correo pide usuario y contraseña, y falta alguno de ellos"};
    auto composed = compose(message);
    if (!composed)
        return composed.error();

    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return Error{"No es posible preparar el envío del correo"};
    CURL* c = curl.get();
    const bool implicitTls = server.security == SmtpServer::Security::Tls;
    const QByteArray url = QString("%1://%2:%3")
                               .arg(implicitTls ? "smtps" : "smtp", server.host.trimmed())
                               .arg(server.port)
                               .toUtf8();
    const QByteArray from = '<' + message.from.toUtf8() + '>';
    const QByteArray user = server.user.toUtf8(), password = server.password.toUtf8(),
                     ca = server.caFile.toUtf8();

    curl_slist* rcpt = nullptr;
    for (const QString& address : message.recipients.all())
        rcpt = curl_slist_append(rcpt, ('<' + address.toUtf8() + '>').constData());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcptOwner(rcpt, curl_slist_free_all);

    Payload payload{*composed};
    char detail[CURL_ERROR_SIZE] = {};
    const long seconds = static_cast<long>(server.timeout.count());
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(c, CURLOPT_READDATA, &payload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(payload.data.size()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The limit covers connecting and the server's greeting; a server that stalls later is given as long.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, seconds);
    if (server.security != SmtpServer::Security::None) {
        if (!implicitTls)
            curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    }
    if (server.authenticate) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK)
        return Error{explain(code, server, detail)};
    return {};
}

Status sendWhilePainting(const SmtpServer& server, const Message& message)
{
    Status outcome;
    std::unique_ptr<QThread> worker(QThread::create([&] { outcome = send(server, message); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return outcome;
}

} // namespace tavorix::mail
