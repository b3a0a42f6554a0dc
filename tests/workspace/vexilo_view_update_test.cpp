// The wall view's update rules over access levels, link state, preview choice and cycle state, and
// the communication pane and open/close button texts in both languages.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "view_test_fixture.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>

namespace {

using vxtest::PtyPeer;

// Puts a shown wall view into chosen states and checks what the command registry and the recording
// frame report back. The tests write the state straight into theApp, the view's members and
// g_language, then trigger an update and compare enabled flags, pane text or button text with
// tables of expected values. The enable test turns each combination into a State and asks every
// Rule for its verdict, so the expectation is computed apart from the view. Ports and their
// settings have to be in place before ShowView, whose first update opens them.
struct State {
    // Copied to theApp.m_nUserLevel; the test runs it from 0 to 9.
    uint8_t level;
    bool link;
    // Written to the view's m_bNoCommMode, which the rules treat as a substitute for an open port.
    bool preview;
    bool cycle;
};

struct Rule {
    vx::CommandId id;
    std::function<bool(const State&)> enabled;
};

// Base condition of most rules: preview enables a command just as an open port does, so only a
// closed port without preview gives false.
bool LinkOrPreview(const State& s)
{
    return s.link || s.preview;
}

class EnableRuleTest : public vxtest::ViewTest {};

TEST_F(EnableRuleTest, EveryRuleOverLevelsLinkPreviewAndCycle)
{
    PtyPeer wall;
    ASSERT_TRUE(wall.ok());
    vxtest::UsePort(0, wall.path());
    // Opens port 0 through the view's first update, which the first round of the link loop relies
    // on.
    ShowView();

    const auto link = [](const State& s) { return LinkOrPreview(s); };
    const auto always = [](const State&) { return true; };
    // No matrix is configured, so the matrix pane is the engineer's and the factory's only.
    const std::vector<Rule> rules = {
        {ID_WALL_SPLICE, link},
        {ID_WALL_SINGLE, link},
        {ID_IMAGE_AUTO_ADJUST, link},
        {ID_IMAGE_STILL, link},
        {ID_DEVICE_SAVE, link},
        {ID_DEVICE_VERSION, link},
        {ID_POWER_ON, link},
        {ID_POWER_OFF, link},
        {ID_SPECIAL_SPLICE, link},
        {ID_PAGE_SUBTITLE, link},
        {ID_PAGE_DIAL, link},
        {ID_PAGE_KEYPAD, link},
        {ID_PAGE_TIMER, link},
        {ID_SOURCE_VIDEO, link},
        {ID_SOURCE_DP, link},
        {ID_SOURCE_YPBPR, link},
        {ID_MATRIX_ID_SWITCH, link},
        {ID_MATRIX_SWITCH_ALL, link},
        {ID_MATRIX_RENAME, link},
        {ID_IMAGE_ADJUST, [](const State& s) { return s.level != 0 && LinkOrPreview(s); }},
        {ID_DEBUG_WINDOW, [](const State& s) { return s.level == 8 && LinkOrPreview(s); }},
        {ID_CYCLE_START_PORT, [](const State& s) { return LinkOrPreview(s) && !s.cycle; }},
        {ID_CYCLE_END_PORT, [](const State& s) { return LinkOrPreview(s) && !s.cycle; }},
        {ID_CYCLE_SELECT_PORTS, [](const State& s) { return LinkOrPreview(s) && !s.cycle; }},
        {ID_CYCLE_CLEAR_PORTS, [](const State& s) { return LinkOrPreview(s) && !s.cycle; }},
        {ID_CYCLE_INTERVAL, [](const State& s) { return LinkOrPreview(s) && !s.cycle; }},
        {ID_CYCLE_MODE, [](const State& s) { return LinkOrPreview(s) && !s.cycle; }},
        // A running cycle can be stopped whatever became of the link.
        {ID_CYCLE_RUN, [](const State& s) { return LinkOrPreview(s) || s.cycle; }},
        {ID_STATUS_MATRIX, [](const State& s) { return s.level == 8 || s.level == 9; }},
        {ID_STATUS_BOARD_TYPE, always},
        {ID_COMM_OPEN_CLOSE, always},
        {ID_SETUP_COMM, always},
        {ID_STATUS_COMM, always},
        {ID_SETUP_INTERFACE, always},
        {ID_STATUS_UNITS, always},
        {ID_SETUP_MATRIX, always},
        {ID_USER_ADMIN, always},
        {ID_LANGUAGE_SWITCH, always},
        {ID_INTERFACE_RESET, always},
    };

    // True has to come first: the port is already open from ShowView, and nothing in the loop
    // reopens it once CloseAllPorts has run.
    for (bool bLink : {true, false}) {
        if (!bLink)
            m_view->CloseAllPorts();
        // Fatal on purpose, because with the port in the wrong state every expectation below would
        // be computed from a false link value.
        ASSERT_EQ(m_view->IsPortClosed(0), !bLink);
        // Ten levels with two preview and two cycle values give 40 states for each link value, 80
        // in all.
        for (uint8_t level = 0; level <= 9; ++level) {
            for (bool preview : {false, true}) {
                for (bool cycle : {false, true}) {
                    const State state{level, bLink, preview, cycle};
                    theApp.m_nUserLevel = level;
                    m_view->m_bNoCommMode = preview;
                    m_view->m_bCycleRunning = cycle;
                    // The fixture's registry runs its update pass only when asked, so without this
                    // call the actions would keep the enabled flags of the previous state.
                    m_registry->updateAll();
                    for (const Rule& rule : rules) {
                        const bool expected = rule.enabled(state);
                        EXPECT_EQ(m_registry->query(rule.id).enabled(), expected)
                            << "id " << rule.id << " level " << int(level) << " link " << bLink << " preview "
                            << preview << " cycle " << cycle;
                        // Checks the QAction as well as the query, since the action holds the
                        // result that the update pass stored in it.
                        EXPECT_EQ(m_registry->action(rule.id)->isEnabled(), expected) << "action of id " << rule.id;
                    }
                }
            }
        }
    }
}

TEST_F(EnableRuleTest, MatrixPaneFollowsTheMatrixOfTheCurrentSource)
{
    ShowView();
    struct Case {
        uint8_t source;
        int configured; // matrix record with a protocol, -1 for none
        bool enabled;
    };
    const Case cases[] = {
        {0, 0, true},   // VIDEO: AV
        {0, 2, false},
        {6, 1, true},   // VGA: VGA
        {18, 1, true},  // YPBPR: VGA
        {18, 2, false},
        {10, 2, true},  // DVI: HDMI
        {22, 2, true},  // DP: HDMI
        {14, 0, false},
        {14, -1, false},
    };
    // Level 7 is neither 8 nor 9, so the access level does not enable the pane and the result
    // depends on the matrix records alone.
    theApp.m_nUserLevel = 7;
    for (const Case& c : cases) {
        // Gives a protocol to at most one of the three records. For {18, 2} record 2 gets it while
        // source 18 needs record 1, so the pane is disabled; -1 matches no index and leaves all
        // three unused.
        for (int m = 0; m < 3; ++m)
            theApp.m_settings.m_matrix[m].m_strType = m == c.configured ? QStringLiteral("HDMI_XX") : QStringLiteral("NotUsed");
        theApp.m_nCurSource = c.source;
        EXPECT_EQ(m_registry->query(ID_STATUS_MATRIX).enabled(), c.enabled) << int(c.source) << " " << c.configured;
    }
}

class CommStatusTest : public vxtest::ViewTest {
protected:
    // Indexing the map yields an empty string for a pane that was never set, so a missing update
    // shows up as a failed comparison.
    QString Pane() { return m_frame.panes[ID_STATUS_COMM]; }
    QString Button() { return m_registry->action(ID_COMM_OPEN_CLOSE)->text(); }
};

TEST_F(CommStatusTest, PaneAndButtonForClosedPartlyOpenAndOpenPorts)
{
    PtyPeer peers[4];
    for (const PtyPeer& peer : peers)
        ASSERT_TRUE(peer.ok());
    // Every port enabled; only port 0 opens at start.
    for (int n = 0; n < 4; ++n)
        vxtest::UsePort(n, peers[n].path());
    // Keeps ports 1 to 3 enabled but closed at the first update, which produces the partly open
    // state.
    for (int n = 1; n < 4; ++n)
        theApp.m_settings.m_ports[n].m_strConn = QStringLiteral("0");
    ShowView();
    const QString p0 = peers[0].path();
    const QString all = peers[0].path() + ' ' + peers[1].path() + ' ' + peers[2].path() + ' ' + peers[3].path();

    struct Expect {
        const char* pane; // %1: the port names
        const char* button;
    };
    // Partly open, then open, then closed.
    const Expect english[] = {
        {"Comm Port：(%1)   Open", "Close-Comm"},
        {"Comm Port：(%1)   Open", "Close-Comm"},
        {"Comm Port：(%1)   Close", "Open-Comm"},
    };
    const Expect chinese[] = {
        {"通讯端口：(%1)   开", "关闭通讯"},
        {"通讯端口：(%1)   开", "关闭通讯"},
        {"通讯端口：(%1)   关", "打开通讯"},
    };
    // Same order as the Expect tables. A closed port is shown as COMxx in its own position, so
    // with port 0 alone open its path is followed by three placeholders.
    const QString names[] = {p0 + QStringLiteral(" COMxx COMxx COMxx"), all,
                             QStringLiteral("COMxx COMxx COMxx COMxx")};

    for (uint8_t language : {uint8_t(1), uint8_t(0)}) {
        g_language = language;
        const Expect* expect = language == 1 ? english : chinese;
        // Partly open: port 0 alone.
        m_view->UpdateCommStatus();
        EXPECT_EQ(Pane(), QString::fromUtf8(expect[0].pane).arg(names[0]));
        EXPECT_EQ(Button(), QString::fromUtf8(expect[0].button));
        // Open: the toggle opens the closed ports and closes the open one, so open all first.
        for (int n = 1; n < 4; ++n)
            m_view->OpenPort(true, n);
        m_view->UpdateCommStatus();
        EXPECT_EQ(Pane(), QString::fromUtf8(expect[1].pane).arg(names[1]));
        EXPECT_EQ(Button(), QString::fromUtf8(expect[1].button));
        // Closed: the button closes every port.
        ASSERT_TRUE(m_registry->dispatch(ID_COMM_OPEN_CLOSE));
        // No UpdateCommStatus call precedes this check, so the dispatched command itself has to
        // refresh the pane and the button.
        EXPECT_EQ(Pane(), QString::fromUtf8(expect[2].pane).arg(names[2]));
        EXPECT_EQ(Button(), QString::fromUtf8(expect[2].button));
        // Back to port 0 alone for the other language.
        m_view->OpenPort(true, 0);
    }
}

TEST_F(CommStatusTest, NetworkModeShowsTheServerAndTheLinkState)
{
    ShowView();
    // Switches to network mode after the view is shown; the pane then names the server address
    // instead of the ports.
    theApp.m_strNetConnEn = QStringLiteral("1");
    theApp.m_strNetIPaddr = QStringLiteral("192.168.1.20");
    struct Case {
        uint8_t language;
        bool connected;
        const char* pane;
        const char* button;
    };
    const Case cases[] = {
        {1, false, "Comm Port：(  192.168.1.20  )   Close", "Open-Comm"},
        {1, true, "Comm Port：(  192.168.1.20  )   Open", "Close-Comm"},
        {0, false, "通讯端口：(  192.168.1.20  )   关", "打开通讯"},
        {0, true, "通讯端口：(  192.168.1.20  )   开", "关闭通讯"},
    };
    for (const Case& c : cases) {
        g_language = c.language;
        // Sets the flag by hand and calls the handler directly, so both link states are covered
        // without a real server.
        m_view->m_bNetConnected = c.connected;
        m_view->OnNetConnected();
        EXPECT_EQ(Pane(), QString::fromUtf8(c.pane));
        EXPECT_EQ(Button(), QString::fromUtf8(c.button));
        // In network mode port 0 counts as open exactly while the connection flag is set, although
        // this test opens no serial port.
        EXPECT_EQ(m_view->IsPortClosed(0), !c.connected);
    }
    // theApp outlives the test, so a network mode left on would carry over into later tests. The
    // loop uses only EXPECT checks, so a failed comparison still reaches this reset.
    m_view->m_bNetConnected = false;
    theApp.m_strNetConnEn = QStringLiteral("0");
}

} // namespace
