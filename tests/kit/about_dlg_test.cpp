// The About dialog in both languages, and the About command that runs it modally.
#include "app_ui/about_dlg.h"

#include "app/vexilo_app.h"
#include "kit_test_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// DoModal does not return while the dialog is up, so the checks and the closing click sit in the
// second callback, and result gets its value only after that click. The dialog is built inside the
// loop, after the language is set for that pass.
TEST(AboutDlg, ShowsItsTextsInTheCurrentLanguageAndEndsWithOk)
{
    struct Case {
        uint8_t language;
        const char* caption;
        const char* button;
    } const cases[] = {{0, "关于", "确定"}, {1, "About", "Enter"}};
    for (const Case& c : cases) {
        vxtest::ScopedLanguage language(c.language);
        CAboutDlg dialog;
        int result = 0;
        ASSERT_TRUE(vxtest::DriveModal([&] { result = dialog.DoModal(); },
                                       [&](QWidget* modal) {
                                           EXPECT_EQ(modal, &dialog);
                                           EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
                                           EXPECT_EQ(dialog.GetDlgItemText(IDC_ABOUT_NAME), QStringLiteral("Pelmora"));
                                           auto* ok = dialog.GetDlgItem<QPushButton>(IDC_ABOUT_OK);
                                           // A failed ASSERT returns from this callback only, not
                                           // from the test, so the click below is skipped and no
                                           // null button is used.
                                           ASSERT_NE(ok, nullptr);
                                           EXPECT_EQ(ok->text(), QString::fromUtf8(c.button));
                                           QTest::mouseClick(ok, Qt::LeftButton);
                                       }));
        EXPECT_EQ(result, IDOK);
    }
}

TEST(AboutDlg, ShowsTheProgramIcon)
{
    CAboutDlg dialog;
    bool found = false;
    // Only labels placed directly on the dialog count. A label that shows text has a null pixmap,
    // so one with a picture is enough.
    for (QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->pixmap().isNull())
            found = true;
    }
    EXPECT_TRUE(found);
}

TEST(AboutDlg, AboutCommandRunsTheDialogModallyUntilEnter)
{
    vxtest::ScopedLanguage language(1);
    bool returned = false;
    ASSERT_TRUE(vxtest::DriveModal(
        [&] {
            theApp.OnAppAbout();
            returned = true;
        },
        [&](QWidget* modal) {
            // The command makes its own dialog, so there is no object to compare with; the cast
            // gives null for any other type.
            auto* about = qobject_cast<CAboutDlg*>(modal);
            ASSERT_NE(about, nullptr);
            EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
            // Still false while the dialog is up, which proves that OnAppAbout waits for it.
            EXPECT_FALSE(returned);
            QTest::keyClick(about, Qt::Key_Return); // the OK button is the default one
        }));
    EXPECT_TRUE(returned);
}

} // namespace
