// Every window of the console as a screen reader walks it, in both languages: the main frame with
// each page of its navigation bar, every page of the extension bar, every dialog the view's
// commands and the pages open, the login and access dialogs and a message box. In none of them is
// a focusable control without a name, or a name that two focusable controls share. The walk goes
// through the accessibility interfaces only. Every window it opens is closed.
#include "app/vexilo_app.h"
#include "app_ui/about_dlg.h"
#include "app_ui/admin_login_dlg.h"
#include "app_ui/modify_pwd_dlg.h"
#include "app_ui/user_login_dlg.h"
#include "kit/message_box.h"
#include "kit/status_bar.h"
#include "pages/other_seup_dlg.h"
#include "pages/panel_setup_dlg.h"
#include "pages/soft_update_form.h"
#include "kit/navigation_bar.h"
#include "kit_test_fixture.h"
#include "link_ui/link_dialogs.h"
#include "page_test_fixture.h"
#include "res/command_ids.h"
#include "support/accessible_name.h"
#include "support/wait_until.h"
#include "workspace/vexilo_view.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

class AccessibilityWalkTest : public vxtest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The engineer is offered every command, the debug window and every page.
        theApp.m_nUserLevel = 8;
        // A configured matrix, so the navigation bar shows its matrix-input page too.
        for (MatrixConfig& matrix : theApp.m_settings.m_matrix) {
            matrix.m_strType = QStringLiteral("AV-1");
            matrix.m_strMaxNum = QStringLiteral("4");
        }
    }

    void Open(uint8_t language)
    {
        OpenFrame(language);
        vx::InstallLinkDialogs(*m_view);
        m_view->SetDialogFactory(vx::ViewDialog::UserAdmin,
                                 [](CVexiloView& owner) -> QWidget* { return new CAdminLoginDlg(&owner); });
    }

    // The walk of one window, with the window named in every fault.
    static void Expect(QWidget* window, const QString& what)
    {
        ASSERT_NE(window, nullptr) << what.toStdString();
        const QStringList faults = vxtest::NamingFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << what.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }

    // Runs `open`, which runs a modal dialog, walks it and closes it with Escape.
    static void ExpectModal(const std::function<void()>& open, const QString& what,
                            const std::function<void(QWidget*)>& inside = {})
    {
        EXPECT_TRUE(vxtest::DriveModal(open, [&](QWidget* modal) {
            Expect(modal, what);
            if (inside)
                inside(modal);
            if (modal->isVisible())
                QTest::keyClick(modal, Qt::Key_Escape);
        })) << what.toStdString();
    }
};

TEST_F(AccessibilityWalkTest, EveryWindowNamesEachFocusableControlOnce)
{
    // The extension bar's pages, each shown through its command.
    const struct {
        uint32_t command;
        const char* name;
    } pages[] = {
        {ID_PAGE_DIAL, "dial"},         {ID_PAGE_SUBTITLE, "subtitle"}, {ID_PAGE_SCENE, "scenes"},
        {ID_PAGE_FRAME, "frame"},       {ID_PAGE_OTHER, "other"},       {ID_PAGE_TIMER, "timer"},
        {ID_PAGE_UPGRADE, "upgrade"},   {ID_PAGE_PANEL, "panel"},       {ID_PAGE_TEMPERATURE, "temperature"},
        {ID_PAGE_KEYPAD, "keypad"},
    };
    // The modal dialogs of the view's commands.
    const struct {
        std::function<void(CVexiloView&)> open;
        const char* name;
    } modals[] = {
        {[](CVexiloView& view) { view.OnSetupComm(); }, "communication setup"},
        {[](CVexiloView& view) { view.OnSetupInterface(); }, "interface setup"},
        {[](CVexiloView& view) { view.OnSetupMatrix(); }, "matrix setup"},
        {[](CVexiloView& view) { view.OnMatrixRename(); }, "matrix input rename"},
    };
    // The modeless ones, each with the pointer the view keeps.
    const struct {
        std::function<void(CVexiloView&)> open;
        std::function<QWidget*(CVexiloView&)> dialog;
        const char* name;
    } modeless[] = {
        {[](CVexiloView& v) { v.OnImageAdjust(); }, [](CVexiloView& v) { return v.m_pImageAdjustDlg.data(); },
         "image adjustment"},
        {[](CVexiloView& v) { v.OnDebugWindow(); }, [](CVexiloView& v) { return v.m_pDebugDlg.data(); }, "debug window"},
        {[](CVexiloView& v) { v.OnSpecialSplice(); }, [](CVexiloView& v) { return v.m_pSpliceDlg.data(); },
         "special-shaped splicing"},
        {[](CVexiloView& v) { v.OnBoardTypePane(); }, [](CVexiloView& v) { return v.m_pBoardTypeDlg.data(); },
         "board type"},
        {[](CVexiloView& v) { v.OnUnitColorDialog(); }, [](CVexiloView& v) { return v.m_pUnitColorDlg.data(); },
         "unit colours"},
    };

    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(language));
        Open(language);
        const QString in = language ? QStringLiteral(" (English)") : QStringLiteral(" (Chinese)");

        // The frame with each page of the navigation bar in front: the trees, then the extension bar.
        for (int tab : {0, 1}) {
            m_frame->m_pOutlookWnd->SetActiveTab(tab);
            QCoreApplication::processEvents();
            Expect(m_frame.get(), QStringLiteral("main frame, navigation page %1").arg(tab) + in);
        }
        for (const auto& page : pages) {
            ShowPage(page.command);
            Expect(m_frame.get(), QStringLiteral("main frame with the %1 page").arg(QLatin1String(page.name)) + in);
        }

        for (const auto& modal : modals)
            ExpectModal([this, &modal] { modal.open(*m_view); }, QString::fromLatin1(modal.name) + in);
        for (const auto& dialog : modeless) {
            dialog.open(*m_view);
            QWidget* window = dialog.dialog(*m_view);
            Expect(window, QString::fromLatin1(dialog.name) + in);
            if (window != nullptr)
                window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        // The administrator dialog, and the password change it opens.
        ExpectModal([this] { m_view->OnUserAdmin(); }, QStringLiteral("administrator") + in);
        {
            CModifyPwdDlg modify(m_frame.get());
            ExpectModal([&] { modify.DoModal(); }, QStringLiteral("modify password") + in);
        }
        {
            CAboutDlg about(m_frame.get());
            ExpectModal([&] { about.DoModal(); }, QStringLiteral("about") + in);
        }
        ExpectModal([this] { vx::ShowInfoMessage(m_frame.get(), 40037); }, QStringLiteral("message box") + in);
        {
            CUserLoginDlg login;
            ExpectModal([&] { login.DoModal(); }, QStringLiteral("login") + in);
        }
        m_frame.reset();
    }
}

// The English texts that were cut: the upgrade page's disk text fits its edit, no radio of the
// option pages runs into the next, and at the smallest window the port list gives way, whole in
// its tip and its accessible name.
TEST_F(AccessibilityWalkTest, LongTextsFitAndThePortListGivesWayAtTheSmallestWindow)
{
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(language));
        Open(language);
        ShowPage(ID_PAGE_UPGRADE);
        QLineEdit* disk = m_frame->m_wndExtBar.m_updatePage.m_editDiskState;
        EXPECT_LE(disk->fontMetrics().horizontalAdvance(disk->text()), disk->width() - 8) << disk->text().toStdString();

        for (vx::KitFormPage* page : {static_cast<vx::KitFormPage*>(&m_frame->m_wndExtBar.m_otherPage),
                                      static_cast<vx::KitFormPage*>(&m_frame->m_wndExtBar.m_panelPage)}) {
            const auto radios = page->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            for (QRadioButton* radio : radios) {
                // Its text fits, and no other radio starts within it.
                EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->text().toStdString();
                for (QRadioButton* other : radios) {
                    if (other != radio) {
                        EXPECT_FALSE(radio->geometry().intersects(other->geometry()))
                            << radio->text().toStdString() << " / " << other->text().toStdString();
                    }
                }
            }
        }

        m_frame->resize(600, 375);
        QCoreApplication::processEvents();
        vx::StatusPane* comm = m_frame->m_wndStatusBar.FindByID(ID_STATUS_COMM);
        ASSERT_NE(comm, nullptr);
        EXPECT_LT(comm->width(), comm->sizeHint().width());
        EXPECT_EQ(comm->toolTip(), comm->GetText());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(comm)->text(QAccessible::Name), comm->GetText());
        for (vx::CommandId id : {ID_STATUS_UNITS, ID_STATUS_MATRIX, ID_STATUS_BOARD_TYPE}) {
            vx::StatusPane* pane = m_frame->m_wndStatusBar.FindByID(id);
            EXPECT_GE(pane->width(), pane->sizeHint().width()) << id;
        }
        m_frame.reset();
    }
}

} // namespace
