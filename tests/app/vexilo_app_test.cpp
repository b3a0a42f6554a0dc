/*
 * Checks the global application object before any start has run.
 */
#include "app/vexilo_app.h"

#include <gtest/gtest.h>

TEST(VexiloApp, StartsWithEmptySettingsAndLevelZero)
{
    EXPECT_EQ(theApp.m_nUserLevel, 0);
    EXPECT_TRUE(theApp.m_settings.m_strBoardType.isEmpty());
    EXPECT_EQ(theApp.m_pView, nullptr);
}
