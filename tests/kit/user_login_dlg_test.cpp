// The login dialog driven with real key and mouse events: the slot check at opening, every outcome
// of an attempt, leaving it, its texts, its painting and dragging it.
#include "app_ui/user_login_dlg.h"

#include "access_dialog_fixture.h"
#include "res/control_ids.h"
#include "res/string_ids.h"

#include <QBuffer>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QPushButton>

namespace {

using vxtest::AccessDialogTest;
using vxtest::TestFactoryPassword;

// Each test gets one dialog and passes its steps to run(), which opens it modally and carries them
// out while DoModal is still waiting. The steps check what happens inside the dialog; the value
// run() returns tells how it closed.
class UserLoginDlgTest : public AccessDialogTest {
protected:
    // Opens the dialog modally, runs `inside` on it and returns the dialog's result.
    int run(const std::function<void(CUserLoginDlg&, QLineEdit*)>& inside)
    {
        // Also the value for a dialog the steps left open, since run() then ends it with -1
        // itself.
        int result = -1;
        EXPECT_TRUE(vxtest::DriveModal([&] { result = dialog.DoModal(); },
                                       [&](QWidget* modal) {
                                           EXPECT_EQ(modal, &dialog);
                                           auto* box = dialog.GetDlgItem<QLineEdit>(IDC_LOGIN_PASSWORD);
                                           ASSERT_NE(box, nullptr);
                                           inside(dialog, box);
                                           // DoModal returns only once the dialog has ended, so
                                           // one that is still open must be closed here or the
                                           // test would hang.
                                           if (dialog.isVisible())
                                               dialog.EndDialog(-1); // still open: the case's own check
                                       }));
        return result;
    }

    // One object serves every run() of a test, so a second run reopens the same dialog and shows
    // that nothing is left over from the first.
    CUserLoginDlg dialog;
};

TEST_F(UserLoginDlgTest, OpeningOnAFreshStoreWritesTheSlotsAndTheEmptyPasswordLogsInAtLevelZero)
{
    const int result = run([&](CUserLoginDlg&, QLineEdit* box) {
        // Checked before any key is sent, so the marker and the slots can only come from the
        // opening.
        EXPECT_TRUE(store.readText(BuildMarkerName()).has_value());
        EXPECT_EQ(store.readText(SlotValueName(g_passwordSlotTable[11])),
                  FactorySlotValue(11, vxtest::TestFactoryPasswords()));
        EXPECT_EQ(dialog.focusWidget(), box);
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // The untouched box is submitted as it is: an empty password is an attempt too, with its
        // own message.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(theApp.m_nUserLevel, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].owner, &dialog);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(takeMessages(), QStringList{msg(IDS_LOGIN_NO_PASSWORD)});
}

TEST_F(UserLoginDlgTest, EachAttemptShowsItsMessageAndOnlyAMatchEndsTheDialog)
{
    // Replaces slot 3's factory password, which makes the factory one for that slot a wrong
    // password in the cases below.
    plantSlot(3, QStringLiteral("planted three"));
    struct Case {
        QString typed;
        uint32_t message;
        int result; // -1: still open afterwards
        int level;
    };
    // Slots 11, 10, 9 and 3 give levels 9, 8, 7 and 3. None of them is the starting level 5, so a
    // 5 afterwards proves that a failed attempt left the level alone.
    const Case cases[] = {
        {TestFactoryPassword(11), IDS_LOGIN_OK, IDOK, 9},
        {TestFactoryPassword(10), IDS_LOGIN_OK, IDOK, 8},
        {TestFactoryPassword(9), IDS_LOGIN_OK, IDOK, 7},
        {QStringLiteral("planted three"), IDS_LOGIN_OK, IDOK, 3},
        {TestFactoryPassword(3), IDS_PASSWORD_WRONG, -1, 5},
        {QStringLiteral("wrong"), IDS_PASSWORD_WRONG, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Set again for each case, or the level of the login before would still stand.
        theApp.m_nUserLevel = 5;
        const int result = run([&](CUserLoginDlg&, QLineEdit* box) {
            typeAndEnter(box, c.typed);
            // The box is emptied after a wrong password as well as after a right one.
            EXPECT_TRUE(box->text().isEmpty());
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(theApp.m_nUserLevel, c.level);
        // Enter in the box is one attempt: exactly one message.
        EXPECT_EQ(takeMessages(), QStringList{msg(c.message)});
    }
}

// A password copied with its line break is the password up to it, as a one-line box takes a paste;
// a character GBK cannot hold never gets into the box, so it cannot stand for a "?" in the digest.
TEST_F(UserLoginDlgTest, APastedPasswordIsItsFirstLineOfGbkCharacters)
{
    plantSlot(3, QStringLiteral("planted three"));
    theApp.m_nUserLevel = 5;
    const int result = run([&](CUserLoginDlg&, QLineEdit* box) {
        // The four bytes are one UTF-8 character that takes two UTF-16 units in a QString, and
        // both must be dropped. The text "planted", that character, " three" and the line break
        // then become "planted three", which matches slot 3.
        QApplication::clipboard()->setText(QStringLiteral("planted") + QString::fromUtf8("\xF0\x9F\x94\x91")
                                           + QStringLiteral(" three\r\n"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("planted three"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(theApp.m_nUserLevel, 3);
    EXPECT_EQ(takeMessages(), QStringList{msg(IDS_LOGIN_OK)});
}

TEST_F(UserLoginDlgTest, TheMasterResetRestoresTheSlotsAndLeavesTheDialogOpenAtTheSameLevel)
{
    plantSlot(3, QStringLiteral("planted three"));
    theApp.m_nUserLevel = 2;
    const int result = run([&](CUserLoginDlg&, QLineEdit* box) {
        QTest::keyClicks(box, vxtest::kTestMasterPassword);
        // The button is clicked instead of pressing Enter, so this path to an attempt is covered
        // too.
        QTest::mouseClick(dialog.GetDlgItem<QPushButton>(IDC_LOGIN_OK), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(box->text().isEmpty());
        // Taking the messages here also empties the record, so the reset's message is checked
        // apart from that of the login below.
        EXPECT_EQ(takeMessages(), QStringList{msg(IDS_PASSWORD_RESET)});
        // The factory password opens slot 3 again.
        typeAndEnter(box, TestFactoryPassword(3));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(theApp.m_nUserLevel, 3);
}

TEST_F(UserLoginDlgTest, TheExitButtonAndEscapeCancel)
{
    // The exit button and Escape must give the same result, on two openings of the same dialog.
    EXPECT_EQ(run([&](CUserLoginDlg&, QLineEdit*) {
                  QTest::mouseClick(dialog.GetDlgItem<QPushButton>(IDC_LOGIN_EXIT), Qt::LeftButton);
              }),
              IDCANCEL);
    EXPECT_EQ(run([&](CUserLoginDlg&, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Escape); }), IDCANCEL);
    // Leaving is not an attempt, so no message appears.
    EXPECT_TRUE(takeMessages().isEmpty());
}

TEST_F(UserLoginDlgTest, ShowsItsTextsInTheCurrentLanguageWithoutACaptionRow)
{
    struct Case {
        uint8_t language;
        const char* prompt;
        const char* login;
        const char* exit;
    } const cases[] = {
        {0, "输入登录密码", "确定登录", "退出登录"},
        {1, "Login Password", "Login", "Exit"},
    };
    for (const Case& c : cases) {
        // The dialog object already exists when the language changes, so its texts have to be set
        // at each opening and not just once at construction.
        vxtest::ScopedLanguage language(c.language);
        run([&](CUserLoginDlg&, QLineEdit*) {
            EXPECT_EQ(dialog.GetDlgItemText(IDC_LOGIN_PROMPT), QString::fromUtf8(c.prompt));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_LOGIN_OK), QString::fromUtf8(c.login));
            EXPECT_EQ(dialog.GetDlgItemText(IDC_LOGIN_EXIT), QString::fromUtf8(c.exit));
            EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
            EXPECT_FALSE(dialog.m_stcFrame->isVisible());
        });
    }
}

// The colour at the centre of the logo frame when the dialog paints itself.
QColor LogoCentre(CUserLoginDlg& dialog)
{
    // Grabbing makes the dialog paint again, so each call shows the logo file as it is at that
    // moment. The frame's geometry is in its parent's coordinates, which here serve as pixel
    // positions in the image.
    const QImage shot = dialog.grab().toImage();
    return shot.pixelColor(dialog.m_stcLogo->geometry().center());
}

TEST_F(UserLoginDlgTest, PaintsLogoJpgIntoTheFrameAndTheBuiltInLogoWhenItCannotBeDrawn)
{
    // A single colour stays the same at the centre however the picture is scaled, and PNG is
    // lossless, so the colour can be compared exactly.
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(QColor(220, 0, 0));
    QByteArray png;
    {
        // The inner block closes the buffer before the bytes are used.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(red.save(&buffer, "PNG"));
    }

    run([&](CUserLoginDlg&, QLineEdit*) {
        ASSERT_FALSE(dialog.m_bmpLogo.isNull());
        ASSERT_FALSE(dialog.m_bmpBackground.isNull());
        // Taken before the test writes a Logo.jpg, as the reference for the fallback below. It
        // must differ from the red, or the next check would prove nothing.
        const QColor builtIn = LogoCentre(dialog);
        EXPECT_NE(builtIn, QColor(220, 0, 0));

        // The picture is decoded by its content, whatever its name says.
        dir.write(QStringLiteral("Logo.jpg"), png);
        EXPECT_EQ(LogoCentre(dialog), QColor(220, 0, 0));

        dir.write(QStringLiteral("Logo.jpg"), "not a picture");
        // A file that cannot be decoded brings back the built-in logo, not the last picture that
        // could be drawn.
        EXPECT_EQ(LogoCentre(dialog), builtIn);
    });
}

TEST_F(UserLoginDlgTest, DraggingTheSurfaceMovesTheWindow)
{
    run([&](CUserLoginDlg&, QLineEdit*) {
        const QPoint start = dialog.pos();
        const QPoint grip(40, 20); // on the background, off every control
        QTest::mousePress(&dialog, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&dialog, grip + QPoint(30, 12));
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, grip + QPoint(30, 12));
        // The window moves by the pointer's distance from where it was pressed: from (40, 20) to
        // (70, 32) is (30, 12).
        EXPECT_EQ(dialog.pos(), start + QPoint(30, 12));
    });
}

} // namespace
