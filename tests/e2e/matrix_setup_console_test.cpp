// The matrix setup and the input rename in the started console: the view's commands open the
// dialogs the console registers; a rename from a form reaches the matrix-input tree and the file
// only with the setup's OK, a rename from the ribbon at once.
#include "app/vexilo_app.h"
#include "kit_test_fixture.h"
#include "pages/matrix_re_name_ctrl.h"
#include "pages/matrix_re_name_dlg.h"
#include "pages/matrix_setup_dlg.h"
#include "platform/gbk.h"
#include "platform/profile_file.h"
#include "res/control_ids.h"
#include "support/temp_dir.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A console that skips the login, in English, on the VIDEO source, with an AV matrix of that many inputs.
QByteArray SettingsWithAvMatrix(int nInputs)
{
    // The count completes the last key: 3 ends the file with MaxNum=3. No InNm keys are written,
    // so the inputs start under their default names.
    return "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n"
           "[---LANGUAGE---]\r\nLanguage=1\r\n"
           "[---INPUT SOURCE---]\r\nInputSource=VIDEO\r\n"
           "[---AV MATRIX CONFIG---]\r\nType=AV_MK\r\nMaxNum="
        + QByteArray::number(nInputs) + "\r\n";
}

// The first column of the top-level items, from top to bottom, so one list comparison checks the
// count, the order, the numbers and the names of the inputs.
QStringList TreeTexts(CMainFrame& frame)
{
    QStringList texts;
    CMyTreeCtrl& tree = frame.m_wndMatrixBar.m_wndTree;
    for (int n = 0; n < tree.topLevelItemCount(); ++n)
        texts << tree.topLevelItem(n)->text(0);
    return texts;
}

void Click(QWidget& dialog, uint32_t id)
{
    // The cast gives null for a missing control as well as for one that is not a push button. The
    // assertion then leaves this helper but not its caller, which goes on, and the id is printed
    // to tell which click failed.
    auto* button = qobject_cast<QPushButton*>(vx::FindDlgItem(&dialog, id));
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Opens the New Name editor of a row with the mouse and types the name; the editor stays open.
void TypeNewName(CMatrixReNameCtrl& grid, int row, const QString& name)
{
    // visualRect answers in viewport coordinates, so the mouse events go to the viewport and not
    // to the grid. The row counts from 0: row 1 is the input the tree shows as 002.
    const QPoint cell = grid.visualRect(grid.model()->index(row, CMatrixReNameCtrl::kNewNameColumn)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    // The single click has made the cell current; the double click opens its editor, which
    // indexWidget then finds through the current index. The keys go straight to that editor.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClicks(grid.indexWidget(grid.currentIndex()), name);
}

TEST(MatrixSetupConsole, AFormRenameReachesTheTreeAndTheFileWithTheSetupsOk)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"), SettingsWithAvMatrix(3));
    ASSERT_TRUE(theApp.InitInstance());
    auto* frame = qobject_cast<CMainFrame*>(theApp.m_pMainFrame);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(theApp.m_pView, nullptr);
    // Three inputs without stored names: the tree numbers them from 001 and gives each the default
    // text.
    const QStringList before = {"001_AV Input Channel", "002_AV Input Channel", "003_AV Input Channel"};
    ASSERT_EQ(TreeTexts(*frame), before);

    bool setupShown = false;
    bool renameShown = false;
    QStringList treeAfterRename;
    // OnSetupMatrix does not return while its dialog is up, so everything done to the dialog sits
    // in the second callback. The flags are checked after the call, because a callback that meets
    // another kind of window just returns.
    EXPECT_TRUE(vxtest::DriveModal([&] { theApp.m_pView->OnSetupMatrix(); }, [&](QWidget* modal) {
        auto* setup = qobject_cast<CMatrixSetupDlg*>(modal);
        if (setup == nullptr)
            return;
        setupShown = true;
        // A second modal dialog inside the first: the click on the form's rename button blocks
        // until the rename dialog ends, so it needs a DriveModal of its own.
        EXPECT_TRUE(vxtest::DriveModal([&] { Click(setup->m_videoForm, IDC_AVFORM_RENAME); }, [&](QWidget* inner) {
            auto* rename = qobject_cast<CMatrixReNameDlg*>(inner);
            if (rename == nullptr)
                return;
            renameShown = true;
            TypeNewName(*rename->Grid(), 1, QStringLiteral("Studio"));
            // The editor of the cell is still open here; the button has to take over its text for
            // Studio to arrive.
            Click(*rename, IDC_RENAME_ENTER);
        }));
        // Read between the end of the rename and the setup's OK, the one moment that shows the new
        // name is still held back. After the OK below it would be too late to tell.
        treeAfterRename = TreeTexts(*frame);
        Click(*setup, IDC_MATRIX_OK);
    }));
    EXPECT_TRUE(setupShown);
    EXPECT_TRUE(renameShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(treeAfterRename, before);
    EXPECT_EQ(TreeTexts(*frame), QStringList({"001_AV Input Channel", "002_Studio", "003_AV Input Channel"}));
    // The key index counts from 0 while the tree counts from 1, so InNm[1] belongs to 002_Studio.
    EXPECT_EQ(vx::ProfileFile(dir.filePath(QStringLiteral("Setting.ini")))
                  .read(QStringLiteral("---AV MATRIX CONFIG---"), QStringLiteral("InNm[1]"), QString()),
              QStringLiteral("Studio"));
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

TEST(MatrixSetupConsole, ARibbonRenameIsSavedAtOnceAndShownInTheTree)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"), SettingsWithAvMatrix(2));
    ASSERT_TRUE(theApp.InitInstance());
    auto* frame = qobject_cast<CMainFrame*>(theApp.m_pMainFrame);
    ASSERT_NE(frame, nullptr);

    bool renameShown = false;
    EXPECT_TRUE(vxtest::DriveModal([&] { theApp.m_pView->OnMatrixRename(); }, [&](QWidget* modal) {
        auto* rename = qobject_cast<CMatrixReNameDlg*>(modal);
        if (rename == nullptr)
            return;
        renameShown = true;
        CMatrixReNameCtrl& grid = *rename->Grid();
        TypeNewName(grid, 0, QStringLiteral("Gate"));
        // Two Returns with different targets: the first goes to the editor and finishes the name,
        // the second goes to the grid and ends the dialog. No setup dialog stands around this one,
        // so no further OK is needed.
        QTest::keyClick(grid.indexWidget(grid.currentIndex()), Qt::Key_Return);
        QTest::keyClick(&grid, Qt::Key_Return);
    }));
    EXPECT_TRUE(renameShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The command leaves no rename pending once it has returned.
    EXPECT_FALSE(theApp.m_pView->m_bRenamePending);
    EXPECT_EQ(TreeTexts(*frame), QStringList({"001_Gate", "002_AV Input Channel"}));
    EXPECT_EQ(vx::ProfileFile(dir.filePath(QStringLiteral("Setting.ini")))
                  .read(QStringLiteral("---AV MATRIX CONFIG---"), QStringLiteral("InNm[0]"), QString()),
              QStringLiteral("Gate"));
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

// A name pasted with an emoji and a second line keeps what a one-line GBK edit holds; the file and
// the tree of the next start show that name, not a "?" in place of the emoji.
TEST(MatrixSetupConsole, APastedNameWithAnEmojiIsTheNameTheNextStartShows)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"), SettingsWithAvMatrix(2));
    ASSERT_TRUE(theApp.InitInstance());
    auto* frame = qobject_cast<CMainFrame*>(theApp.m_pMainFrame);
    ASSERT_NE(frame, nullptr);
    QString shown;
    EXPECT_TRUE(vxtest::DriveModal([&] { theApp.m_pView->OnMatrixRename(); }, [&](QWidget* modal) {
        auto* rename = qobject_cast<CMatrixReNameDlg*>(modal);
        if (rename == nullptr)
            return;
        CMatrixReNameCtrl& grid = *rename->Grid();
        TypeNewName(grid, 1, QStringLiteral("Cam "));
        QWidget* editor = grid.indexWidget(grid.currentIndex());
        // The clipboard holds two Chinese characters, an emoji that GBK cannot encode, a line
        // break and a second line. Pasted behind the typed "Cam ", only the two characters should
        // stay.
        QApplication::clipboard()->setText(QStringLiteral("北门") + QString::fromUtf8("\xF0\x9F\x93\xB7")
                                           + QStringLiteral("\r\nspare"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Read before Return closes the editor, so it proves that the paste itself was cut down,
        // not a later save.
        shown = qobject_cast<QLineEdit*>(editor)->text();
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(&grid, Qt::Key_Return);
    }));
    EXPECT_EQ(shown, QStringLiteral("Cam 北门"));
    const QStringList after = {"001_AV Input Channel", "002_Cam 北门"};
    EXPECT_EQ(TreeTexts(*frame), after);
    // In GBK the name takes 8 bytes, four for "Cam " and two for each Chinese character. The whole
    // file is kept for the comparison after the second start.
    const QByteArray stored = dir.read(QStringLiteral("Setting.ini"));
    EXPECT_TRUE(stored.contains("InNm[1]=Cam " + vx::ToGbk(QStringLiteral("北门")) + "\r\n"));
    EXPECT_EQ(theApp.ExitInstance(), 0);

    // A second InitInstance in the same folder plays the next start. The first frame went with
    // ExitInstance, so the pointer has to be fetched again.
    ASSERT_TRUE(theApp.InitInstance());
    frame = qobject_cast<CMainFrame*>(theApp.m_pMainFrame);
    ASSERT_NE(frame, nullptr);
    // The setting holds the bare name; the 002_ in front of it belongs to the tree's text alone.
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strInNm[1], QStringLiteral("Cam 北门"));
    EXPECT_EQ(TreeTexts(*frame), after);
    // This start must leave the file byte for byte as it was; a name changed by reading and
    // writing it back would show here.
    EXPECT_EQ(dir.read(QStringLiteral("Setting.ini")), stored);
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

} // namespace
