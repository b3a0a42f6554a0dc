// The window set-up dialog on the real view: its opening in both languages (caption, spins, sources,
// colours), the colour drop-down picked with the mouse, and OK storing the rectangle, colour and
// source in the first free number without creating a window.
#include "workspace/open_win_setup_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/color_button.h"
#include "kit/swatch_bar.h"
#include "res/command_ids.h"
#include "view_test_fixture.h"
#include "workspace/sub_win_dlg.h"
#include "workspace/vexilo_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class OpenWinSetupTest : public vxtest::ViewTest {
protected:
    void Open(const char* boardType = "0")
    {
        vxtest::ResetSettings(2, 2);
        theApp.m_settings.m_strBoardType = QString::fromLatin1(boardType);
        theApp.FillInputSources();
        ShowView();
        m_view->SetWindowRandom([this] { return m_random; });
        m_dlg = &m_view->m_openWinDlg;
        m_dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg));
    }
    void TearDown() override
    {
        if (m_dlg)
            m_dlg->close();
        vxtest::ViewTest::TearDown();
    }
    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_dlg->m_comboSource->count(); ++i)
            texts << m_dlg->m_comboSource->itemText(i);
        return texts;
    }
    // Types a number into a spin's edit as the operator does.
    static void Type(QSpinBox* spin, const QString& text)
    {
        auto* edit = spin->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    COpenWinSetupDlg* m_dlg = nullptr;
    // What the view's random source gives; the first colour is the palette's entry at it, modulo 49.
    uint32_t m_random = 60;
};

TEST_F(OpenWinSetupTest, OpensWithTheWallsValuesTheBoardsSourcesAndAFrameColour)
{
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        g_language = language;
        m_random = language == 0 ? 60 : 8;
        Open();
        EXPECT_EQ(m_dlg->windowTitle(), language == 0 ? QStringLiteral("窗口属性") : QStringLiteral("Window Config"));
        // A 400 x 240 grid of 2 x 2 units: the default window is centred, half a unit in size.
        EXPECT_EQ(m_dlg->m_spinX->maximum(), 400);
        EXPECT_EQ(m_dlg->m_spinW->maximum(), 400);
        EXPECT_EQ(m_dlg->m_spinY->maximum(), 240);
        EXPECT_EQ(m_dlg->m_spinH->maximum(), 240);
        EXPECT_EQ((std::array{m_dlg->m_spinX->value(), m_dlg->m_spinY->value(), m_dlg->m_spinW->value(),
                              m_dlg->m_spinH->value()}),
                  (std::array{150, 90, 100, 60}));
        EXPECT_EQ(ComboTexts(), (QStringList{"VIDEO", "VGA", "DVI", "HDMI"}));
        EXPECT_EQ(m_dlg->m_comboSource->currentText(), QStringLiteral("VIDEO"));
        vx::SwatchBar* swatches = m_dlg->m_btnColor->Swatches();
        EXPECT_EQ(swatches->palette().size(), 49);
        EXPECT_EQ(swatches->sizeHint().width(), 7 * vx::SwatchBar::kSwatchSize);
        // The first colour comes from the view's random source.
        EXPECT_EQ(m_dlg->m_btnColor->GetColor(), m_view->m_windowColors[m_random % 49]);
        EXPECT_NE(m_view->m_windowColors[60 % 49], m_view->m_windowColors[8]);
        m_dlg->close();
        m_view.reset();
    }
    m_dlg = nullptr;
}

TEST_F(OpenWinSetupTest, BoardWithoutTheFirstSourceSelectsNone)
{
    Open("2");
    EXPECT_EQ(ComboTexts(), (QStringList{"VIDEO 1", "VIDEO 2", "VGA", "DVI", "HDMI"}));
    EXPECT_EQ(m_dlg->m_comboSource->currentIndex(), -1);
}

TEST_F(OpenWinSetupTest, OkStoresTheChoiceInTheFirstFreeNumberWithoutAWindow)
{
    Open();
    m_registry->dispatch(ID_WINDOW_NEW);
    m_view->m_windows[3].m_pDlg->OnClose();
    const int windowsBefore = int(m_view->findChildren<CSubWinDlg*>().size());

    m_dlg->m_comboSource->setCurrentIndex(2); // DVI
    // The colour from the drop-down, picked with the mouse.
    QTest::mouseClick(m_dlg->m_btnColor, Qt::LeftButton);
    QMenu* dropDown = m_dlg->m_btnColor->DropDown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropDown));
    vx::SwatchBar* swatches = m_dlg->m_btnColor->Swatches();
    const auto buttons = swatches->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 49);
    QTest::mouseClick(buttons[9], Qt::LeftButton);
    EXPECT_FALSE(dropDown->isVisible());
    EXPECT_EQ(m_dlg->m_btnColor->GetColor(), m_view->m_windowColors[9]);

    // Typed beyond the wall: the spins hold their ranges, OK keeps the window on the wall.
    Type(m_dlg->m_spinX, QStringLiteral("380"));
    Type(m_dlg->m_spinY, QStringLiteral("9999"));
    EXPECT_LE(m_dlg->m_spinY->value(), 240);
    Type(m_dlg->m_spinY, QStringLiteral("240"));
    Type(m_dlg->m_spinW, QStringLiteral("120"));
    Type(m_dlg->m_spinH, QStringLiteral("50"));
    QTest::mouseClick(m_dlg->GetDlgItem<QPushButton>(IDOK), Qt::LeftButton);
    EXPECT_EQ(m_dlg->result(), IDOK);
    EXPECT_FALSE(m_dlg->isVisible());

    const WindowRecord& record = m_view->m_windows[3];
    EXPECT_EQ(QRect(record.m_x, record.m_y, record.m_cx, record.m_cy), QRect(280, 190, 120, 50));
    EXPECT_EQ(record.m_color, m_view->m_windowColors[9]);
    EXPECT_EQ(m_view->m_strWindowSource[3], QStringLiteral("DVI"));
    EXPECT_EQ(record.m_nSource, 10);
    EXPECT_FALSE(record.m_bUsed);
    EXPECT_EQ(int(m_view->findChildren<CSubWinDlg*>().size()), windowsBefore);

    // The next new window takes the number and overwrites what was stored.
    m_registry->dispatch(ID_WINDOW_NEW);
    EXPECT_TRUE(record.m_bUsed);
    EXPECT_EQ(QRect(record.m_x, record.m_y, record.m_cx, record.m_cy), QRect(0, 0, 100, 60));
    EXPECT_EQ(m_view->m_strWindowSource[3], QStringLiteral("VIDEO"));
    m_dlg = nullptr;
}

TEST_F(OpenWinSetupTest, OkWithEveryNumberInUseStoresNothing)
{
    Open();
    for (int n = 1; n <= 900; ++n)
        m_view->m_windows[n].m_bUsed = true;
    m_dlg->m_comboSource->setCurrentIndex(1);
    m_dlg->OnConfirm();
    EXPECT_EQ(m_dlg->result(), IDOK);
    for (int n = 1; n <= 900; ++n)
        ASSERT_TRUE(m_view->m_strWindowSource[n].isEmpty()) << n;
    for (int n = 1; n <= 900; ++n)
        m_view->m_windows[n].m_bUsed = false;
    m_dlg = nullptr;
}

} // namespace
