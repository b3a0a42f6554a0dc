// The matrix setup dialog on real mouse and key events, in both languages, with Setting.ini
// compared byte for byte after OK.
#include "matrix_setup_fixture.h"

#include "app/vexilo_app.h"
#include "res/control_ids.h"
#include "support/accessible_name.h"
#include "view_test_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>

namespace vxtest {
namespace {

using SetupTest = MatrixPageTest;

// Drives the matrix setup dialog through its own widgets and compares three things: what the grid
// and lists show, what theApp.m_settings.m_matrix holds, and the bytes of Setting.ini. Each test
// shapes m_sections, calls WriteAndLoad, then works the dialog in a RunSetup callback that has to
// close it. m_sections is both the input and the expectation: SectionsFile() rebuilds the file
// text from it, so where OK should change the file, the test first edits m_sections to match.
// Picks in the forms, the linkage box and the numbering buttons reach memory at once, while typed
// grid cells wait for OK.
QStringList Numbers(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

// Outputs 1..6 of a manual table set to first, first + 1, ...
QStringList OutLines(int first)
{
    // Keys count from 1, as m_strOut is indexed in these tests: OutLines(11) gives Out[1]=11 up to
    // Out[6]=16.
    QStringList lines;
    for (int u = 1; u <= 6; ++u)
        lines << QStringLiteral("Out[%1]=%2").arg(u).arg(first + u - 1);
    return lines;
}

// The stored table is 11..16 but the grid shows 1..6, because the default mode displays the unit
// numbers instead of the table. That difference lets the test prove that OK does not write the
// displayed numbers over the stored ones.
TEST_P(SetupTest, DefaultModeShowsTheUnitsLockedAndOkSavesTheSameFile)
{
    m_sections[0].extra = OutLines(11);
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_EQ(dlg.m_wndTab->currentIndex(), 0);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(dlg.m_gridCtrl.rowHeight(0), 22);
        EXPECT_EQ(dlg.m_gridCtrl.columnWidth(2), 23);
        EXPECT_FALSE(dlg.m_gridCtrl.horizontalHeader()->isVisible());
        // Both ways into an edit are tried, a double-click and plain typing; neither may open an
        // editor or alter the cell.
        DoubleClickCell(dlg.m_gridCtrl, 0, 0);
        EXPECT_FALSE(dlg.m_gridCtrl.IsEditing());
        QTest::keyClicks(&dlg.m_gridCtrl, QStringLiteral("9"));
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl).front(), QStringLiteral("1"));
        // Numbering does nothing outside the manual mode.
        ClickButton(dlg, IDC_MATRIX_REVERSE);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({1, 2, 3, 4, 5, 6}));
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    EXPECT_EQ(FileBytes(), SectionsFile());
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strOut[1], QStringLiteral("11"));
    // Saved first, then the main window follows in the order its parts depend on.
    EXPECT_EQ(m_frame.fileAtRebuild, SectionsFile());
    // Comparing the whole list fixes the order and also that each call happens once.
    const std::vector<std::string> expected = {"rebuild trees", "pane", "matrix page"};
    EXPECT_EQ(m_frame.calls, expected);
}

// Grid cells map to units row by row, three to a row, so cell (1, 0) is unit 4. Forward numbering
// first sets the table to 1..6, which makes a refused entry visible as the unit's own number.
TEST_P(SetupTest, ManualModeNumbersBothWaysAndStoresTypedCellsByTheRules)
{
    m_sections[0].mode = Manual();
    m_sections[0].extra = OutLines(11);
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({11, 12, 13, 14, 15, 16}));
        ClickButton(dlg, IDC_MATRIX_REVERSE);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({6, 5, 4, 3, 2, 1}));
        // The numbering buttons change the settings in memory straight away, before OK.
        EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strOut[1], QStringLiteral("6"));
        ClickButton(dlg, IDC_MATRIX_FORWARD);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({1, 2, 3, 4, 5, 6}));

        // Above the range: 300 is stored as 255, not refused.
        TypeIntoCell(dlg.m_gridCtrl, 0, 0, QStringLiteral("300"));
        // Enter ended the edit, not the dialog.
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(dlg.m_gridCtrl.IsEditing());
        // 0, an empty text and -4 are refused, so units 2, 3 and 5 keep 2, 3 and 5 from the
        // forward numbering.
        TypeIntoCell(dlg.m_gridCtrl, 0, 1, QStringLiteral("0"));
        TypeIntoCell(dlg.m_gridCtrl, 0, 2, QString());
        // Kept as typed: the leading zeros reach both memory and the file.
        TypeIntoCell(dlg.m_gridCtrl, 1, 0, QStringLiteral("007"));
        TypeIntoCell(dlg.m_gridCtrl, 1, 1, QStringLiteral("-4"));
        // Left open: OK takes it.
        TypeIntoCell(dlg.m_gridCtrl, 1, 2, QStringLiteral("9"), false);
        // Without an open editor here, the click on OK would not test that a pending edit is
        // taken.
        ASSERT_TRUE(dlg.m_gridCtrl.IsEditing());
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    const MatrixConfig& av = theApp.m_settings.m_matrix[0];
    QStringList outs;
    for (int u = 1; u <= 6; ++u)
        outs << av.m_strOut[size_t(u)];
    EXPECT_EQ(outs, QStringList({"255", "2", "3", "007", "5", "9"}));
    m_sections[0].extra = QStringList({"Out[1]=255", "Out[2]=2", "Out[3]=3", "Out[4]=007", "Out[5]=5", "Out[6]=9"});
    EXPECT_EQ(FileBytes(), SectionsFile());
}

TEST_P(SetupTest, EnterOutsideAnEditIsOkAndEscapeInAnEditOnlyDropsThatEdit)
{
    m_sections[2].mode = Manual();
    m_sections[2].extra = OutLines(31);
    WriteAndLoad();
    // Source 7 opens the dialog on tab 2, the section prepared above. It has to be set before
    // RunSetup, since the tab is chosen on opening.
    theApp.m_nCurSource = 7;
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_EQ(dlg.m_wndTab->currentIndex(), 2);
        TypeIntoCell(dlg.m_gridCtrl, 0, 0, QStringLiteral("44"), false);
        // Escape goes to the cell's editor, not to the dialog, so only the 44 is dropped and unit
        // 1 keeps 31.
        QTest::keyClick(dlg.m_gridCtrl.indexWidget(dlg.m_gridCtrl.currentIndex()), Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());
        TypeIntoCell(dlg.m_gridCtrl, 0, 1, QStringLiteral("45"));
        // No edit is open any more, so Return on the grid acts as OK and closes the dialog, which
        // RunSetup requires.
        QTest::keyClick(&dlg.m_gridCtrl, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
    }));
    EXPECT_EQ(theApp.m_settings.m_matrix[2].m_strOut[1], QStringLiteral("31"));
    EXPECT_EQ(theApp.m_settings.m_matrix[2].m_strOut[2], QStringLiteral("45"));
    m_sections[2].extra = OutLines(31);
    // The list counts from 0 and the keys from 1, so entry 1 is Out[2].
    m_sections[2].extra[1] = QStringLiteral("Out[2]=45");
    EXPECT_EQ(FileBytes(), SectionsFile());
}

// A typed cell lives only in the grid until OK, even after Enter has closed its editor. Changing
// tabs refills the grid from the settings, so the 99 is gone on return and never reaches memory or
// the file.
TEST_P(SetupTest, ATabChangeDropsTheGridEditsOfThePreviousTab)
{
    m_sections[1].mode = Manual();
    m_sections[1].extra = OutLines(21);
    m_sections[2].mode = Manual();
    m_sections[2].extra = OutLines(31);
    WriteAndLoad();
    theApp.m_nCurSource = 1;
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_EQ(dlg.m_wndTab->tabText(dlg.m_wndTab->currentIndex()), QStringLiteral("VGA/RGB"));
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({21, 22, 23, 24, 25, 26}));
        TypeIntoCell(dlg.m_gridCtrl, 0, 0, QStringLiteral("99"));
        ClickTab(dlg, 2);
        EXPECT_EQ(dlg.m_nCurMatrix, 2);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({31, 32, 33, 34, 35, 36}));
        ClickTab(dlg, 1);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({21, 22, 23, 24, 25, 26}));
        // OK is pressed on another tab than the one edited, so a leftover 99 would show up in
        // matrix 1 or in the file.
        ClickTab(dlg, 2);
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strOut[1], QStringLiteral("21"));
    EXPECT_EQ(FileBytes(), SectionsFile());
}

// The first run leaves the dialog on tab 1. The second must start again from the tab of source 0,
// with the tab, m_nCurMatrix and the grid in agreement, so that the typed 8 lands in matrix 0 and
// matrix 1 keeps its 21.
TEST_P(SetupTest, ReopenedAfterATabChangeAndEscapeTheGridAndOkFollowTheTabShown)
{
    m_sections[0].mode = Manual();
    m_sections[0].extra = OutLines(11);
    m_sections[1].mode = Manual();
    m_sections[1].extra = OutLines(21);
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        ClickTab(dlg, 1);
        EXPECT_EQ(dlg.m_nCurMatrix, 1);
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }));
    EXPECT_EQ(FileBytes(), SectionsFile());
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_EQ(dlg.m_wndTab->currentIndex(), 0);
        EXPECT_EQ(dlg.m_nCurMatrix, 0);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({11, 12, 13, 14, 15, 16}));
        TypeIntoCell(dlg.m_gridCtrl, 0, 0, QStringLiteral("8"));
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strOut[1], QStringLiteral("8"));
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strOut[1], QStringLiteral("21"));
    m_sections[0].extra[0] = QStringLiteral("Out[1]=8");
    EXPECT_EQ(FileBytes(), SectionsFile());
}

TEST_P(SetupTest, LinkageIsOneSwitchForAllThreeMatrices)
{
    // Only the VGA section has linkage on. One set section is enough for the box to open checked.
    m_sections[1].linkage = QStringLiteral("1");
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        auto* box = vx::FindDlgItem(&dlg, IDC_MATRIX_LINKAGE);
        EXPECT_TRUE(qobject_cast<QCheckBox*>(box)->isChecked());
        // Opening has already spread the switch to all three matrices, before any click.
        for (const MatrixConfig& m : theApp.m_settings.m_matrix)
            EXPECT_EQ(m.m_strLinkage, QStringLiteral("1"));
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }));
    // Escape saved nothing, the switch stays on in memory.
    EXPECT_EQ(FileBytes(), SectionsFile());
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        // The box opens checked from memory, so the first click turns all three off and the second
        // turns them on again.
        ClickButton(dlg, IDC_MATRIX_LINKAGE);
        for (const MatrixConfig& m : theApp.m_settings.m_matrix)
            EXPECT_EQ(m.m_strLinkage, QStringLiteral("0"));
        ClickButton(dlg, IDC_MATRIX_LINKAGE);
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    // OK writes the switch to every section, including the two that held 0 in the file.
    for (MatrixSectionText& s : m_sections)
        s.linkage = QStringLiteral("1");
    EXPECT_EQ(FileBytes(), SectionsFile());
    // None set: the box opens unchecked.
    for (MatrixSectionText& s : m_sections)
        s.linkage = QStringLiteral("0");
    // Loading again also resets memory, which still holds 1 from the previous run.
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_FALSE(qobject_cast<QCheckBox*>(vx::FindDlgItem(&dlg, IDC_MATRIX_LINKAGE))->isChecked());
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    EXPECT_EQ(FileBytes(), SectionsFile());
}

TEST_P(SetupTest, TheOpeningTabFollowsTheRawSourceIndex)
{
    for (int m = 0; m < 3; ++m) {
        m_sections[size_t(m)].mode = Manual();
        // The tables start at 11, 21 and 31, so the first cell alone tells which matrix filled the
        // grid.
        m_sections[size_t(m)].extra = OutLines(11 + 10 * m);
    }
    WriteAndLoad();
    // Sources 0 and 1 open the tab of the same number; the higher ones tried here, 2 to 25, all
    // open tab 2.
    const struct {
        uint8_t source;
        int tab;
        int firstOut;
    } cases[] = {{0, 0, 11}, {1, 1, 21}, {2, 2, 31}, {5, 2, 31}, {13, 2, 31}, {25, 2, 31}};
    for (const auto& c : cases) {
        theApp.m_nCurSource = c.source;
        ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
            // The cast makes a failure print the source as a number; a uint8_t would be streamed
            // as a character.
            EXPECT_EQ(dlg.m_wndTab->currentIndex(), c.tab) << int(c.source);
            EXPECT_EQ(dlg.m_nCurMatrix, c.tab) << int(c.source);
            EXPECT_EQ(CellTexts(dlg.m_gridCtrl).front(), QString::number(c.firstOut)) << int(c.source);
            QTest::keyClick(&dlg, Qt::Key_Escape);
        }));
    }
}

TEST_P(SetupTest, TheModeListRefillsAndLocksOrUnlocksTheGrid)
{
    m_sections[0].extra = OutLines(11);
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        QComboBox* mode = dlg.m_videoForm.List(MatrixFormList::Mapping);
        EXPECT_EQ(mode->currentText(), Default());
        PickEntry(*mode, Manual());
        // The picked mode is in memory at once, without OK.
        EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strConfigMode, Manual());
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({11, 12, 13, 14, 15, 16}));
        EXPECT_TRUE(dlg.m_gridCtrl.CellsEditable());
        TypeIntoCell(dlg.m_gridCtrl, 0, 0, QStringLiteral("4"));
        // Leaving the manual mode with an uncommitted 4 in cell (0, 0) discards it. Picking manual
        // again refills from the stored 11..16, which is what OK then writes.
        PickEntry(*mode, Default());
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({1, 2, 3, 4, 5, 6}));
        EXPECT_FALSE(dlg.m_gridCtrl.CellsEditable());
        PickEntry(*mode, Manual());
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    // Only the mode line differs from the file that was loaded; the Out lines stay 11..16.
    m_sections[0].mode = Manual();
    EXPECT_EQ(FileBytes(), SectionsFile());
}

// A form shows a stored value only if its list offers it, otherwise the list stays blank. The
// blank is display only: the odd value remains in memory and OK writes it back unchanged.
TEST_P(SetupTest, FormsShowOnlyTheValuesInForceAndPickedValuesStayAfterEscape)
{
    m_sections[0].type = QStringLiteral("AV_AE");
    m_sections[0].addr = QStringLiteral("1");
    m_sections[0].maxNum = QStringLiteral("16");
    m_sections[0].delay = QStringLiteral("150");
    m_sections[1].type = QStringLiteral("AV_MK"); // another matrix's tag
    m_sections[1].addr = QStringLiteral("01");
    m_sections[1].maxNum = QStringLiteral("abc");
    m_sections[1].mode = QStringLiteral("Other");
    m_sections[1].extra = OutLines(21);
    m_sections[2].type = QStringLiteral("HDMI_TRICOLOR_500");
    // This is the default mode's name in the language not under test, so it matches neither mode
    // and the list stays blank.
    m_sections[2].mode = Language() == 1 ? QStringLiteral("默认配置") : QStringLiteral("Default");
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        const auto shown = [&](CMatrixSetupForm& form) {
            QStringList texts;
            for (int n = 0; n < kMatrixFormLists; ++n)
                texts << form.List(MatrixFormList(n))->currentText();
            return texts;
        };
        // The texts come as protocol, number, address, delay and mode. A delay of 150 is not
        // offered, so the fourth is blank.
        EXPECT_EQ(shown(dlg.m_videoForm), QStringList({"AV_AE", "16", "1", "", Default()}));
        // Four of the five are blank: AV_MK is not in the VGA list, abc and 01 match no entry as
        // text, and Other is no known mode. Only the delay of 100 is shown.
        EXPECT_EQ(shown(dlg.m_vgaForm), QStringList({"", "", "", "100", ""}));
        EXPECT_EQ(shown(dlg.m_hdmiForm), QStringList({"HDMI_TRICOLOR_500", "16", "1", "100", ""}));
        // Lists are found by their labels, the grid by its frame's title.
        EXPECT_EQ(vxtest::LabelOf(dlg.m_hdmiForm.List(MatrixFormList::Protocol)), GetControlText(IDC_HDMIFORM_PROTOCOL_LABEL));
        EXPECT_EQ(vxtest::LabelOf(dlg.m_videoForm.List(MatrixFormList::Mapping)), GetControlText(IDC_AVFORM_CONFIG_LABEL));
        CMatrixSetupForm* const forms[] = {&dlg.m_videoForm, &dlg.m_vgaForm, &dlg.m_hdmiForm};
        for (CMatrixSetupForm* form : forms) {
            for (int n = 0; n < kMatrixFormLists; ++n) {
                QComboBox* list = form->List(MatrixFormList(n));
                EXPECT_EQ(vxtest::ScreenReaderName(list), vxtest::LabelOf(list)) << n;
                // accessibleName() is the property set on the list itself, so a name that comes
                // only from a neighbouring label would not pass.
                EXPECT_FALSE(list->accessibleName().isEmpty()) << n;
            }
        }
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&dlg.m_gridCtrl)->text(QAccessible::Name),
                  GetControlText(IDC_MATRIX_MANUAL_GROUP));
        // The protocol lists differ by matrix, so a protocol added to or removed from one form
        // changes its count here.
        EXPECT_EQ(dlg.m_videoForm.List(MatrixFormList::Protocol)->count(), 40);
        EXPECT_EQ(dlg.m_vgaForm.List(MatrixFormList::Protocol)->count(), 42);
        EXPECT_EQ(dlg.m_hdmiForm.List(MatrixFormList::Protocol)->count(), 36);

        // A mode text of neither kind shows the stored table, read-only.
        ClickTab(dlg, 1);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({21, 22, 23, 24, 25, 26}));
        EXPECT_FALSE(dlg.m_gridCtrl.CellsEditable());
        // The numbering buttons are as inert here as in the default mode.
        ClickButton(dlg, IDC_MATRIX_REVERSE);
        EXPECT_EQ(CellTexts(dlg.m_gridCtrl), Numbers({21, 22, 23, 24, 25, 26}));

        // PickEntry works with real mouse clicks, so the video form's tab has to be in front.
        ClickTab(dlg, 0);
        PickEntry(*dlg.m_videoForm.List(MatrixFormList::Protocol), QStringLiteral("AV_MK"));
        PickEntry(*dlg.m_videoForm.List(MatrixFormList::Delay), QStringLiteral("300"));
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }));
    // Picked values are in force at once; only OK writes them.
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strType, QStringLiteral("AV_MK"));
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strDelay, QStringLiteral("300"));
    // The blank lists have not been written back: abc is still the value in memory.
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strMaxNum, QStringLiteral("abc"));
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strOut[1], QStringLiteral("21"));
    EXPECT_EQ(FileBytes(), SectionsFile());
    // Nothing is picked in this run. OK saves what the escaped run left in memory.
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        EXPECT_EQ(dlg.m_videoForm.List(MatrixFormList::Protocol)->currentText(), QStringLiteral("AV_MK"));
        ClickButton(dlg, IDC_MATRIX_OK);
    }));
    m_sections[0].type = QStringLiteral("AV_MK");
    m_sections[0].delay = QStringLiteral("300");
    EXPECT_EQ(FileBytes(), SectionsFile());
}

// Filling the lists and the grid must not count as a user's choice. The delay of 150, which the
// list cannot show, and the manual table of matrix 1 must come through opening and Escape
// unchanged.
TEST_P(SetupTest, OpeningChangesNothingInMemory)
{
    m_sections[0].type = QStringLiteral("AV_FWM");
    m_sections[0].delay = QStringLiteral("150");
    m_sections[1].mode = Manual();
    m_sections[1].extra = OutLines(21);
    WriteAndLoad();
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }));
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strType, QStringLiteral("AV_FWM"));
    EXPECT_EQ(theApp.m_settings.m_matrix[0].m_strDelay, QStringLiteral("150"));
    EXPECT_EQ(theApp.m_settings.m_matrix[1].m_strOut[3], QStringLiteral("23"));
    // Escape leaves the main window alone: no tree rebuild, no pane text, no page update.
    EXPECT_TRUE(m_frame.calls.empty());
    EXPECT_EQ(FileBytes(), SectionsFile());
}

TEST_P(SetupTest, ATypePickedInAFormDrivesTheNextMatrixFrameAlsoAfterEscape)
{
    PtyPeer matrixPort;
    ASSERT_TRUE(matrixPort.ok());
    ResetSettings(2, 3);
    UsePort(1, matrixPort.path());
    m_sections[0].type = QStringLiteral("AV_VINET");
    m_sections[0].linkage = QStringLiteral("1");
    WriteAndLoad();
    // The first update opens the AV matrix's port and selects the first unit.
    m_view->resize(300, 200);
    m_view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    // The port has to be open before the source command, or the peer would have nothing to read.
    ASSERT_FALSE(m_view->IsPortClosed(1));

    // The wall's source command brings the unit's matrix switch with it, in the Type in force.
    m_view->SwitchWallSource();
    // Only the first byte is compared. Reading seven takes the rest of this frame off the line, so
    // the next read starts at the next frame.
    EXPECT_EQ(matrixPort.Read(7).left(1).toHex().toUpper(), QByteArray("FC"));
    ASSERT_TRUE(RunSetup([&](CMatrixSetupDlg& dlg) {
        PickEntry(*dlg.m_videoForm.List(MatrixFormList::Protocol), QStringLiteral("AV_MK"));
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }));
    m_view->SwitchWallSource();
    // The same command now sends a frame starting BB 04, so the type is taken from memory at
    // sending time, not from when the port was opened.
    EXPECT_EQ(matrixPort.Read(2).toHex().toUpper(), QByteArray("BB04"));
    // The file still says AV_VINET although the frames already follow AV_MK.
    EXPECT_EQ(FileBytes(), SectionsFile());
    // matrixPort is a local and goes away when the test body ends, before TearDown destroys the
    // view, so the ports are closed while their peer still exists.
    m_view->CloseAllPorts();
}

// The parameter is the language number that the fixture hands to ScopedLanguage; the lambda turns
// it into the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Languages, SetupTest, ::testing::Values(uint8_t(1), uint8_t(0)),
                         [](const auto& info) { return info.param == 1 ? "English" : "Chinese"; });

} // namespace
} // namespace vxtest
