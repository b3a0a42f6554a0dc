// The board type dialog opened from the board-type pane and driven with real clicks and keys: the
// stored type's button, OK with and without a change, a type that could not be stored, Cancel and
// the single dialog. Offscreen; every window it opens is closed.
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "pages/board_type_dlg.h"
#include "pages/page_dialogs.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "support/file_write_limit.h"
#include "view_test_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The index is the stored type: kRadios[k] is the button for the text "k", so "3" goes with
// IDC_BOARD_TYPE_D. The tests use the digit as an index, so the order here must not change.
constexpr uint32_t kRadios[] = {IDC_BOARD_TYPE_A, IDC_BOARD_TYPE_B, IDC_BOARD_TYPE_C, IDC_BOARD_TYPE_D,
                                IDC_BOARD_TYPE_E};

// Shared ground for the tests: open() goes through the command registry as the pane does, settle()
// finishes a close, and boxes, a member, exists before SetUp() and outlives TearDown().
class BoardTypeTest : public vxtest::ViewTest {
protected:
    void SetUp() override
    {
        // The base goes first, since m_view is dereferenced two lines down.
        ViewTest::SetUp();
        ShowView();
        vx::InstallPageDialogs(*m_view);
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT leaves its dialog open, so it is closed here while
        // the view still exists.
        if (m_view && m_view->m_pBoardTypeDlg)
            m_view->m_pBoardTypeDlg->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ViewTest::TearDown();
    }

    // The dialog the board-type pane opens, shown.
    CBoardTypeDlg* open()
    {
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // A failure therefore still returns, possibly with null, and each caller has to check the
        // pointer.
        EXPECT_TRUE(m_registry->dispatch(ID_STATUS_BOARD_TYPE));
        auto* dialog = qobject_cast<CBoardTypeDlg*>(m_view->m_pBoardTypeDlg.data());
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }
    // Lets the closed dialog go, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // k must be 0 to 4; nothing checks it.
    static QRadioButton* radio(CBoardTypeDlg& d, int k) { return d.GetDlgItem<QRadioButton>(kRadios[k]); }
    static void pressOk(CBoardTypeDlg& d) { QTest::mouseClick(d.GetDlgItem<QPushButton>(IDC_BOARD_OK), Qt::LeftButton); }

    // The tests set m_strBoardType in memory only, so a "BoardType" entry in this text comes from
    // a save.
    QByteArray settingsFile() const { return m_dir.read(QStringLiteral("Setting.ini")); }

    vx::MessageBoxRecorder boxes;
};

TEST_F(BoardTypeTest, OpeningChecksTheStoredTypesButtonOnlyForAnExactText)
{
    // -1 matches no k in the loop below, so all five buttons must be unchecked. "5" is just past
    // the last type, and " 1" shows that blanks are not trimmed.
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
                                                 {"5", -1}, {"", -1}, {" 1", -1}, {"B", -1}};
    for (const auto& [stored, checked] : cases) {
        SCOPED_TRACE(stored);
        theApp.m_settings.m_strBoardType = QString::fromLatin1(stored);
        CBoardTypeDlg* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Board type setup"));
        EXPECT_EQ(d->GetDlgItem<QPushButton>(IDC_BOARD_OK)->text(), QStringLiteral("Enter"));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(radio(*d, k)->isChecked(), k == checked) << k;
        QTest::keyClick(d, Qt::Key_Escape);
        // Needed before the next round: while a dialog is open, the command keeps it and opens no
        // new one.
        settle();
        EXPECT_FALSE(m_view->m_bBoardTypeDlgOpen);
    }
}

TEST_F(BoardTypeTest, OkWithoutAChangeStoresNothingAndDoesNotRestart)
{
    theApp.m_settings.m_strBoardType = QStringLiteral("2");
    CBoardTypeDlg* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(radio(*d, 2)->isChecked());
    pressOk(*d);
    settle();
    EXPECT_FALSE(m_view->m_bBoardTypeDlgOpen);
    EXPECT_EQ(m_view->m_pBoardTypeDlg, nullptr);
    EXPECT_EQ(m_frame.restarts, 0);
    EXPECT_FALSE(settingsFile().contains("BoardType"));
}

TEST_F(BoardTypeTest, AChangedTypeIsStoredBeforeTheRestart)
{
    struct Case {
        const char* stored;
        int click; // -1: none
        const char* saved;
    };
    // A type outside "0" .. "4" checks nothing, and OK then stores type A.
    const Case cases[] = {{"0", 4, "4"}, {"3", 0, "0"}, {"7", -1, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        theApp.m_settings.m_strBoardType = QString::fromLatin1(c.stored);
        // One fixture serves all the cases and the count runs on, so each case compares with the
        // count before it.
        const int restarts = m_frame.restarts;
        CBoardTypeDlg* d = open();
        ASSERT_NE(d, nullptr);
        if (c.click >= 0)
            QTest::mouseClick(radio(*d, c.click), Qt::LeftButton);
        pressOk(*d);
        settle();
        EXPECT_EQ(m_frame.restarts, restarts + 1);
        // Looks at the settings as they were at the restart, so a save made afterwards would fail.
        // The line end pins the whole value: "BoardType=4" followed by another digit would not
        // match.
        EXPECT_TRUE(m_frame.settingsAtRestart.contains(QByteArray("BoardType=") + c.saved + "\r\n"));
        EXPECT_EQ(theApp.m_settings.m_strBoardType, QString::fromLatin1(c.saved));
        EXPECT_FALSE(m_view->m_bBoardTypeDlgOpen);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(BoardTypeTest, ATypeThatCouldNotBeStoredIsReportedAndThereIsNoRestart)
{
    theApp.m_settings.m_strBoardType = QStringLiteral("1");
    CBoardTypeDlg* d = open();
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(radio(*d, 3), Qt::LeftButton);
    {
        // The limit ends with this block, so only the OK click runs under it.
        vxtest::FileWriteLimit noWrites;
        pressOk(*d);
    }
    settle();
    EXPECT_EQ(m_frame.restarts, 0);
    // The failed save leaves the old type in memory as well as in the file.
    EXPECT_EQ(theApp.m_settings.m_strBoardType, QStringLiteral("1"));
    EXPECT_FALSE(settingsFile().contains("BoardType=3"));
    // ASSERT, because the next lines index the first box.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(boxes.shown()[0].text, GetUiText(IDS_BOARD_TYPE_NOT_SAVED));
    // The dialog closes even when the save fails.
    EXPECT_FALSE(m_view->m_bBoardTypeDlgOpen);
}

TEST_F(BoardTypeTest, OneDialogAtATimeAndCancelForgetsTheClick)
{
    theApp.m_settings.m_strBoardType = QStringLiteral("1");
    CBoardTypeDlg* d = open();
    ASSERT_NE(d, nullptr);
    // The main window stays usable, and a second click on the pane does nothing.
    EXPECT_FALSE(d->isModal());
    EXPECT_TRUE(m_registry->dispatch(ID_STATUS_BOARD_TYPE));
    EXPECT_EQ(m_view->m_pBoardTypeDlg.data(), d);
    // Comparing the view's pointer would miss a second dialog the view doesn't hold, so the
    // visible ones are counted among all top-level windows.
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += qobject_cast<CBoardTypeDlg*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(shown, 1);
    // Its own window, not the main window's child.
    EXPECT_EQ(d->parentWidget(), nullptr);

    QTest::mouseClick(radio(*d, 4), Qt::LeftButton);
    QTest::keyClick(d, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(m_view->m_bBoardTypeDlgOpen);
    EXPECT_EQ(m_frame.restarts, 0);
    EXPECT_FALSE(settingsFile().contains("BoardType"));

    d = open();
    ASSERT_NE(d, nullptr);
    // The stored type is still "1", so button 1 is checked again: the click on button 4 went with
    // the cancelled dialog.
    EXPECT_TRUE(radio(*d, 1)->isChecked());
    EXPECT_FALSE(radio(*d, 4)->isChecked());
    d->close(); // the close box is a cancel too
    settle();
    EXPECT_FALSE(m_view->m_bBoardTypeDlgOpen);
    EXPECT_EQ(m_frame.restarts, 0);
}

} // namespace
