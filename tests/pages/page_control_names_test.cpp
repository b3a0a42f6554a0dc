// The scenes, subtitle, power timer and temperature pages and the splicing and rename dialogs in the real frame:
// every control a screen reader meets has a name, and an edit, list or time is named by the visible
// text that labels it, in either language. Every window is closed.
#include "kit_test_fixture.h"
#include "page_test_fixture.h"
#include "pages/scene_seup_dlg.h"
#include "pages/subtitle_func_dlg.h"
#include "pages/temp_ctrl_dlg.h"
#include "pages/timer_func_form.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/accessible_name.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

class PageControlNamesTest : public vxtest::PageTest {
protected:
    // Every direct child that is no label or group box has a name.
    static QStringList Unnamed(QWidget* dialog)
    {
        QStringList unnamed;
        for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLabel*>(control) || qobject_cast<QGroupBox*>(control))
                continue;
            if (vxtest::ScreenReaderName(control).isEmpty())
                unnamed << QString::number(vx::GetDlgCtrlID(control));
        }
        return unnamed;
    }
};

struct Named {
    uint32_t control;
    const char* english;
    const char* chinese;
};

TEST_F(PageControlNamesTest, ControlsAreNamedByTheirVisibleTexts)
{
    const Named scene[] = {
        {IDC_SCENE_START, "Start", "开始预案："},
        {IDC_SCENE_INTERVAL, "Interval(S)", "间隔时间（秒）："},
    };
    const Named subtitle[] = {
        {IDC_SUBTITLE_PAUSE_POS, "Pause Pos", "暂停位置："},
        {IDC_SUBTITLE_COLOR, "Color", "颜色："},
        {IDC_SUBTITLE_DELAY, "Delay", "延时："},
        {IDC_SUBTITLE_TEXT, "Send Content", "发送文字"},
    };
    // Each time after its timer's group; what both hardware rows (and both timers) hold, with its row.
    const Named timer[] = {
        {IDC_TIMER_SOFT_OFF_TIME, "Software timer Off", "软件定时 关机"},
        {IDC_TIMER_HARD_ON_TIME, "Hardware timer Starting up", "硬件定时 开机"},
        {IDC_TIMER_HARD_OFF_TIME, "Hardware timer Shut down", "硬件定时 关机"},
        {IDC_TIMER_SOFT_APPLY, "Software timer Apply", "软件定时 应用"},
        {IDC_TIMER_HARD_ON_USE, "Starting up Use", "开机 使用"},
        {IDC_TIMER_HARD_OFF_ONCE, "Shut down Once", "关机 一次"},
        {IDC_TIMER_HARD_OFF_DAILY, "Shut down Every", "关机 每天"},
        {IDC_TIMER_HARD_ON_APPLY, "Starting up Apply", "开机 应用"},
    };
    const Named temperature[] = {{IDC_TEMP_LEVEL, "Temperature", "自动温度设置"}};
    // The splicing dialog is Chinese in both languages.
    const Named splice[] = {
        {IDC_SPLICE_FORM, "拼接形式", "拼接形式"},
        {IDC_SPLICE_COL_START, "列起始位置", "列起始位置"},
    };
    const Named rename[] = {{IDC_SCENE_RENAME_EDIT, "Input new name", "输入更改名称："}};

    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        OpenFrame(language);
        auto check = [&](QWidget* dialog, std::span<const Named> names, const char* what) {
            EXPECT_EQ(Unnamed(dialog), QStringList()) << what << " language " << int(language);
            for (const Named& n : names) {
                EXPECT_EQ(vxtest::ScreenReaderName(vx::FindDlgItem(dialog, n.control)),
                          QString::fromUtf8(language ? n.english : n.chinese))
                    << what << " " << n.control << " language " << int(language);
            }
        };
        check(&m_frame->m_wndExtBar.m_scenePage, scene, "scenes");
        check(&m_frame->m_wndExtBar.m_subtitlePage, subtitle, "subtitle");
        check(&m_frame->m_wndExtBar.m_timerPage, timer, "timer");
        check(&m_frame->m_wndExtBar.m_tempPage, temperature, "temperature");

        ASSERT_TRUE(m_frame->commands().dispatch(ID_SPECIAL_SPLICE));
        ASSERT_NE(m_view->m_pSpliceDlg, nullptr);
        check(m_view->m_pSpliceDlg, splice, "splice");
        m_view->m_pSpliceDlg->close();

        EXPECT_TRUE(vxtest::DriveModal([&] { m_frame->m_wndExtBar.m_scenePage.OnRename(); }, [&](QWidget* dialog) {
            check(dialog, rename, "rename");
            dialog->close();
        }));
        m_frame.reset();
    }
}

} // namespace
