// The special-shaped splicing dialog opened through the command registry in the real frame: once
// only, Chinese texts with its note in either language, the number filter under typing, and Apply's
// two frames to the selected units on a pseudo-terminal wall. Every window is closed.
#include "pages/spcial_shaped_splice_dlg.h"

#include "kit/control_id.h"
#include "page_test_fixture.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each test opens the dialog by dispatching its command, drives it with clicks and keys, and
// compares the frames that reach the other end of the link. The helpers find the dialog among the
// application's top-level windows, so its presence is checked apart from the view's
// m_bSpliceDlgOpen flag. Units are selected before Apply, because both of its frames are checked
// against the selection.
class SpliceDialogTest : public vxtest::PageTest {
protected:
    // Only visible dialogs count: one that is closed but not yet deleted can still be among the
    // top-level widgets.
    static std::vector<CSpcialShapedSpliceDlg*> OpenDialogs()
    {
        std::vector<CSpcialShapedSpliceDlg*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CSpcialShapedSpliceDlg*>(widget); dialog && dialog->isVisible())
                found.push_back(dialog);
        }
        return found;
    }
    // Gives null unless exactly one dialog is visible after the command, so a missing dialog and a
    // doubled one both stop the caller at its ASSERT_NE.
    CSpcialShapedSpliceDlg* Open()
    {
        EXPECT_TRUE(m_frame->commands().dispatch(ID_SPECIAL_SPLICE));
        const auto dialogs = OpenDialogs();
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }
    static QLineEdit* Edit(CSpcialShapedSpliceDlg* dialog, uint32_t id) { return dialog->GetDlgItem<QLineEdit>(id); }
};

TEST_F(SpliceDialogTest, OpensOnceWithItsOwnTexts)
{
    OpenFrame(1);
    CSpcialShapedSpliceDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(m_view->m_bSpliceDlgOpen);
    EXPECT_TRUE(m_frame->commands().dispatch(ID_SPECIAL_SPLICE));
    EXPECT_EQ(OpenDialogs().size(), 1u) << "a second command opens nothing";

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("任意拼接设置"));
    EXPECT_EQ(dialog->GetDlgItemText(IDC_SPLICE_NOTE), QStringLiteral("注意：异形拼接功能只限竖屏拼接器使用，横屏拼接器慎用！"));
    EXPECT_EQ(dialog->GetDlgItemText(IDC_SPLICE_PARAM_GROUP), QStringLiteral("拼接参数设置"));
    EXPECT_EQ(dialog->GetDlgItemText(IDC_SPLICE_APPLY), QStringLiteral("应用"));
    EXPECT_EQ(dialog->m_cboUse->currentText(), QStringLiteral("关"));
    EXPECT_EQ(dialog->m_cboForm->currentText(), QStringLiteral("横屏"));
    EXPECT_EQ(Edit(dialog, IDC_SPLICE_WIDTH)->text(), QString());
    // The fine buttons send nothing.
    for (uint32_t id = IDC_SPLICE_FINE_FIRST; id <= IDC_SPLICE_FINE_LAST; ++id)
        Click(dialog->GetDlgItem<QPushButton>(id));
    EXPECT_TRUE(PeerStaysQuiet());

    // Exit closes it and clears the flag; the next command builds a fresh dialog.
    TypeInto(Edit(dialog, IDC_SPLICE_WIDTH), QStringLiteral("12"));
    Click(dialog->GetDlgItem<QPushButton>(IDCANCEL));
    ASSERT_TRUE(vxtest::WaitUntil([] { return OpenDialogs().empty(); }));
    EXPECT_FALSE(m_view->m_bSpliceDlgOpen);
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Edit(dialog, IDC_SPLICE_WIDTH)->text(), QString());
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(vxtest::WaitUntil([] { return OpenDialogs().empty(); }));
    EXPECT_FALSE(m_view->m_bSpliceDlgOpen);
}

TEST_F(SpliceDialogTest, EditsKeepNumbersAndApplyQueuesBothFrames)
{
    OpenFrame(0);
    CSpcialShapedSpliceDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The cut to 65535 starts at 65506, not above 65535: 65505 stays as typed, 65506 already shows
    // 65535. Letters are dropped, and when nothing is left of the input, as with x, the edit shows
    // 0.
    const struct {
        const char* typed;
        const char* shown;
    } filter[] = {{"70000", "65535"}, {"65505", "65505"}, {"65506", "65535"}, {"12a", "12"}, {"x", "0"}};
    for (const auto& f : filter) {
        TypeInto(Edit(dialog, IDC_SPLICE_HEIGHT), QLatin1String(f.typed));
        EXPECT_EQ(Edit(dialog, IDC_SPLICE_HEIGHT)->text(), QLatin1String(f.shown)) << f.typed;
    }
    // Emptied, it shows 0 with the caret at the end.
    QLineEdit* height = Edit(dialog, IDC_SPLICE_HEIGHT);
    // The last row of the table left a single 0, so one Backspace empties the edit and the 0 has
    // to come back by itself.
    QTest::keyClick(height, Qt::Key_Backspace);
    EXPECT_EQ(height->text(), QStringLiteral("0"));
    EXPECT_EQ(height->cursorPosition(), 1);

    vxtest::DragUnits(*m_view, 1, 1, 2, 3);
    TypeInto(Edit(dialog, IDC_SPLICE_WIDTH), QStringLiteral("3840"));
    TypeInto(height, QStringLiteral("2160"));
    TypeInto(Edit(dialog, IDC_SPLICE_ROW_START), QStringLiteral("1"));
    TypeInto(Edit(dialog, IDC_SPLICE_COL_START), QStringLiteral("1"));
    Choose(dialog->m_cboUse, QStringLiteral("开"));
    Choose(dialog->m_cboForm, QStringLiteral("竖屏"));
    EXPECT_TRUE(PeerStaysQuiet());
    Click(dialog->GetDlgItem<QPushButton>(IDC_SPLICE_APPLY));
    // Width and height take two bytes each, high byte first: 3840 is 0F00 and 2160 is 0870, then
    // 01 stands for 开. The second frame holds row start 0001, column start 0001 and 01 for 竖屏.
    EXPECT_EQ(ReadFrames(2), (QStringList{SelectedUnitsFrame("7E060F00087001"), SelectedUnitsFrame("7E070001000101")}));

    // Enter presses Apply, the default button; an emptied edit sends 0000.
    TypeInto(Edit(dialog, IDC_SPLICE_ROW_START), QString());
    Choose(dialog->m_cboUse, QStringLiteral("关"));
    PressEnter(Edit(dialog, IDC_SPLICE_COL_START));
    // Only the first pair after 7E07 turns to 0000, which shows that the row start goes before the
    // column start; 关 makes the last byte of the first frame 00.
    EXPECT_EQ(ReadFrames(2), (QStringList{SelectedUnitsFrame("7E060F00087000"), SelectedUnitsFrame("7E070000000101")}));
    EXPECT_TRUE(PeerStaysQuiet());
    dialog->close();
}

} // namespace
