// The matrix shortcut commands in the real main frame, clicked with the mouse, with pseudo-terminals
// as the wall controller and the matrices. Every window is closed.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/navigation_bar.h"
#include "link/wall_frame.h"
#include "platform/gbk.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "settings/input_source_catalog.h"
#include "support/wait_until.h"
#include "view_test_fixture.h"
#include "workspace/main_frame_services.h"
#include "workspace/vexilo_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>

namespace {

using vxtest::PtyPeer;

const QString kShots = QStringLiteral("/tmp/vexilo-shots/fix-wheel/");

QByteArray HexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

class MatrixCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedSettings = theApp.m_settings;
        theApp.m_nUserLevel = 0;
        vxtest::ResetSettings(4, 4);
        for (int n = 0; n < 4; ++n) {
            ASSERT_TRUE(m_peers[n].ok());
            vxtest::UsePort(n, m_peers[n].path());
        }
        theApp.m_nMatrixInput = {};
        MatrixConfig& av = theApp.m_settings.m_matrix[0];
        av.m_strType = QStringLiteral("AV_MK");
        av.m_strMaxNum = QStringLiteral("4");
        for (MatrixConfig& matrix : theApp.m_settings.m_matrix)
            matrix.m_strDelay = QStringLiteral("10");
        MatrixCycleSettings& cycle = theApp.m_settings.m_cycle;
        cycle.m_strStart = QStringLiteral("1");
        cycle.m_strEnd = QStringLiteral("1");
        cycle.m_strTimer = QStringLiteral("60");
        cycle.m_strMode = GetUiText(40143);
        cycle.m_strSelState = cycle.m_strSelEn;
    }

    void OpenFrame()
    {
        // A unit clicked in an earlier frame may have made its own source the current one.
        theApp.m_settings.m_strInputSource = QStringLiteral("VIDEO");
        ASSERT_TRUE(vxtest::ShowMainFrameWithView(m_frame, m_view));
        // The matrix page brings the matrix shortcut category with it.
        QToolButton* page = m_frame->m_pOutlookWnd->pageButton(1);
        ASSERT_TRUE(page && page->isVisible());
        QTest::mouseClick(page, Qt::LeftButton);
    }

    void TearDown() override
    {
        m_frame.reset();
        EXPECT_EQ(theApp.m_pView, nullptr);
        // Later tests of this program find the settings (cycle mode and marks included) as before.
        theApp.m_settings = m_savedSettings;
        theApp.m_nMatrixInput = {};
    }

    // The ribbon's widget of the element, once the shown category has been laid out.
    QWidget* Element(vx::CommandId id)
    {
        QWidget* widget = nullptr;
        vxtest::WaitUntil([&] {
            widget = m_frame->m_wndRibbonBar.elementWidget(id);
            return widget && widget->isVisible();
        });
        return widget;
    }

    void Click(vx::CommandId id)
    {
        auto* button = qobject_cast<QToolButton*>(Element(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible()) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    QLineEdit* Edit(vx::CommandId id)
    {
        return qobject_cast<QLineEdit*>(Element(id));
    }

    // Types the text into the ribbon edit and presses Enter.
    void Type(vx::CommandId id, const QString& text)
    {
        QLineEdit* edit = Edit(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A click on the edit's up or down spin arrow.
    void Spin(vx::CommandId id, Qt::ArrowType arrow)
    {
        QLineEdit* edit = Edit(id);
        ASSERT_NE(edit, nullptr);
        for (QToolButton* button : edit->parentWidget()->findChildren<QToolButton*>()) {
            if (button->arrowType() == arrow) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        FAIL() << "no spin arrow";
    }

    void ClickMatrixInput(int row)
    {
        CMyTreeCtrl& tree = m_frame->m_wndMatrixBar.m_wndTree;
        QTreeWidgetItem* item = tree.topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }

    void ClickScreenSource(int row)
    {
        CMyTreeCtrl& tree = m_frame->m_wndSourceBar.m_wndTree;
        QTreeWidgetItem* item = tree.topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }

    // The wall's source command to the selected units, as it goes on the line.
    QByteArray WallSourceFrame(const char* code = "2000")
    {
        const std::optional<QString> hex =
            WallFrame::Build(AddressMode::Selection, m_view->m_wallGrid.selectedRange(), QLatin1String(code));
        return hex ? QByteArray::fromHex(hex->toLatin1()) : QByteArray();
    }

    bool Enabled(vx::CommandId id) { return m_frame->commands().action(id)->isEnabled(); }
    QString ActionText(vx::CommandId id) { return m_frame->commands().action(id)->text(); }
    QByteArray Ini() { return m_dir.read(QStringLiteral("Setting.ini")); }

    // Steps the cycle as its timer would, once the queue has sent the last step.
    void StepCycle()
    {
        ASSERT_TRUE(vxtest::WaitUntil([&] { return !m_view->m_bQueueRun && !m_view->m_bTxBusy; }));
        m_view->OnTimer(IDT_MATRIX_CYCLE);
    }

    vxtest::ScopedLanguage m_language{1};
    vxtest::ScopedWorkDir m_dir;
    std::array<PtyPeer, 4> m_peers;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
    AppSettings m_savedSettings;
};

TEST_F(MatrixCommandsTest, SwitchAllSendsTheChosenInputToEveryOutputOutsideTheQueue)
{
    OpenFrame();
    for (auto& row : m_view->m_strUnitSource)
        row.fill(QStringLiteral("VIDEO"));
    theApp.m_nMatrixInput[0] = 2;
    Click(ID_MATRIX_SWITCH_ALL);
    EXPECT_EQ(m_peers[1].Read(6), HexBytes("BB0301070355"));
    EXPECT_EQ(m_view->m_nQueueCount, 0);
    EXPECT_FALSE(m_view->m_bQueueRun);
    // Every unit shows its output's new input.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            EXPECT_TRUE(m_view->m_wallGrid.item(row, col)->text().endsWith(" (003_)")) << row << col;
    }
    EXPECT_EQ(m_view->m_nMatrixRoute[0][15], 2);
    EXPECT_EQ(m_view->m_nMatrixRoute[0][254], 2);
    EXPECT_EQ(m_view->m_nMatrixRoute[1][0], 0); // the other matrices keep theirs

    // A protocol without an all-outputs frame sends nothing and keeps the routes: the next bytes
    // on the line are those of the next frame.
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_KRAMER");
    theApp.m_nMatrixInput[0] = 0;
    Click(ID_MATRIX_SWITCH_ALL);
    QTest::qWait(50);
    EXPECT_EQ(m_view->m_nMatrixRoute[0][0], 2);
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_UJ");
    theApp.m_nMatrixInput[0] = 9;
    Click(ID_MATRIX_SWITCH_ALL);
    EXPECT_EQ(m_peers[1].Read(6), QByteArray("10All."));
    EXPECT_EQ(m_view->m_nMatrixRoute[0][0], 9);
}

TEST_F(MatrixCommandsTest, TreeChoicesSwitchMatrixAndWallInTheirOrders)
{
    // No AV port of its own: the switches share the wall port, so one line shows the order.
    theApp.m_settings.m_ports[1].m_strEnable = QStringLiteral("0");
    theApp.m_settings.m_matrix[0].m_strLinkage = QStringLiteral("1");
    OpenFrame();
    vxtest::DragUnits(*m_view, 1, 1, 1, 2); // units 6 and 7
    const QByteArray wall = WallSourceFrame();
    ASSERT_FALSE(wall.isEmpty());
    const QByteArray switches = HexBytes("BB040102040655BB040102040755");

    // A matrix input: the switches, then the wall.
    ClickMatrixInput(3);
    EXPECT_EQ(theApp.m_nMatrixInput[0], 3);
    EXPECT_EQ(m_peers[0].Read(14 + 11), switches + wall);
    EXPECT_EQ(m_view->m_nPendingSwitches, 2);
    EXPECT_EQ(m_view->m_nMatrixRoute[0][5], 3);
    EXPECT_EQ(m_view->m_nMatrixRoute[0][6], 3);
    EXPECT_TRUE(m_view->m_wallGrid.item(1, 1)->text().endsWith(" (004_)"));

    // A screen source: the wall, then the switches.
    ClickScreenSource(0);
    EXPECT_EQ(m_peers[0].Read(11 + 14), wall + switches);

    // Linkage off: a matrix input switches the matrix alone.
    theApp.m_settings.m_matrix[0].m_strLinkage = QStringLiteral("0");
    ClickMatrixInput(0);
    EXPECT_EQ(m_peers[0].Read(14), HexBytes("BB040102010655BB040102010755"));

    // An unused matrix with linkage on: the wall's command alone, at once.
    theApp.m_settings.m_matrix[0].m_strLinkage = QStringLiteral("1");
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("NotUsed");
    ClickScreenSource(0);
    EXPECT_EQ(m_peers[0].Read(11), wall);
    m_view->SwitchMatrixSource();
    EXPECT_EQ(m_view->m_nQueueCount, 0);
    // Only the wall's frame came: the next bytes are those of the next command.
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_UJ");
    m_frame->commands().dispatch(ID_MATRIX_SWITCH_ALL);
    EXPECT_EQ(m_peers[0].Read(11 + 5), wall + QByteArray("1All."));
}

TEST_F(MatrixCommandsTest, SelectionQueuesItsUnitsRowByRowBeforeTheWallCommand)
{
    // Two rows by three columns from row 1, column 1 of a four-column wall, on one shared line.
    theApp.m_settings.m_ports[1].m_strEnable = QStringLiteral("0");
    theApp.m_settings.m_matrix[0].m_strLinkage = QStringLiteral("1");
    OpenFrame();
    vxtest::DragUnits(*m_view, 1, 1, 2, 3);
    const QByteArray wall = WallSourceFrame();
    ASSERT_FALSE(wall.isEmpty());

    ClickMatrixInput(3);
    EXPECT_EQ(m_peers[0].Read(6 * 7 + 11), HexBytes("BB040102040655"
                                                    "BB040102040755"
                                                    "BB040102040855"
                                                    "BB040102040A55"
                                                    "BB040102040B55"
                                                    "BB040102040C55") +
                                               wall);
    EXPECT_EQ(m_view->m_nPendingSwitches, 6);
    // The batch as it was queued: the six switches in unit order, the wall's command last.
    const uint8_t units[] = {6, 7, 8, 10, 11, 12};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(m_view->m_queue[n].m_nKind, uint8_t(CommandKind::MatrixSwitch)) << n;
        EXPECT_EQ(m_view->m_queue[n].m_nArg3, units[n]) << n;
        EXPECT_EQ(m_view->m_queue[n].m_nArg2, 3) << n;
        EXPECT_EQ(m_view->m_nMatrixRoute[0][units[n] - 1], 3) << n;
    }
    EXPECT_EQ(m_view->m_queue[6].m_nKind, uint8_t(CommandKind::Wall));
    EXPECT_EQ(m_view->m_nMatrixRoute[0][8], 0); // unit 9 is outside the selection
}

TEST_F(MatrixCommandsTest, LinkageBatchesOfTheLargestWallKeepWithinTheQueueAndKeepTheWallCommand)
{
    // 225 units of a two-frame protocol need 450 entries: 127 switches fit beside the wall's command.
    theApp.m_settings.m_strPanelMaxRow = QStringLiteral("15");
    theApp.m_settings.m_strPanelMaxCol = QStringLiteral("15");
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_OTHER");
    theApp.m_settings.m_matrix[0].m_strLinkage = QStringLiteral("1");
    OpenFrame();
    vxtest::DragUnits(*m_view, 0, 0, 14, 14);
    theApp.m_nMatrixInput[0] = 5;
    const auto& queue = m_view->m_queue;
    auto expectSwitches = [&](int nFirst, int nCount) {
        for (int n = 0; n < nCount; ++n) {
            const CommandQueueEntry& entry = queue[nFirst + n];
            ASSERT_EQ(entry.m_nKind, uint8_t(CommandKind::MatrixSwitch)) << n;
            EXPECT_EQ(entry.m_nArg3, n / 2 + 1) << n;
            EXPECT_EQ(entry.m_nCopy, n % 2) << n;
        }
    };

    m_view->m_nMatrixRoute = {};
    m_view->SwitchMatrixSource();
    EXPECT_EQ(m_view->m_nQueueCount, 255);
    expectSwitches(0, 254);
    EXPECT_EQ(queue[254].m_nKind, uint8_t(CommandKind::Wall));
    EXPECT_EQ(m_view->m_nPendingSwitches, 127);
    // Only the switches queued change the routes shown.
    EXPECT_EQ(m_view->m_nMatrixRoute[0][126], 5);
    EXPECT_EQ(m_view->m_nMatrixRoute[0][127], 0);

    m_view->SwitchWallSource();
    EXPECT_EQ(m_view->m_nQueueCount, 255);
    EXPECT_EQ(queue[0].m_nKind, uint8_t(CommandKind::Wall));
    expectSwitches(1, 254);
    EXPECT_EQ(m_view->m_nPendingSwitches, 127);

    theApp.m_settings.m_matrix[0].m_strLinkage = QStringLiteral("0");
    m_view->SwitchMatrixSource();
    EXPECT_EQ(m_view->m_nQueueCount, 254);
    expectSwitches(0, 254);
    EXPECT_EQ(m_view->m_nPendingSwitches, 127);
    m_view->m_nQueueCount = 0;
    m_view->m_bQueueRun = false;
}

TEST_F(MatrixCommandsTest, ManualMappingUnderBothLanguages)
{
    for (uint8_t language : {0, 1}) {
        SCOPED_TRACE(int(language));
        g_language = language;
        MatrixConfig& av = theApp.m_settings.m_matrix[0];
        av.m_strConfigMode = GetUiText(40103);
        av.m_strOut[6] = QStringLiteral("12");
        av.m_strOut[7] = QStringLiteral("200");
        OpenFrame();
        vxtest::DragUnits(*m_view, 1, 1, 1, 2);
        ClickMatrixInput(1);
        EXPECT_EQ(m_peers[1].Read(14), HexBytes("BB040102020C55BB04010202C855"));
        m_frame.reset();
    }
}

TEST_F(MatrixCommandsTest, IdEditStoresTheAddressAndRewritesOnlyTheAddrKeys)
{
    theApp.SaveMatrixConfig();
    OpenFrame();
    const QByteArray before = Ini();
    ASSERT_TRUE(before.contains("---VGA MATRIX CONFIG---"));
    ASSERT_NE(Edit(ID_MATRIX_ID_SWITCH), nullptr);
    EXPECT_EQ(Edit(ID_MATRIX_ID_SWITCH)->text(), "1");

    Type(ID_MATRIX_ID_SWITCH, QStringLiteral("7"));
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strAddr, "7");
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strAddr, "1");
    QByteArray expected = before;
    const int av = expected.indexOf("---AV MATRIX CONFIG---");
    const int addr = expected.indexOf("Addr=1", av);
    ASSERT_GT(addr, av);
    expected.replace(addr, 6, "Addr=7");
    EXPECT_EQ(Ini(), expected);

    // Nothing was sent; the next frame carries the new address.
    theApp.m_nMatrixInput[0] = 0;
    Click(ID_MATRIX_SWITCH_ALL);
    EXPECT_EQ(m_peers[1].Read(6), HexBytes("BB0307070155"));

    // Text beyond the spin range, or no number, puts the stored address back and writes nothing.
    for (const char* text : {"300", "abc", "-1", "", "1 2"}) {
        Type(ID_MATRIX_ID_SWITCH, QLatin1String(text));
        EXPECT_EQ(Edit(ID_MATRIX_ID_SWITCH)->text(), "7") << text;
        EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strAddr, "7") << text;
    }
    EXPECT_EQ(Ini(), expected);
    // A number pasted with the line break it was copied with is taken up to the break, as a one-line
    // edit takes a paste; the address typed again afterwards leaves the file as it was.
    QLineEdit* edit = Edit(ID_MATRIX_ID_SWITCH);
    QApplication::clipboard()->setText(QStringLiteral("8\n"));
    edit->setFocus();
    edit->selectAll();
    edit->paste();
    ASSERT_EQ(edit->text(), "8");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "8");
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strAddr, "8");
    Type(ID_MATRIX_ID_SWITCH, QStringLiteral("7"));
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strAddr, "7");
    EXPECT_EQ(Ini(), expected);

    // Under an HDMI source the edit is the HDMI matrix's address alone.
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("HDMI"));
    Type(ID_MATRIX_ID_SWITCH, QStringLiteral("9"));
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strAddr, "7");
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strAddr, "1");
    EXPECT_EQ(theApp.m_settings.m_matrix[2].m_strAddr, "9");
    const int hdmi = expected.indexOf("---HDMI MATRIX CONFIG---");
    const int hdmiAddr = expected.indexOf("Addr=1", hdmi);
    ASSERT_GT(hdmiAddr, hdmi);
    expected.replace(hdmiAddr, 6, "Addr=9");
    EXPECT_EQ(Ini(), expected);
}

TEST_F(MatrixCommandsTest, InputRenameRunsTheRenameDialogForTheCurrentMatrix)
{
    OpenFrame();
    int runs = 0;
    m_view->SetDialogFactory(vx::ViewDialog::MatrixRename, [&](CVexiloView& view) -> QWidget* {
        ++runs;
        EXPECT_TRUE(view.m_bRenamePending);
        EXPECT_EQ(view.m_nRenameType, 0);
        return nullptr;
    });
    Click(ID_MATRIX_RENAME);
    EXPECT_EQ(runs, 1);
}

TEST_F(MatrixCommandsTest, CycleEditsMarksAndRunStateThroughTheRibbon)
{
    for (uint8_t language : {1, 0}) {
        SCOPED_TRACE(int(language));
        g_language = language;
        theApp.m_settings.m_cycle.m_strMode = GetUiText(40143);
        OpenFrame();
        Type(ID_CYCLE_START_PORT, QStringLiteral("3"));
        EXPECT_TRUE(Ini().contains("MtxCylStart=3"));
        EXPECT_TRUE(Ini().contains("MtxCylEnd=3")); // raised with the start
        Type(ID_CYCLE_END_PORT, QStringLiteral("2"));
        EXPECT_TRUE(Ini().contains("MtxCylStart=2"));
        EXPECT_EQ(Edit(ID_CYCLE_START_PORT)->text(), "2");
        Spin(ID_CYCLE_END_PORT, Qt::UpArrow);
        EXPECT_TRUE(Ini().contains("MtxCylEnd=3"));
        Type(ID_CYCLE_START_PORT, QStringLiteral("0"));
        EXPECT_EQ(Edit(ID_CYCLE_START_PORT)->text(), "2");
        Type(ID_CYCLE_INTERVAL, QStringLiteral("61"));
        EXPECT_EQ(Edit(ID_CYCLE_INTERVAL)->text(), "60");
        Spin(ID_CYCLE_INTERVAL, Qt::DownArrow);
        EXPECT_TRUE(Ini().contains("MtxCylTimer=59"));
        auto* mode = qobject_cast<QComboBox*>(Element(ID_CYCLE_MODE));
        ASSERT_NE(mode, nullptr);
        QTest::keyClick(mode, Qt::Key_Down);
        EXPECT_EQ(theApp.m_settings.m_cycle.m_strMode, GetUiText(40144));
        EXPECT_TRUE(Ini().contains("MtxCylMode=" + vx::ToGbk(GetUiText(40144))));

        // Marks: the selection's units, shown as marked, then as running.
        vxtest::DragUnits(*m_view, 0, 1, 1, 2);
        Click(ID_CYCLE_SELECT_PORTS);
        vxtest::ClickUnit(*m_view, 1, 2);
        Click(ID_CYCLE_CLEAR_PORTS);
        EXPECT_TRUE(Ini().contains("MtxCylSelEn[0][1]=1"));
        EXPECT_TRUE(Ini().contains("MtxCylSelEn[1][1]=1"));
        EXPECT_TRUE(Ini().contains("MtxCylSelEn[1][2]=0"));
        EXPECT_TRUE(m_view->m_wallGrid.item(0, 1)->text().endsWith(QString::fromUtf8(" (P:√)")));
        EXPECT_FALSE(m_view->m_wallGrid.item(1, 2)->text().contains(QString::fromUtf8("√")));

        EXPECT_EQ(ActionText(ID_CYCLE_RUN), GetUiText(40100));
        Click(ID_CYCLE_RUN);
        EXPECT_TRUE(m_view->m_bCycleRunning);
        EXPECT_EQ(ActionText(ID_CYCLE_RUN), GetUiText(40120));
        EXPECT_TRUE(m_view->m_wallGrid.item(0, 1)->text().endsWith(QString::fromUtf8(" (R:√)")));
        for (vx::CommandId id : {ID_CYCLE_START_PORT, ID_CYCLE_END_PORT, ID_CYCLE_SELECT_PORTS, ID_CYCLE_CLEAR_PORTS,
                                 ID_CYCLE_INTERVAL, ID_CYCLE_MODE})
            EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_TRUE(Enabled(ID_CYCLE_RUN));
        Click(ID_CYCLE_RUN);
        EXPECT_FALSE(m_view->m_bCycleRunning);
        EXPECT_EQ(ActionText(ID_CYCLE_RUN), GetUiText(40100));
        EXPECT_TRUE(Enabled(ID_CYCLE_START_PORT));
        EXPECT_TRUE(m_view->m_wallGrid.item(0, 1)->text().endsWith(QString::fromUtf8(" (P:√)")));
        m_frame.reset();
        for (auto& row : theApp.m_settings.m_cycle.m_strSelEn)
            row.fill(QStringLiteral("0"));
        theApp.m_settings.m_cycle.m_strStart = theApp.m_settings.m_cycle.m_strEnd = QStringLiteral("1");
        theApp.m_settings.m_cycle.m_strTimer = QStringLiteral("60");
    }
}

TEST_F(MatrixCommandsTest, CycleStepsArriveInOrderInBothModesAndStopDropsTheRest)
{
    MatrixCycleSettings& cycle = theApp.m_settings.m_cycle;
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_UJ");
    cycle.m_strStart = QStringLiteral("3");
    cycle.m_strEnd = QStringLiteral("5");
    cycle.m_strSelEn[0][0] = QStringLiteral("1");
    cycle.m_strSelEn[0][1] = QStringLiteral("1");
    OpenFrame();
    struct Case {
        uint32_t mode;
        std::vector<const char*> steps;
    };
    const Case cases[] = {
        {40143, {"3V1.4V2.", "5V1.3V2.", "4V1.5V2."}},
        {40144, {"3V1.3V2.", "4V1.4V2.", "5V1.5V2.", "3V1.3V2."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        cycle.m_strMode = GetUiText(c.mode);
        Click(ID_CYCLE_RUN);
        // The first step comes by itself; its period is the interval plus a tick for each entry.
        EXPECT_EQ(m_peers[1].Read(8), QByteArray(c.steps[0]));
        EXPECT_EQ(m_view->CycleTimer().interval(), 60000 + (10 + 10) * 2);
        EXPECT_TRUE(m_view->CycleTimer().isActive());
        for (size_t n = 1; n < c.steps.size(); ++n) {
            StepCycle();
            EXPECT_EQ(m_peers[1].Read(8), QByteArray(c.steps[n])) << n;
        }
        // A step stopped before the queue sent it sends nothing more.
        StepCycle();
        m_frame->commands().dispatch(ID_CYCLE_RUN);
        EXPECT_FALSE(m_view->CycleTimer().isActive());
        EXPECT_EQ(m_view->m_nQueueCount, 0);
        theApp.m_nMatrixInput[0] = 0;
        Click(ID_MATRIX_SWITCH_ALL);
        EXPECT_EQ(m_peers[1].Read(5), QByteArray("1All."));
    }
}

// The wall controller goes away while a cycle runs: the cycle goes on switching the matrix, and its
// Stop, clicked, ends it; no matrix frame follows, and a new cycle waits for the link again.
TEST_F(MatrixCommandsTest, AWallLinkLostMidCycleLeavesTheCycleStoppable)
{
    QDir().mkpath(kShots);
    MatrixCycleSettings& cycle = theApp.m_settings.m_cycle;
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_UJ");
    cycle.m_strEnd = QStringLiteral("2");
    cycle.m_strSelEn[0][0] = QStringLiteral("1");
    for (uint8_t language : {1, 0}) {
        SCOPED_TRACE(int(language));
        g_language = language;
        cycle.m_strMode = GetUiText(40143);
        // The output mapping's mode is a text of the language it was chosen in.
        theApp.m_settings.m_matrix[0].m_strConfigMode = GetUiText(IDS_MATRIX_CONFIG_DEFAULT);
        PtyPeer wall;
        ASSERT_TRUE(wall.ok());
        vxtest::UsePort(0, wall.path());
        OpenFrame();
        Click(ID_CYCLE_RUN);
        EXPECT_EQ(m_peers[1].Read(4), QByteArray("1V1."));

        wall.Close();
        // The link's news closes the port, and the update pass greys the commands that need the link.
        ASSERT_TRUE(vxtest::WaitUntil([&] { return m_view->IsPortClosed(0) && !Enabled(ID_MATRIX_SWITCH_ALL); }));
        EXPECT_FALSE(Enabled(ID_CYCLE_START_PORT));
        EXPECT_TRUE(m_view->m_bCycleRunning);
        EXPECT_TRUE(Enabled(ID_CYCLE_RUN));
        EXPECT_EQ(ActionText(ID_CYCLE_RUN), GetUiText(40120));
        EXPECT_TRUE(Element(ID_CYCLE_RUN)->isEnabled());
        EXPECT_TRUE(m_frame->grab().save(kShots + QStringLiteral("cycle-link-down-%1.png")
                                                       .arg(language ? QStringLiteral("en") : QStringLiteral("zh"))));
        // Meanwhile the matrix still switches at every period.
        StepCycle();
        EXPECT_EQ(m_peers[1].Read(4), QByteArray("2V1."));

        Click(ID_CYCLE_RUN);
        EXPECT_FALSE(m_view->m_bCycleRunning);
        EXPECT_FALSE(m_view->CycleTimer().isActive());
        EXPECT_EQ(ActionText(ID_CYCLE_RUN), GetUiText(40100));
        // A tick already on its way finds the cycle stopped.
        m_view->OnTimer(IDT_MATRIX_CYCLE);
        EXPECT_EQ(m_peers[1].ReadFor(std::chrono::milliseconds(200)), QByteArray());
        // Stopped with the link down, the cycle cannot start again until the link or preview is back.
        EXPECT_FALSE(Enabled(ID_CYCLE_RUN));
        m_frame.reset();
    }
}

TEST_F(MatrixCommandsTest, CycleStepsOfATwoFrameProtocolKeepWithinTheBatch)
{
    MatrixCycleSettings& cycle = theApp.m_settings.m_cycle;
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_OTHER");
    cycle.m_strSelEn[0][0] = QStringLiteral("1");
    cycle.m_strSelEn[0][1] = QStringLiteral("1");
    OpenFrame();
    Click(ID_CYCLE_RUN);
    // Both frames of both units, and a period with a tick for each of the four entries.
    EXPECT_EQ(m_peers[1].Read(32), HexBytes("BB020100000000BE" "BB020200000000BF" "BB020101000000BF" "BB020200000000BF"));
    EXPECT_EQ(m_view->CycleTimer().interval(), 60000 + (10 + 10) * 4);
    Click(ID_CYCLE_RUN);
    m_frame.reset();

    // A 15 x 15 wall with every unit marked: a step holds the 127 switches that fit in 254 entries,
    // and the next step begins with the units left out.
    theApp.m_settings.m_strPanelMaxRow = QStringLiteral("15");
    theApp.m_settings.m_strPanelMaxCol = QStringLiteral("15");
    theApp.m_settings.m_ports[1].m_strEnable = QStringLiteral("0");
    theApp.m_settings.m_ports[0].m_strEnable = QStringLiteral("0");
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            cycle.m_strSelEn[r][c] = QStringLiteral("1");
    OpenFrame();
    m_view->m_bNoCommMode = true;
    m_frame->commands().updateAll();
    Click(ID_CYCLE_RUN);
    ASSERT_TRUE(vxtest::WaitUntil([&] { return m_view->m_nCycleTick == 0; }));
    EXPECT_EQ(m_view->m_nCycleUnitCount, 225);
    EXPECT_EQ(m_view->m_nQueueCount, 254);
    EXPECT_EQ(m_view->m_nPendingSwitches, 127);
    EXPECT_EQ(m_view->m_nCycleStep, 127);
    EXPECT_EQ(m_view->CycleTimer().interval(), 60000 + (10 + 10) * 254);
    EXPECT_EQ(m_view->m_queue[253].m_nArg3, 127);
    EXPECT_EQ(m_view->m_queue[253].m_nCopy, 1);
    Click(ID_CYCLE_RUN);
}

TEST_F(MatrixCommandsTest, BatchEndMarkerClosesEverySelectionBatchAndEveryCycleStep)
{
    theApp.m_settings.m_matrix[2].m_strType = QStringLiteral("HDMI_FWM");
    MatrixCycleSettings& cycle = theApp.m_settings.m_cycle;
    cycle.m_strSelEn[0][0] = QStringLiteral("1");
    cycle.m_strSelEn[0][1] = QStringLiteral("1");
    OpenFrame();
    theApp.m_nCurSource = GetInputIndex(QStringLiteral("HDMI"));
    theApp.m_nMatrixInput[2] = 1;
    vxtest::DragUnits(*m_view, 0, 0, 0, 2);
    const QByteArray three("PH01WW0201NTPH01WW0202NTPH01WS0203NT");
    m_view->SwitchMatrixSource();
    EXPECT_EQ(m_peers[3].Read(36), three);
    // With linkage the wall's command joins the batch but is no switch of it.
    theApp.m_settings.m_matrix[0].m_strLinkage = QStringLiteral("1");
    m_view->SwitchWallSource();
    EXPECT_EQ(m_peers[3].Read(36), three);

    // Each step of the cycle is a batch of its own: its last switch carries the marker.
    Click(ID_CYCLE_RUN);
    EXPECT_EQ(m_peers[3].Read(24), QByteArray("PH01WW0101NTPH01WS0102NT"));
    StepCycle();
    EXPECT_EQ(m_peers[3].Read(24), QByteArray("PH01WW0101NTPH01WS0102NT"));
    Click(ID_CYCLE_RUN);
}

} // namespace
