// Text display of received bytes: GBK, a character split between reads shown whole, CR, LF and
// CR LF as one line break each (also split between reads), and every other byte that is no
// printable character shown as U+FFFD.
#include "link/rx_text_decoder.h"

#include <gtest/gtest.h>
#include <vector>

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
        {QByteArray("\x01\x1F\x7F\t\x0B\x0C"), QString(6, r)},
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

TEST(RxTextDecoderTest, CrLfAndCrLfEachBreakTheLineOnce)
{
    const QChar r(QChar::ReplacementCharacter);
    // The reads as they arrive, and what all of them show together.
    const struct {
        const char* name;
        std::vector<QByteArray> reads;
        QString shown;
    } cases[] = {
        {"CR LF", {"Hello\r\nWorld"}, "Hello\nWorld"},
        {"LF", {"A\nB"}, "A\nB"},
        {"CR", {"A\rB"}, "A\nB"},
        {"CR LF split between reads", {"A\r", "\nB"}, "A\nB"},
        {"LF CR is two breaks", {"A\n\rB"}, "A\n\nB"},
        {"CR CR LF is two breaks", {"A\r\r\nB"}, "A\n\nB"},
        {"empty lines", {"\r\n\r\n", "\n"}, "\n\n\n"},
        {"CR, then a byte, then LF", {"A\r", "\x01\n"}, QStringLiteral("A\n") + r + QStringLiteral("\n")},
        {"break after a split character", {"\xC4", "\xE3\r", "\n"}, QStringLiteral("你\n")},
        {"bad lead byte before CR", {"\x81\r\nB"}, QString(r) + QStringLiteral("\nB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vx::RxTextDecoder decoder;
        QString shown;
        for (const QByteArray& read : c.reads)
            shown += decoder.Decode(read);
        EXPECT_EQ(shown, c.shown);
    }
    // A CR shows its break at once; a reset forgets it, so the LF after a gap is a break of its own.
    vx::RxTextDecoder decoder;
    EXPECT_EQ(decoder.Decode("A\r"), QStringLiteral("A\n"));
    decoder.Reset();
    EXPECT_EQ(decoder.Decode("\nB"), QStringLiteral("\nB"));
}

} // namespace
