// The message dialog shows the application object's message text, as plain text, when it opens.
#include "app_ui/my_message_box_dlg.h"

#include "app/vexilo_app.h"
#include "kit_test_fixture.h"
#include "res/control_ids.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens one CMyMessageBoxDlg twice with different texts in theApp.m_strMsgText, and checks the
// label while the dialog runs.
TEST(MyMessageBoxDlg, ShowsTheMessageTextOfEachOpening)
{
    const QString previous = theApp.m_strMsgText;
    // Made once and opened twice: a dialog that read the text only when it was built would fail on
    // the second pass.
    CMyMessageBoxDlg dialog;
    for (const QString& message : {QStringLiteral("<i>COM2</i> 已打开"), QStringLiteral("第二次")}) {
        // Has to be set before DoModal, since the dialog takes its text from there and not from an
        // argument.
        theApp.m_strMsgText = message;
        int result = 0;
        ASSERT_TRUE(vxtest::DriveModal([&] { result = dialog.DoModal(); },
                                       [&](QWidget*) {
                                           auto* text = dialog.GetDlgItem<QLabel>(IDC_MSGBOX_TEXT);
                                           ASSERT_NE(text, nullptr);
                                           EXPECT_EQ(text->text(), message);
                                           EXPECT_EQ(text->textFormat(), Qt::PlainText);
                                           QTest::mouseClick(dialog.GetDlgItem<QPushButton>(IDC_OK), Qt::LeftButton);
                                       }));
        EXPECT_EQ(result, IDOK);
    }
    // theApp is shared by the whole test program, so the text found at the start is put back.
    theApp.m_strMsgText = previous;
}

} // namespace
