/*
 * Sends messages through send and sendWhilePainting to a Python server on the loopback, and checks
 * what that server wrote down as JSON. The fixture makes a certificate for each test, start
 * launches the server in a given mode and returns settings that match it, and delivered reads the
 * result back. Refusals that need no server, and the making of headers and recipient lists, are
 * tested without the fixture.
 */
#include "platform/mail/smtp.h"
#include "support/prueba.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

namespace tavorix::mail {
namespace {

using testing::HasSubstr;

/// A real mail server on the loopback, with a certificate of its own made for the test.
class Servidor : public testing::Test {
protected:
    void SetUp() override
    {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::ForwardedOutputChannel); // quiet: its progress goes to stderr
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                  "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                  dir.filePath("clave.pem"), "-out", dir.filePath("certificado.pem")});
        ASSERT_TRUE(openssl.waitForFinished(30000));
        ASSERT_EQ(openssl.exitCode(), 0);
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            // Waiting after the kill lets the process end before its QProcess and the folder it
            // uses are destroyed.
            process.kill();
            process.waitForFinished();
        }
    }

    SmtpServer start(const QString& mode)
    {
        // Debian's own interpreter, which has Debian's modules.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start("/usr/bin/python3",
                      {test::sourcePath("tests/platform/mail/servidor_smtp.py"), mode,
                       dir.filePath("certificado.pem"), dir.filePath("clave.pem"), received()});
        // The first line on standard output is the port, so waiting for it also waits until the
        // server is up. Its error output is forwarded and cannot mix with that line.
        EXPECT_TRUE(process.waitForReadyRead(20000)) << "the server did not start";
        SmtpServer server;
        server.host = "127.0.0.1";
        server.port = process.readLine().trimmed().toInt();
        server.security = mode == "tls" ? SmtpServer::Security::Tls : SmtpServer::Security::StartTls;
        server.authenticate = true;
        server.user = "usuario";
        server.password = "clave €";
        // The certificate is self-signed, so it serves as its own authority.
        server.caFile = dir.filePath("certificado.pem");
        return server;
    }

    QString received() const { return dir.filePath("recibido.json"); }

    QJsonObject delivered() const
    {
        // No file gives an empty object, which a test can read as nothing delivered.
        QFile file(received());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    QString attach(const QString& name, const QByteArray& data) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        // The file is closed as the function returns, so its bytes are written out before the
        // message is sent.
        return file.fileName();
    }

    Message message() const
    {
        Message m;
        m.from = "estudio@tavorix.test";
        m.recipients = parseRecipients("cliente@example.test; bcc:oculto@example.test");
        m.subject = "Presupuesto del año: 1.000 €";
        m.body = "Le envío la memoria de la reforma.\r\nUn saludo, Íñigo — 20 €";
        return m;
    }

    QTemporaryDir dir;
    QProcess process;
};

TEST_F(Servidor, DeliversOverTlsWithALoginWhileTheWindowPaints)
{
    // 70000 bytes become 93336 characters of Base64, and random values include bytes that text
    // handling would spoil.
    QByteArray data(70000, Qt::Uninitialized);
    for (char& byte : data)
        byte = static_cast<char>(QRandomGenerator::global()->generate());
    Message m = message();
    m.attachments = {attach("Memoria año €.pdf", data)};

    int ticks = 0;
    // The timer fires only while an event loop runs. The waits of QProcess in start do not run
    // one, so the ticks counted come from sendWhilePainting.
    QTimer painting;
    QObject::connect(&painting, &QTimer::timeout, [&] { ++ticks; });
    painting.start(1);
    const SmtpServer server = start("tls");
    ASSERT_TRUE(test::succeeds(sendWhilePainting(server, m)));
    EXPECT_GT(ticks, 0) << "the event loop ran during the send";

    const QJsonObject got = delivered();
    EXPECT_EQ(got["subject"].toString(), m.subject);
    EXPECT_EQ(got["body"].toString().replace("\r\n", "\n"), QString(m.body).replace("\r\n", "\n"));
    EXPECT_EQ(got["login"].toString(), "usuario");
    EXPECT_EQ(got["to"].toString(), "cliente@example.test");
    // Both recipients are in the envelope, while the To header names only the open one.
    EXPECT_EQ(got["rcpt"].toArray().size(), 2);
    EXPECT_THAT(got["rcpt"].toArray().toVariantList(), testing::Contains(QVariant("oculto@example.test")));
    const QStringList headers = got["headers"].toVariant().toStringList();
    for (const char* name : {"Date", "From", "To", "Subject", "Message-ID", "MIME-Version"})
        EXPECT_TRUE(headers.contains(name)) << name;
    EXPECT_FALSE(headers.contains("Bcc")) << "a blind copy stays blind";
    const QJsonArray files = got["files"].toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0]["name"].toString(), "Memoria año €.pdf");
    EXPECT_EQ(QByteArray::fromBase64(files[0]["data"].toString().toLatin1()), data);
}

TEST_F(Servidor, SwitchesToTlsAndTellsAWrongPassword)
{
    SmtpServer server = start("starttls");
    ASSERT_TRUE(test::succeeds(send(server, message())));
    EXPECT_EQ(delivered()["subject"].toString(), message().subject);

    // The same server process takes this second connection, so only the password differs from the
    // send that worked.
    server.password = "otra";
    const Status refused = send(server, message());
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message.toStdString(), HasSubstr("usuario o la contraseña"));
}

TEST_F(Servidor, TrustsNoCertificateThatIsNotKnown)
{
    SmtpServer server = start("tls");
    server.caFile = dir.filePath("clave.pem"); // holds no certificate
    const Status refused = send(server, message());
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message.toStdString(), HasSubstr("certificado"));
    EXPECT_TRUE(delivered().isEmpty());
}

TEST_F(Servidor, GivesUpOnASilentServer)
{
    SmtpServer server = start("silent");
    // The one second set here comes back in the message checked below, and keeps the test short.
    server.timeout = std::chrono::seconds(1);
    const Status refused = send(server, message());
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message.toStdString(), HasSubstr("no ha respondido en 1 segundos"));
}

TEST(Smtp, RefusesBeforeConnectingWhatCannotBeSent)
{
    SmtpServer server{.host = "127.0.0.1", .port = 9}; // nothing is ever sent there
    Message m{"yo@tavorix.test", parseRecipients("tu@example.test"), "Asunto", "Texto", {"/no/existe.pdf"}};
    const Status missing = send(server, m);
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().message.toStdString(),
                HasSubstr("Archivo adjunto inexistente: /no/existe.pdf"));

    m.attachments.clear();
    m.recipients = parseRecipients("tu@example.test\r\nBcc: otro@example.test");
    EXPECT_FALSE(send(server, m)) << "a line break cannot add a header";
    // A good recipient again, so that the next refusals have their own causes: the closed port,
    // then a login without user or password.
    m.recipients = parseRecipients("tu@example.test");
    SmtpServer closed{.host = "127.0.0.1", .port = 1}; // nobody listens there
    EXPECT_THAT(send(closed, m).error().message,
                test::Contiene("No es posible conectar con el servidor de correo"));
    server.authenticate = true;
    EXPECT_THAT(send(server, m).error().message, test::Contiene("pide usuario y contraseña"));
}

TEST(Message, KeepsEveryHeaderOnItsOwnLine)
{
    Message m{"yo@tavorix.test", parseRecipients("tu@example.test"), "Hola\r\nBcc: otro@example.test", "x", {}};
    const QByteArray raw = *compose(m);
    // The CR LF in the subject comes out as one blank, so the forged Bcc stays part of the
    // subject's text.
    EXPECT_THAT(raw.toStdString(), HasSubstr("Subject: Hola Bcc: otro@example.test\r\n"));
    EXPECT_THAT(raw.toStdString(), testing::Not(HasSubstr("\r\nBcc:")));

    // 40 euro signs are 120 bytes of UTF-8 and 160 characters of Base64, too many for one line of
    // 76, so the value must be folded.
    const QByteArray encoded = encodeHeader(QString(40, QChar(0x20AC)));
    for (const QByteArray& line : encoded.split('\n'))
        EXPECT_LE(line.size(), 76);
    EXPECT_TRUE(encoded.startsWith("=?UTF-8?B?"));
}

TEST(Message, SplitsRecipientsWhateverTheBlanks)
{
    // Semicolon and comma both separate, the prefix counts in either case, and the empty piece
    // after the last semicolon is dropped.
    const Recipients r = parseRecipients("a@x.test;CC:b@x.test, bcc:c@x.test; Bcc: d@x.test ;");
    EXPECT_EQ(r.to, QStringList{"a@x.test"});
    EXPECT_EQ(r.cc, QStringList{"b@x.test"});
    EXPECT_EQ(r.bcc, (QStringList{"c@x.test", "d@x.test"}));
    for (const char* wrong : {"", "sin-arroba", "a@@b", "a@b c", "<a@b>", "a@b\nBcc: c@d"})
        EXPECT_FALSE(isAddress(wrong)) << wrong;
    EXPECT_TRUE(isAddress("ana.ruiz+obra@estudio.example"));
}

} // namespace
} // namespace tavorix::mail
