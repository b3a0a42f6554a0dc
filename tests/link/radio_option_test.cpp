// The radio-group choice: the checked radio's text against the current language's table texts, in
// the order the row lists its radios, else the row's fallback. Window-free.
#include "link/radio_option.h"

#include "i18n/ui_text.h"
#include "res/control_ids.h"

#include <gtest/gtest.h>

namespace {

using vx::ChooseRadioOption;

class RadioOptionTest : public ::testing::Test {
protected:
    void TearDown() override { g_language = 1; }
};

// The no-signal row: Black 00, Blue 01, fallback 01.
int NoSignal(const std::optional<QString>& text)
{
    return ChooseRadioOption(text, {{IDC_OTHER_NOSIGNAL_BLACK, 0}, {IDC_OTHER_NOSIGNAL_BLUE, 1}}, 1);
}

TEST_F(RadioOptionTest, CheckedTextPicksItsValueInTheCurrentLanguageOnly)
{
    struct Case {
        uint8_t language;
        std::optional<QString> text;
        int expected;
    };
    const Case cases[] = {
        {0, QStringLiteral("黑屏"), 0},
        {0, QStringLiteral("蓝屏"), 1},
        {1, QStringLiteral("Black"), 0},
        {1, QStringLiteral("Blue"), 1},
        // The other language's text, a different case, or a blank more match nothing.
        {1, QStringLiteral("黑屏"), 1},
        {0, QStringLiteral("Black"), 1},
        {1, QStringLiteral("black"), 1},
        {1, QStringLiteral("Black "), 1},
        // Nothing checked, or a checked radio with an empty text.
        {0, std::nullopt, 1},
        {1, std::nullopt, 1},
        {1, QString(), 1},
    };
    for (const Case& c : cases) {
        g_language = c.language;
        EXPECT_EQ(NoSignal(c.text), c.expected) << int(c.language) << " " << c.text.value_or("<none>").toStdString();
    }
}

TEST_F(RadioOptionTest, FirstEqualRadioInRowOrderWins)
{
    // Two radios of one text: the one listed first gives the value, whatever its id.
    g_language = 1;
    EXPECT_EQ(ChooseRadioOption(QStringLiteral("Off"), {{IDC_PANEL_LOGO_OFF, 7}, {IDC_PANEL_BURNIN_OFF, 3}}, 9), 7);
    EXPECT_EQ(ChooseRadioOption(QStringLiteral("Off"), {{IDC_PANEL_BURNIN_OFF, 3}, {IDC_PANEL_LOGO_OFF, 7}}, 9), 3);
    // An empty row list gives the fallback.
    EXPECT_EQ(ChooseRadioOption(QStringLiteral("VCC"), nullptr, 0, 4), 4);
}

} // namespace
