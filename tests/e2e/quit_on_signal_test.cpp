#include "app_ui/quit_on_signal.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A stop request must end a loop that is not the application's own, such as a modal dialog's.
// The guard only ends a hung test; it leaves with 2, not with the 0 of a clean exit.
TEST(QuitOnSignal, SigtermEndsANestedEventLoopWithStatusZero)
{
    vx::QuitOnSignal quitOnSignal;
    ASSERT_TRUE(quitOnSignal.isActive());

    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(2); });
    guard.start(20000);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_FALSE(quitOnSignal.stopRequested());
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(quitOnSignal.stopRequested());
}

} // namespace
