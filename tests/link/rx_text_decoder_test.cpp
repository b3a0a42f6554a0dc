// Text display of received bytes: GBK, a character split between reads shown whole, and every
// byte that is no printable character shown as U+FFFD.
#include "link/rx_text_decoder.h"

#include <gtest/gtest.h>

namespace {

TEST(RxTextDecoderTest, ShowsPlainCharactersOnly)
{
    const QChar r(QChar::ReplacementCharacter);
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {QByteArray("ok"), QStringLiteral("ok")},
        {QByteArray("\xC4\xE3\xBA\xC3"), QStringLiteral("你好")},
        {QByteArray("a\0b", 3), QStringLiteral("a") + r + QStringLiteral("b")},
        {QByteArray("\x01\x1F\x7F\r\n"), QString(5, r)},
        {QByteArray("<b>x</b>"), QStringLiteral("<b>x</b>")}, // shown as it is, never as markup
        {QByteArray("\xFF" "a"), QString(r) + QStringLiteral("a")},
    };
    for (const auto& c : cases) {
        vx::RxTextDecoder decoder;
        EXPECT_EQ(decoder.Decode(c.bytes), c.shown) << c.bytes.toHex().toStdString();
    }
}

TEST(RxTextDecoderTest, ACharacterSplitBetweenReadsShowsWhole)
{
    vx::RxTextDecoder decoder;
    EXPECT_EQ(decoder.Decode(QByteArray("a\xC4")), QStringLiteral("a"));
    EXPECT_EQ(decoder.Decode(QByteArray("\xE3" "b\xBA")), QStringLiteral("你b"));
    EXPECT_EQ(decoder.Decode(QByteArray("\xC3")), QStringLiteral("好"));
    // A pair that is not complete in one read, then a reset: nothing kept.
    EXPECT_EQ(decoder.Decode(QByteArray("\xC4")), QString());
    decoder.Reset();
    EXPECT_EQ(decoder.Decode(QByteArray("z")), QStringLiteral("z"));
}

} // namespace
