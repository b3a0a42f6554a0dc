// The information box: what it shows in both languages, recorded or run modally.
#include "kit/message_box.h"

#include "kit/visual_style.h"
#include "kit_test_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks the information box in two ways. With a MessageBoxRecorder in scope, ShowInfoMessage and
// ShowInfoText leave a record of text, caption, owner and buttons to compare. Without one the box
// really runs its modal loop, and DriveModal looks inside and ends it with a key. The language,
// and where it matters the visual style, are set before the box is raised.
TEST(MessageBox, ShowsTheMessageTextWithCaptionOwnerAndOkOnly)
{
    struct Case {
        uint8_t language;
        // Selects the text; 12345 has none, and the box is still shown, with an empty text.
        uint32_t msgId;
        const char* text;
    } const cases[] = {
        {0, 40037, "       登录成功!!"},
        {1, 40037, "       Login is successful!!"},
        {1, 40039, "       Password error!!"},
        {1, 12345, ""},
    };
    QWidget owner;
    for (const Case& c : cases) {
        // Set before the box is asked for, because the same id gives a different text in each
        // language.
        vxtest::ScopedLanguage language(c.language);
        // New for each row, so exactly one recorded box is expected each time.
        vx::MessageBoxRecorder recorder;
        vx::ShowInfoMessage(&owner, c.msgId);
        ASSERT_EQ(recorder.shown().size(), 1u);
        const vx::ShownMessageBox& box = recorder.shown().front();
        EXPECT_EQ(box.text, QString::fromUtf8(c.text)) << c.msgId;
        EXPECT_EQ(box.caption, QStringLiteral("Information"));
        EXPECT_EQ(box.owner.data(), &owner);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.textFormat, Qt::PlainText);
    }
}

TEST(MessageBox, FixedTextIsShownAsGiven)
{
    vx::MessageBoxRecorder recorder;
    vx::ShowInfoText(nullptr, QStringLiteral("Send Fail！Please input the content"));
    // Text that looks like markup must appear with its tags, which is why the format is checked to
    // be plain text below.
    vx::ShowInfoText(nullptr, QStringLiteral("<b>COM3</b>"));
    ASSERT_EQ(recorder.shown().size(), 2u);
    EXPECT_EQ(recorder.shown()[0].text, QStringLiteral("Send Fail！Please input the content"));
    EXPECT_EQ(recorder.shown()[0].owner.data(), nullptr);
    EXPECT_EQ(recorder.shown()[1].text, QStringLiteral("<b>COM3</b>"));
    EXPECT_EQ(recorder.shown()[1].textFormat, Qt::PlainText);
}

TEST(MessageBox, RunsModallyUntilOkIsPressed)
{
    vxtest::ScopedLanguage language(1);
    QWidget owner;
    owner.show();
    // Shows that the call blocks: it must still be false while the box is open and true once the
    // box has been answered.
    bool returned = false;
    ASSERT_TRUE(vxtest::DriveModal(
        [&] {
            vx::ShowInfoMessage(&owner, 40042);
            returned = true;
        },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A failed ASSERT leaves only this lambda. The box then stays open until DriveModal's
            // guard closes it, which makes DriveModal return false and fails the test as well.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Information"));
            EXPECT_EQ(box->text(), QStringLiteral("       Successful modification!!"));
            EXPECT_EQ(box->parentWidget(), &owner);
            EXPECT_EQ(box->buttons().size(), 1);
            EXPECT_FALSE(returned);
            QTest::keyClick(box, Qt::Key_Return);
        }));
    EXPECT_TRUE(returned);
    owner.close();
}

} // namespace

namespace {

// The box opens with its OK button in focus, so Enter or Space answers it at once, in every style.
TEST(MessageBox, OpensWithItsButtonFocusedAndEnterPressesIt)
{
    for (const uint32_t style : {32831u, 32836u, 32837u, 32846u}) {
        SCOPED_TRACE(style);
        // Applied before the owner and the box are made, so both are built in the style under
        // test.
        vx::VisualStyle::apply(style);
        QWidget owner;
        owner.show();
        bool returned = false;
        ASSERT_TRUE(vxtest::DriveModal(
            [&] {
                vx::ShowInfoMessage(&owner, 40037);
                returned = true;
            },
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                // No widget has the application's focus until its window is active, so checking
                // earlier could find none.
                ASSERT_TRUE(QTest::qWaitForWindowActive(box));
                QWidget* ok = box->button(QMessageBox::Ok);
                // On failure the message names the class of the widget that holds the focus, or
                // "none".
                EXPECT_EQ(QApplication::focusWidget(), ok)
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
                // The key goes where the focus is, as the operator's key would.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
            }));
        EXPECT_TRUE(returned);
        owner.close();
    }
}

// As after a login attempt: the box is raised by a borderless modal dialog whose password box has
// the focus and whose login button is the default.
TEST(MessageBox, RaisedByAModalDialogItTakesTheFocusToItsButton)
{
    vx::VisualStyle::apply(32836);
    QDialog owner;
    owner.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* edit = new QLineEdit(&owner);
    auto* login = new QPushButton(QStringLiteral("Login"), &owner);
    login->move(0, 30);
    // As the default button it would be pressed by Return in the password box, so a key that went
    // to the dialog instead of the message box would count as a login.
    login->setDefault(true);
    int logins = 0;
    QObject::connect(login, &QPushButton::clicked, &owner, [&] { ++logins; });
    // Two modal loops are nested. The inner DriveModal notes this dialog as already open and waits
    // for a different modal window, the message box.
    ASSERT_TRUE(vxtest::DriveModal([&] { owner.exec(); }, [&](QWidget*) {
        edit->setFocus();
        bool returned = false;
        EXPECT_TRUE(vxtest::DriveModal(
            [&] {
                vx::ShowInfoMessage(&owner, 40039);
                returned = true;
            },
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowActive(box));
                EXPECT_EQ(QApplication::focusWidget(), box->button(QMessageBox::Ok))
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
            }));
        EXPECT_TRUE(returned);
        // The Return that answered the box must not have reached the dialog behind it.
        EXPECT_EQ(logins, 0);
        // Ends the outer loop. Without it the dialog would stay open until the guard closed it,
        // and the outer DriveModal would return false.
        owner.reject();
    }));
}

} // namespace
