#include "platform/mail/smtp.h"

#include "platform/os/late_library.h"

#include <QEventLoop>
#include <QThread>

#include <curl/curl.h>

#include <optional>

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

/// The transfer library's functions, loaded the first time a message is sent: linked, the library would be
/// loaded at every start of the program, with the libraries of every protocol and cipher it speaks.
struct Curl {
    decltype(&::curl_global_init) globalInit;
    decltype(&::curl_easy_init) easyInit;
    decltype(&::curl_easy_cleanup) easyCleanup;
    decltype(&::curl_easy_setopt) setopt;
    decltype(&::curl_easy_perform) perform;
    decltype(&::curl_slist_append) slistAppend;
    decltype(&::curl_slist_free_all) slistFreeAll;
};

/// None when the library cannot be loaded.
const Curl* curl()
{
    return os::loadOnce<Curl>([](Curl& api) {
        os::LateLibrary library("curl", 4);
        library.find(api.globalInit, "curl_global_init")
            .find(api.easyInit, "curl_easy_init")
            .find(api.easyCleanup, "curl_easy_cleanup")
            .find(api.setopt, "curl_easy_setopt")
            .find(api.perform, "curl_easy_perform")
            .find(api.slistAppend, "curl_slist_append")
            .find(api.slistFreeAll, "curl_slist_free_all");
        return library.complete() && api.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    });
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

    const Curl* api = curl();
    if (!api)
        return Error{"No es posible preparar el envío del correo"};
    std::unique_ptr<CURL, void (*)(CURL*)> handle(api->easyInit(), api->easyCleanup);
    if (!handle)
        return Error{"No es posible preparar el envío del correo"};
    CURL* c = handle.get();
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
        rcpt = api->slistAppend(rcpt, ('<' + address.toUtf8() + '>').constData());
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcptOwner(rcpt, api->slistFreeAll);

    Payload payload{*composed};
    char detail[CURL_ERROR_SIZE] = {};
    const long seconds = static_cast<long>(server.timeout.count());
    api->setopt(c, CURLOPT_URL, url.constData());
    api->setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    api->setopt(c, CURLOPT_MAIL_FROM, from.constData());
    api->setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    api->setopt(c, CURLOPT_UPLOAD, 1L);
    api->setopt(c, CURLOPT_READFUNCTION, readPayload);
    api->setopt(c, CURLOPT_READDATA, &payload);
    api->setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(payload.data.size()));
    api->setopt(c, CURLOPT_ERRORBUFFER, detail);
    api->setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The limit covers connecting and the server's greeting; a server that stalls later is given as long.
    api->setopt(c, CURLOPT_CONNECTTIMEOUT, seconds);
    api->setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api->setopt(c, CURLOPT_LOW_SPEED_TIME, seconds);
    if (server.security != SmtpServer::Security::None) {
        if (!implicitTls)
            api->setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        api->setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        api->setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty())
            api->setopt(c, CURLOPT_CAINFO, ca.constData());
    }
    if (server.authenticate) {
        api->setopt(c, CURLOPT_USERNAME, user.constData());
        api->setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    const CURLcode code = api->perform(c);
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
