/*
 * Runs composeInDesktopClient against a shell script written into a temporary folder, which takes
 * the place of the desktop's composer. The script writes what it was given to the file
 * "argumentos", so a test can read the command line back from there, and its exit code decides
 * whether the hand-over counts as done.
 */
#include "platform/mail/desktop_client.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::mail {
namespace {

/// A stand-in for the desktop's composer that notes its arguments, one a line, and ends with a given code.
QString standIn(const QTemporaryDir& dir, int code)
{
    QString path = dir.filePath(QString("componer%1").arg(code));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // QString::arg replaces only %1 and %2, so printf's %s reaches the shell as it stands. The
    // quotes round $@ keep an argument with blanks in one piece.
    script.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nexit %2\n")
                     .arg(dir.filePath("argumentos"))
                     .arg(code)
                     .toUtf8());
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

TEST(DesktopClient, HandsOverEveryValueAsAnArgumentOfItsOwn)
{
    const QTemporaryDir dir;
    // The file has to exist: an absent attachment is refused, as the next test shows.
    QFile adjunto(dir.filePath("Memoria; año.pdf"));
    ASSERT_TRUE(adjunto.open(QIODevice::WriteOnly));
    adjunto.close();
    const Message m{"",
                    parseRecipients("a@x.test; bcc:b@x.test"),
                    "Asunto $(rm -rf x) ñ€",
                    "Línea\r\notra",
                    {adjunto.fileName()}};
    ASSERT_TRUE(test::succeeds(composeInDesktopClient(m, standIn(dir, 0))));
    QFile notes(dir.filePath("argumentos"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    const QString got = QString::fromUtf8(notes.readAll());
    EXPECT_EQ(got,
              "--utf8\n--bcc\nb@x.test\n--subject\nAsunto $(rm -rf x) ñ€\n--body\nLínea\r\notra\n--attach\n" +
                  adjunto.fileName() + "\na@x.test\n");
}

TEST(DesktopClient, SaysWhyItCouldNot)
{
    const QTemporaryDir dir;
    const Message m{"", parseRecipients("a@x.test"), "Asunto", "Texto", {}};
    EXPECT_THAT(composeInDesktopClient(m, dir.filePath("no-existe")).error().message,
                test::Contiene("No se encuentra el programa de correo"));
    EXPECT_THAT(composeInDesktopClient(m, standIn(dir, 3)).error().message,
                test::Contiene("ningún programa de correo"));
    Message sinAdjunto = m;
    sinAdjunto.attachments = {dir.filePath("falta.pdf")};
    // The script would end with 0, so the error can come only from the absent file.
    EXPECT_THAT(composeInDesktopClient(sinAdjunto, standIn(dir, 0)).error().message,
                test::Contiene("Archivo adjunto inexistente"));
}

} // namespace
} // namespace tavorix::mail
