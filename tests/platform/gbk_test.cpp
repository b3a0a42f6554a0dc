// GBK conversion both ways: known byte sequences, replacement of what cannot be converted, and the
// per-thread converters.
#include "platform/gbk.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct RoundTripCase {
    const char* utf8;
    const char* gbkHex;
};

const RoundTripCase kRoundTrips[] = {
    {"", ""},
    {"COM1", "434f4d31"},
    {"默认配置", "c4acc8cfc5e4d6c3"},
    {"手动配置", "cad6b6afc5e4d6c3"},
    {"AV矩阵输入通道", "4156bed8d5f3cae4c8ebcda8b5c0"},
    {"丄乤", "81418161"}, // trail bytes that look like ASCII letters
};

TEST(Gbk, KnownTextsConvertBothWays)
{
    for (const RoundTripCase& c : kRoundTrips) {
        const QString text = QString::fromUtf8(c.utf8);
        const QByteArray gbk = QByteArray::fromHex(c.gbkHex);
        EXPECT_EQ(vx::ToGbk(text), gbk) << c.utf8;
        EXPECT_EQ(vx::FromGbk(gbk), text) << c.utf8;
    }
}

TEST(Gbk, CharacterOutsideGbkBecomesQuestionMark)
{
    EXPECT_EQ(vx::ToGbk(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
    EXPECT_EQ(vx::ToGbk(QString::fromUtf8("中\xE0\xB8\x81文")), QByteArray::fromHex("d6d03fcec4"));
}

TEST(Gbk, InvalidBytesAreKeptThroughARoundTrip)
{
    // Bytes that form no GBK character are held as U+DC00 + byte and written back unchanged, so a
    // Setting.ini value or device text is never altered by being read and written again.
    auto escaped = [](unsigned char b) { return QString(QChar(char16_t(0xDC00 + b))); };
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {QByteArray("\xFF", 1), escaped(0xFF)},
        {QByteArray("a\x81", 2), "a" + escaped(0x81)},                  // lead byte cut off at the end
        {QByteArray("\x81 b", 3), escaped(0x81) + " b"},                // bad trail: the ASCII byte survives
        {QByteArray("\xD6\xD0\xFF\xCE\xC4", 5), QString::fromUtf8("中") + escaped(0xFF) + QString::fromUtf8("文")},
        {QByteArray("Wall\xFF\xD6\xD0", 7), "Wall" + escaped(0xFF) + QString::fromUtf8("中")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vx::FromGbk(c.bytes), c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(vx::ToGbk(vx::FromGbk(c.bytes)), c.bytes) << c.bytes.toHex().constData();
    }
    // Whatever the bytes, a read followed by a write gives them back.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    all += all;
    EXPECT_EQ(vx::ToGbk(vx::FromGbk(all)), all);
}

TEST(Gbk, ZeroBytesAreKept)
{
    const QByteArray bytes("a\0\xD6\xD0\0b", 6);
    const QString text = vx::FromGbk(bytes);
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text, QString::fromUtf8("a") + QChar(0) + QString::fromUtf8("中") + QChar(0) + "b");
    EXPECT_EQ(vx::ToGbk(text), bytes);
}

TEST(Gbk, ConvertsOnSeveralThreadsAtOnce)
{
    const QString text = QString::fromUtf8("AV矩阵输入通道");
    const QByteArray gbk = QByteArray::fromHex("4156bed8d5f3cae4c8ebcda8b5c0");
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                if (vx::ToGbk(text) != gbk || vx::FromGbk(gbk) != text)
                    ++failures[size_t(t)];
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}

// What a one-line entry keeps of an entered text: up to the first line break, without what GBK
// cannot hold, and the whole characters that fit the byte limit; the rest of the text stays.
TEST(Gbk, LineEntryKeepsOneLineOfGbkCharactersWithinTheLimit)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // beyond the basic plane
    const QString zhong = QString::fromUtf8("中");
    const QChar escaped(char16_t(0xDC00 + 0xFF)); // a byte FromGbk could not read as a character
    struct Case {
        const char* name;
        QString entered;
        qsizetype maxBytes;
        QString kept;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("Wall 1"), vx::kNoGbkByteLimit, QStringLiteral("Wall 1")},
        {"LF", QStringLiteral("AB\nCD"), vx::kNoGbkByteLimit, QStringLiteral("AB")},
        {"CR LF", QStringLiteral("AB\r\nCD"), vx::kNoGbkByteLimit, QStringLiteral("AB")},
        {"CR", QStringLiteral("AB\rCD"), vx::kNoGbkByteLimit, QStringLiteral("AB")},
        {"NUL", QStringLiteral("AB") + QChar(0) + QStringLiteral("CD"), vx::kNoGbkByteLimit, QStringLiteral("AB")},
        {"break first", QStringLiteral("\nAB"), vx::kNoGbkByteLimit, QString()},
        {"blanks and tab stay", QStringLiteral(" a\tb "), vx::kNoGbkByteLimit, QStringLiteral(" a\tb ")},
        {"emoji", QStringLiteral("ab") + emoji + QStringLiteral("cd"), vx::kNoGbkByteLimit, QStringLiteral("abcd")},
        {"snowman and Thai", QStringLiteral("x☃yกz"), vx::kNoGbkByteLimit, QStringLiteral("xyz")},
        {"lone surrogate", QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("b"), vx::kNoGbkByteLimit,
         QStringLiteral("ab")},
        {"escaped byte stays", QStringLiteral("a") + escaped, vx::kNoGbkByteLimit, QStringLiteral("a") + escaped},
        {"question mark stays", QStringLiteral("a?"), vx::kNoGbkByteLimit, QStringLiteral("a?")},
        {"ASCII to the byte", QStringLiteral("0123456789ABCDEFGHIJKL"), 20, QStringLiteral("0123456789ABCDEFGHIJ")},
        {"25 zhong in 20 bytes", QString(25, zhong[0]), 20, QString(10, zhong[0])},
        {"never half a character", QStringLiteral("a") + QString(25, zhong[0]), 20,
         QStringLiteral("a") + QString(9, zhong[0])},
        {"320 zhong in 259 bytes", QString(320, zhong[0]), 259, QString(129, zhong[0])},
        {"emoji takes no room", emoji + emoji + QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {"break before the limit", QStringLiteral("ab\ncdef"), 4, QStringLiteral("ab")},
        {"no room", QStringLiteral("ab"), 0, QString()},
    };
    for (const Case& c : cases) {
        const QString kept = vx::GbkLineEntry(c.entered, c.maxBytes);
        EXPECT_EQ(kept, c.kept) << c.name;
        // What is kept is kept again: the rule never changes a text it let through.
        EXPECT_EQ(vx::GbkLineEntry(kept, c.maxBytes), kept) << c.name;
        if (c.maxBytes >= 0) {
            EXPECT_LE(vx::ToGbk(kept).size(), c.maxBytes) << c.name;
        }
    }
}

TEST(Gbk, CharacterBytesCountWhatToGbkWrites)
{
    EXPECT_EQ(vx::GbkCharBytes(u"a"), 1);
    EXPECT_EQ(vx::GbkCharBytes(u"中"), 2);
    EXPECT_EQ(vx::GbkCharBytes(u"é"), 2);
    EXPECT_EQ(vx::GbkCharBytes(u"?"), 1);
    EXPECT_EQ(vx::GbkCharBytes(u"☃"), 0);
    EXPECT_EQ(vx::GbkCharBytes(QString::fromUtf8("\xF0\x9F\x98\x80")), 0);
    EXPECT_EQ(vx::GbkCharBytes(QString(QChar(char16_t(0xDC00 + 0x81)))), 1);
    EXPECT_EQ(vx::GbkCharBytes(QStringView()), 0);
}

} // namespace
