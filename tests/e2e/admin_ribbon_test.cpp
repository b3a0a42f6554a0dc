// An administrator login while the main frame stands: the level rises and the ribbon's
// level-dependent parts are rebuilt at once (Setting gains Matrix, the extension shortcuts go).
#include "app_ui/admin_login_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "support/temp_dir.h"
#include "support/test_factory_passwords.h"
#include "workspace/main_frame.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AdminRibbon, AnAdministratorLoginRaisesTheLevelAndRebuildsTheRibbon)
{
    vxtest::ScopedWorkDir dir;
    vxtest::ScopedTestFactoryPasswords factory;
    vx::MessageBoxRecorder boxes;
    const uint8_t savedLanguage = g_language;
    g_language = 1;
    theApp.m_nUserLevel = 0;
    theApp.m_settings.m_strBoardType = QStringLiteral("1");

    auto frame = std::make_unique<CMainFrame>();
    frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
    ASSERT_TRUE(frame->LoadFrame());
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    auto button = [&](uint32_t id) { return qobject_cast<QToolButton*>(frame->m_wndRibbonBar.elementWidget(id)); };
    auto clickTab = [&](int index) {
        QTabBar* tabs = frame->m_wndRibbonBar.tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    };
    clickTab(1);
    ASSERT_NE(button(ID_USER_ADMIN), nullptr);
    EXPECT_EQ(button(ID_SETUP_MATRIX), nullptr);
    frame->OnOutlookPageChanged(2);
    EXPECT_NE(button(ID_PAGE_SCENE), nullptr);
    frame->OnOutlookPageChanged(0);

    // The view's Administrator command runs the dialog modally over the frame (and the dialog goes
    // before the frame that owns it).
    {
        CAdminLoginDlg admin(frame.get());
        QTimer::singleShot(0, &admin, [&] {
            auto* box = admin.GetDlgItem<QLineEdit>(IDC_ADMIN_PASSWORD);
            QTest::keyClicks(box, vxtest::TestFactoryPassword(11));
            QTest::keyClick(box, Qt::Key_Return);
            if (admin.isVisible())
                admin.reject();
        });
        EXPECT_EQ(admin.DoModal(), IDOK);
    }
    EXPECT_EQ(theApp.m_nUserLevel, 9);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, GetUiText(IDS_LOGIN_OK));

    clickTab(1);
    EXPECT_NE(button(ID_SETUP_MATRIX), nullptr);
    frame->OnOutlookPageChanged(2);
    EXPECT_EQ(button(ID_PAGE_SCENE), nullptr); // no extension shortcuts at level 9

    frame.reset();
    theApp.m_nUserLevel = 0;
    g_language = savedLanguage;
}

} // namespace
