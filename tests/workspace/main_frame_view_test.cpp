// The wall view inside the main frame: its first update when the frame is shown, the status panes it
// writes, and ribbon buttons clicked with the mouse reaching its handlers, with a pseudo-terminal as
// the wall controller; the source trees filled by the first update and chosen from with the mouse;
// the unit grid reached with Tab and its units chosen with the keys. Every window is closed.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "view_test_fixture.h"
#include "workspace/main_frame_services.h"
#include "support/wait_until.h"
#include "workspace/vexilo_view.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using vxtest::PtyPeer;

constexpr qsizetype kFrameBytes = 11;

class FrameWithViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp.m_nUserLevel = 0;
        vxtest::ResetSettings();
        ASSERT_TRUE(m_wall.ok());
        vxtest::UsePort(0, m_wall.path());
        ASSERT_TRUE(vxtest::ShowMainFrameWithView(m_frame, m_view));
    }

    void TearDown() override
    {
        m_frame.reset();
        EXPECT_EQ(theApp.m_pView, nullptr);
    }

    QToolButton* Button(vx::CommandId id)
    {
        return qobject_cast<QToolButton*>(m_frame->m_wndRibbonBar.elementWidget(id));
    }

    void Click(vx::CommandId id)
    {
        QToolButton* button = Button(id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    QString Pane(vx::CommandId id) { return m_frame->m_wndStatusBar.FindByID(id)->GetText(); }

    // The HDMI matrix configured with three inputs (the wall's own settings leave every matrix unused).
    static void UseHdmiMatrix()
    {
        theApp.m_settings.m_matrix[2].m_strType = QStringLiteral("HDMI");
        theApp.m_settings.m_matrix[2].m_strMaxNum = QStringLiteral("3");
    }

    // A left click on a screen source's item, with the mouse.
    void ClickSource(int row)
    {
        CMyTreeCtrl& tree = m_frame->m_wndSourceBar.m_wndTree;
        QTreeWidgetItem* item = tree.topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }

    QString CurrentSourceItem() const
    {
        const QTreeWidgetItem* item = m_frame->m_wndSourceBar.m_wndTree.currentItem();
        return item ? item->text(0) : QString();
    }

    vxtest::ScopedLanguage m_language{1};
    vxtest::ScopedWorkDir m_dir;
    PtyPeer m_wall;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
};

TEST_F(FrameWithViewTest, FirstUpdateRunsWhenTheFrameIsShown)
{
    EXPECT_EQ(m_frame->GetActiveView(), m_view);
    EXPECT_EQ(theApp.m_pView, m_view);
    EXPECT_FALSE(m_view->IsPortClosed(0));
    EXPECT_EQ(m_view->m_wallGrid.rowCount(), 4);
    EXPECT_FALSE(m_view->m_wallGrid.geometry().isEmpty());
    EXPECT_EQ(Pane(ID_STATUS_COMM), QStringLiteral("Comm Port：(") + m_wall.path() + QStringLiteral(" COMxx COMxx COMxx)   Open"));
    EXPECT_EQ(Pane(ID_STATUS_UNITS), QStringLiteral("Screen Unit： 4 X 4"));
    EXPECT_EQ(Pane(ID_STATUS_MATRIX), QStringLiteral("Matrix Select：NotUsed"));
    ASSERT_NE(Button(ID_COMM_OPEN_CLOSE), nullptr);
    EXPECT_EQ(Button(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Close-Comm"));
}

TEST_F(FrameWithViewTest, RibbonClicksRunTheViewsHandlersAndDisabledOnesDoNothing)
{
    vxtest::DragUnits(*m_view, 0, 0, 1, 2);
    Click(ID_WALL_SPLICE);
    EXPECT_EQ(m_wall.Read(kFrameBytes).toHex(' '), QByteArray("e8 11 32 20 00 00 00 00 00 00 ee"));
    Click(ID_POWER_OFF);
    EXPECT_EQ(m_wall.Read(kFrameBytes).toHex(' '), QByteArray("e8 11 32 10 00 00 00 00 00 00 ee"));

    // A guest's image adjustment is disabled: its click opens nothing.
    int made = 0;
    m_view->SetDialogFactory(vx::ViewDialog::ImageAdjust, [&made](CVexiloView&) -> QWidget* {
        ++made;
        return nullptr;
    });
    ASSERT_NE(Button(ID_IMAGE_ADJUST), nullptr);
    EXPECT_FALSE(Button(ID_IMAGE_ADJUST)->isEnabled());
    Click(ID_IMAGE_ADJUST);
    EXPECT_EQ(made, 0);

    // The link closed by its button: the wall commands are disabled and their clicks send nothing.
    Click(ID_COMM_OPEN_CLOSE);
    EXPECT_TRUE(m_view->IsPortClosed(0));
    EXPECT_EQ(Button(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Open-Comm"));
    EXPECT_EQ(Pane(ID_STATUS_COMM), QStringLiteral("Comm Port：(COMxx COMxx COMxx COMxx)   Close"));
    EXPECT_FALSE(Button(ID_WALL_SPLICE)->isEnabled());
    Click(ID_WALL_SPLICE);
    Click(ID_WALL_SINGLE);

    // Opened again: the first frame on the line is the one sent now.
    Click(ID_COMM_OPEN_CLOSE);
    ASSERT_FALSE(m_view->IsPortClosed(0));
    EXPECT_TRUE(Button(ID_WALL_SINGLE)->isEnabled());
    Click(ID_WALL_SINGLE);
    EXPECT_EQ(m_wall.Read(kFrameBytes).toHex(' '), QByteArray("e8 11 32 b9 00 00 00 00 00 00 ee"));
}

TEST_F(FrameWithViewTest, ClosingTheFrameClosesTheLinkBeforeTheViewGoes)
{
    ASSERT_TRUE(m_view->m_ports[0].ThreadsRunning());
    m_frame->close();
    EXPECT_TRUE(m_view->IsPortClosed(0));
    EXPECT_FALSE(m_view->m_ports[0].ThreadsRunning());
}

TEST_F(FrameWithViewTest, FirstUpdateFillsAndMarksTheTrees)
{
    CMyTreeCtrl& sources = m_frame->m_wndSourceBar.m_wndTree;
    ASSERT_EQ(sources.topLevelItemCount(), 4);
    EXPECT_EQ(sources.topLevelItem(3)->text(0), QStringLiteral("HDMI"));
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("VIDEO"));
    // VIDEO's matrix (AV) is not used: no matrix page, and the bar is on the screen sources.
    EXPECT_FALSE(m_frame->m_pOutlookWnd->IsTabVisible(1));
    EXPECT_EQ(m_frame->m_pOutlookWnd->GetActiveTab(), 0);
}

TEST_F(FrameWithViewTest, ScreenSourceClickSendsSavesAndMarksTheSource)
{
    UseHdmiMatrix();
    vxtest::DragUnits(*m_view, 0, 0, 1, 1);
    ClickSource(3); // HDMI
    EXPECT_EQ(theApp.m_nCurSource, 14);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("HDMI"));
    const QByteArray frame = m_wall.Read(kFrameBytes);
    ASSERT_EQ(frame.size(), kFrameBytes);
    EXPECT_EQ(uint8_t(frame[3]), 0x20); // splice to the selected units
    EXPECT_EQ(uint8_t(frame[4]), 0x03); // HDMI's input code
    EXPECT_TRUE(m_dir.read(QStringLiteral("Setting.ini")).contains("InputSource=HDMI"));
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("HDMI"));
    // HDMI's matrix is configured: its page appears with its inputs.
    EXPECT_TRUE(m_frame->m_pOutlookWnd->IsTabVisible(1));
    EXPECT_EQ(m_frame->m_wndMatrixBar.m_wndTree.topLevelItemCount(), 3);

    // Back to VIDEO: the matrix page goes again.
    ClickSource(0);
    EXPECT_EQ(theApp.m_nCurSource, 0);
    EXPECT_EQ(m_wall.Read(kFrameBytes).size(), kFrameBytes);
    EXPECT_TRUE(m_dir.read(QStringLiteral("Setting.ini")).contains("InputSource=VIDEO"));
    EXPECT_FALSE(m_frame->m_pOutlookWnd->IsTabVisible(1));
}

TEST_F(FrameWithViewTest, SourceCommandsMarkTheTree)
{
    UseHdmiMatrix();
    m_frame->commands().dispatch(ID_SOURCE_DVI);
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("DVI"));
    EXPECT_TRUE(m_frame->m_pOutlookWnd->IsTabVisible(1));
    m_frame->commands().dispatch(ID_SOURCE_VGA);
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("VGA"));
    EXPECT_FALSE(m_frame->m_pOutlookWnd->IsTabVisible(1));
}

TEST_F(FrameWithViewTest, UpdatePassFollowsLinkEventsLoginsAndSourceChangesWithoutPolling)
{
    vx::CommandRegistry& commands = m_frame->commands();
    int passes = 0;
    QObject::connect(&commands, &vx::CommandRegistry::updated, [&] { ++passes; });
    auto enabled = [&](vx::CommandId id) { return commands.action(id)->isEnabled(); };

    // Nothing changes, so no pass runs.
    QTest::qWait(300);
    EXPECT_EQ(passes, 0);

    // A source chosen in the tree, which is no command: the matrix pane follows the source's matrix.
    UseHdmiMatrix();
    EXPECT_FALSE(enabled(ID_STATUS_MATRIX));
    ClickSource(3); // HDMI
    EXPECT_TRUE(vxtest::WaitUntil([&] { return enabled(ID_STATUS_MATRIX); }));
    ClickSource(0); // VIDEO, whose matrix is unused
    EXPECT_TRUE(vxtest::WaitUntil([&] { return !enabled(ID_STATUS_MATRIX); }));

    // A login through the administrator command raises the level the rules read.
    m_view->SetDialogFactory(vx::ViewDialog::UserAdmin, [](CVexiloView&) -> QWidget* {
        theApp.m_nUserLevel = 8;
        return nullptr;
    });
    EXPECT_FALSE(enabled(ID_IMAGE_ADJUST));
    commands.dispatch(ID_USER_ADMIN);
    EXPECT_TRUE(enabled(ID_IMAGE_ADJUST));
    EXPECT_TRUE(enabled(ID_STATUS_MATRIX));

    // The device goes away: the link's news closes the port, and the wall commands follow.
    EXPECT_TRUE(enabled(ID_WALL_SPLICE));
    m_wall.Close();
    EXPECT_TRUE(vxtest::WaitUntil([&] { return !enabled(ID_WALL_SPLICE); }));
    EXPECT_TRUE(m_view->IsPortClosed(0));
}

TEST_F(FrameWithViewTest, TabReachesTheWallAndShiftTabGoesBack)
{
    QWidget* grid = &m_view->m_wallGrid;
    QWidget* before = nullptr;
    // Tab from wherever the window put the focus, until the wall has it; a chain that never gets
    // there, or a control that keeps Tab, would run out of presses.
    for (int n = 0; n < 100 && !grid->hasFocus(); ++n) {
        before = QApplication::focusWidget();
        QTest::keyClick(before ? before : m_frame.get(), Qt::Key_Tab);
    }
    ASSERT_TRUE(grid->hasFocus());
    ASSERT_NE(before, nullptr);
    // Arriving changes no unit.
    const vx::UnitRange range = m_view->m_wallGrid.selectedRange();
    EXPECT_EQ((std::array{range.firstRow, range.firstCol, range.lastRow, range.lastCol}), (std::array{0, 0, 0, 0}));

    // Tab goes on to the next control, not to the next unit.
    QTest::keyClick(grid, Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    EXPECT_NE(after, grid);
    EXPECT_EQ(m_view->m_wallGrid.currentIndex(), m_view->m_wallGrid.model()->index(0, 0));
    ASSERT_NE(after, nullptr);
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(FrameWithViewTest, ABlockChosenWithTheKeysSplicesAsTheSameDrag)
{
    // Units with sources of their own: a finished choice makes its top-left unit's source current,
    // and Splice sends that source's input code. A plain key onto a unit is a click on it; a block
    // that Shift grows is a drag, finished when Shift is released.
    m_view->m_strUnitSource[1][1] = QStringLiteral("HDMI");
    m_view->m_strUnitSource[0][3] = QStringLiteral("VGA");
    m_view->m_strUnitSource[2][2] = QStringLiteral("DVI");
    vx::WallGrid& grid = m_view->m_wallGrid;
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier; // besides Shift
    };
    const struct Case {
        const char* what;
        int fromRow, fromCol, toRow, toCol; // the drag, which also starts where the keys start
        bool clickFirst;                    // the mouse clicks the start before it drags
        std::vector<Key> shifted;           // held with Shift, after plain keys reached the start
        const char* frame;
    } cases[] = {
        {"a block without sources", 2, 0, 3, 1, false, {{Qt::Key_Right}, {Qt::Key_Down}},
         "e8 13 24 20 00 00 00 00 00 00 ee"},
        {"a block from a unit with HDMI", 1, 1, 2, 3, false, {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}},
         "e8 22 43 20 03 00 00 00 00 00 ee"},
        {"up past VGA, then left to a unit without a source", 3, 3, 0, 0, false,
         {{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Left}},
         "e8 11 44 20 00 00 00 00 00 00 ee"},
        {"one row to its end", 0, 1, 0, 3, false, {{Qt::Key_End}}, "e8 21 41 20 00 00 00 00 00 00 ee"},
        {"the whole wall", 0, 0, 3, 3, false, {{Qt::Key_End, Qt::ControlModifier}}, "e8 11 44 20 00 00 00 00 00 00 ee"},
        // The keys reach DVI's unit before the block starts, as a click on it would.
        {"from DVI's unit to units without a source", 2, 2, 3, 1, true, {{Qt::Key_Down}, {Qt::Key_Left}},
         "e8 23 34 20 02 00 00 00 00 00 ee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reset = [] {
            theApp.m_nCurSource = 0;
            theApp.m_settings.m_strInputSource = QStringLiteral("VIDEO");
        };
        reset();
        if (c.clickFirst)
            vxtest::ClickUnit(*m_view, c.fromRow, c.fromCol);
        vxtest::DragUnits(*m_view, c.fromRow, c.fromCol, c.toRow, c.toCol);
        Click(ID_WALL_SPLICE);
        const QByteArray dragged = m_wall.Read(kFrameBytes);
        EXPECT_EQ(dragged.toHex(' '), QByteArray(c.frame));

        reset();
        grid.setFocus();
        // To the start with plain keys, down the first column and along the row: no unit on the
        // way has a source.
        QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < c.fromRow; ++r)
            QTest::keyClick(&grid, Qt::Key_Down);
        for (int col = 0; col < c.fromCol; ++col)
            QTest::keyClick(&grid, Qt::Key_Right);
        // Shift stays down over the whole block.
        QTest::keyPress(&grid, Qt::Key_Shift);
        for (const Key& key : c.shifted) {
            QTest::simulateEvent(&grid, true, key.key, key.modifiers | Qt::ShiftModifier, QString(), false);
            QTest::simulateEvent(&grid, false, key.key, key.modifiers | Qt::ShiftModifier, QString(), false);
        }
        QTest::keyRelease(&grid, Qt::Key_Shift);
        Click(ID_WALL_SPLICE);
        EXPECT_EQ(m_wall.Read(kFrameBytes).toHex(' '), QByteArray(c.frame));
    }
}

} // namespace

TEST_F(FrameWithViewTest, AboutIsOwnedByTheMainWindowWhicheverWindowWasLastActive)
{
    // Another top-level window was the last one active, then closed: the box still belongs to the frame.
    {
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&owner] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            owner = modal->parentWidget();
            QTest::keyClick(modal, Qt::Key_Return);
        }
    });
    theApp.OnAppAbout();
    EXPECT_EQ(owner, m_view->window());
}
