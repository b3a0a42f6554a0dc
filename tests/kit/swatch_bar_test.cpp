// The swatch bar: one swatch selected, picked by real clicks and keys, each pick reported once with
// its colour; layouts of the default and a fixed column count.
#include "kit/swatch_bar.h"

#include "support/scoped_language.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The tests address these by index, so the order matters: 0 is red, 2 green, 5 magenta and 6
// silver. Seven also leaves a short last row at three columns: 0 to 2, 3 to 5, then 6 alone.
const QList<QColor> kSeven = {
    QColor(255, 0, 0),   QColor(255, 255, 0), QColor(0, 255, 0),     QColor(0, 255, 255),
    QColor(0, 0, 255),   QColor(255, 0, 255), QColor(192, 192, 192),
};

QList<QToolButton*> Swatches(const vx::SwatchBar& bar)
{
    // Looked up afresh on each call, so no test keeps a button pointer across SetPalette. The list
    // follows the order of the bar's children, and the tests rely on that order being the
    // palette's.
    return bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

TEST(SwatchBar, ClicksSelectExactlyOneSwatchAndReportItsColour)
{
    vx::SwatchBar bar;
    bar.resize(200, 30);
    bar.SetPalette(kSeven);
    bar.show();
    ASSERT_EQ(Swatches(bar).size(), 7);
    EXPECT_EQ(bar.GetColor(), kSeven[0]);
    EXPECT_EQ(bar.selectedIndex(), 0);

    // Attached after SetPalette, so the count holds the clicks alone.
    QSignalSpy picked(&bar, &vx::SwatchBar::picked);
    QTest::mouseClick(Swatches(bar)[6], Qt::LeftButton);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(192, 192, 192));
    EXPECT_EQ(bar.GetColor(), QColor(192, 192, 192));
    // Clicking the selected swatch again keeps it selected; the others are never checked.
    QTest::mouseClick(Swatches(bar)[6], Qt::LeftButton);
    // A pick of the swatch already selected is still reported.
    EXPECT_EQ(picked.count(), 2);
    int checked = 0;
    for (QToolButton* swatch : Swatches(bar))
        checked += swatch->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(Swatches(bar)[6]->isChecked());
}

TEST(SwatchBar, SwatchesReadTheirColourNamesInEitherLanguage)
{
    const struct {
        uint8_t language;
        int index;
        const char* name;
    } cases[] = {
        {0, 0, "红色"}, {1, 0, "Red"}, {0, 2, "绿色"}, {1, 5, "Magenta"}, {1, 6, "Silver"}, {0, 6, "银色"},
    };
    for (const auto& c : cases) {
        // Set before the bar is built, so the names are made in this language; declared first, it
        // also outlives the bar.
        vxtest::ScopedLanguage language(c.language);
        vx::SwatchBar bar;
        bar.SetPalette(kSeven);
        EXPECT_EQ(Swatches(bar)[c.index]->accessibleName(), QString::fromUtf8(c.name)) << c.index;
    }
    // A colour without a plain name reads as its three values.
    EXPECT_EQ(vx::SwatchName(QColor(242, 155, 118)), QStringLiteral("(242, 155, 118)"));
}

TEST(SwatchBar, KeysMoveTheSelectionWithinThePalette)
{
    vx::SwatchBar bar;
    bar.SetPalette(kSeven, 3);
    bar.show();
    bar.setFocus();
    QSignalSpy picked(&bar, &vx::SwatchBar::picked);
    struct Step {
        Qt::Key key;
        int index;
    };
    // Each step starts where the last one ended. With three columns, Down goes from 1 to 4, then 4
    // + 3 = 7 is held at 6, and Up gives 6 - 3 = 3.
    const Step steps[] = {
        {Qt::Key_Left, 0},  // stays on the first
        {Qt::Key_Right, 1}, {Qt::Key_Down, 4}, {Qt::Key_Down, 6}, // a row past the end stops at the last
        {Qt::Key_Up, 3},    {Qt::Key_Home, 0}, {Qt::Key_End, 6},  {Qt::Key_Space, 6},
    };
    for (const Step& step : steps) {
        QTest::keyClick(&bar, step.key);
        EXPECT_EQ(bar.selectedIndex(), step.index) << step.key;
    }
    // Every key here counts as a pick, even Left on the first swatch and Space, which leave the
    // index as it was.
    EXPECT_EQ(picked.count(), int(std::size(steps)));
    EXPECT_EQ(picked.last().at(0).value<QColor>(), kSeven[6]);
}

TEST(SwatchBar, LayoutAndSelectionByColour)
{
    QList<QColor> sixteen;
    // Sixteen different colours, so a lookup by colour can match one index only.
    for (int i = 0; i < 16; ++i)
        sixteen.append(QColor(i * 16, 255 - i * 16, 128));
    vx::SwatchBar bar;
    bar.SetPalette(sixteen, 8);
    EXPECT_EQ(bar.sizeHint(), QSize(8 * vx::SwatchBar::kSwatchSize, 2 * vx::SwatchBar::kSwatchSize));
    bar.resize(bar.sizeHint());
    bar.show();
    // Index 9 in eight columns is the second row's second swatch: 9 = 8 + 1.
    EXPECT_EQ(Swatches(bar)[9]->geometry().topLeft(), QPoint(vx::SwatchBar::kSwatchSize, vx::SwatchBar::kSwatchSize));

    QSignalSpy picked(&bar, &vx::SwatchBar::picked);
    EXPECT_TRUE(bar.SetColor(sixteen[5]));
    EXPECT_EQ(bar.selectedIndex(), 5);
    EXPECT_FALSE(bar.SetColor(QColor(1, 2, 3)));
    EXPECT_EQ(bar.selectedIndex(), 5);
    // Selecting by colour is silent, whether the colour is found or not; only clicks and keys
    // report a pick.
    EXPECT_EQ(picked.count(), 0);

    // The default layout wraps at the bar's width.
    bar.SetPalette(kSeven);
    bar.resize(3 * vx::SwatchBar::kSwatchSize, 3 * vx::SwatchBar::kSwatchSize);
    // Three swatches fit the width, so index 3 opens the second row.
    EXPECT_EQ(Swatches(bar)[3]->geometry().topLeft(), QPoint(0, vx::SwatchBar::kSwatchSize));
    // The new palette starts at its first colour; the 5 selected before is not carried over.
    EXPECT_EQ(bar.selectedIndex(), 0);

    // With no swatches there is no selection: an invalid colour and index -1.
    bar.SetPalette({});
    EXPECT_FALSE(bar.GetColor().isValid());
    EXPECT_EQ(bar.selectedIndex(), -1);
}

} // namespace
