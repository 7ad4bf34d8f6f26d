/*
 * Checks that a sealed text opens with the key that sealed it and is refused with another key,
 * after a change, or when it was never sealed. The keys come from files in a temporary folder:
 * installationKey makes the file at the first call and reads it at later ones.
 */
#include "platform/secret/secret.h"

#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {
namespace {

TEST(Secret, ASealedTextOpensOnlyWithItsKeyAndUnchanged)
{
    QTemporaryDir folder;
    const QByteArray key = *secret::installationKey(folder.filePath("a.key"));
    EXPECT_EQ(*secret::installationKey(folder.filePath("a.key")), key); // made once, then read
    const QByteArray other = *secret::installationKey(folder.filePath("b.key"));
    EXPECT_NE(other, key);

    const QString sealed = secret::seal(key, "contraseña");
    EXPECT_TRUE(secret::isSealed(sealed));
    EXPECT_FALSE(sealed.contains("contraseña"));
    EXPECT_NE(secret::seal(key, "contraseña"), sealed); // a new nonce each time
    EXPECT_EQ(*secret::open(key, sealed), "contraseña");

    EXPECT_FALSE(secret::open(other, sealed));
    QString tampered = sealed;
    // The swap always changes the character: an A becomes a B, and anything else becomes an A.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(secret::open(key, tampered));
    EXPECT_FALSE(secret::open(key, "contraseña"));
    // The mark of a sealed text with nothing after it is refused too.
    EXPECT_FALSE(secret::open(key, "sealed:"));
}

TEST(Secret, AKeyFileOfTheWrongSizeIsRefused)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("c.key"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("corta");
    // Closing writes the five bytes out to disk before the key is read.
    file.close();
    EXPECT_FALSE(secret::installationKey(folder.filePath("c.key")));
}

} // namespace
} // namespace tavorix::test
