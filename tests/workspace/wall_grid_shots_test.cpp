// Artefacts for a person to look at: the main window with the wall grid holding the focus, a block
// of units chosen with the keys and the current unit framed, in a light, the default and two dark
// visual styles, in both languages. Written to /tmp/vexilo-shots/fix-grid, never compared.
// Offscreen; every window it opens is closed.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "kit/visual_style.h"
#include "support/scoped_language.h"
#include "support/temp_dir.h"
#include "view_test_fixture.h"
#include "workspace/vexilo_view.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kShots = QStringLiteral("/tmp/vexilo-shots/fix-grid/");

TEST(WallGridShots, CurrentUnitInFourStylesAndBothLanguages)
{
    QDir().mkpath(kShots);
    const vx::CommandId saved = vx::VisualStyle::applied();
    const uint8_t savedLevel = theApp.m_nUserLevel;
    theApp.m_nUserLevel = 0;
    for (uint8_t language : {0, 1}) {
        vxtest::ScopedLanguage scoped(language);
        vxtest::ScopedWorkDir dir;
        vxtest::ResetSettings(4, 4);
        // Unit colours on, so the frame is seen on a light and a dark unit colour as well.
        theApp.m_settings.m_strUnitColorEn = QStringLiteral("1");
        theApp.m_settings.m_strColorIndex[2 * 15 + 3] = QStringLiteral("14"); // (2, 3): dark blue
        theApp.m_settings.m_strColorIndex[1 * 15 + 0] = QStringLiteral("1");  // (1, 0): yellow
        std::unique_ptr<CMainFrame> frame;
        CVexiloView* view = nullptr;
        ASSERT_TRUE(vxtest::ShowMainFrameWithView(frame, view));
        view->m_strUnitSource[1][1] = QStringLiteral("HDMI");
        view->m_strUnitSource[1][2] = QStringLiteral("HDMI");
        view->LayoutWallGrid();
        vx::WallGrid& grid = view->m_wallGrid;
        for (const vx::CommandId id : {vx::CommandId(32836), vx::CommandId(32838), vx::CommandId(32837), vx::CommandId(32845)}) {
            ASSERT_TRUE(vx::VisualStyle::apply(id));
            const QString name = QString::fromLatin1(vx::VisualStyle::find(id)->name);
            grid.setFocus();
            // A block from (1, 1) to (2, 2), the current unit at its bottom right and selected.
            QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(&grid, Qt::Key_Down);
            QTest::keyClick(&grid, Qt::Key_Right);
            QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
            QCoreApplication::processEvents();
            const QString lang = language ? QStringLiteral("en") : QStringLiteral("zh");
            EXPECT_TRUE(frame->grab().save(kShots + QStringLiteral("grid-%1-%2-selected.png").arg(name, lang)));
            // Ctrl+Right moves the current unit off the block onto the dark blue unit.
            QTest::keyClick(&grid, Qt::Key_Right, Qt::ControlModifier);
            QCoreApplication::processEvents();
            EXPECT_TRUE(grid.grab().save(kShots + QStringLiteral("grid-%1-%2-beside.png").arg(name, lang)));
        }
        frame.reset();
    }
    theApp.m_nUserLevel = savedLevel;
    if (saved != 0)
        vx::VisualStyle::apply(saved);
}

} // namespace
