// Artefacts for a person to look at: the upgrade and other-options pages, the status bar of the
// main window at its smallest size, and a ribbon button holding the keyboard focus in the Blue
// style, in both languages. Written to /tmp/vexilo-shots/fix-a11y, never compared. Every window
// is closed.
#include "kit/status_bar.h"
#include "kit/visual_style.h"
#include "page_test_fixture.h"
#include "res/command_ids.h"

#include <QDir>
#include <QTest>
#include <QToolButton>

namespace {

const QString kShots = QStringLiteral("/tmp/vexilo-shots/fix-a11y/");

class AccessibilityShotsTest : public vxtest::PageTest {};

TEST_F(AccessibilityShotsTest, PagesStatusBarAndRibbonFocus)
{
    QDir().mkpath(kShots);
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        const QString tag = language ? QStringLiteral("en") : QStringLiteral("zh");
        OpenFrame(language);
        ShowPage(ID_PAGE_UPGRADE);
        EXPECT_TRUE(m_frame->m_wndExtBar.m_updatePage.grab().save(kShots + QStringLiteral("update-%1.png").arg(tag)));
        ShowPage(ID_PAGE_OTHER);
        EXPECT_TRUE(m_frame->m_wndExtBar.m_otherPage.grab().save(kShots + QStringLiteral("other-%1.png").arg(tag)));

        // The smallest main window.
        m_frame->resize(600, 375);
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_frame->m_wndStatusBar.grab().save(kShots + QStringLiteral("statusbar-600-%1.png").arg(tag)));
        EXPECT_TRUE(m_frame->grab().save(kShots + QStringLiteral("frame-600-%1.png").arg(tag)));

        // A ribbon button reached with the keyboard, in the Blue style.
        vx::VisualStyle::apply(vx::VisualStyle::kDefault);
        m_frame->resize(1080, 675);
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        QToolButton* button = nullptr;
        for (QToolButton* candidate : m_frame->m_wndRibbonBar.findChildren<QToolButton*>()) {
            if (candidate->isVisible() && candidate->isEnabled() && !candidate->text().isEmpty() &&
                candidate->focusPolicy() != Qt::NoFocus) {
                button = candidate;
                break;
            }
        }
        ASSERT_NE(button, nullptr);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_frame->m_wndRibbonBar.grab().save(kShots + QStringLiteral("ribbon-focus-blue-%1.png").arg(tag)));
        m_frame.reset();
    }
}

} // namespace
