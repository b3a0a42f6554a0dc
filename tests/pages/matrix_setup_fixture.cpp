// Helpers of the matrix setup and rename tests. UI thread only.
#include "matrix_setup_fixture.h"

#include "app/vexilo_app.h"
#include "platform/gbk.h"
#include "platform/registry_store.h"
#include "settings/input_source_catalog.h"
#include "kit_test_fixture.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace vxtest {

namespace {

// Prepares Setting.ini and the view for each test, and turns test steps into mouse, key and input
// method events. SectionsFile builds the bytes from m_sections, which WriteAndLoad writes and the
// tests later compare with FileBytes. RunSetup and RunRibbonRename start the view's command
// through DriveModal and hand the open dialog to the test's callback. Index 0 is AV, 1 VGA and 2
// HDMI, here as in m_sections.
constexpr const char* kSectionNames[3] = {"---AV MATRIX CONFIG---", "---VGA MATRIX CONFIG---", "---HDMI MATRIX CONFIG---"};

} // namespace

// Takes a copy of the file at the moment of the call, which lets a test prove that saving came
// first. The bytes are read without text conversion, so CR LF survives for the comparison. If the
// file cannot be opened, fileAtRebuild keeps its earlier content.
void MatrixRecordingFrame::RebuildInputSourceTrees()
{
    calls.push_back("rebuild trees");
    QFile file(QStringLiteral("Setting.ini"));
    if (file.open(QIODevice::ReadOnly))
        fileAtRebuild = file.readAll();
}

void MatrixPageTest::SetUp()
{
    // The source is global to the application, so it is kept here and put back in TearDown.
    m_savedSource = theApp.m_nCurSource;
    theApp.m_nCurSource = 0;
    vx::RegistryStore::keepSettingsGroup();
    m_view = std::make_unique<CVexiloView>();
    m_view->AttachFrame(&m_frame, nullptr);
    // Two rows of three make the six units that Out[1] to Out[6] refer to.
    m_view->m_nRows = 2;
    m_view->m_nCols = 3;
    m_view->m_bRenamePending = false;
    m_view->SetDialogFactory(vx::ViewDialog::SetupMatrix,
                             [](CVexiloView& owner) -> QWidget* { return new CMatrixSetupDlg(owner, &owner); });
    m_view->SetDialogFactory(vx::ViewDialog::MatrixRename,
                             [](CVexiloView& owner) -> QWidget* { return new CMatrixReNameDlg(owner, &owner); });
}

void MatrixPageTest::TearDown()
{
    // The view was given a pointer to m_frame, so it is destroyed while the frame still exists.
    m_view.reset();
    theApp.m_nCurSource = m_savedSource;
}

QByteArray MatrixPageTest::SectionsFile() const
{
    // The order of lines matters, because the result is compared byte for byte with what the
    // dialog saves. The mode's key is itself a translated text, so the file differs between the
    // languages in the key as well as the value. Only a null mode becomes the default; a mode set
    // to an empty text is written as empty.
    QStringList lines;
    for (int m = 0; m < 3; ++m) {
        const MatrixSectionText& s = m_sections[size_t(m)];
        lines << QStringLiteral("[%1]").arg(QLatin1String(kSectionNames[m]));
        lines << QStringLiteral("Type=") + s.type << QStringLiteral("MaxNum=") + s.maxNum
              << QStringLiteral("Addr=") + s.addr << QStringLiteral("Delay=") + s.delay
              << GetUiText(40104) + QLatin1Char('=') + (s.mode.isNull() ? Default() : s.mode)
              << QStringLiteral("Linkage=") + s.linkage;
        lines << s.extra;
    }
    // join puts CR LF between lines only; the one added at the end closes the last line.
    return vx::ToGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void MatrixPageTest::WriteAndLoad()
{
    m_dir.write(QStringLiteral("Setting.ini"), SectionsFile());
    theApp.LoadMatrixConfig();
    // Had loading changed the file, later comparisons could not tell the dialog's changes from the
    // loader's.
    ASSERT_EQ(FileBytes(), SectionsFile()) << "the loader rewrote the test's file";
}

QByteArray MatrixPageTest::FileBytes() const
{
    return m_dir.read(QStringLiteral("Setting.ini"));
}

bool MatrixPageTest::RunSetup(const std::function<void(CMatrixSetupDlg&)>& inside)
{
    // The command runs the dialog's own event loop, so the callback does its work while this call
    // is still in progress.
    return DriveModal([this] { m_view->OnSetupMatrix(); },
                          [&](QWidget* modal) {
                              auto* dialog = qobject_cast<CMatrixSetupDlg*>(modal);
                              ASSERT_NE(dialog, nullptr);
                              // The VGA and HDMI forms fill on the loop's first turn.
                              ASSERT_TRUE(WaitUntil([&] { return !dialog->m_bFillForms; }));
                              inside(*dialog);
                          });
}

bool MatrixPageTest::RunRibbonRename(uint16_t matrix, const std::function<void(CMatrixReNameDlg&)>& inside)
{
    // The ribbon renames the inputs of the current source's matrix.
    for (uint8_t n = 0; n < 26; ++n) {
        // Searches sources 0 to 25 for the first whose matrix type fits; types count from 1, so
        // matrix 0 looks for type 1. TearDown restores the source.
        theApp.m_nCurSource = n;
        if (GetCurrentMatrixType() == matrix + 1)
            break;
    }
    return DriveModal([this] { m_view->OnMatrixRename(); },
                      [&](QWidget* modal) {
                          auto* dialog = qobject_cast<CMatrixReNameDlg*>(modal);
                          ASSERT_NE(dialog, nullptr);
                          EXPECT_TRUE(m_view->m_bRenamePending);
                          EXPECT_EQ(m_view->m_nRenameType, matrix);
                          inside(*dialog);
                      });
}

QStringList CellTexts(const QTableWidget& grid)
{
    QStringList texts;
    for (int r = 0; r < grid.rowCount(); ++r) {
        // A cell without an item gives an empty text, so positions never shift: in a grid of three
        // columns, cell (1, 0) is always entry 3.
        for (int c = 0; c < grid.columnCount(); ++c)
            texts << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
    }
    return texts;
}

namespace {

QPoint CellCentre(QTableWidget& grid, int row, int col)
{
    // visualRect is in viewport coordinates, which is why the clicks go to viewport() and not to
    // the grid.
    return grid.visualRect(grid.model()->index(row, col)).center();
}

} // namespace

void ClickCell(QTableWidget& grid, int row, int col)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(grid, row, col));
}

void DoubleClickCell(QTableWidget& grid, int row, int col)
{
    const QPoint at = CellCentre(grid, row, col);
    // The plain click first makes the cell current, and TypeIntoCell finds the editor through
    // currentIndex().
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void TypeIntoCell(QTableWidget& grid, int row, int col, const QString& text, bool enter)
{
    DoubleClickCell(grid, row, col);
    // The cell's editor itself: a nested dialog need not be the active window offscreen.
    QWidget* editor = grid.indexWidget(grid.currentIndex());
    // A locked cell opens no editor and fails here, so tests of locked grids use DoubleClickCell
    // instead.
    ASSERT_NE(editor, nullptr) << "no editor opened";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Clearing is a step of its own, so an empty text leaves the editor empty.
    QTest::keyClick(editor, Qt::Key_Backspace);
    bool ascii = true;
    // One character beyond ASCII is enough to send the whole text through the input method.
    for (QChar ch : text)
        ascii = ascii && ch.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(editor, text);
    } else {
        // Chinese comes from the input method, committed as a whole.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(editor, &commit);
    }
    if (enter)
        QTest::keyClick(editor, Qt::Key_Return);
}

void ClickButton(QWidget& dialog, uint32_t id)
{
    // The cast accepts check boxes as well as push buttons, so the linkage box is clicked this way
    // too.
    auto* button = qobject_cast<QAbstractButton*>(vx::FindDlgItem(&dialog, id));
    ASSERT_NE(button, nullptr) << id;
    vxtest::ClickControl(button);
}

void ClickTab(CMatrixSetupDlg& dialog, int index)
{
    QTabBar* bar = dialog.m_wndTab->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void PickEntry(QComboBox& list, const QString& entry)
{
    const int index = list.findText(entry, Qt::MatchExactly);
    ASSERT_GE(index, 0) << entry.toStdString();
    QTest::mouseClick(&list, Qt::LeftButton);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // From the highlighted entry up or down to the wanted one, then Enter.
    const int from = std::max(list.currentIndex(), 0);
    // The keys go to the widget that has the focus, or to the popup if none has.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : popup;
    // A blank list has index -1. Home moves to entry 0, the point from which the steps are then
    // counted.
    if (list.currentIndex() < 0)
        QTest::keyClick(target, Qt::Key_Home);
    // At most one of the two loops runs: from entry 2 to 5 is three times Down, from 5 to 2 three
    // times Up, and an entry already current needs only Enter.
    for (int n = from; n < index; ++n)
        QTest::keyClick(target, Qt::Key_Down);
    for (int n = from; n > index; --n)
        QTest::keyClick(target, Qt::Key_Up);
    QTest::keyClick(target, Qt::Key_Return);
}

void PressKey(QWidget& target, Qt::Key key)
{
    QTest::keyClick(&target, key);
}

} // namespace vxtest
