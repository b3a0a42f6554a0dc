// Helpers of the matrix setup and rename tests: a Setting.ini of three matrix sections in the
// language under test, a wall view (not shown) whose frame records what it is asked, the view's
// dialog factories as the console registers them, and mouse and key work on the dialogs. UI thread.
#pragma once

#include "i18n/ui_text.h"
#include "pages/matrix_re_name_dlg.h"
#include "pages/matrix_setup_dlg.h"
#include "support/scoped_language.h"
#include "support/temp_dir.h"
#include "workspace/vexilo_view.h"
#include "workspace/wall_view_frame.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ostream>

class QComboBox;

// Readable failures: texts as UTF-8, file bytes as text with their line ends shown.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '\n' << QString::fromLocal8Bit(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("|\n")).toStdString();
}
class QTableWidget;

namespace vxtest {

// Records the calls, and the file as it was when the trees were rebuilt.
class MatrixRecordingFrame : public vx::WallViewFrame {
public:
    void RebuildInputSourceTrees() override;
    void UpdateMatrixSourcePage() override { calls.push_back("matrix page"); }
    void SetPaneText(vx::CommandId pane, const QString& text) override { calls.push_back("pane"); }

    std::vector<std::string> calls;
    QByteArray fileAtRebuild;
};

// One matrix section's keys in file order; the mode key is the language's own.
struct MatrixSectionText {
    QString type = QStringLiteral("NotUsed");
    QString maxNum = QStringLiteral("16");
    QString addr = QStringLiteral("1");
    QString delay = QStringLiteral("100");
    QString mode;       // empty: the language's default mode
    QString linkage = QStringLiteral("0");
    QStringList extra;  // further "key=value" lines at the end of the section
};

class MatrixPageTest : public ::testing::TestWithParam<uint8_t> {
protected:
    void SetUp() override;
    void TearDown() override;

    uint8_t Language() const { return GetParam(); }
    QString Default() const { return GetUiText(40102); }
    QString Manual() const { return GetUiText(40103); }

    // Writes Setting.ini from the three sections and loads the matrix settings from it.
    void WriteAndLoad();
    // The file the three sections make, GBK with CR LF, as WriteAndLoad writes it.
    QByteArray SectionsFile() const;
    QByteArray FileBytes() const;

    // Runs the setup through the view's command, calls `inside` with the dialog once its event loop
    // runs and the forms are filled; `inside` must end it. False when it never ran or did not end it.
    bool RunSetup(const std::function<void(CMatrixSetupDlg&)>& inside);
    // Runs the ribbon's rename with a current source of the given matrix (0 AV, 1 VGA, 2 HDMI).
    bool RunRibbonRename(uint16_t matrix, const std::function<void(CMatrixReNameDlg&)>& inside);

    ScopedLanguage m_language{GetParam()};
    ScopedWorkDir m_dir;
    std::array<MatrixSectionText, 3> m_sections;
    MatrixRecordingFrame m_frame;
    std::unique_ptr<CVexiloView> m_view;
    uint8_t m_savedSource = 0;
};

// The grid's cell texts row by row.
QStringList CellTexts(const QTableWidget& grid);
// Real mouse and key work.
void ClickCell(QTableWidget& grid, int row, int col);
void DoubleClickCell(QTableWidget& grid, int row, int col);
// Double-clicks the cell, selects what the editor holds and types the text over it; Enter closes
// the edit when `enter` is set, else the editor stays open.
void TypeIntoCell(QTableWidget& grid, int row, int col, const QString& text, bool enter = true);
void ClickButton(QWidget& dialog, uint32_t id);
void ClickTab(CMatrixSetupDlg& dialog, int index);
// Opens the list with the mouse and picks the entry with the keyboard, as an operator would.
void PickEntry(QComboBox& list, const QString& entry);
void PressKey(QWidget& target, Qt::Key key);

} // namespace vxtest
