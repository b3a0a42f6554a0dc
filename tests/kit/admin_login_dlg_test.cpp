// The administrator dialog and the password change dialog driven with real key and mouse events:
// the Modify button by level, a login, every message of the change.
#include "app_ui/admin_login_dlg.h"

#include "access_dialog_fixture.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "support/file_write_limit.h"

#include <QPushButton>

namespace {

using vxtest::AccessDialogTest;
using vxtest::TestFactoryPassword;

// Drives one administrator dialog per test. The dialog is a member, so every run() in a test
// reopens the same object, and its state can still be read after it has closed. changePasswords()
// works only from inside a run() callback, since it needs the open dialog's Modify button.
class AdminLoginDlgTest : public AccessDialogTest {
protected:
    // Opens the administrator dialog modally, runs `inside` and returns its result.
    int run(const std::function<void(QLineEdit* box)>& inside)
    {
        // Stays -1 unless DoModal returns something else, and the fallback below also ends with
        // -1. A test that expects IDOK or IDCANCEL therefore fails if the dialog did not close by
        // itself.
        int result = -1;
        EXPECT_TRUE(vxtest::DriveModal([&] { result = dialog.DoModal(); },
                                       [&](QWidget* modal) {
                                           EXPECT_EQ(modal, &dialog);
                                           inside(dialog.GetDlgItem<QLineEdit>(IDC_ADMIN_PASSWORD));
                                           // Closes a dialog that the callback left open, since
                                           // DoModal would not return otherwise. Callbacks that
                                           // only look at the dialog rely on this.
                                           if (dialog.isVisible())
                                               dialog.EndDialog(-1);
                                       }));
        return result;
    }

    QPushButton* modifyButton() { return dialog.GetDlgItem<QPushButton>(IDC_ADMIN_MODIFY); }

    // From inside the open administrator dialog: clicks Modify and fills the change dialog with
    // each row of fields in turn, clicking Change after each; returns whether it was still open.
    bool changePasswords(const std::vector<std::array<QString, 3>>& attempts)
    {
        bool stillOpen = false;
        CModifyPwdDlg& change = dialog.m_modifyPwdDlg;
        EXPECT_TRUE(vxtest::DriveModal([&] { QTest::mouseClick(modifyButton(), Qt::LeftButton); },
                                       [&](QWidget* modal) {
                                           EXPECT_EQ(modal, &change);
                                           for (const auto& fields : attempts) {
                                               // Same order as the three strings of a row: old,
                                               // new, confirmation.
                                               QLineEdit* boxes[] = {change.m_edtOldPwd, change.m_edtNewPwd,
                                                                     change.m_edtConfirmPwd};
                                               for (int i = 0; i < 3; ++i) {
                                                   // A refused attempt may leave its text behind, and
                                                   // keyClicks adds to what is there.
                                                   boxes[i]->clear();
                                                   QTest::keyClicks(boxes[i], fields[i]);
                                               }
                                               QTest::mouseClick(change.GetDlgItem<QPushButton>(IDC_MODIFY_CHANGE),
                                                                 Qt::LeftButton);
                                           }
                                           // Read before Cancel is clicked, because that click
                                           // closes the dialog. A row that succeeds closes it too,
                                           // so such a row has to come last.
                                           stillOpen = change.isVisible();
                                           if (stillOpen)
                                               QTest::mouseClick(change.GetDlgItem<QPushButton>(IDC_MODIFY_CANCEL),
                                                                 Qt::LeftButton);
                                       }));
        return stillOpen;
    }

    CAdminLoginDlg dialog;
};

TEST_F(AdminLoginDlgTest, ALoginSetsTheLevelAndUpdatesTheModifyButton)
{
    // A fresh store with the login skipped at start-up: the dialog checks the slots itself first.
    struct Case {
        QString typed;
        int level;
        uint32_t message;
        bool modifyEnabled;
    };
    // The order matters, because the level left by one case is the starting point of the next. The
    // Modify button is thus expected disabled, enabled, disabled and enabled on opening, for
    // levels 0, 9, 0 and 8. An empty password is a login too: it ends with IDOK but drops the
    // level from 9 to 0.
    const Case cases[] = {
        {TestFactoryPassword(11), 9, IDS_LOGIN_OK, true},
        {QString(), 0, IDS_LOGIN_NO_PASSWORD, false},
        {TestFactoryPassword(10), 8, IDS_LOGIN_OK, true},
        {TestFactoryPassword(4), 4, IDS_LOGIN_OK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Taken before the run, as the login inside it changes the level.
        const bool enabledBefore = theApp.m_nUserLevel != 0;
        const int result = run([&](QLineEdit* box) {
            EXPECT_EQ(modifyButton()->isEnabled(), enabledBefore);
            typeAndEnter(box, c.typed);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(theApp.m_nUserLevel, c.level);
        EXPECT_EQ(modifyButton()->isEnabled(), c.modifyEnabled);
        // takeMessages() forgets what it returns, so each case sees its own single message.
        EXPECT_EQ(takeMessages(), QStringList{msg(c.message)});
    }
}

TEST_F(AdminLoginDlgTest, WrongAndMasterPasswordsLeaveTheDialogOpenAndTheLevelAsItWas)
{
    // Differs from the factory password, so that the reset by the master password shows in the
    // store at the end.
    plantSlot(2, QStringLiteral("planted two"));
    theApp.m_nUserLevel = 6;
    const int result = run([&](QLineEdit* box) {
        typeAndEnter(box, QStringLiteral("wrong"));
        // The box has to be empty here, or the master password typed next would be added to
        // "wrong".
        EXPECT_TRUE(box->text().isEmpty());
        QTest::keyClicks(box, vxtest::kTestMasterPassword);
        QTest::mouseClick(dialog.GetDlgItem<QPushButton>(IDC_ADMIN_OK), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // The master password resets the slots but logs nobody in: the dialog stays open and the
        // level remains 6.
        EXPECT_EQ(takeMessages(), (QStringList{msg(IDS_PASSWORD_WRONG), msg(IDS_PASSWORD_RESET)}));
        QTest::mouseClick(dialog.GetDlgItem<QPushButton>(IDC_ADMIN_CANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(theApp.m_nUserLevel, 6);
    EXPECT_EQ(store.readText(SlotValueName(g_passwordSlotTable[2])), FactorySlotValue(2, vxtest::TestFactoryPasswords()));
}

TEST_F(AdminLoginDlgTest, AtLevelZeroModifyOpensNothing)
{
    const int result = run([&](QLineEdit*) {
        EXPECT_FALSE(modifyButton()->isEnabled());
        QTest::mouseClick(modifyButton(), Qt::LeftButton);
        // A disabled button ignores the click above, so the handler is also called directly to
        // show that it refuses level 0 by itself.
        dialog.OnModifyPassword();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(AdminLoginDlgTest, ThePasswordChangeShowsEachRefusalThenChangesTheSlotAndClosesBothDialogs)
{
    plantSlot(3, QStringLiteral("three-old"));
    // Any level but 0 enables Modify. Level 1 differs from the level 3 of the planted slot, so the
    // later check can tell that a password change does not log in.
    theApp.m_nUserLevel = 1;
    const int result = run([&](QLineEdit*) {
        // The first two rows break several rules at once, so the messages prove the order of the
        // checks: empty field, then differing new passwords, then the old password. Row two has a
        // wrong old password as well, yet only the mismatch is reported.
        EXPECT_FALSE(changePasswords({
            {QString(), QStringLiteral("a"), QStringLiteral("b")},                   // empty beats all
            {QStringLiteral("wrong"), QStringLiteral("a"), QStringLiteral("b")},     // differ
            {QStringLiteral("wrong"), QStringLiteral("new"), QStringLiteral("new")}, // no slot opens
            {QStringLiteral("three-old"), QStringLiteral("three-new"), QStringLiteral("three-new")},
        }));
    });
    // IDCANCEL rather than -1 shows that the successful change closed the administrator dialog
    // too, without the fallback in run().
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(takeMessages(), (QStringList{msg(IDS_PASSWORD_EMPTY), msg(IDS_PASSWORD_MISMATCH),
                                           msg(IDS_PASSWORD_OLD_WRONG), msg(IDS_PASSWORD_CHANGED)}));
    EXPECT_EQ(theApp.m_nUserLevel, 1);

    // The slot keeps its level with the new password; the old one is refused.
    run([&](QLineEdit* box) {
        // The refused password leaves the dialog open with an empty box, so the second one can be
        // typed straight after it.
        typeAndEnter(box, QStringLiteral("three-old"));
        typeAndEnter(box, QStringLiteral("three-new"));
    });
    EXPECT_EQ(takeMessages(), (QStringList{msg(IDS_PASSWORD_WRONG), msg(IDS_LOGIN_OK)}));
    EXPECT_EQ(theApp.m_nUserLevel, 3);
}

TEST_F(AdminLoginDlgTest, AChangeThatCannotBeSavedSaysSoAndKeepsTheDialogsOpen)
{
    plantSlot(9, QStringLiteral("nine-old"));
    theApp.m_nUserLevel = 2;
    run([&](QLineEdit*) {
        // Created only after plantSlot() has written the slot, and gone when the callback ends.
        // The failure thus hits the password change alone.
        vxtest::FileWriteLimit noWrites;
        EXPECT_TRUE(changePasswords({{QStringLiteral("nine-old"), QStringLiteral("n"), QStringLiteral("n")}}));
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(takeMessages(), QStringList{msg(IDS_PASSWORD_NOT_SAVED)});
    // The slot must still hold the old password together with its level, which is 7 for row 9: row
    // number and level are not the same thing.
    EXPECT_EQ(store.readText(SlotValueName(g_passwordSlotTable[9])),
              SlotValue(QStringLiteral("nine-old"), QStringLiteral("7")));
}

TEST_F(AdminLoginDlgTest, ShowsItsTextsInTheCurrentLanguage)
{
    struct Case {
        uint8_t language;
        const char* caption;
        const char* prompt;
        const char* ok;
        const char* modify;
        const char* cancel;
        const char* changeCaption;
        const char* confirmLabel;
    } const cases[] = {
        {0, "管理员", "请输入登录密码：", "确定", "修改", "退出", "密码修改", "确认新密码:"},
        {1, "Administrator", "Input password:", "Enter", "Modify", "Exit", "Password modification", "Confirm pwd"},
    };
    // At level 0 the Modify button would be disabled and the nested dialog with its two checks
    // would never open.
    theApp.m_nUserLevel = 1;
    for (const Case& c : cases) {
        // Hides the fixture's own language member for this pass. Both dialogs are reused from the
        // first case, so the second passes only if the texts are set again on each opening.
        vxtest::ScopedLanguage language(c.language);
        run([&](QLineEdit*) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_ADMIN_PROMPT), QString::fromUtf8(c.prompt));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_ADMIN_OK), QString::fromUtf8(c.ok));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_ADMIN_MODIFY), QString::fromUtf8(c.modify));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_ADMIN_CANCEL), QString::fromUtf8(c.cancel));
            CModifyPwdDlg& change = dialog.m_modifyPwdDlg;
            vxtest::DriveModal([&] { QTest::mouseClick(modifyButton(), Qt::LeftButton); },
                               [&](QWidget*) {
                                   EXPECT_EQ(change.windowTitle(), QString::fromUtf8(c.changeCaption));
                                   EXPECT_EQ(change.GetDlgItemText(IDC_MODIFY_CONFIRM_LABEL),
                                             QString::fromUtf8(c.confirmLabel));
                                   // Ends the nested dialog so that the mouse click which opened
                                   // it can return; run() then closes the administrator dialog if
                                   // it is still open.
                                   QTest::keyClick(&change, Qt::Key_Escape);
                               });
        });
    }
}

} // namespace
