/*
 * Pins the digest functions to fixed answers: Md5Hex to the well-known MD5 test strings,
 * DigestText to several round counts and to text outside ASCII. Each test walks a table and names
 * the failing row through SCOPED_TRACE. Slot values and restart tokens are built from DigestText,
 * so a changed result here means that existing stores no longer match.
 */
#include "access/digest.h"

#include <gtest/gtest.h>

namespace {

struct DigestCase {
    QString text;
    int rounds;
    const char* digest;
};

TEST(Digest, Md5HexMatchesTheReferenceVectorsInUpperCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Md5Hex(QString::fromLatin1(text)), QLatin1String(digest));
    }
}

TEST(Digest, DigestTextIteratesOverTheGbkBytes)
{
    // A round count of zero or less gives the plain MD5: "abc" with 0 and with -3 both yield the
    // Md5Hex value, while 1 already differs.
    const DigestCase cases[] = {
        {QStringLiteral("abc"), 1, "B5B6067759CFE764F585E4EC16E72B55"},
        {QStringLiteral("abc"), 10, "1564255DB7B796AA9B9DD0B797434324"},
        {QStringLiteral("abc"), 0, "900150983CD24FB0D6963F7D28E17F72"},
        {QStringLiteral("abc"), -3, "900150983CD24FB0D6963F7D28E17F72"},
        {QString(), 0, "D41D8CD98F00B204E9800998ECF8427E"},
        // The GBK bytes B9 DC C0 ED D4 B1 C3 DC C2 EB are digested, not the UTF-8 ones
        // (85C34DCFB9F141411BC280B445B8F917).
        {QStringLiteral("管理员密码"), 0, "D8F08D40678479367B7A984527F064DF"},
        {QStringLiteral("管理员密码"), 10, "3CB6F30E4BBDD261BEBD58517C02D186"},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " x" + std::to_string(c.rounds));
        EXPECT_EQ(DigestText(c.text, c.rounds), QLatin1String(c.digest));
    }
    // Md5Hex must encode as GBK too, since it has to equal the 0-round digest above.
    EXPECT_EQ(Md5Hex(QStringLiteral("管理员密码")), QLatin1String("D8F08D40678479367B7A984527F064DF"));
}

} // namespace
