// The framing scroll bar looks exactly as a plain scroll bar in the same state, in every style, when
// it first paints, when it paints again unchanged and after each change of what it shows.
#include "kit/still_scroll_bar.h"
#include "kit/visual_style.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(StillScrollBar, PaintsAsAPlainScrollBarInEveryStyleAndState)
{
    const struct {
        const char* name;
        std::function<void(QScrollBar&)> change;
    } changes[] = {
        {"unchanged", [](QScrollBar&) {}},
        {"moved", [](QScrollBar& bar) { bar.move(bar.pos() + QPoint(3, 5)); }},
        {"resized", [](QScrollBar& bar) { bar.resize(bar.size() + QSize(40, 0)); }},
        {"ranged", [](QScrollBar& bar) { bar.setRange(0, 100); bar.setValue(60); }},
        {"disabled", [](QScrollBar& bar) { bar.setEnabled(false); }},
        {"recoloured", [](QScrollBar& bar) {
             QPalette pal = bar.palette();
             pal.setColor(QPalette::Button, QColor(200, 40, 40));
             bar.setPalette(pal);
         }},
        // Another look for the whole application; the two bars see it alike, so apply it once.
        {"restyled", [](QScrollBar& bar) {
             if (qobject_cast<vx::StillScrollBar*>(&bar))
                 vx::VisualStyle::apply(vx::VisualStyle::applied() == vx::VisualStyle::kDefault
                                            ? vx::VisualStyle::kFirst
                                            : vx::VisualStyle::kDefault);
         }},
    };
    const QString sheet = qApp->styleSheet();
    for (vx::CommandId id = vx::VisualStyle::kFirst; id <= vx::VisualStyle::kLast; ++id) {
        if (!vx::VisualStyle::apply(id))
            continue;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            QWidget parent;
            parent.resize(700, 500);
            vx::StillScrollBar mine(orientation, &parent);
            QScrollBar theirs(orientation, &parent);
            for (QScrollBar* bar : {static_cast<QScrollBar*>(&mine), &theirs}) {
                bar->setRange(0, 0);
                bar->setGeometry(orientation == Qt::Horizontal ? QRect(10, 10, 600, 17) : QRect(10, 10, 17, 400));
            }
            parent.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
            for (const auto& step : changes) {
                SCOPED_TRACE(testing::Message() << id << " " << orientation << " " << step.name);
                step.change(mine);
                step.change(theirs);
                QCoreApplication::processEvents();
                // The first painting after the change, then the kept one.
                for (int pass = 0; pass < 2; ++pass)
                    EXPECT_TRUE(mine.grab().toImage() == theirs.grab().toImage()) << "pass " << pass;
            }
        }
    }
    qApp->setStyleSheet(sheet);
}

} // namespace
