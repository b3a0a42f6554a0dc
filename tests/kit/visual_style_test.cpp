// The style table: sixteen ids, two that change nothing, each other one a palette and a sheet of its own.
#include "kit/visual_style.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// Checks the style table by lookup, by its effect on the running application and by the contrast
// of the colours worked out from it. find() turns an id into a row or null, and sheets, element
// colours and caption colours are all derived from that row. apply() changes state shared by the
// whole application, so it needs a QApplication to exist.
TEST(VisualStyle, SixteenIdsFourteenLooks)
{
    // A set drops repeats, so a size of 14 proves that the sixteen ids, less the two that select
    // nothing, all differ in sheet and in name.
    std::set<QString> sheets;
    std::set<std::string> names;
    for (vx::CommandId id = 32831; id <= 32846; ++id) {
        const vx::VisualStyleRow* row = vx::VisualStyle::find(id);
        ASSERT_NE(row, nullptr) << id;
        const bool selects = id != 32835 && id != 32840;
        EXPECT_EQ(row->selects, selects) << id;
        if (!selects)
            continue;
        sheets.insert(vx::VisualStyle::styleSheet(*row));
        names.insert(row->name);
    }
    EXPECT_EQ(sheets.size(), 14u);
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(vx::VisualStyle::find(32830), nullptr);
    EXPECT_EQ(vx::VisualStyle::find(32847), nullptr);
    EXPECT_STREQ(vx::VisualStyle::find(32836)->name, "Blue");
    EXPECT_STREQ(vx::VisualStyle::find(32837)->name, "Black");
    EXPECT_STREQ(vx::VisualStyle::find(32838)->name, "Silver");
    EXPECT_STREQ(vx::VisualStyle::find(32839)->name, "Aqua");
}

TEST(VisualStyle, ApplyingChangesTheApplicationOrNothing)
{
    QWidget bar;
    vx::VisualStyle::dress(&bar);
    ASSERT_TRUE(vx::VisualStyle::apply(32837));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), vx::VisualStyle::find(32837)->window);
    const QString sheet = bar.styleSheet();
    EXPECT_EQ(sheet, vx::VisualStyle::styleSheet(*vx::VisualStyle::find(32837)));
    for (vx::CommandId id : {32835u, 32840u, 0u, 40000u}) {
        EXPECT_FALSE(vx::VisualStyle::apply(id)) << id;
        EXPECT_EQ(vx::VisualStyle::applied(), 32837u);
        EXPECT_EQ(bar.styleSheet(), sheet);
    }
    ASSERT_TRUE(vx::VisualStyle::apply(32839));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), vx::VisualStyle::find(32839)->window);
    EXPECT_EQ(bar.styleSheet(), vx::VisualStyle::styleSheet(*vx::VisualStyle::find(32839)));
    // A bar made later wears the next style applied; the application itself carries no sheet, so
    // the widgets outside the bars are not routed through one.
    QWidget later;
    vx::VisualStyle::dress(&later);
    ASSERT_TRUE(vx::VisualStyle::apply(32837));
    EXPECT_EQ(later.styleSheet(), bar.styleSheet());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

} // namespace

namespace {

// A bar made while one style is in force and given another before it is first shown, as a frame
// built after an earlier one is: it and its children show the second style, not the first.
TEST(VisualStyle, ABarRestyledBeforeItIsShownWearsTheNewLook)
{
    ASSERT_TRUE(vx::VisualStyle::apply(32836));
    QWidget bar;
    bar.setObjectName(QStringLiteral("vxRibbon"));
    bar.setAttribute(Qt::WA_StyledBackground);
    bar.resize(80, 40);
    vx::VisualStyle::dress(&bar);
    auto* button = new QToolButton(&bar);
    button->setText(QStringLiteral("Splice"));
    button->adjustSize();
    ASSERT_TRUE(vx::VisualStyle::apply(32837));
    const QImage shown = bar.grab().toImage();
    const QColor top = shown.pixelColor(70, 1);
    const QColor black = vx::VisualStyle::find(32837)->ribbonTop;
    EXPECT_LE(std::abs(top.red() - black.red()) + std::abs(top.green() - black.green()) +
                  std::abs(top.blue() - black.blue()),
              24)
        << top.name().toStdString() << " against " << black.name().toStdString();
    EXPECT_EQ(button->palette().color(QPalette::ButtonText).name(),
              vx::VisualStyle::elementColors(*vx::VisualStyle::find(32837)).text.name());
}

TEST(VisualStyleColors, EveryStateOfAnElementStaysReadableInEveryStyle)
{
    for (vx::CommandId id = vx::VisualStyle::kFirst; id <= vx::VisualStyle::kLast; ++id) {
        const vx::VisualStyleRow* row = vx::VisualStyle::find(id);
        ASSERT_NE(row, nullptr) << id;
        if (!row->selects)
            continue;
        SCOPED_TRACE(row->name);
        const vx::ElementColors c = vx::VisualStyle::elementColors(*row);
        using vx::VisualStyle;
        // Text has to read on both ribbon colours, so the weaker of the two contrasts decides.
        for (const QColor& ribbon : {row->ribbonTop, row->ribbonBottom}) {
            EXPECT_GE(VisualStyle::contrast(c.text, ribbon), 4.5);
            // Fainter than an enabled element, and still readable.
            EXPECT_GE(VisualStyle::contrast(c.disabledText, ribbon), 2.5);
            EXPECT_LT(VisualStyle::contrast(c.disabledText, ribbon), VisualStyle::contrast(c.text, ribbon));
        }
        // A context category's caption and tab keep their hue where it reads, and read in every style.
        for (const QColor& hue : {QColor(200, 40, 40), QColor(225, 120, 20), QColor(190, 160, 20),
                                  QColor(40, 150, 60), QColor(40, 90, 200), QColor(0, 0, 0)}) {
            const QColor caption = VisualStyle::contextCaptionColor(*row, hue);
            for (const QColor& ribbon : {row->ribbonTop, row->ribbonBottom})
                EXPECT_GE(VisualStyle::contrast(caption, ribbon), 4.5) << hue.name().toStdString();
            // The hue must come back unchanged when it reads on both ribbon colours. If it reaches
            // 4.5 on just one of them, the caption may differ from it.
            if (VisualStyle::contrast(hue, row->ribbonTop) >= 4.5 && VisualStyle::contrast(hue, row->ribbonBottom) >= 4.5) {
                EXPECT_EQ(caption, hue);
            }
        }
        // Hovered and pressed elements bring their own background, so their text is measured
        // against that and not against the ribbon.
        EXPECT_GE(VisualStyle::contrast(c.hoverText, c.hoverBackground), 4.5);
        EXPECT_GE(VisualStyle::contrast(c.pressedText, c.pressedBackground), 4.5);
        // The sheet draws with these colours.
        const QString sheet = VisualStyle::styleSheet(*row);
        // name() gives the lower-case #rrggbb form, so the sheet has to spell its colours that way
        // to be matched.
        for (const QColor& used : {c.text, c.hoverText, c.pressedText, c.disabledText})
            EXPECT_TRUE(sheet.contains(used.name())) << used.name().toStdString();
    }
}

} // namespace
