// The wall view on a 4 x 4 wall with a pseudo-terminal as the wall controller: the first update,
// the wall commands for mouse selections, the source pick, the language switch, the dialogs' open
// flags and the link's end with the view. Real mouse events on the grid; every window is closed.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "view_test_fixture.h"

#include <QDialog>
#include <QTimer>
#include <QTest>

#include <QVBoxLayout>

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using vxtest::ClickUnit;
using vxtest::DragUnits;
using vxtest::PtyPeer;

// A wall frame is E8, start unit, end unit, code, parameter, five zero bytes and EE, so 11 bytes.
// Reads of this length take one frame at a time, which keeps the next comparison on a frame
// boundary.
constexpr qsizetype kFrameBytes = 11;

// The uint8_t list makes a constant above 255 a compile error instead of a silently cut byte. The
// cast to char keeps the bit pattern, so E8 compares equal whether char is signed or not.
QByteArray Frame(std::initializer_list<uint8_t> bytes)
{
    QByteArray out;
    for (uint8_t b : bytes)
        out.append(char(b));
    return out;
}

class WallViewTest : public vxtest::ViewTest {
protected:
    // The order matters: the port's path has to be in the settings before ShowView, because the
    // view opens the port while it is being shown. A failed ASSERT here makes gtest skip the test
    // body, so no test runs on a dead link.
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(m_wall.ok());
        vxtest::UsePort(0, m_wall.path());
        ShowView();
        ASSERT_FALSE(m_view->IsPortClosed(0));
        // The commands' enabled state depends on the link, so it is computed again now that the
        // port is known to be open.
        m_registry->updateAll();
    }

    // The far end of the line: the view opens path() as its serial port, and Read() hands back
    // what the view wrote to it.
    PtyPeer m_wall;
};

TEST_F(WallViewTest, FirstUpdateOpensTheAutoConnectPortAndRunsTheQueue)
{
    // A fresh view starts at 2 x 2, so the 4 x 4 here shows that the first update took over the
    // configured size, in the view's own counts as well as in the grid.
    EXPECT_EQ(m_view->m_nRows, 4);
    EXPECT_EQ(m_view->m_nCols, 4);
    EXPECT_EQ(m_view->m_wallGrid.rowCount(), 4);
    EXPECT_EQ(m_view->m_wallGrid.columnCount(), 4);
    EXPECT_TRUE(m_view->m_ports[0].ThreadsRunning());
    EXPECT_EQ(m_frame.calls.front(), "page 0");
    EXPECT_EQ(m_frame.panes[ID_STATUS_UNITS], QStringLiteral("Screen Unit： 4 X 4"));
    EXPECT_EQ(m_frame.panes[ID_STATUS_MATRIX], QStringLiteral("Matrix Select：NotUsed"));
    EXPECT_EQ(m_frame.panes[ID_STATUS_COMM],
              QStringLiteral("Comm Port：(") + m_wall.path() + QStringLiteral(" COMxx COMxx COMxx)   Open"));
    // The set-up leaves unit (0, 0) selected.
    const vx::UnitRange range = m_view->m_wallGrid.selectedRange();
    EXPECT_EQ(range.firstRow, 0);
    EXPECT_EQ(range.lastCol, 0);

    // A batch put in the queue goes out on the queue timer's ticks.
    m_view->m_nQueueCount = m_view->m_nQueuePos = 0;
    // The queue is stopped and rewound before it is filled, and the run flag goes up only after
    // both entries are in, so the run starts on a complete batch from entry 0.
    m_view->m_bQueueRun = false;
    // The text holds code and parameter in hex: "8201" becomes 82 01 in the frame. With the three
    // number arguments at 0 the frame addresses units 11 to FF, the full 15 x 15 range, and not
    // the selected unit.
    m_view->EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QStringLiteral("8201"));
    m_view->EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QStringLiteral("7001"));
    m_view->m_bQueueRun = true;
    // Both frames are taken in one read, so this also checks their order and that no byte comes
    // between them.
    EXPECT_EQ(m_wall.Read(2 * kFrameBytes),
              Frame({0xE8, 0x11, 0xFF, 0x82, 0x01, 0, 0, 0, 0, 0, 0xEE, 0xE8, 0x11, 0xFF, 0x70, 0x01, 0, 0, 0, 0, 0, 0xEE}));
}

// This test does without the fixture: the view is built but never shown, so the first update
// cannot change the constructor's values. The settings are reset first because they live in the
// global theApp.
TEST(WallViewConstruction, MembersStartWithTheirFirstValuesAndNoGrid)
{
    vxtest::ResetSettings();
    CVexiloView view;
    // The constructor enters the view in theApp; the destructor takes it out again, as the last
    // test of this suite checks.
    EXPECT_EQ(theApp.m_pView, &view);
    EXPECT_EQ(view.m_nRows, 2);
    EXPECT_EQ(view.m_nCols, 2);
    EXPECT_EQ(view.m_nNewWindow, 1);
    EXPECT_EQ(view.m_nActiveWindow, 1);
    EXPECT_EQ(view.m_nCycleInterval, 1);
    EXPECT_FALSE(view.m_bNoCommMode);
    EXPECT_FALSE(view.m_bCycleRunning);
    for (const CSerialPort& port : view.m_ports) {
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(port.m_txSlot.Pending(), 0);
    }
    // The frame colours keep their two doubles; the palette ends on silver.
    ASSERT_EQ(view.m_windowColors.size(), 49u);
    EXPECT_EQ(view.m_windowColors[8], view.m_windowColors[12]);
    EXPECT_EQ(view.m_windowColors[21], view.m_windowColors[33]);
    EXPECT_EQ(view.m_windowColors[48], QColor(222, 49, 99));
    EXPECT_EQ(view.m_unitColors[0], QColor(255, 0, 0));
    EXPECT_EQ(view.m_unitColors[15], QColor(192, 192, 192));
    // Before the first update the grid is not part of the view: layout and geometry do nothing.
    EXPECT_FALSE(view.m_wallGrid.isVisibleTo(&view));
    view.LayoutWallGrid();
    // The width still being 0 after the call is the evidence that the layout returned early.
    EXPECT_EQ(view.m_nWallWidth, 0);
    EXPECT_EQ(theApp.m_viewWallSize().m_nRows, 2);
}

// A mouse gesture from the pressed to the released cell, zero-based, with the unit bytes expected
// in the frame. These name the upper left and lower right corners whatever the drag's direction:
// (1, 1) to (2, 3) gives 22 and 43, and so does the way back.
struct Selection {
    const char* name;
    int fromRow, fromCol, toRow, toCol;
    uint8_t startUnit, endUnit;
};

// A command with the fourth and fifth bytes of the frame it must send.
struct WallCase {
    vx::CommandId id;
    uint8_t code, param;
};

TEST_F(WallViewTest, WallCommandsGoToTheSelectedUnitsByteForByte)
{
    // Unit bytes in 15 x 15 addressing: column + 1 in the high nibble, row + 1 in the low one.
    const Selection selections[] = {
        {"drag", 1, 1, 2, 3, 0x22, 0x43},
        {"reverse drag", 2, 3, 1, 1, 0x22, 0x43},
        {"one unit", 2, 1, 2, 1, 0x23, 0x23},
        {"whole wall", 0, 0, 3, 3, 0x11, 0x44},
    };
    // The current source is VIDEO, whose input code is 00.
    const WallCase commands[] = {
        {ID_WALL_SPLICE, 0x20, 0x00},       {ID_WALL_SINGLE, 0xB9, 0x00}, {ID_POWER_ON, 0x10, 0x01},
        {ID_POWER_OFF, 0x10, 0x00},         {ID_IMAGE_STILL, 0x5C, 0x01}, {ID_DEVICE_SAVE, 0x70, 0x01},
        {ID_DEVICE_VERSION, 0x82, 0x01},    {ID_IMAGE_AUTO_ADJUST, 0x4E, 0x01},
    };
    for (const Selection& s : selections) {
        // A drag needs two different cells, so a selection of one unit is made with a plain click.
        if (s.fromRow == s.toRow && s.fromCol == s.toCol)
            ClickUnit(*m_view, s.fromRow, s.fromCol);
        else
            DragUnits(*m_view, s.fromRow, s.fromCol, s.toRow, s.toCol);
        for (const WallCase& c : commands) {
            SCOPED_TRACE(testing::Message() << s.name << " command " << c.id);
            // A refused command would send nothing, so the test stops here instead of comparing a
            // frame that cannot come.
            ASSERT_TRUE(m_registry->dispatch(c.id));
            EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, s.startUnit, s.endUnit, c.code, c.param, 0, 0, 0, 0, 0, 0xEE}));
        }
    }
}

TEST_F(WallViewTest, SpliceSendsTheInputCodeOfTheCurrentSource)
{
    DragUnits(*m_view, 0, 0, 1, 1);
    ASSERT_TRUE(m_registry->dispatch(ID_SOURCE_HDMI));
    // The source command itself splices the selection on the new source (HDMI's code 03).
    EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x11, 0x22, 0x20, 0x03, 0, 0, 0, 0, 0, 0xEE}));
    // This command names no source of its own, yet its parameter is 03 as well: the input code
    // comes from the source chosen before.
    ASSERT_TRUE(m_registry->dispatch(ID_WALL_SINGLE));
    EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x11, 0x22, 0xB9, 0x03, 0, 0, 0, 0, 0, 0xEE}));
    // 14 is the application's number for HDMI; it is not the input code 03 that goes into the
    // frame.
    EXPECT_EQ(theApp.m_nCurSource, 14);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("HDMI"));
    // The choice is already in the file when the command returns; it does not wait for the
    // program's end.
    EXPECT_TRUE(m_dir.read(QStringLiteral("Setting.ini")).contains("HDMI"));
    // A unit's label is its one-based row and column followed by its source. Unit (1, 1) is the
    // last one inside the selection; (2, 2) lies just outside and keeps an empty source.
    EXPECT_EQ(m_view->m_wallGrid.item(1, 1)->text(), QStringLiteral("2:2 HDMI"));
    EXPECT_EQ(m_view->m_wallGrid.item(2, 2)->text(), QStringLiteral("3:3 "));
}

TEST_F(WallViewTest, LeftClickPicksTheUnitsSourceAndSendsNothing)
{
    // Two units get different sources, with DVI chosen last, so that the later click on the VGA
    // unit has a real change of source to make.
    ClickUnit(*m_view, 3, 0);
    ASSERT_TRUE(m_registry->dispatch(ID_SOURCE_VGA));
    ASSERT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x14, 0x14, 0x20, 0x01, 0, 0, 0, 0, 0, 0xEE}));
    ClickUnit(*m_view, 0, 0);
    ASSERT_TRUE(m_registry->dispatch(ID_SOURCE_DVI));
    ASSERT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x11, 0x11, 0x20, 0x02, 0, 0, 0, 0, 0, 0xEE}));

    // Clearing the record leaves only the frame calls made by the click that follows.
    m_frame.calls.clear();
    ClickUnit(*m_view, 3, 0);
    EXPECT_EQ(theApp.m_nCurSource, 6);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("VGA"));
    EXPECT_TRUE(m_dir.read(QStringLiteral("Setting.ini")).contains("InputSource=VGA"));
    // The source being left (DVI, 10) is refreshed before the one being taken (VGA, 6), and the
    // matrix page comes last. The comparison covers the whole list, so an extra or reordered call
    // fails it.
    EXPECT_EQ(m_frame.calls, (std::vector<std::string>{"refresh 10", "select 1", "refresh 6", "matrix page"}));

    // A unit without a source empties the in-memory setting and changes nothing else.
    ClickUnit(*m_view, 2, 2);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QString());
    EXPECT_EQ(theApp.m_nCurSource, 6);

    // Had a click sent anything, it would arrive before this frame.
    ASSERT_TRUE(m_registry->dispatch(ID_DEVICE_VERSION));
    // The address also shows that the click moved the selection: (2, 2) gives 33.
    EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x33, 0x33, 0x82, 0x01, 0, 0, 0, 0, 0, 0xEE}));
}

TEST_F(WallViewTest, SourceChoiceWithLinkageQueuesTheWallCommandAheadOfTheMatrixSwitches)
{
    // A reference into the live settings, so the changes made through it further down take effect
    // for the next command at once.
    MatrixConfig& av = theApp.m_settings.m_matrix[0];
    av.m_strLinkage = QStringLiteral("1");
    av.m_strType = QStringLiteral("AV_MK");
    theApp.m_nMatrixInput[0] = 3;
    // Units 6 and 7 of the 4-column wall.
    DragUnits(*m_view, 1, 1, 1, 2);
    ASSERT_TRUE(m_registry->dispatch(ID_SOURCE_VIDEO));
    // One wall entry plus one matrix switch for each of the two selected units. The entries can be
    // examined at leisure because the queue moves on timer ticks and no events are processed
    // before the first read.
    ASSERT_EQ(m_view->m_nQueueCount, 3);
    EXPECT_TRUE(m_view->m_bQueueRun);
    const CommandQueueEntry& wall = m_view->m_queue[0];
    EXPECT_EQ(wall.m_nTarget, 0);
    EXPECT_EQ(wall.m_nKind, uint8_t(CommandKind::Wall));
    EXPECT_EQ(wall.m_nArg1, 1);
    EXPECT_EQ(wall.m_strText, QStringLiteral("2000"));
    // Outputs are numbered row by row from 1, the route table from 0. Unit (1, 1) is 1 * 4 + 1 + 1
    // = 6, so the first switch carries output 6 and sets route 5; the second carries 7 and sets
    // route 6. The routes are recorded when the switches are queued, not when they are sent.
    for (int i = 1; i <= 2; ++i) {
        const CommandQueueEntry& sw = m_view->m_queue[i];
        EXPECT_EQ(sw.m_nTarget, 1) << i;
        EXPECT_EQ(sw.m_nKind, uint8_t(CommandKind::MatrixSwitch)) << i;
        EXPECT_EQ(sw.m_nArg2, 3) << i;
        EXPECT_EQ(sw.m_nArg3, 5 + i) << i;
        EXPECT_EQ(m_view->m_nMatrixRoute[0][4 + i], 3) << i;
    }
    EXPECT_EQ(m_view->m_nPendingSwitches, 2);
    // The queue sends the wall entry on its own ticks.
    EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x22, 0x32, 0x20, 0x00, 0, 0, 0, 0, 0, 0xEE}));
    // The matrix input is kept zero-based but shown and sent from 1: input 3 appears as 004 in the
    // label and as 04 in the two switch frames read below.
    EXPECT_EQ(m_view->m_wallGrid.item(1, 2)->text(), QStringLiteral("2:3 VIDEO (004_)"));

    // Linkage is read from the AV record only; an unused matrix sends at once and queues nothing.
    struct Case {
        const char* avLinkage;
        const char* hdmiLinkage;
        const char* hdmiType;
    };
    // The AV port is closed, so the two switches follow on the wall port.
    EXPECT_EQ(m_wall.Read(14), Frame({0xBB, 0x04, 0x01, 0x02, 0x04, 0x06, 0x55, 0xBB, 0x04, 0x01, 0x02, 0x04, 0x07, 0x55}));
    // In the first case only the HDMI record asks for linkage, which must not count. In the second
    // the AV record does, but the matrix of the chosen source is not used.
    for (const Case& c : {Case{"0", "1", "HDMI_XX"}, Case{"1", "1", "NotUsed"}}) {
        // The earlier batch has to drain first, or its frames would mix with those checked here.
        // Waiting runs the event loop, which the queue timer needs; the limit is 2000 turns of 5
        // ms, about ten seconds.
        for (int spin = 0; spin < 2000 && (m_view->m_bQueueRun || m_view->m_bTxBusy); ++spin)
            QTest::qWait(5);
        ASSERT_FALSE(m_view->m_bQueueRun);
        av.m_strLinkage = QString::fromLatin1(c.avLinkage);
        theApp.m_settings.m_matrix[2].m_strLinkage = QString::fromLatin1(c.hdmiLinkage);
        theApp.m_settings.m_matrix[2].m_strType = QString::fromLatin1(c.hdmiType);
        // With the count set to 0 beforehand, a 0 after the command can only mean that nothing was
        // queued.
        m_view->m_nQueueCount = m_view->m_nQueuePos = 0;
        m_view->m_bQueueRun = false;
        ASSERT_TRUE(m_registry->dispatch(ID_SOURCE_HDMI));
        EXPECT_EQ(m_view->m_nQueueCount, 0);
        EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x22, 0x32, 0x20, 0x03, 0, 0, 0, 0, 0, 0xEE}));
    }
}

TEST_F(WallViewTest, CtrlClickAddsAndRemovesUnits)
{
    ClickUnit(*m_view, 0, 1);
    ClickUnit(*m_view, 2, 3, Qt::ControlModifier);
    vx::UnitRange range = m_view->m_wallGrid.selectedRange();
    // The range is the rectangle around the selection, not a list of units: (0, 1) and (2, 3)
    // alone give rows 0 to 2 and columns 1 to 3. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::array{range.firstRow, range.firstCol, range.lastRow, range.lastCol}), (std::array{0, 1, 2, 3}));
    ClickUnit(*m_view, 2, 3, Qt::ControlModifier);
    range = m_view->m_wallGrid.selectedRange();
    EXPECT_EQ((std::array{range.firstRow, range.firstCol, range.lastRow, range.lastCol}), (std::array{0, 1, 0, 1}));
    EXPECT_TRUE(m_view->m_wallGrid.m_bMouseSelected);

    // Without a selection the grid answers its own counts and -1, and no frame is built.
    ClickUnit(*m_view, 0, 1, Qt::ControlModifier);
    // The first row and column now lie beyond the last ones, so a loop from first to last does not
    // run at all.
    range = m_view->m_wallGrid.selectedRange();
    EXPECT_EQ((std::array{range.firstRow, range.firstCol, range.lastRow, range.lastCol}), (std::array{4, 4, -1, -1}));
    // The command is accepted but sends nothing. The proof is the next read: the first frame to
    // arrive is the power command for unit (1, 0), address 12.
    ASSERT_TRUE(m_registry->dispatch(ID_WALL_SPLICE));
    ClickUnit(*m_view, 1, 0);
    ASSERT_TRUE(m_registry->dispatch(ID_POWER_ON));
    EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x12, 0x12, 0x10, 0x01, 0, 0, 0, 0, 0, 0xEE}));
}

TEST_F(WallViewTest, LanguageSwitchSavesSendsToAllUnitsAndRestarts)
{
    struct Case {
        uint8_t from;
        uint8_t to;
        const char* saved;
    };
    for (const Case& c : {Case{0, 1, "Language=1"}, Case{1, 0, "Language=0"}}) {
        // The starting language is set directly, so each direction of the switch is tested on its
        // own.
        g_language = c.from;
        const int restarts = m_frame.restarts;
        ASSERT_TRUE(m_registry->dispatch(ID_LANGUAGE_SWITCH));
        EXPECT_EQ(g_language, c.to);
        // The parameter is the new language, and the frame goes to units 11 to FF although the
        // set-up leaves only (0, 0) selected.
        EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x11, 0xFF, 0xF5, c.to, 0, 0, 0, 0, 0, 0xEE}));
        EXPECT_EQ(m_frame.restarts, restarts + 1);
        // The settings are examined as they stood at the restart, so saving the language only
        // afterwards would fail here.
        EXPECT_TRUE(m_frame.settingsAtRestart.contains(c.saved)) << m_frame.settingsAtRestart.constData();
    }
}

TEST_F(WallViewTest, InterfaceResetGoesToTheFramesResetAndRestart)
{
    ASSERT_TRUE(m_registry->dispatch(ID_INTERFACE_RESET));
    EXPECT_EQ(m_frame.resets, 1);
    EXPECT_EQ(m_frame.restarts, 0);
}

TEST_F(WallViewTest, ModelessDialogsOpenOnceAndOnlyAtTheirLevel)
{
    int made = 0;
    // The factory counts the dialogs it makes. Each one deletes itself on closing, and its
    // destroyed signal clears the view's open flag; with the view as context object, the
    // connection ends if the view goes first.
    auto factory = [&made](CVexiloView& view) -> QWidget* {
        ++made;
        auto* dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->resize(120, 80);
        QObject::connect(dialog, &QObject::destroyed, &view, [&view] { view.m_bImageAdjustDlgOpen = false; });
        return dialog;
    };
    m_view->SetDialogFactory(vx::ViewDialog::ImageAdjust, factory);

    // A guest may not open it, not even by calling the handler.
    theApp.m_nUserLevel = 0;
    // The level is checked twice: the disabled command is refused by the registry, and the handler
    // called directly has to refuse by itself.
    EXPECT_FALSE(m_registry->dispatch(ID_IMAGE_ADJUST));
    m_view->OnImageAdjust();
    EXPECT_EQ(made, 0);

    theApp.m_nUserLevel = 3;
    ASSERT_TRUE(m_registry->dispatch(ID_IMAGE_ADJUST));
    ASSERT_EQ(made, 1);
    ASSERT_TRUE(m_view->m_bImageAdjustDlgOpen);
    QWidget* dialog = m_view->m_pImageAdjustDlg;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_ShowWithoutActivating));
    // The dialog is moved away from where it was opened, so the second command would be caught if
    // it placed the window afresh instead of keeping the open one.
    dialog->move(dialog->pos() + QPoint(37, 21));
    const QPoint moved = dialog->pos();
    ASSERT_TRUE(m_registry->dispatch(ID_IMAGE_ADJUST));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(dialog->pos(), moved);

    dialog->close();
    QCoreApplication::processEvents();
    // Closing only posts the deletion, and processEvents does not deliver deferred deletes here.
    // They are sent explicitly so that the destroyed signal has cleared the flag before it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_view->m_bImageAdjustDlgOpen);
    ASSERT_TRUE(m_registry->dispatch(ID_IMAGE_ADJUST));
    EXPECT_EQ(made, 2);
    m_view->m_pImageAdjustDlg->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The debug window is the engineer's only.
    int debugMade = 0;
    // Unlike the first factory, this one connects nothing to the dialog's destruction, so deleting
    // the window leaves the view's flag set. The last part of the test relies on that.
    m_view->SetDialogFactory(vx::ViewDialog::DebugWindow, [&debugMade](CVexiloView&) -> QWidget* {
        ++debugMade;
        // Its size comes from its layout, so it is known only once the window is shown.
        auto* debug = new QDialog;
        auto* layout = new QVBoxLayout(debug);
        layout->addWidget(new QPushButton(QStringLiteral("Send")));
        return debug;
    });
    // The level must match exactly: 9 is higher than 8 and still does not get the window.
    theApp.m_nUserLevel = 9;
    m_view->OnDebugWindow();
    EXPECT_EQ(debugMade, 0);
    theApp.m_nUserLevel = 8;
    m_view->OnDebugWindow();
    EXPECT_EQ(debugMade, 1);
    EXPECT_TRUE(m_view->m_bDebugDlgOpen);
    // It stands against the right edge of the screen.
    QWidget* debug = m_view->m_pDebugDlg;
    ASSERT_NE(debug, nullptr);
    // The frame geometry is compared, so the window's border has to fit on the screen too, not
    // just its contents.
    EXPECT_EQ(debug->frameGeometry().right(), m_view->screen()->availableGeometry().right());
    delete debug;

    // A dialog gone without clearing its flag does not lock its command.
    ASSERT_TRUE(m_view->m_bDebugDlgOpen);
    m_view->OnDebugWindow();
    EXPECT_EQ(debugMade, 2);
    delete m_view->m_pDebugDlg.data();
}

TEST_F(WallViewTest, SetupCommandsRunTheirDialogsModally)
{
    struct Case {
        vx::CommandId id;
        vx::ViewDialog dialog;
        // Whether port 0 must be closed while the dialog is up.
        bool linkClosedForIt;
    };
    const Case cases[] = {
        {ID_SETUP_INTERFACE, vx::ViewDialog::SetupInterface, false},
        {ID_STATUS_UNITS, vx::ViewDialog::SetupInterface, false},
        {ID_SETUP_MATRIX, vx::ViewDialog::SetupMatrix, false},
        {ID_USER_ADMIN, vx::ViewDialog::UserAdmin, false},
        // The communication setup tries the ports itself, so the link lets go of them first.
        {ID_SETUP_COMM, vx::ViewDialog::SetupComm, true},
        {ID_STATUS_COMM, vx::ViewDialog::SetupComm, true},
    };
    for (const Case& c : cases) {
        // A communication setup case may leave the link closed; it is opened again so that every
        // case starts from an open port.
        if (m_view->IsPortClosed(0))
            m_view->OpenAllPorts();
        ASSERT_FALSE(m_view->IsPortClosed(0));
        int runs = 0;
        bool closedWhileShown = false;
        // The zero timer fires once the modal dialog runs its event loop, so the port is sampled
        // while the dialog is up. The reject then ends that loop; without it the dispatch would
        // never return.
        m_view->SetDialogFactory(c.dialog, [&](CVexiloView& view) -> QWidget* {
            auto* dialog = new QDialog;
            QTimer::singleShot(0, dialog, [&, dialog] {
                ++runs;
                closedWhileShown = view.IsPortClosed(0);
                dialog->reject();
            });
            return dialog;
        });
        ASSERT_TRUE(m_registry->dispatch(c.id)) << c.id;
        EXPECT_EQ(runs, 1) << c.id;
        EXPECT_EQ(closedWhileShown, c.linkClosedForIt) << c.id;
        // The factory refers to this turn's local variables, so it is removed before they go out
        // of scope.
        m_view->SetDialogFactory(c.dialog, {});
    }
}

TEST_F(WallViewTest, MatrixPaneRunsTheMatrixSetupOnlyForLevelsEightAndNine)
{
    int runs = 0;
    // Returning no dialog is enough here: the call is counted and no modal loop starts.
    m_view->SetDialogFactory(vx::ViewDialog::SetupMatrix, [&runs](CVexiloView&) -> QWidget* {
        ++runs;
        return nullptr;
    });
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_MK");
    // The counter is not reset between levels, so these are running totals: nothing up to level 7,
    // one run at 8 and a second at 9. With a matrix configured the command itself is accepted at
    // every level, and the handler decides.
    const int expected[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
    for (uint8_t level = 0; level <= 9; ++level) {
        theApp.m_nUserLevel = level;
        EXPECT_TRUE(m_registry->dispatch(ID_STATUS_MATRIX)) << int(level);
        EXPECT_EQ(runs, expected[level]) << int(level);
    }
}

TEST_F(WallViewTest, ExtensionPageCommandsShowTheirPage)
{
    const vx::CommandId pages[] = {ID_PAGE_DIAL,  ID_PAGE_SUBTITLE, ID_PAGE_SCENE,       ID_PAGE_FRAME,
                                   ID_PAGE_OTHER, ID_PAGE_UPGRADE,  ID_PAGE_TEMPERATURE, ID_PAGE_PANEL,
                                   ID_PAGE_KEYPAD, ID_PAGE_TIMER};
    for (vx::CommandId id : pages) {
        m_frame.calls.clear();
        ASSERT_TRUE(m_registry->dispatch(id));
        // The list must hold this one call, so a page that opened another along with it would
        // fail.
        EXPECT_EQ(m_frame.calls, std::vector<std::string>{"show " + std::to_string(id)});
    }
}

TEST_F(WallViewTest, CommOpenCloseTogglesTheLink)
{
    ASSERT_TRUE(m_registry->dispatch(ID_COMM_OPEN_CLOSE));
    EXPECT_TRUE(m_view->IsPortClosed(0));
    // The query is answered from the current link state, without an update of all commands in
    // between.
    EXPECT_FALSE(m_registry->query(ID_WALL_SPLICE).enabled());
    ASSERT_TRUE(m_registry->dispatch(ID_COMM_OPEN_CLOSE));
    EXPECT_FALSE(m_view->IsPortClosed(0));
    ClickUnit(*m_view, 0, 3);
    ASSERT_TRUE(m_registry->dispatch(ID_WALL_SPLICE));
    // The reopened port must carry data, not just report itself open: unit (0, 3) is column 4, row
    // 1, so 41.
    EXPECT_EQ(m_wall.Read(kFrameBytes), Frame({0xE8, 0x41, 0x41, 0x20, 0x00, 0, 0, 0, 0, 0, 0xEE}));
}

TEST_F(WallViewTest, DestroyingTheViewWithAnOpenLinkEndsItsThreads)
{
    ASSERT_TRUE(m_view->m_ports[0].ThreadsRunning());
    // The view is destroyed while the port's threads still run, so its destructor has to end them.
    m_view.reset();
    EXPECT_EQ(theApp.m_pView, nullptr);
    // The port was let go: another owner can open it again.
    CSerialPort port;
    EXPECT_TRUE(port.Open(m_wall.path(), 9600, 8, 0, 0));
    port.Close();
}

} // namespace
