// The real console on a first start: it sets up the password slots for its login and waits there;
// a stop request then ends it cleanly without a restart token left pending.
#include "access/password_slots.h"
#include "access/restart_session.h"
#include "console_fixture.h"
#include "platform/registry_store.h"
#include "support/temp_dir.h"

#include <QSettings>
#include <iterator>

#include <gtest/gtest.h>

namespace {

TEST(ConsoleLogin, AFirstStartWaitsAtTheLoginWithTheSlotsSetUpAndStopsCleanly)
{
    vxtest::ScopedWorkDir dir; // also the console's configuration folder, through the environment
    vx::RegistryStore store;
    vxtest::ConsoleProcess console(dir.path());
    ASSERT_TRUE(console.start());

    // Only the login dialog writes the slots, when it opens.
    auto slotsReady = [&] {
        for (const PasswordSlot& slot : g_passwordSlotTable) {
            if (!store.readText(SlotValueName(slot)).has_value())
                return false;
        }
        return store.readText(BuildMarkerName()).has_value();
    };
    EXPECT_TRUE(console.waitUntil(slotsReady));
    EXPECT_EQ(console.process().state(), QProcess::Running);
    // Slot 0 holds the shipped empty factory password at level 0.
    EXPECT_EQ(store.readText(SlotValueName(g_passwordSlotTable[0])), SlotValue(QString(), QStringLiteral("0")));

    ASSERT_NO_FATAL_FAILURE(console.terminateCleanly());
    // Exactly the twelve slots and the build marker: the restart check found no key to read a
    // token from, and a first start writes none.
    EXPECT_FALSE(store.readText(RestartTokenName()).has_value());
    QSettings file(store.filePath(), QSettings::IniFormat);
    EXPECT_EQ(file.childKeys().size(), int(std::size(g_passwordSlotTable)) + 1) << file.childKeys().join(' ').toStdString();
}

} // namespace
