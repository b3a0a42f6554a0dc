// Entry point of the window-free test programs: a QCoreApplication, so that queued calls,
// timers and posted events of the library under test can run inside a test.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
