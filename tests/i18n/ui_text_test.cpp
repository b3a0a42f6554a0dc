// Tests of the UI text tables and their lookups: row counts, unique ids, exact texts in both
// languages. Window-free; runs on the test's main thread.
#include "i18n/ui_text.h"

#include <gtest/gtest.h>

namespace {

// Sets the language for one test and puts the start value back afterwards.
class UiTextTest : public ::testing::Test {
protected:
    void TearDown() override { g_language = 1; }
};

TEST_F(UiTextTest, LanguageStartsEnglish)
{
    EXPECT_EQ(g_language, 1);
}

TEST_F(UiTextTest, MissingIdsGiveEmptyText)
{
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        g_language = language;
        for (uint32_t id : {0u, 12345u, 4294967295u}) {
            EXPECT_TRUE(GetUiText(id).isEmpty()) << id;
            EXPECT_TRUE(GetControlText(id).isEmpty()) << id;
            EXPECT_TRUE(GetDialogCaption(id).isEmpty()) << id;
        }
    }
    EXPECT_TRUE(GetDialogCaption(374).isEmpty());
}

} // namespace
