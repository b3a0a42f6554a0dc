// The wheel over the choice controls (drop-down lists, spins, time edits, sliders) of every page of
// the extension bar, of the ribbon and of every dialog that holds one, in both languages: turned over a
// control without keyboard focus it sends nothing, changes nothing and scrolls a tall page; a focused
// list still turns. Real wheel events; the wall controller is a pseudo-terminal. Every window is closed.
#include "kit_test_fixture.h"
#include "page_test_fixture.h"

#include "app/vexilo_app.h"
#include "kit/control_id.h"
#include "kit/navigation_bar.h"
#include "link_ui/link_dialogs.h"
#include "pages/temp_ctrl_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/wait_until.h"
#include "support/wheel_notch.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using vxtest::WheelNotch;

bool IsChoice(QWidget* w)
{
    const bool slider = qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w);
    return slider || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

QString ValueOf(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return spin->text();
    return QString::number(qobject_cast<QAbstractSlider*>(w)->value());
}

QString NameOf(QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + QString::number(vx::GetDlgCtrlID(w));
}

struct Sweep {
    int turned = 0;     // enabled controls the wheel went over
    QStringList moved;  // controls whose value a turn changed
};

// Two notches down and two up over each enabled choice control under the root, with the keyboard
// focus elsewhere; the value is compared after every notch.
Sweep TurnOverChoices(QWidget* root)
{
    Sweep sweep;
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (!IsChoice(control) || !control->isEnabled())
            continue;
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        if (control->hasFocus()) {
            sweep.moved << NameOf(control) + QStringLiteral(" kept the focus");
            continue;
        }
        if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            sweep.moved << NameOf(control) + QStringLiteral(" takes focus from the wheel");
        ++sweep.turned;
        const QString before = ValueOf(control);
        for (int delta : {-120, -120, 120, 120}) {
            WheelNotch(control, delta);
            if (ValueOf(control) != before) {
                sweep.moved << NameOf(control) + QStringLiteral(": ") + before + QStringLiteral(" -> ") + ValueOf(control);
                break;
            }
        }
    }
    return sweep;
}

class ChoiceWheelTest : public vxtest::PageTest {
protected:
    void SetUp() override
    {
        vxtest::PageTest::SetUp();
        // The engineer's level reaches every dialog.
        theApp.m_nUserLevel = 8;
    }

    // Turns the wheel over the root's choices; nothing may change, reach the wall or the settings.
    void ExpectStill(QWidget* root, const char* what, int atLeast)
    {
        SCOPED_TRACE(what);
        const QByteArray file = SettingFileBytes();
        const Sweep sweep = TurnOverChoices(root);
        EXPECT_GE(sweep.turned, atLeast);
        EXPECT_TRUE(sweep.moved.isEmpty()) << sweep.moved.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(PeerStaysQuiet(100));
        EXPECT_EQ(SettingFileBytes(), file);
    }

    CWorkspaceBar2& Bar() { return m_frame->m_wndExtBar; }
};

TEST_F(ChoiceWheelTest, NoPageOrRibbonChoiceMovesOrSendsUnderTheWheelAndATallPageScrolls)
{
    struct PageCase {
        uint32_t command;
        QWidget* (*page)(CWorkspaceBar2&);
        int choices; // enabled choice controls on the page, once the page enables them
    };
    const PageCase pages[] = {
        {ID_PAGE_SUBTITLE, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_subtitlePage; }, 6},
        {ID_PAGE_SCENE, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_scenePage; }, 1},
        {ID_PAGE_TEMPERATURE, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_tempPage; }, 1},
        {ID_PAGE_FRAME, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_framePage; }, 2},
        {ID_PAGE_TIMER, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_timerPage; }, 1},
        {ID_PAGE_OTHER, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_otherPage; }, 0},
        {ID_PAGE_PANEL, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_panelPage; }, 0},
        {ID_PAGE_UPGRADE, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_updatePage; }, 0},
        {ID_PAGE_DIAL, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_dialPage; }, 0},
        {ID_PAGE_KEYPAD, [](CWorkspaceBar2& b) -> QWidget* { return &b.m_keypadPage; }, 0},
    };
    // A configured AV matrix brings the matrix page, and with it the ribbon's matrix shortcuts.
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_MK");
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(language));
        // A unit clicked in the earlier frame may have made its own source the current one.
        theApp.m_settings.m_strInputSource = QStringLiteral("VIDEO");
        OpenFrame(language);
        vxtest::ClickUnit(*m_view, 0, 0);
        for (const PageCase& p : pages) {
            SCOPED_TRACE(p.command);
            ShowPage(p.command);
            QWidget* page = p.page(Bar());
            // The frame page's sliders and the timer's times come alive as the operator enables them.
            if (p.command == ID_PAGE_FRAME)
                vxtest::ClickControl(vx::FindDlgItem(page, IDC_FRAME_ENABLE));
            if (p.command == ID_PAGE_TIMER)
                vxtest::ClickControl(vx::FindDlgItem(page, IDC_TIMER_SOFT_ON));
            ExpectStill(page, "page", p.choices);
        }

        // The subtitle page is taller than a short bar: the wheel over a list scrolls it.
        ShowPage(ID_PAGE_SUBTITLE);
        Bar().resize(Bar().width(), 300);
        QScrollBar* scroll = Bar().PageScrollBar();
        ASSERT_TRUE(scroll->isVisible());
        scroll->setValue(0);
        QWidget* size = vx::FindDlgItem(&Bar().m_subtitlePage, IDC_SUBTITLE_SIZE);
        ASSERT_NE(size, nullptr);
        const QString sizeBefore = ValueOf(size);
        WheelNotch(size, -120);
        EXPECT_GT(scroll->value(), 0);
        EXPECT_EQ(ValueOf(size), sizeBefore);
        EXPECT_TRUE(PeerStaysQuiet(100));

        // The ribbon's cycle mode, which is stored as soon as it is chosen.
        QToolButton* matrixPage = m_frame->m_pOutlookWnd->pageButton(1);
        ASSERT_TRUE(matrixPage && matrixPage->isVisible());
        QTest::mouseClick(matrixPage, Qt::LeftButton);
        QWidget* mode = nullptr;
        ASSERT_TRUE(vxtest::WaitUntil([&] {
            mode = m_frame->m_wndRibbonBar.elementWidget(ID_CYCLE_MODE);
            return mode && mode->isVisible();
        }));
        ExpectStill(mode->parentWidget(), "ribbon", 1);

        // A list chosen deliberately still turns with the wheel, as Qt's own does: the temperature
        // list, focused, sends the next temperature.
        ShowPage(ID_PAGE_TEMPERATURE);
        auto* temperature = qobject_cast<QComboBox*>(vx::FindDlgItem(&Bar().m_tempPage, IDC_TEMP_LEVEL));
        ASSERT_NE(temperature, nullptr);
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        temperature->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(temperature->hasFocus());
        WheelNotch(temperature, -120);
        EXPECT_EQ(temperature->currentIndex(), 1);
        EXPECT_EQ(ReadFrameHex(), SelectedUnitsFrame(QStringLiteral("7701")));
        m_frame.reset();
    }
}

TEST_F(ChoiceWheelTest, NoDialogChoiceMovesOrSendsUnderTheWheel)
{
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(language));
        OpenFrame(language);
        vx::InstallLinkDialogs(*m_view);

        ASSERT_TRUE(m_frame->commands().dispatch(ID_SPECIAL_SPLICE));
        ASSERT_NE(m_view->m_pSpliceDlg, nullptr);
        ExpectStill(m_view->m_pSpliceDlg, "splice", 2);
        m_view->m_pSpliceDlg->close();

        m_view->m_openWinDlg.show();
        ExpectStill(&m_view->m_openWinDlg, "window set-up", 5);
        m_view->m_openWinDlg.close();

        EXPECT_TRUE(vxtest::DriveModal([&] { m_frame->commands().dispatch(ID_SETUP_INTERFACE); },
                                       [&](QWidget* dialog) {
                                           ExpectStill(dialog, "interface", 3);
                                           dialog->close();
                                       }));
        EXPECT_TRUE(vxtest::DriveModal([&] { m_frame->commands().dispatch(ID_SETUP_MATRIX); },
                                       [&](QWidget* dialog) {
                                           // The VGA and HDMI forms fill on the loop's first turn.
                                           QCoreApplication::processEvents();
                                           ExpectStill(dialog, "matrix", 15);
                                           dialog->close();
                                       }));
        // Last: the communication set-up closes the link while it is open.
        EXPECT_TRUE(vxtest::DriveModal([&] { m_frame->commands().dispatch(ID_SETUP_COMM); },
                                       [&](QWidget* dialog) {
                                           ExpectStill(dialog, "communication", 1);
                                           dialog->close();
                                       }));
        m_frame.reset();
    }
}

} // namespace
