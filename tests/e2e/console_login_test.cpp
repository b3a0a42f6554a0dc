// The real console on a first start: it sets up the password slots for its login and waits there;
// a stop request then ends it cleanly without a restart token left pending.
#include "access/password_slots.h"
#include "access/restart_session.h"
#include "platform/registry_store.h"
#include "support/temp_dir.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kTimeoutMs = 20000;

TEST(ConsoleLogin, AFirstStartWaitsAtTheLoginWithTheSlotsSetUpAndStopsCleanly)
{
    vxtest::ScopedWorkDir dir; // also the console's configuration folder, through the environment
    vx::RegistryStore store;
    QProcess console;
    console.setProgram(QStringLiteral(VX_CONSOLE_EXE));
    console.setWorkingDirectory(dir.path());
    console.setProcessChannelMode(QProcess::ForwardedChannels);
    console.start();
    ASSERT_TRUE(console.waitForStarted());

    // Only the login dialog writes the slots, when it opens.
    auto slotsReady = [&] {
        for (const PasswordSlot& slot : g_passwordSlotTable) {
            if (!store.readText(SlotValueName(slot)).has_value())
                return false;
        }
        return store.readText(BuildMarkerName()).has_value();
    };
    const QDeadlineTimer deadline(kTimeoutMs);
    while (!slotsReady() && console.state() == QProcess::Running && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_TRUE(slotsReady());
    EXPECT_EQ(console.state(), QProcess::Running);
    // Slot 0 holds the shipped empty factory password at level 0.
    EXPECT_EQ(store.readText(SlotValueName(g_passwordSlotTable[0])), SlotValue(QString(), QStringLiteral("0")));

    console.terminate();
    ASSERT_TRUE(console.waitForFinished(kTimeoutMs));
    EXPECT_EQ(console.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(console.exitCode(), 0);
    EXPECT_EQ(store.readText(RestartTokenName()), IdleRestartToken());
}

} // namespace
