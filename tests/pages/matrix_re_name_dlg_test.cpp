// The matrix input rename, from a form and from the ribbon, on real mouse and key events in both
// languages, with Setting.ini compared byte for byte.
#include "matrix_setup_fixture.h"

#include "kit_test_fixture.h"

#include "app/vexilo_app.h"
#include "pages/matrix_re_name_ctrl.h"
#include "platform/registry_store.h"
#include "res/control_ids.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

namespace vxtest {
namespace {

using RenameTest = MatrixPageTest;

// Expects an item in each cell of the column, since a QTableWidget returns null for a cell without
// one.
QStringList Column(const QTableWidget& grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid.rowCount(); ++r)
        texts << grid.item(r, col)->text();
    return texts;
}

// The default names are consecutive texts, one for each matrix: matrix 0 has 40033 and matrix 2
// has 40035. All inputs of a matrix share the same default, so the name carries no input number.
QString DefaultName(int matrix)
{
    return GetUiText(40033 + uint32_t(matrix));
}

TEST_P(RenameTest, FromAFormTheNamesChangeInMemoryUntilTheSetupsOk)
{
    m_sections[2].maxNum = QStringLiteral("16");
    WriteAndLoad();
    // Set after the load and so present in memory only. It must show up as an old name in the
    // grid, and reach the file when the setup's OK writes the names.
    theApp.m_settings.m_matrix[2].m_strInNm[0] = QStringLiteral("Cam A");
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        ClickTab(dlg, 2);
        // The rename dialog opens on top of the setup dialog, so one modal loop is driven inside
        // another. The inner one has to end before the checks below it run.
        const bool renamed = DriveModal([&] { ClickButton(dlg.m_hdmiForm, IDC_HDMIFORM_RENAME); },
                                            [&](QWidget* modal) {
            auto* rename = qobject_cast<CMatrixReNameDlg*>(modal);
            ASSERT_NE(rename, nullptr);
            EXPECT_EQ(m_view->m_nRenameType, 2);
            CMatrixReNameCtrl& grid = *rename->Grid();
            ASSERT_EQ(grid.rowCount(), 16);
            EXPECT_EQ(Column(grid, 0).front(), QStringLiteral("001"));
            EXPECT_EQ(Column(grid, 0).back(), QStringLiteral("016"));
            EXPECT_EQ(Column(grid, 1)[0], QStringLiteral("Cam A"));
            EXPECT_EQ(Column(grid, 1)[1], DefaultName(2));
            EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), GetUiText(40032));
            // The number and the old name cannot be edited.
            DoubleClickCell(grid, 0, 0);
            EXPECT_FALSE(grid.IsEditing());
            DoubleClickCell(grid, 0, 1);
            EXPECT_FALSE(grid.IsEditing());
            TypeIntoCell(grid, 2, 2, QStringLiteral("Lobby"));
            // Enter in the editor ended only the edit.
            EXPECT_TRUE(rename->isVisible());
            TypeIntoCell(grid, 4, 2, QStringLiteral(" "), false);
            ClickButton(*rename, IDC_RENAME_ENTER);
        });
        EXPECT_TRUE(renamed);
        const MatrixConfig& hdmi = theApp.m_settings.m_matrix[2];
        EXPECT_EQ(hdmi.m_strInNm[0], QStringLiteral("Cam A"));
        // Row 1 got no new name and keeps its old one: an empty new name means "unchanged". Row 4
        // got a single blank, which does count as a name.
        EXPECT_EQ(hdmi.m_strInNm[1], DefaultName(2));
        EXPECT_EQ(hdmi.m_strInNm[2], QStringLiteral("Lobby"));
        EXPECT_EQ(hdmi.m_strInNm[4], QStringLiteral(" "));
        // At this point memory and file differ: the rename's OK changed the names, but the file is
        // still as WriteAndLoad left it and the frame has not been told anything.
        EXPECT_EQ(FileBytes(), SectionsFile());
        EXPECT_TRUE(m_frame.calls.empty());
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    // The file lists only names that differ from the default, so InNm[1] is absent. The index
    // counts from 0: the row shown as 003 is stored as InNm[2].
    m_sections[2].extra = QStringList({"InNm[0]=Cam A", "InNm[2]=Lobby", "InNm[4]= "});
    const QByteArray expected = SectionsFile();
    // The file keeps blanks only inside a value; a name of one blank is stored as such.
    EXPECT_EQ(FileBytes(), expected);
    // The frame keeps the file's bytes as they were when it was asked to rebuild. Being equal to
    // the final file, they show that the names were saved first.
    EXPECT_EQ(m_frame.fileAtRebuild, expected);
}

TEST_P(RenameTest, FromTheRibbonTheNamesAreSavedAtOnceAndTheTreesRebuilt)
{
    m_sections[1].maxNum = QStringLiteral("4");
    WriteAndLoad();
    ASSERT_TRUE(RunRibbonRename(1, [&](CMatrixReNameDlg& rename) {
        ASSERT_EQ(rename.Grid()->rowCount(), 4);
        EXPECT_EQ(Column(*rename.Grid(), 1), QStringList(4, DefaultName(1)));
        TypeIntoCell(*rename.Grid(), 3, 2, QStringLiteral("投影机"));
        // Enter outside an edit is OK.
        QTest::keyClick(rename.Grid(), Qt::Key_Return);
    }));
    EXPECT_FALSE(m_view->m_bRenamePending);
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strInNm[3], QStringLiteral("投影机"));
    // From the ribbon there is no setup dialog whose OK could follow, so the rename's own OK has
    // to write the file.
    m_sections[1].extra = QStringList({QStringLiteral("InNm[3]=投影机")});
    EXPECT_EQ(FileBytes(), SectionsFile());
    EXPECT_EQ(m_frame.fileAtRebuild, SectionsFile());
    const std::vector<std::string> expected = {"rebuild trees", "pane", "matrix page"};
    EXPECT_EQ(m_frame.calls, expected);
}

TEST_P(RenameTest, ACancelledRibbonRenameLeavesAFormRenameInMemoryOnly)
{
    m_sections[0].maxNum = QStringLiteral("8");
    WriteAndLoad();
    ASSERT_TRUE(RunRibbonRename(0, [&](CMatrixReNameDlg& rename) {
        TypeIntoCell(*rename.Grid(), 0, 2, QStringLiteral("Never"));
        QTest::keyClick(rename.Grid(), Qt::Key_Escape);
    }));
    // Cancelling has to clear the flag as well. If it stayed set, the rename from the form below
    // could be taken for one from the ribbon and be saved at once.
    EXPECT_FALSE(m_view->m_bRenamePending);
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strInNm[0], DefaultName(0));
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_TRUE(DriveModal([&] { ClickButton(dlg.m_videoForm, IDC_AVFORM_RENAME); },
                                   [&](QWidget* modal) {
            auto* rename = qobject_cast<CMatrixReNameDlg*>(modal);
            ASSERT_NE(rename, nullptr);
            TypeIntoCell(*rename->Grid(), 1, 2, QStringLiteral("Desk"));
            ClickButton(*rename, IDC_RENAME_ENTER);
        }));
        EXPECT_EQ(FileBytes(), SectionsFile());
        EXPECT_TRUE(m_frame.calls.empty());
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }));
    // Esc in the setup dialog does not take back a rename already confirmed: "Desk" stays in
    // memory while the file remains unchanged.
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strInNm[1], QStringLiteral("Desk"));
    EXPECT_EQ(FileBytes(), SectionsFile());
    EXPECT_TRUE(m_frame.calls.empty());
}

TEST_P(RenameTest, RowsFollowTheInputCountWithinTheStoredRange)
{
    // The count is stored as text. What is no number, empty or negative gives no rows, and a count
    // above 255 is cut to 255, so "300" gives 255 rows.
    const struct {
        const char* maxNum;
        int rows;
    } cases[] = {{"0", 0}, {"-3", 0}, {"abc", 0}, {"", 0}, {"300", 255}, {"255", 255}, {"1", 1}};
    for (const auto& c : cases) {
        m_sections[0].maxNum = QString::fromUtf8(c.maxNum);
        WriteAndLoad();
        ASSERT_TRUE(RunRibbonRename(0, [&](CMatrixReNameDlg& rename) {
            EXPECT_EQ(rename.Grid()->rowCount(), c.rows) << c.maxNum;
            // An empty grid has no last row to look at. Otherwise the last number is padded to
            // three digits: 1 row ends with "001", 255 rows with "255".
            if (c.rows > 0) {
                EXPECT_EQ(rename.Grid()->item(c.rows - 1, 0)->text(), QStringLiteral("%1").arg(c.rows, 3, 10, QLatin1Char('0')));
            }
            ClickButton(rename, IDC_RENAME_ENTER);
        }));
        // OK saves what it has, which for an empty grid is the file as it was.
        EXPECT_EQ(FileBytes(), SectionsFile()) << c.maxNum;
    }
}

TEST_P(RenameTest, TheColumnLayoutSurvivesAReopenAndGoesWithTheInterfaceReset)
{
    WriteAndLoad();
    ASSERT_TRUE(RunRibbonRename(0, [&](CMatrixReNameDlg& rename) {
        QHeaderView* head = rename.Grid()->horizontalHeader();
        EXPECT_EQ(head->sectionSize(0), 60);
        EXPECT_EQ(head->sectionSize(1), 150);
        EXPECT_EQ(head->sectionSize(2), 150);
        // Drag the border between the first two columns 30 pixels to the right.
        const int border = head->sectionViewportPosition(1) - 1;
        const int y = head->height() / 2;
        QTest::mousePress(head->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
        // The drag goes in two steps, as a real mouse would move. The border starts at the first
        // column's last pixel, 59, and ends at 89, which makes the column 60 + 30 = 90 wide.
        QTest::mouseMove(head->viewport(), QPoint(border + 15, y));
        QTest::mouseMove(head->viewport(), QPoint(border + 30, y));
        QTest::mouseRelease(head->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 30, y));
        EXPECT_EQ(head->sectionSize(0), 90);
        // The dialog is cancelled, yet the next opening finds the width of 90: the layout is kept
        // whichever way the dialog ends.
        QTest::keyClick(rename.Grid(), Qt::Key_Escape);
    }));
    ASSERT_TRUE(RunRibbonRename(0, [&](CMatrixReNameDlg& rename) {
        EXPECT_EQ(rename.Grid()->horizontalHeader()->sectionSize(0), 90);
        QTest::keyClick(rename.Grid(), Qt::Key_Escape);
    }));
    // Done while no rename dialog is open, so the next one finds no stored layout and starts with
    // its default width of 60.
    ASSERT_TRUE(vx::RegistryStore().removeSettingsGroup());
    ASSERT_TRUE(RunRibbonRename(0, [&](CMatrixReNameDlg& rename) {
        EXPECT_EQ(rename.Grid()->horizontalHeader()->sectionSize(0), 60);
        QTest::keyClick(rename.Grid(), Qt::Key_Escape);
    }));
}

// Runs each test above once for each language, and the last argument puts the language's name into
// the test's name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Languages, RenameTest, ::testing::Values(uint8_t(1), uint8_t(0)),
                         [](const auto& info) { return info.param == 1 ? "English" : "Chinese"; });

} // namespace
} // namespace vxtest
