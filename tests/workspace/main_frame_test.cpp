// The main frame offscreen: placement, status panes and clock, visual styles with their store value and
// menu mark, ribbon clicks routed to handlers, context categories, the rebuild after a login and closing
// the link when the frame goes. Driven with real mouse events; every window is closed.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/visual_style.h"
#include "link/wall_link.h"
#include "res/command_ids.h"
#include "settings/input_source_catalog.h"
#include "support/pty_pair.h"
#include "support/scoped_language.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using vx::CommandId;

// A stand-in for the wall view's handlers: records the commands it receives; rules may disable ids.
class RecordingView : public vx::CommandTarget {
public:
    // The id set decides what handles() answers, so a test lists the ids the target should claim
    // and leaves the others without this handler.
    explicit RecordingView(std::set<CommandId> ids) : m_ids(std::move(ids)) {}
    bool handles(CommandId id) const override { return m_ids.count(id) != 0; }
    // The id is recorded before the callback runs, so it is already in m_received even if the
    // callback rebuilds the ribbon or closes something.
    void onCommand(CommandId id) override
    {
        m_received.push_back(id);
        if (m_onCommand)
            m_onCommand(id);
    }
    // Enable() is called with both true and false, so an id taken out of m_disabled is enabled
    // again on the next update pass.
    void onUpdate(CommandId id, vx::CommandUi& ui) override { ui.Enable(m_disabled.count(id) == 0); }

    std::set<CommandId> m_ids;
    // These ids only affect onUpdate(); onCommand() would still record them. An id absent from
    // m_received after a click therefore shows that its disabled button stopped the click, not
    // that this handler refused it.
    std::set<CommandId> m_disabled;
    std::vector<CommandId> m_received;
    // Optional: an empty function is skipped, so tests that only look at the record need not set
    // it.
    std::function<void(CommandId)> m_onCommand;
};

// The fixture owns at most one frame and feeds it through theApp, which is global to the test
// program. The language and the working directory are declared before m_frame and so outlive it
// even if TearDown did not run first.
class MainFrameTest : public ::testing::Test {
protected:
    // Values in theApp survive from one test to the next, so the ones most tests rely on are put
    // back here, before any frame reads them. The matrix types and the current source are not
    // among them; tests that depend on those set them themselves.
    void SetUp() override
    {
        theApp.m_nUserLevel = 0;
        theApp.m_settings.m_strBoardType = QStringLiteral("1");
        theApp.m_settings.m_strWindowTitle = QStringLiteral("Wall <b>console</b>");
        theApp.m_strNetConnEn = QStringLiteral("0");
        theApp.m_strNetIPaddr.clear();
        theApp.m_settings.m_cycle.m_strStart = QStringLiteral("1");
        theApp.m_settings.m_cycle.m_strEnd = QStringLiteral("8");
        theApp.m_settings.m_cycle.m_strTimer = QStringLiteral("5");
    }

    // The frame goes first, because the check is that its destruction clears the global pointer. A
    // test that has already reset m_frame passes through here unchanged.
    void TearDown() override
    {
        m_frame.reset();
        EXPECT_EQ(theApp.m_pMainFrame, nullptr);
    }

    // Builds, loads and shows a frame. make_unique constructs the new frame before the assignment
    // destroys the old one, so tests that open several in a loop reset m_frame at the end of the
    // round; otherwise two frames would exist for a moment.
    CMainFrame& Open(vx::ScreenMetrics metrics = {1920, 1050})
    {
        m_frame = std::make_unique<CMainFrame>();
        // The metrics are captured by value because the lambda outlives this call's parameter. The
        // clock below captures this instead, so a later change of m_now is seen by the frame. Both
        // go in before LoadFrame(), as the clock pane already shows the injected time once the
        // frame is open.
        m_frame->SetScreenMetrics([metrics] { return metrics; });
        m_frame->SetClock([this] { return m_now; });
        // EXPECT rather than ASSERT: the ASSERT macros return without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_TRUE(m_frame->LoadFrame());
        m_frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        return *m_frame;
    }

    // Null when the ribbon currently has no element for the id or when the element is not a tool
    // button. The lookup is done afresh on each call, which matters after a rebuild has replaced
    // the buttons.
    QToolButton* Button(CommandId id)
    {
        return qobject_cast<QToolButton*>(m_frame->m_wndRibbonBar.elementWidget(id));
    }

    // Clicks the tab the way a user would. The events are then processed so that queued layout
    // work is done before a test aims at a button of the new tab.
    void ClickTab(int index)
    {
        QTabBar* tabs = m_frame->m_wndRibbonBar.tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCoreApplication::processEvents();
    }

    // Language 1 gives the English texts that most expectations compare with; tests that need the
    // other language assign g_language directly.
    vxtest::ScopedLanguage m_language{1};
    vxtest::ScopedWorkDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
    // What the frame's clock returns. The single-digit month, day, hour, minute and second make
    // the zero padding of the clock text visible.
    QDateTime m_now{QDate(2026, 3, 9), QTime(7, 5, 3)};
};

// Checks the placement arithmetic without a window first, then the size limits on a real frame.
TEST_F(MainFrameTest, PlacementSizeAndMinimum)
{
    // Both halves use integer division: for 1366 x 705, x = 1356 / 2 - 540 = 138 and y = 741 / 2 -
    // 362 = 370 - 362 = 8. Small screens give negative positions, which are kept and not clamped
    // to the screen edge.
    const struct {
        int cx, cy;
        int x, y;
    } cases[] = {
        {1024, 738, -33, 25},  // (1024 - 10) / 2 - 540; (738 + 36) / 2 - 362
        {1920, 1050, 415, 181},
        {1366, 705, 138, 8},
        {1081, 100, -5, -294}, // (1081 - 10) / 2 = 535, truncated
        {0, 0, -545, -344},
    };
    for (const auto& c : cases) {
        const QRect r = CMainFrame::FramePlacement({c.cx, c.cy});
        EXPECT_EQ(r, QRect(c.x, c.y, 1080, 675)) << c.cx << "x" << c.cy;
    }
    CMainFrame& frame = Open({1024, 738});
    EXPECT_EQ(frame.size(), QSize(1080, 675));
    EXPECT_EQ(frame.minimumSize(), QSize(600, 375));
    // Below the minimum in both directions, so Qt must hold the frame at 600 x 375.
    frame.resize(300, 200);
    EXPECT_EQ(frame.size(), QSize(600, 375));
    // The title comes from the settings and is never rich text.
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Wall <b>console</b>"));
    EXPECT_EQ(theApp.m_pMainFrame, &frame);
}

// Opens a new frame for each row, because the texts depend on the language and the connection
// settings in force when the frame is loaded.
TEST_F(MainFrameTest, StatusPanesInOrderWithTheirTextsInBothLanguages)
{
    const struct {
        uint8_t lang;
        // "0" and the non-numeric "abc" give the serial port text, while "1" gives the network
        // text with the address in it.
        const char* netConnEn;
        const char* comm;
        const char* units;
        const char* matrix;
        const char* board;
    } cases[] = {
        {0, "0", "通讯端口：(COMxx COMxx COMxx COMxx      )  关 ", "拼接单元：222X222", "矩阵选择：xxxxxxxxxxxxxxxxxx",
         "产品类型：B TYPE"},
        {1, "0", "Comm Port：(COMxx COMxx COMxx COMxx      )  Close ", "Screen Unit：222X222",
         "Matrix Select：xxxxxxxxxxxxxxxxxx", "Board type：B TYPE"},
        {1, "1", "Comm Port：(  10.0.0.7  )   connection..." ".................." /* 18 dots */, "Screen Unit：222X222",
         "Matrix Select：xxxxxxxxxxxxxxxxxx", "Board type：B TYPE"},
        {0, "abc", "通讯端口：(COMxx COMxx COMxx COMxx      )  关 ", "拼接单元：222X222",
         "矩阵选择：xxxxxxxxxxxxxxxxxx", "产品类型：B TYPE"},
    };
    for (const auto& c : cases) {
        // The globals are set before Open(), since the expectations are read straight after
        // loading with no refresh in between.
        g_language = c.lang;
        theApp.m_strNetConnEn = QString::fromLatin1(c.netConnEn);
        theApp.m_strNetIPaddr = QStringLiteral("10.0.0.7");
        CMainFrame& frame = Open();
        const auto& panes = frame.m_wndStatusBar.panes();
        ASSERT_EQ(panes.size(), 6u);
        const CommandId ids[] = {32846, 32817, 32818, 32891, 120, 121};
        const bool clickable[] = {true, true, true, true, false, false};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(panes[i]->id(), ids[i]);
            EXPECT_EQ(panes[i]->isClickable(), clickable[i]) << ids[i];
            // Plain text keeps markup characters in a pane's text from being interpreted by the
            // label.
            EXPECT_EQ(panes[i]->textFormat(), Qt::PlainText);
            EXPECT_EQ(frame.m_wndStatusBar.FindByID(ids[i]), panes[i]);
        }
        EXPECT_EQ(panes[0]->GetText(), QString::fromUtf8(c.comm)) << c.netConnEn;
        EXPECT_EQ(panes[1]->GetText(), QString::fromUtf8(c.units));
        EXPECT_EQ(panes[2]->GetText(), QString::fromUtf8(c.matrix));
        EXPECT_EQ(panes[3]->GetText(), QString::fromUtf8(c.board));
        EXPECT_TRUE(panes[4]->GetText().isEmpty());
        // This pane has the same text in both languages, so the expectation is not part of the
        // table.
        EXPECT_EQ(panes[5]->GetText(), QStringLiteral("VERSION: V18.03.23     2026-03-09 07:05:03"));
        // The clock pane stands at the right end, after the spacer.
        EXPECT_GT(panes[5]->geometry().left(), panes[4]->geometry().left());
        m_frame.reset();
    }
}

// The edge cases of two panes: a network connection without an address, and a board type that has
// no name.
TEST_F(MainFrameTest, NetworkModeWithEmptyAddressAndUnknownBoard)
{
    // "2" selects the network text just as "1" does, so the setting is not compared with "1"
    // alone.
    theApp.m_strNetConnEn = QStringLiteral("2");
    theApp.m_strNetIPaddr.clear();
    theApp.m_settings.m_strBoardType = QStringLiteral("5");
    CMainFrame& frame = Open();
    // The address normally stands between two spaces on either side; with an empty address those
    // join into the four spaces expected here.
    EXPECT_EQ(frame.m_wndStatusBar.FindByID(32846)->GetText(), QString::fromUtf8("Comm Port：(    )   connection..." ".................."));
    // The pane itself still exists for the unknown type; only its text is empty.
    EXPECT_TRUE(frame.m_wndStatusBar.FindByID(32891)->GetText().isEmpty());
}

// Calls OnTimer() directly instead of waiting for a real timer, so the result does not depend on
// how fast the test runs.
TEST_F(MainFrameTest, ClockPaneFollowsTheInjectedClockOnItsTimerOnly)
{
    CMainFrame& frame = Open();
    vx::StatusPane* clock = frame.m_wndStatusBar.FindByID(ID_STATUS_CLOCK);
    // This changes only the source of the time. The pane keeps its old text until the clock
    // timer's id arrives.
    m_now = QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59));
    frame.OnTimer(2); // another timer id leaves the pane alone
    EXPECT_EQ(clock->GetText(), QStringLiteral("VERSION: V18.03.23     2026-03-09 07:05:03"));
    frame.OnTimer(IDT_STATUS_CLOCK);
    EXPECT_EQ(clock->GetText(), QStringLiteral("VERSION: V18.03.23     2027-12-31 23:59:59"));
    // One second past 23:59:59 on 31 December carries through to the year, so every field of the
    // text changes at once.
    m_now = m_now.addSecs(1);
    frame.OnTimer(IDT_STATUS_CLOCK);
    EXPECT_EQ(clock->GetText(), QStringLiteral("VERSION: V18.03.23     2028-01-01 00:00:00"));
    EXPECT_EQ(FormatClockTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), QStringLiteral("2026-01-02 03:04:05"));
}

// The target claims all six ids, so the silence of 120 and 121 comes from the panes and not from
// the lack of a handler. Id 32846 is also one of the style ids the frame accepts in the next test;
// here the view-level target receives it.
TEST_F(MainFrameTest, ClickablePanesIssueTheirIdAndStaticPanesDoNothing)
{
    CMainFrame& frame = Open();
    RecordingView view({32846, 32817, 32818, 32891, 120, 121});
    frame.commands().addTarget(&view, vx::CommandLevel::View);
    for (CommandId id : {32846u, 32817u, 32818u, 32891u, 120u, 121u}) {
        vx::StatusPane* pane = frame.m_wndStatusBar.FindByID(id);
        QTest::mouseClick(pane, Qt::LeftButton, {}, pane->rect().center());
    }
    EXPECT_EQ(view.m_received, (std::vector<CommandId>{32846, 32817, 32818, 32891}));
}

// Runs through the whole range of style ids, checking the applied style, the stored value and the
// menu mark after each command.
TEST_F(MainFrameTest, EveryStyleIdAppliesPersistsAndMarksTheStyleMenu)
{
    CMainFrame& frame = Open();
    QToolButton* styleButton = frame.m_wndRibbonBar.tabRowButton(0);
    ASSERT_NE(styleButton, nullptr);
    ASSERT_NE(styleButton->menu(), nullptr);
    const QList<QAction*> items = styleButton->menu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Blue Style"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("&Aqua Style"));

    for (CommandId id = 32831; id <= 32846; ++id) {
        // Remembered because two ids in the range select nothing: they must leave the style of the
        // previous round in place.
        const CommandId before = vx::VisualStyle::applied();
        // The command counts as handled even for the ids that select no style, and the look number
        // is taken over and stored for them too.
        ASSERT_TRUE(frame.commands().dispatch(id)) << id;
        EXPECT_EQ(frame.m_nAppLook, id);
        EXPECT_EQ(vx::RegistryStore().readSettingsInt(QStringLiteral("ApplicationLook"), 0), int(id));
        // After 32835, for example, m_nAppLook and the store hold 32835 while the applied style is
        // still 32834 from the round before.
        const bool selects = id != 32835 && id != 32840;
        EXPECT_EQ(vx::VisualStyle::applied(), selects ? id : before) << id;
        if (selects) {
            EXPECT_EQ(QApplication::palette().color(QPalette::Window), vx::VisualStyle::find(id)->window) << id;
            const QString sheet = vx::VisualStyle::styleSheet(*vx::VisualStyle::find(id));
            // The sheet is compared on both bars, so a style that reached only one of them would
            // be noticed.
            EXPECT_EQ(frame.m_wndRibbonBar.styleSheet(), sheet) << id;
            EXPECT_EQ(frame.m_wndStatusBar.styleSheet(), sheet) << id;
            // And the ribbon shown in it: its gradient starts at the style's top colour.
            const QColor top = frame.m_wndRibbonBar.grab().toImage().pixelColor(frame.m_wndRibbonBar.width() / 2, 1);
            const QColor want = vx::VisualStyle::find(id)->ribbonTop;
            // The differences of the three channels are added up. The sample is taken at row 1,
            // where the gradient may have moved on from its top colour, hence a tolerance instead
            // of equality.
            EXPECT_LE(std::abs(top.red() - want.red()) + std::abs(top.green() - want.green()) +
                          std::abs(top.blue() - want.blue()),
                      24)
                << id << " " << top.name().toStdString() << " against " << want.name().toStdString();
        }
        // The four items stand for 32836 to 32839 in order. With 32837 only item 1 is checked;
        // with an id outside those four, such as 32831, none is.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(items[i]->isChecked(), CommandId(32836 + i) == id) << id << " item " << i;
        }
    }

    // Picking from the menu: the mark follows the command id (Aqua is scheme 2, Silver 3).
    items[3]->trigger();
    EXPECT_EQ(frame.m_nAppLook, 32839u);
    EXPECT_TRUE(items[3]->isChecked());
    EXPECT_FALSE(items[2]->isChecked());
    // If these two sheets were equal, the comparisons in the loop could not tell one style from
    // the other.
    EXPECT_NE(vx::VisualStyle::styleSheet(*vx::VisualStyle::find(32838)),
              vx::VisualStyle::styleSheet(*vx::VisualStyle::find(32839)));
}

// Covers ids that select a style, ids inside the range that do not, and numbers outside it. The
// stored number must survive in each case, even when no style belongs to it.
TEST_F(MainFrameTest, StoredStyleIsAppliedAtStartAndWrittenBackUnchanged)
{
    const struct {
        int stored;
        bool selects;
    } cases[] = {{32837, true}, {32831, true}, {32846, true}, {32835, false}, {32840, false}, {99999, false}, {-1, false}};
    for (const auto& c : cases) {
        // The applied style is global and would otherwise carry over from the previous row.
        // Starting from 32836 gives the rows that select nothing a known style to keep.
        vx::VisualStyle::apply(32836);
        ASSERT_TRUE(vx::RegistryStore().writeSettingsInt(QStringLiteral("ApplicationLook"), c.stored));
        CMainFrame& frame = Open();
        // The look is unsigned, so a stored -1 is held as 4294967295; read back from the store as
        // an int it must be -1 again.
        EXPECT_EQ(frame.m_nAppLook, uint32_t(c.stored));
        EXPECT_EQ(vx::VisualStyle::applied(), c.selects ? CommandId(c.stored) : 32836u) << c.stored;
        EXPECT_EQ(vx::RegistryStore().readSettingsInt(QStringLiteral("ApplicationLook"), 0), c.stored);
        m_frame.reset();
    }
    // Nothing stored: the blue style.
    vx::RegistryStore().removeSettingsGroup();
    // The group had to be removed first, because the frames opened above leave their look in the
    // store.
    EXPECT_EQ(Open().m_nAppLook, 32836u);
}

// Follows clicks from the ribbon button through the command chain to the view, with one command
// disabled by its rule and one that nobody handles.
TEST_F(MainFrameTest, RibbonClicksReachTheViewAndDisabledElementsDoNothing)
{
    CMainFrame& frame = Open();
    RecordingView view({ID_WALL_SPLICE, ID_WALL_SINGLE, ID_IMAGE_STILL, ID_POWER_ON, ID_SETUP_COMM, ID_USER_ADMIN});
    view.m_disabled = {ID_WALL_SINGLE, ID_SETUP_COMM};
    frame.commands().addTarget(&view, vx::CommandLevel::View);
    // The pass asks the new target for its rules. Until it runs, the buttons do not reflect the
    // handler that was just added.
    frame.commands().updateAll();

    // Function is the active tab at start.
    for (CommandId id : {ID_WALL_SPLICE, ID_WALL_SINGLE, ID_IMAGE_STILL, ID_POWER_ON, ID_IMAGE_ADJUST}) {
        QToolButton* b = Button(id);
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Single is disabled by its rule, Image-adjust has no handler at all.
    EXPECT_EQ(view.m_received, (std::vector<CommandId>{ID_WALL_SPLICE, ID_IMAGE_STILL, ID_POWER_ON}));
    EXPECT_FALSE(Button(ID_WALL_SINGLE)->isEnabled());
    EXPECT_FALSE(Button(ID_IMAGE_ADJUST)->isEnabled());
    EXPECT_EQ(Button(ID_WALL_SPLICE)->text(), QStringLiteral("Splice"));

    // Setting tab, by mouse; the disabled Comm button does nothing, Administrator runs.
    ClickTab(1);
    ASSERT_NE(Button(ID_USER_ADMIN), nullptr);
    EXPECT_EQ(Button(ID_SETUP_MATRIX), nullptr); // level 0
    // Emptied so that the next comparison covers the clicks on this tab alone.
    view.m_received.clear();
    QTest::mouseClick(Button(ID_SETUP_COMM), Qt::LeftButton, {}, Button(ID_SETUP_COMM)->rect().center());
    QTest::mouseClick(Button(ID_USER_ADMIN), Qt::LeftButton, {}, Button(ID_USER_ADMIN)->rect().center());
    EXPECT_EQ(view.m_received, std::vector<CommandId>{ID_USER_ADMIN});

    // Enabling follows the next pass.
    view.m_disabled.clear();
    frame.commands().updateAll();
    QTest::mouseClick(Button(ID_SETUP_COMM), Qt::LeftButton, {}, Button(ID_SETUP_COMM)->rect().center());
    EXPECT_EQ(view.m_received.back(), ID_SETUP_COMM);

    // The view is a local and is destroyed before TearDown() destroys the frame, so it is taken
    // out of the chain while both still exist.
    frame.commands().removeTarget(&view);
}

// A rule may also set a button's text; the text has to follow the state on the next pass, without
// the button being rebuilt.
TEST_F(MainFrameTest, UpdateRuleTextsReachTheButtons)
{
    CMainFrame& frame = Open();
    bool open = false;
    struct TextView : RecordingView {
        using RecordingView::RecordingView;
        // A pointer, because a local struct cannot use the test's local variable directly.
        // onUpdate() dereferences it without a check, so it must be set before the target joins
        // the chain.
        bool* open = nullptr;
        void onUpdate(CommandId, vx::CommandUi& ui) override
        {
            ui.SetText(*open ? QStringLiteral("Close-Comm") : QStringLiteral("Open-Comm"));
        }
    } textView({ID_COMM_OPEN_CLOSE});
    textView.open = &open;
    frame.commands().addTarget(&textView, vx::CommandLevel::View);
    frame.commands().updateAll();
    EXPECT_EQ(Button(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Open-Comm"));
    open = true;
    frame.commands().updateAll();
    EXPECT_EQ(Button(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Close-Comm"));
    frame.commands().removeTarget(&textView);
}

// Walks through the pages 0, 1, 2, 0, 0 and checks that at most one context category is shown,
// always as the third tab after the two fixed ones.
TEST_F(MainFrameTest, NavigationPagesShowTheirContextCategory)
{
    CMainFrame& frame = Open();
    int matrixAddressShown = 0;
    vx::ViewHooks hooks;
    // Counts the calls so that the test can tell that page 1 asks for the matrix address and page
    // 2 does not.
    hooks.showMatrixAddress = [&] { ++matrixAddressShown; };
    frame.SetView(new QWidget, hooks);
    QTabBar* tabs = frame.m_wndRibbonBar.tabBar();
    ASSERT_EQ(tabs->count(), 2);

    int redraws = 0;
    // Counts layout passes, so that a page change with nothing to show or hide can be seen to cost
    // none.
    QObject::connect(&frame.m_wndRibbonBar, &vx::RibbonBar::layoutRecalculated, [&] { ++redraws; });
    frame.OnOutlookPageChanged(0);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(redraws, 0); // nothing was shown: no redraw

    frame.OnOutlookPageChanged(1);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Apply"));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(tabs->tabToolTip(2), QStringLiteral("Matrix shortcut bar"));
    EXPECT_EQ(frame.m_wndRibbonBar.contextCaption()->text(), QStringLiteral("Matrix shortcut bar"));
    EXPECT_TRUE(frame.m_wndRibbonBar.contextCaption()->isVisible());
    EXPECT_EQ(matrixAddressShown, 1);
    // The matrix shortcuts are on screen: cycle edits with the stored texts, the ID edit.
    auto* start = qobject_cast<QLineEdit*>(frame.m_wndRibbonBar.elementWidget(ID_CYCLE_START_PORT));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("1"));
    // Succeeds only while the element is on the ribbon; once page 2 has replaced the category,
    // reading the same edit gives no value.
    EXPECT_TRUE(frame.m_wndRibbonBar.setEditText(ID_MATRIX_ID_SWITCH, QStringLiteral("7")));
    EXPECT_EQ(frame.m_wndRibbonBar.editText(ID_MATRIX_ID_SWITCH), QStringLiteral("7"));
    EXPECT_EQ(frame.m_wndRibbonBar.comboText(ID_CYCLE_MODE), QStringLiteral("all panel mode"));
    ASSERT_NE(Button(ID_SOURCE_HDMI1), nullptr); // board type "1"
    EXPECT_EQ(Button(ID_SOURCE_HDMI1)->text(), QStringLiteral("HDMI 1"));

    frame.OnOutlookPageChanged(2);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabToolTip(2), QStringLiteral("Ext-shortcut bar"));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(matrixAddressShown, 1);
    EXPECT_NE(Button(ID_PAGE_SCENE), nullptr);
    EXPECT_EQ(Button(ID_PAGE_SUBTITLE), nullptr); // level 0: Scene, Frame, Other
    // Hidden categories' elements are out of reach.
    EXPECT_FALSE(frame.m_wndRibbonBar.editText(ID_MATRIX_ID_SWITCH).has_value());

    // Pages 1 and 2 changed the layout as well. Starting from zero isolates the hiding: the first
    // change to page 0 costs one pass, the repeated one none.
    redraws = 0;
    frame.OnOutlookPageChanged(0);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_FALSE(frame.m_wndRibbonBar.contextCaption()->isVisible());
    EXPECT_EQ(redraws, 1);
    frame.OnOutlookPageChanged(0);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(redraws, 1);
}

TEST_F(MainFrameTest, ExtensionPagesAreAskedOnlyOnceTheBarExists)
{
    // The ribbon is built before the navigation bar: its request finds no bar and does nothing; the bar
    // then shows the level's default page itself (level 0: the scene tab).
    CMainFrame& frame = Open();
    QTabWidget& tabs = frame.m_wndExtBar.m_wndTabs;
    // Pages a level may not see are hidden, not removed, so the count stays the same at every
    // level and an index keeps its meaning.
    ASSERT_EQ(tabs.count(), CWorkspaceBar2::kTabCount);
    auto visibleTabs = [&tabs] {
        std::vector<int> shown;
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.isTabVisible(tab))
                shown.push_back(tab);
        }
        return shown;
    };
    EXPECT_EQ(visibleTabs(), std::vector<int>{2});
    // After an administrator login the new level's default page: level 8, software DIP addressing.
    theApp.m_nUserLevel = 8;
    // The panels are rebuilt from theApp.m_nUserLevel, so the level has to be set before this
    // call.
    frame.RebuildLevelDependentPanels();
    EXPECT_EQ(visibleTabs(), std::vector<int>{0});
}

// Repeats what a login does when it is started from the ribbon: the level changes and the panels
// are rebuilt while the button's click is still on the call stack.
TEST_F(MainFrameTest, AdministratorLoginRebuildsFromInsideARibbonClick)
{
    CMainFrame& frame = Open();
    RecordingView view({ID_USER_ADMIN});
    view.m_onCommand = [&](CommandId) {
        theApp.m_nUserLevel = 8;
        frame.RebuildLevelDependentPanels();
    };
    frame.commands().addTarget(&view, vx::CommandLevel::View);
    frame.commands().updateAll();
    ClickTab(1);
    // Good only up to the click. The rebuild replaces this button, so the checks afterwards look
    // their buttons up again.
    QToolButton* admin = Button(ID_USER_ADMIN);
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(Button(ID_SETUP_MATRIX), nullptr);
    // The clicked button is replaced while its own click runs.
    QTest::mouseClick(admin, Qt::LeftButton, {}, admin->rect().center());
    QCoreApplication::processEvents();
    // Exactly one entry: replacing the button during its click must not issue the command twice.
    EXPECT_EQ(view.m_received, std::vector<CommandId>{ID_USER_ADMIN});
    EXPECT_NE(Button(ID_SETUP_MATRIX), nullptr);
    // The higher level must also reach the extension category, which is not on screen at the
    // moment of the rebuild.
    frame.OnOutlookPageChanged(2);
    EXPECT_NE(Button(ID_PAGE_KEYPAD), nullptr);
    EXPECT_NE(Button(ID_PAGE_UPGRADE), nullptr);
    frame.commands().removeTarget(&view);
}

TEST_F(MainFrameTest, RightClickOnTheRibbonOpensNoMenu)
{
    CMainFrame& frame = Open();
    // The bar, a button on it and the tab bar are separate widgets that receive the event
    // themselves, so one of them staying quiet says nothing about the others.
    for (QWidget* target : {static_cast<QWidget*>(&frame.m_wndRibbonBar), static_cast<QWidget*>(Button(ID_WALL_SPLICE)),
                            static_cast<QWidget*>(frame.m_wndRibbonBar.tabBar())}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        // sendEvent() delivers directly, so a popup shown by a handler would already be active at
        // the check below.
        QApplication::sendEvent(target, &event);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// Looks first at who would handle the two application commands, then issues them from the ribbon
// and by dispatch.
TEST_F(MainFrameTest, AboutButtonInTheTabRowAndExit)
{
    CMainFrame& frame = Open();
    // About and Exit belong to the application, at the end of the chain.
    EXPECT_NE(frame.commands().route(ID_APP_ABOUT), nullptr);
    // Together with the line below: both ids lead to the same target, and that target is not the
    // frame.
    EXPECT_NE(frame.commands().route(ID_APP_ABOUT), &frame);
    EXPECT_EQ(frame.commands().route(ID_APP_EXIT), frame.commands().route(ID_APP_ABOUT));

    // The tab-row About shows only its icon and issues 57664; a view-level handler catches it here so no
    // modal dialog opens.
    int abouts = 0;
    RecordingView about({ID_APP_ABOUT});
    about.m_onCommand = [&](CommandId) { ++abouts; };
    frame.commands().addTarget(&about, vx::CommandLevel::View);
    frame.commands().updateAll();
    QToolButton* aboutButton = frame.m_wndRibbonBar.tabRowButton(1);
    ASSERT_NE(aboutButton, nullptr);
    EXPECT_TRUE(aboutButton->text().isEmpty());
    EXPECT_FALSE(aboutButton->icon().isNull());
    QTest::mouseClick(aboutButton, Qt::LeftButton, {}, aboutButton->rect().center());
    EXPECT_EQ(abouts, 1);
    frame.commands().removeTarget(&about);

    // Exit closes the frame.
    ASSERT_TRUE(frame.isVisible());
    frame.commands().dispatch(ID_APP_EXIT);
    // Closing only hides the frame here. m_frame still owns it, so the reference stays valid until
    // TearDown().
    EXPECT_FALSE(frame.isVisible());
}

// Compares the geometry of the view with that of the two scroll bars, which must meet it without a
// gap or an overlap.
TEST_F(MainFrameTest, ViewAndScrollBarsShareTheCentralPane)
{
    CMainFrame& frame = Open();
    auto* view = new QWidget;
    frame.SetView(view);
    // Lets queued layout events run, so the geometry below is the final one.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.GetActiveView(), view);
    EXPECT_FALSE(frame.m_rectView.isEmpty());
    EXPECT_EQ(frame.m_rectView.size(), view->size());
    EXPECT_TRUE(frame.m_wndHScroll.isVisible());
    EXPECT_TRUE(frame.m_wndVScroll.isVisible());
    // The bars run along the bottom and the right edge of the view.
    EXPECT_EQ(frame.m_wndHScroll.geometry().top(), view->geometry().bottom() + 1);
    EXPECT_EQ(frame.m_wndVScroll.geometry().left(), view->geometry().right() + 1);
    EXPECT_EQ(frame.m_wndHScroll.width(), view->width());
    EXPECT_EQ(frame.m_wndVScroll.height(), view->height());
}

// Uses a real open port on a pseudo-terminal, so the closing can be seen on the link itself
// without serial hardware.
TEST_F(MainFrameTest, DestroyingTheFrameClosesTheLink)
{
    // Overrides the status callback only to count it. The link is declared before the frame is
    // opened and is still alive when the frame closes it.
    struct Link : vx::WallLink {
        int statusUpdates = 0;
        void UpdateCommStatus() override { ++statusUpdates; }
    } link;
    vxtest::PtyPair wall;
    ASSERT_TRUE(wall.IsValid());
    link.m_ports[0].m_bEnable = true;
    link.m_ports[0].m_strPortName = wall.Path();
    link.m_ports[0].m_nBaudRate = 9600;
    link.OpenPort(true, 0);
    // Without this the final check would also pass for a port that had never opened.
    ASSERT_FALSE(link.IsPortClosed(0));

    CMainFrame& frame = Open();
    vx::ViewHooks hooks;
    hooks.link = &link;
    frame.SetView(new QWidget, hooks);
    // Opening the port or setting the view may already have reported a status, so counting starts
    // right before the destruction.
    link.statusUpdates = 0;
    // Destroyed here and not in TearDown(), because the link is a local and has to be examined
    // afterwards.
    m_frame.reset();
    EXPECT_TRUE(link.IsPortClosed(0));
    EXPECT_EQ(link.statusUpdates, 1);
}

// Artefacts for a person to look at: the main window in several styles and both languages, with the
// context categories and the Setting tab shown. Written to /tmp/vexilo-shots, never compared.
TEST_F(MainFrameTest, ScreenshotsOfTheMainWindow)
{
    QDir().mkpath(QStringLiteral("/tmp/vexilo-shots"));
    const struct {
        CommandId look;
        uint8_t lang;
        int page;
        int tab; // tab to click after the page change, -1 for none
        const char* file;
    } shots[] = {
        {32836, 1, 0, -1, "main-blue-en.png"},
        {32837, 0, 1, -1, "main-black-zh-matrix.png"},
        {32839, 0, 2, -1, "main-aqua-zh-ext.png"},
        {32838, 0, 0, 1, "main-silver-zh-setting.png"},
    };
    for (const auto& s : shots) {
        // The language, level, title and stored look are all in place before Open(), so the frame
        // is built with them.
        g_language = s.lang;
        theApp.m_nUserLevel = 8;
        theApp.m_settings.m_strWindowTitle = QStringLiteral("Vexilo");
        ASSERT_TRUE(vx::RegistryStore().writeSettingsInt(QStringLiteral("ApplicationLook"), int(s.look)));
        CMainFrame& frame = Open();
        // Every ribbon command gets a handler, so the picture shows enabled elements.
        std::set<CommandId> ids;
        for (CommandId id : frame.m_wndRibbonBar.model().commandIds()) {
            // Commands the frame handles keep its own update rules, and About and Exit already
            // have the application as handler. The recording view fills in only for the rest.
            if (!frame.handles(id) && id != ID_APP_ABOUT && id != ID_APP_EXIT)
                ids.insert(id);
        }
        RecordingView view(ids);
        frame.commands().addTarget(&view, vx::CommandLevel::View);
        frame.OnOutlookPageChanged(s.page);
        if (s.tab >= 0)
            ClickTab(s.tab);
        // The pass comes after the page and tab have changed, so the elements now shown are
        // enabled; the events are then processed before the picture is taken.
        frame.commands().updateAll();
        QCoreApplication::processEvents();
        const QPixmap shot = frame.grab();
        // A pixmap's size is in device pixels, so this equals the frame size at a device pixel
        // ratio of 1.
        EXPECT_EQ(shot.size(), QSize(1080, 675));
        EXPECT_TRUE(shot.save(QStringLiteral("/tmp/vexilo-shots/") + QString::fromLatin1(s.file)));
        frame.commands().removeTarget(&view);
        m_frame.reset();
    }
}

} // namespace

namespace {

// Feeds tab changes to the handler directly, with different senders. With page 1 hidden, tab 2
// still has creation number 3 and must give page 2, not the second visible page.
TEST_F(MainFrameTest, TabChangesOfTheNavigationBarPickThePageByCreationNumber)
{
    // Page 1 (matrix inputs) hidden: pages 0 and 2 keep their creation ids 1 and 3.
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("HDMI 1"));
    theApp.m_settings.m_matrix[2].m_strType = QStringLiteral("NotUsed");
    CMainFrame& frame = Open();
    frame.UpdateMatrixSourcePage();
    vx::NavigationPages* nav = frame.m_pOutlookWnd;
    ASSERT_NE(nav, nullptr);
    ASSERT_FALSE(nav->IsTabVisible(1));
    // A second tab window that is not part of the frame, used only as a foreign sender.
    vx::NavigationPages other;
    QTabBar* tabs = frame.m_wndRibbonBar.tabBar();
    // The rows build on one another. The foreign sender's row follows one that hid the category,
    // so a count still at 2 shows that the change was ignored.
    const struct {
        int tab;
        const QObject* sender;
        int tabCount;      // after the change
        const char* tip;   // caption of the shown context category
    } cases[] = {
        {2, nav, 3, "Ext-shortcut bar"},      // page 2
        {0, nav, 2, nullptr},                 // page 0 hides it
        {2, &other, 2, nullptr},              // another tab window: ignored
        {2, nullptr, 3, "Ext-shortcut bar"},  // no sender: the navigation bar's tabs
        {0, nullptr, 2, nullptr},
        {7, nav, 3, "Ext-shortcut bar"},      // outside the list: -2, treated as the extension page
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frame.OnChangeActiveTab(c.tab, const_cast<QObject*>(c.sender)), 0);
        ASSERT_EQ(tabs->count(), c.tabCount) << c.tab;
        // Without a tip no context category is shown and tab 2 does not exist, so there is nothing
        // to compare.
        if (c.tip) {
            EXPECT_EQ(tabs->tabToolTip(2), QString::fromLatin1(c.tip));
        }
    }
    // With a used type the page comes back under its old number, and tab 1 leads to the matrix
    // category again.
    theApp.m_settings.m_matrix[2].m_strType = QStringLiteral("HDMI");
    frame.UpdateMatrixSourcePage();
    frame.OnChangeActiveTab(1, nav);
    EXPECT_EQ(tabs->tabToolTip(2), QStringLiteral("Matrix shortcut bar"));
}

// Uses real clicks on the page buttons, so the path from the button through the navigation bar to
// the ribbon is covered, unlike the direct calls of the previous test.
TEST_F(MainFrameTest, NavigationPageButtonsShowAndActivateTheirContextCategory)
{
    // Written before Open(), which takes the setting over, as the check on IsAnimationEnabled()
    // confirms.
    vx::RegistryStore().writeSettingsInt(QStringLiteral("OutlookAnimation"), 0);
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("VGA"));
    theApp.m_settings.m_matrix[1].m_strType = QStringLiteral("VGA");
    CMainFrame& frame = Open();
    frame.UpdateMatrixSourcePage();
    vx::NavigationPages* nav = frame.m_pOutlookWnd;
    ASSERT_NE(nav, nullptr);
    EXPECT_FALSE(nav->IsAnimationEnabled());
    EXPECT_TRUE(frame.m_wndOutlookBar.isVisible());
    QTabBar* tabs = frame.m_wndRibbonBar.tabBar();
    auto clickPage = [nav](int page) {
        QToolButton* button = nav->pageButton(page);
        // An ASSERT in a lambda leaves only the lambda. A hidden button marks the test as failed,
        // but the steps after the call still run.
        ASSERT_TRUE(button->isVisible()) << page;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCoreApplication::processEvents();
    };
    // The order covers a change from one context category straight to the other in both orders of
    // use, as well as showing one from nothing and hiding it.
    const struct {
        int page;
        int tabCount;
        const char* tip;
    } steps[] = {
        {1, 3, "Matrix shortcut bar"},
        {2, 3, "Ext-shortcut bar"},
        {0, 2, nullptr},
        {2, 3, "Ext-shortcut bar"},
        {1, 3, "Matrix shortcut bar"},
    };
    for (const auto& step : steps) {
        clickPage(step.page);
        EXPECT_EQ(nav->GetActiveTab(), step.page);
        ASSERT_EQ(tabs->count(), step.tabCount) << step.page;
        if (step.tip) {
            EXPECT_EQ(tabs->tabToolTip(2), QString::fromLatin1(step.tip));
            EXPECT_EQ(tabs->currentIndex(), 2) << step.page;
        }
    }
    // The matrix page goes while it is active: page 0 takes over and the context category goes with it.
    theApp.m_settings.m_matrix[1].m_strType = QStringLiteral("NotUsed");
    // Hiding the active page has to select another one and run the same category change as a click
    // would.
    frame.UpdateMatrixSourcePage();
    EXPECT_EQ(nav->GetActiveTab(), 0);
    EXPECT_EQ(tabs->count(), 2);
    // The extension bar is still page 2.
    clickPage(2);
    EXPECT_EQ(tabs->tabToolTip(2), QStringLiteral("Ext-shortcut bar"));
}

// Checks that a tree click first updates the application's state and then calls the view's hook.
TEST_F(MainFrameTest, TreeClicksReachTheViewThroughItsHooks)
{
    theApp.FillInputSources(); // board type "1": VIDEO, VGA, DVI, HDMI 1, HDMI 2
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("VGA"));
    // Prepares the matrix entry for the source chosen further down: the click on VIDEO makes
    // source 0 current, and the matrix page then lists the four inputs of this entry.
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV");
    theApp.m_settings.m_matrix[0].m_strMaxNum = QStringLiteral("4");
    CMainFrame& frame = Open();
    std::vector<QString> applied;
    int switches = 0;
    vx::ViewHooks hooks;
    // Copies the setting at the moment of the call, so the recorded text proves that it was
    // updated before the hook ran.
    hooks.applyInputSource = [&] { applied.push_back(theApp.m_settings.m_strInputSource); };
    hooks.switchMatrixSource = [&] { ++switches; };
    frame.SetView(new QWidget, hooks);
    frame.RebuildInputSourceTrees();
    CMyTreeCtrl& sources = frame.m_wndSourceBar.m_wndTree;
    ASSERT_EQ(sources.topLevelItemCount(), 5);
    EXPECT_EQ(sources.currentItem(), sources.topLevelItem(1));
    // Item views take mouse events on their viewport, and visualItemRect() is given in the
    // viewport's coordinates, so the click must go there and not to the tree itself.
    QTest::mouseClick(sources.viewport(), Qt::LeftButton, {}, sources.visualItemRect(sources.topLevelItem(0)).center());
    EXPECT_EQ(applied, std::vector<QString>{QStringLiteral("VIDEO")});
    EXPECT_EQ(theApp.m_nCurSource, 0);
    EXPECT_EQ(sources.currentItem(), sources.topLevelItem(0));

    frame.UpdateMatrixSourcePage();
    QToolButton* matrixPage = frame.m_pOutlookWnd->pageButton(1);
    // The page is opened before the input tree is clicked, so that the tree is on screen and its
    // items have their places.
    QTest::mouseClick(matrixPage, Qt::LeftButton, {}, matrixPage->rect().center());
    CMyTreeCtrl& inputs = frame.m_wndMatrixBar.m_wndTree;
    ASSERT_EQ(inputs.topLevelItemCount(), 4);
    QTest::mouseClick(inputs.viewport(), Qt::LeftButton, {}, inputs.visualItemRect(inputs.topLevelItem(3)).center());
    EXPECT_EQ(switches, 1);
    // Inputs are counted from zero, so the fourth item is stored as 3, in the entry of the matrix
    // used here.
    EXPECT_EQ(theApp.m_nMatrixInput[0], 3);
    // SetUp() does not reset these inputs, so the choice is undone here to keep it from reaching
    // later tests.
    theApp.m_nMatrixInput = {0, 0, 0};
}

} // namespace
