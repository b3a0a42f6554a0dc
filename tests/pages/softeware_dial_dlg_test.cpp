// The software DIP addressing page with real keys and clicks: codes typed and applied with Enter or
// the button take the running positions, a grid click restarts them, an empty code sends nothing,
// the four code buttons, and the edit's focus and selection after each button.
#include "unit_page_fixture.h"

#include "kit/message_box.h"
#include "pages/softeware_dial_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

using vxtest::UnitPageTest;

class DialTest : public UnitPageTest {
protected:
    void SetUp() override
    {
        UnitPageTest::SetUp();
        OpenFrame();
        m_page = static_cast<CSoftewareDialDlg*>(Page(ID_PAGE_DIAL));
        m_edit = m_page->GetDlgItem<QLineEdit>(IDC_DIAL_CODE);
        ASSERT_NE(m_edit, nullptr);
    }
    void Type(const QString& code)
    {
        m_edit->selectAll();
        QTest::keyClicks(m_edit, code);
    }

    CSoftewareDialDlg* m_page = nullptr;
    QLineEdit* m_edit = nullptr;
};

TEST_F(DialTest, CodesTakeTheRunningPositionsFromTheClickedCell)
{
    // The page was built before the view: the running number starts at cell 1.
    EXPECT_EQ(m_edit->text(), QStringLiteral("0"));
    Type(QStringLiteral("77"));
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(Next(), Frame("0000", "FA03004D0101"));

    // Cell (1, 2) clicked on the 4 x 4 wall, then three codes: the clicked cell and the two after it.
    vxtest::ClickUnit(*m_view, 1, 2);
    Type(QStringLiteral("1234"));
    QTest::keyClick(m_edit, Qt::Key_Enter);
    EXPECT_EQ(Next(), Frame("0000", "FA0304D20203"));
    Type(QStringLiteral("2345"));
    Click(*m_page, IDC_DIAL_APPLY);
    EXPECT_EQ(Next(), Frame("0000", "FA0309290204"));
    Type(QStringLiteral("3456"));
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(Next(), Frame("0000", "FA030D800301"));
    // The same code again: the same cell.
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(Next(), Frame("0000", "FA030D800301"));
    EXPECT_FALSE(m_view->m_wallGrid.m_bMouseSelected);
    // After Apply the edit has the focus with its whole text selected.
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("3456"));
}

TEST_F(DialTest, OnlyDigitsFourAtMostTypedOrPastedAndAClickSelectsAll)
{
    Type(QStringLiteral("1a2-34 56"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("1234"));

    // A paste of digits is cut to four; a paste with anything else is refused whole.
    m_edit->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("987654"));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("9876"));
    m_edit->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("12ab"));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), QString());

    Type(QStringLiteral("4321"));
    m_edit->deselect();
    Click(m_edit);
    ASSERT_TRUE(vxtest::WaitUntil([&] { return m_edit->selectedText() == QStringLiteral("4321"); }));
    Click(m_edit);
    ASSERT_TRUE(vxtest::WaitUntil([&] { return m_edit->selectedText() == QStringLiteral("4321"); }));
}

TEST_F(DialTest, EmptyCodeShowsTheFrameworkRefusalAndSendsNothing)
{
    vxtest::ClickUnit(*m_view, 2, 2);
    m_edit->clear();
    {
        vx::MessageBoxRecorder recorder;
        QTest::keyClick(m_edit, Qt::Key_Return);
        ASSERT_EQ(recorder.shown().size(), 1u);
        EXPECT_EQ(recorder.shown()[0].text, QStringLiteral("Enter a positive integer."));
        EXPECT_EQ(recorder.shown()[0].caption, QCoreApplication::applicationName());
        EXPECT_EQ(recorder.shown()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The click is still pending: the next code goes to the clicked cell, and is the first frame out.
    EXPECT_TRUE(m_view->m_wallGrid.m_bMouseSelected);
    Type(QStringLiteral("5"));
    Click(*m_page, IDC_DIAL_APPLY);
    EXPECT_EQ(Next(), Frame("0000", "FA0300050303"));
}

TEST_F(DialTest, CodeButtonsGoWithoutAddressTheResetToTheSelection)
{
    vxtest::DragUnits(*m_view, 0, 1, 1, 2);
    const std::pair<uint32_t, QByteArray> buttons[] = {
        {IDC_DIAL_READ_CODE, Frame("0000", "FA02")},
        {IDC_DIAL_CREATE_CODE, Frame("0000", "FA01")},
        {IDC_DIAL_CLOSE_MENU, Frame("0000", "FA04")},
        {IDC_DIAL_RESET, Frame("2132", "7E0301")},
    };
    Type(QStringLiteral("42"));
    for (const auto& [id, frame] : buttons) {
        Click(*m_page, id);
        EXPECT_EQ(Next(), frame) << id;
        EXPECT_TRUE(m_edit->hasFocus()) << id;
        EXPECT_EQ(m_edit->selectedText(), QStringLiteral("42")) << id;
    }
}

} // namespace
