// The start-upgrade command on a pseudo-terminal: the broadcast frame each time, whatever the grid
// selection; nothing and no crash without a link or with port 0 closed.
#include "link/firmware_upgrade.h"

#include "link_fixture.h"

#include "app/vexilo_app.h"

#include <gtest/gtest.h>

namespace {

using vxtest::Bytes;
using vxtest::PtyPair;
using vxtest::TestLink;

TEST(FirmwareUpgradeTest, EveryPressSendsTheBroadcastFrameWhateverTheSelection)
{
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
    theApp.m_strNetConnEn = QStringLiteral("0");
    PtyPair pty;
    ASSERT_TRUE(pty.IsValid());
    TestLink link;
    link.m_range = {1, 1, 2, 3};
    link.UsePath(0, pty.Path());
    link.OpenAllPorts();
    ASSERT_FALSE(link.IsPortClosed(0));

    StartFirmwareUpgrade();
    EXPECT_EQ(pty.Read(11), Bytes("E8 11 FF 8F 01 00 00 00 00 00 EE"));
    StartFirmwareUpgrade();
    EXPECT_EQ(pty.Read(11), Bytes("E8 11 FF 8F 01 00 00 00 00 00 EE"));

    // 7 x 31 addressing broadcasts with its own unit bytes.
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("1");
    StartFirmwareUpgrade();
    EXPECT_EQ(pty.Read(11), Bytes("E8 09 FF 8F 01 00 00 00 00 00 EE"));
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
}

TEST(FirmwareUpgradeTest, ClosedPortOrNoLinkSendsNothing)
{
    theApp.m_strNetConnEn = QStringLiteral("0");
    {
        TestLink link;
        StartFirmwareUpgrade(); // port 0 closed
        EXPECT_EQ(link.m_nTxCount, 0);
    }
    ASSERT_EQ(vx::WallLink::Current(), nullptr);
    StartFirmwareUpgrade();
}

} // namespace
