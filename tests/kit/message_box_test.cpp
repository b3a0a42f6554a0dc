// The information box: what it shows in both languages, recorded or run modally.
#include "kit/message_box.h"

#include "kit_test_fixture.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks the information box both as a request and as a running window. While a MessageBoxRecorder
// is alive, the boxes asked for land in its shown() list, so the first two tests read text, owner,
// buttons and format without anyone pressing OK. The last test uses no recorder: DriveModal gets
// one function that opens the box and one that inspects and closes it.
TEST(MessageBox, ShowsTheMessageTextWithCaptionOwnerAndOkOnly)
{
    // Number 12345 expects an empty text: the box is still shown, with its caption and OK button.
    struct Case {
        uint8_t language;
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
        vxtest::ScopedLanguage language(c.language);
        // A new recorder for each case starts with an empty list, so the count of exactly 1 below
        // holds for the later cases too.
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
    // The tags must survive letter by letter; read as rich text they would vanish and leave a bold
    // COM3.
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
    bool returned = false;
    ASSERT_TRUE(vxtest::DriveModal(
        [&] {
            vx::ShowInfoMessage(&owner, 40042);
            returned = true;
        },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Information"));
            EXPECT_EQ(box->text(), QStringLiteral("       Successful modification!!"));
            EXPECT_EQ(box->parentWidget(), &owner);
            EXPECT_EQ(box->buttons().size(), 1);
            // Still false while the box is open, which proves that ShowInfoMessage blocks until
            // Return closes it.
            EXPECT_FALSE(returned);
            QTest::keyClick(box, Qt::Key_Return);
        }));
    EXPECT_TRUE(returned);
    owner.close();
}

} // namespace
