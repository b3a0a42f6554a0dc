// The matrix forms' lists and the entry a stored text selects.
#include "matrix/matrix_form_lists.h"

#include "i18n/ui_text.h"

#include <gtest/gtest.h>

namespace {

// Checks that the texts the forms offer and the lookup into them agree. Each list comes from a vx
// function, and MatrixEntryFor turns a stored text into a position in such a list, or -1 when no
// entry equals it exactly. The first tests pin what the lists contain, the last one sends stored
// texts through the lookup. Matrices count from 0 here, and the mapping texts follow the global
// g_language, which its test has to put back.
TEST(MatrixFormLists, NumberListsRunWithoutGaps)
{
    const QStringList inputs = vx::MatrixInputCountEntries();
    ASSERT_EQ(inputs.size(), 255);
    const QStringList addresses = vx::MatrixAddressEntries();
    ASSERT_EQ(addresses.size(), 256);
    for (int n = 0; n < 256; ++n) {
        EXPECT_EQ(addresses[n], QString::number(n));
        if (n > 0) {
            // The input counts start at 1, so the text n sits at index n - 1, while an address
            // text equals its index.
            EXPECT_EQ(inputs[n - 1], QString::number(n));
        }
    }
    EXPECT_EQ(vx::MatrixDelayEntries(),
              QStringList({"50", "100", "200", "300", "400", "500", "600", "700", "800", "900"}));
}

TEST(MatrixFormLists, ProtocolListsStartWithNotUsedAndKeepEachMatrixToItsOwnTags)
{
    const struct {
        uint8_t matrix;
        int size;
        const char* prefix;
        const char* last;
    } cases[] = {{0, 40, "AV_", "AV_ML7800"}, {1, 42, "VGA_", "VGA_BKZN"}, {2, 36, "HDMI_", "HDMI_DZR"}};
    for (const auto& c : cases) {
        const QStringList entries = vx::MatrixProtocolEntries(c.matrix);
        // The size includes NotUsed, so matrix 0 has 39 real tags. A wrong size ends the test
        // here, before front() and back() are read.
        ASSERT_EQ(entries.size(), c.size);
        EXPECT_EQ(entries.front(), QStringLiteral("NotUsed"));
        EXPECT_EQ(entries.back(), QLatin1String(c.last));
        for (qsizetype n = 1; n < entries.size(); ++n)
            EXPECT_TRUE(entries[n].startsWith(QLatin1String(c.prefix))) << entries[n].toStdString();
        // removeDuplicates changes the list it runs on and returns how many entries it dropped,
        // hence the copy; 0 means no tag repeats.
        QStringList unique = entries;
        EXPECT_EQ(unique.removeDuplicates(), 0);
    }
    // A stored tag selects itself even where a longer tag begins with it, and only in its own list.
    const QStringList av = vx::MatrixProtocolEntries(0);
    EXPECT_EQ(av[vx::MatrixEntryFor(av, QStringLiteral("AV_MK"))], QStringLiteral("AV_MK"));
    EXPECT_EQ(av[vx::MatrixEntryFor(av, QStringLiteral("AV_AE"))], QStringLiteral("AV_AE"));
    EXPECT_EQ(vx::MatrixEntryFor(av, QStringLiteral("av_mk")), -1);
    EXPECT_EQ(vx::MatrixEntryFor(av, QStringLiteral("VGA_MK")), -1);
    const QStringList hdmi = vx::MatrixProtocolEntries(2);
    EXPECT_EQ(hdmi[vx::MatrixEntryFor(hdmi, QStringLiteral("HDMI_TRICOLOR"))], QStringLiteral("HDMI_TRICOLOR"));
    EXPECT_EQ(hdmi[vx::MatrixEntryFor(hdmi, QStringLiteral("HDMI_TRICOLOR_500"))], QStringLiteral("HDMI_TRICOLOR_500"));
}

TEST(MatrixFormLists, MappingModesFollowTheLanguage)
{
    // A failing EXPECT does not leave the test, so the restore at the end is still reached and
    // later tests see the old language.
    const uint8_t saved = g_language;
    g_language = 1;
    EXPECT_EQ(vx::MatrixMappingEntries(), QStringList({"Default", "Manual"}));
    g_language = 0;
    EXPECT_EQ(vx::MatrixMappingEntries(), QStringList({QStringLiteral("默认配置"), QStringLiteral("手动配置")}));
    g_language = saved;
}

TEST(MatrixFormLists, StoredTextSelectsOnlyItsOwnEntry)
{
    struct Case {
        QStringList entries;
        const char* stored;
        int index;
    };
    // Text is compared, not numbers: "01" misses although it would parse as 1. "16" gives 15
    // because the input list starts at 1.
    const Case cases[] = {
        {vx::MatrixAddressEntries(), "1", 1},     // not "10" .. "19"
        {vx::MatrixAddressEntries(), "0", 0},
        {vx::MatrixAddressEntries(), "255", 255},
        {vx::MatrixAddressEntries(), "256", -1},
        {vx::MatrixAddressEntries(), "01", -1},
        {vx::MatrixAddressEntries(), " 1", -1},
        {vx::MatrixAddressEntries(), "", -1},
        {vx::MatrixInputCountEntries(), "16", 15},
        {vx::MatrixInputCountEntries(), "0", -1},
        {vx::MatrixInputCountEntries(), "-1", -1},
        {vx::MatrixDelayEntries(), "150", -1},
        {vx::MatrixDelayEntries(), "100", 1},
        {vx::MatrixDelayEntries(), "5", -1},      // no longer picks "50"
        {{"Default", "Manual"}, "Manual", 1},
        {{"Default", "Manual"}, "manual", -1},
        {{"Default", "Manual"}, "Man", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::MatrixEntryFor(c.entries, QString::fromUtf8(c.stored)), c.index) << c.stored;
}

} // namespace
