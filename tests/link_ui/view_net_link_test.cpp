// The network link seen on the wall view: the open/close command against a loopback server, the
// communication pane and the command's label as the link comes up, goes down when the server
// closes, and comes back with the next opening; a server that stops reading and the unspecified
// address leave the link closed and the device commands disabled. Offscreen.
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "support/loopback_peer.h"
#include "support/wait_until.h"
#include "view_test_fixture.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

using vxtest::WaitUntil;

class ViewNetLinkTest : public vxtest::ViewTest {};

TEST_F(ViewNetLinkTest, PaneAndButtonFollowTheLinkToTheServer)
{
    ShowView();
    vxtest::LoopbackListener listener;
    theApp.m_strNetConnEn = QStringLiteral("1");
    theApp.m_strNetIPaddr = QStringLiteral("127.0.0.1");
    m_view->m_nServerPort = listener.Port();
    const QString open = QStringLiteral("Comm Port：(  127.0.0.1  )   Open");
    const QString closed = QStringLiteral("Comm Port：(  127.0.0.1  )   Close");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_registry->dispatch(ID_COMM_OPEN_CLOSE));
        auto peer = listener.Accept();
        ASSERT_TRUE(peer);
        ASSERT_TRUE(WaitUntil([&] { return m_frame.panes[ID_STATUS_COMM] == open; }));
        EXPECT_EQ(m_registry->action(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Close-Comm"));

        m_view->SendWallCommand(0, 0, QStringLiteral("11"));
        EXPECT_EQ(peer->Read(11).toHex(' ').toUpper(), QByteArray("E8 11 FF 11 00 00 00 00 00 00 EE"));

        // The server goes away: the link is down, and the next command opens it again.
        peer->Close();
        ASSERT_TRUE(WaitUntil([&] { return m_frame.panes[ID_STATUS_COMM] == closed; }));
        EXPECT_EQ(m_registry->action(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Open-Comm"));
        EXPECT_TRUE(m_view->IsPortClosed(0));
    }
    m_view->CloseAllPorts();
    theApp.m_strNetConnEn = QStringLiteral("0");
}

// The link down without the server closing: a server that takes the connection and stops reading
// in the middle of a long debug row, and the address a blank server address box gives.
enum class DeadServer { StopsReading, UnspecifiedAddress };

class ViewDeadServerTest : public vxtest::ViewTest, public ::testing::WithParamInterface<DeadServer> {};

TEST_P(ViewDeadServerTest, PaneShowsTheLinkClosedAndTheDeviceCommandsAreDisabled)
{
    ShowView();
    vxtest::LoopbackListener listener;
    listener.ShrinkReceiveBuffers();
    theApp.m_strNetConnEn = QStringLiteral("1");
    m_view->m_nServerPort = listener.Port();
    m_view->m_nNetStallLimitMs = 300;
    const bool bStops = GetParam() == DeadServer::StopsReading;
    theApp.m_strNetIPaddr = QString::fromLatin1(bStops ? "127.0.0.1" : "0.0.0.0");
    const QString closed = QStringLiteral("Comm Port：(  %1  )   Close").arg(theApp.m_strNetIPaddr);

    ASSERT_TRUE(m_registry->dispatch(ID_COMM_OPEN_CLOSE));
    std::unique_ptr<vxtest::PeerConnection> peer;
    if (bStops) {
        peer = listener.Accept();
        ASSERT_TRUE(peer);
        ASSERT_TRUE(WaitUntil([&] { return m_frame.panes[ID_STATUS_COMM].endsWith(QStringLiteral("Open")); }));
        EXPECT_TRUE(m_registry->action(ID_WALL_SPLICE)->isEnabled());
        m_view->SendRawText(0, false, QString(30000, QLatin1Char('r')));
    }
    // Over once the attempt has ended and the pane shows what it left.
    ASSERT_TRUE(WaitUntil([&] {
        return !m_view->m_ports[0].m_bConnectAlive && m_view->IsPortClosed(0) && m_frame.panes[ID_STATUS_COMM] == closed;
    }));
    vxtest::RunEventsFor(std::chrono::milliseconds(100));
    EXPECT_EQ(m_frame.panes[ID_STATUS_COMM], closed);
    if (!bStops) {
        EXPECT_FALSE(listener.WaitPending(std::chrono::milliseconds(0)));
    }
    m_registry->updateAll();
    EXPECT_EQ(m_registry->action(ID_COMM_OPEN_CLOSE)->text(), QStringLiteral("Open-Comm"));
    EXPECT_FALSE(m_registry->action(ID_WALL_SPLICE)->isEnabled());
    m_view->CloseAllPorts();
    theApp.m_strNetConnEn = QStringLiteral("0");
}

INSTANTIATE_TEST_SUITE_P(DeadServers, ViewDeadServerTest,
                         ::testing::Values(DeadServer::StopsReading, DeadServer::UnspecifiedAddress));

} // namespace
