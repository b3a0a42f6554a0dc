// The extension bar, page 2 of the navigation bar: the configuration pages as tabs of one tab window,
// exactly one tab shown at a time (the one a page command asked for, or the access level's default).
// Owned by the main frame; the pages live as long as the bar. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "pages/frame_setup_dlg.h"
#include "pages/keypad_func_dlg.h"
#include "pages/other_seup_dlg.h"
#include "pages/panel_setup_dlg.h"
#include "pages/scene_seup_dlg.h"
#include "pages/soft_update_form.h"
#include "pages/softeware_dial_dlg.h"
#include "pages/subtitle_func_dlg.h"
#include "pages/temp_ctrl_dlg.h"
#include "pages/timer_func_form.h"
#include "res/dialog_ids.h"

#include <QRect>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <cstdint>

class CWorkspaceBar2 : public QWidget {
    Q_OBJECT
public:
    static constexpr uint32_t kTabsId = 1;
    static constexpr int kTabCount = 10;
    // The tab shown for a command that selects no tab.
    static constexpr int kSceneTab = 2;
    // The selecting command of each tab, in tab order.
    static const std::array<uint32_t, kTabCount> kTabCommands;

    explicit CWorkspaceBar2(QWidget* parent = nullptr);
    ~CWorkspaceBar2() override;

    // Creates the pane window and then its tab window and pages.
    virtual bool CreatePane(const QRect& rect, QWidget* parent, uint32_t id);
    void CreatePages();
    // Makes the tab of that page command the only visible (and reachable) tab; 0 stands for the access
    // level's default page. Does nothing before the pages are created.
    void ShowPages(uint32_t nCommand);
    uint32_t GetDefaultPageForLevel() const;

    // The page of a tab, in tab order; nullptr outside.
    vx::KitFormPage* TabPage(int tab);

    QTabWidget m_wndTabs;
    CSubtitleFuncDlg m_subtitlePage;
    CSceneSeupDlg m_scenePage;
    CFrameSetupDlg m_framePage;
    COtherSeupDlg m_otherPage;
    CPanelSetupDlg m_panelPage;
    CSoftewareDialDlg m_dialPage;
    CTempCtrlDlg m_tempPage;
    CSoftUpdateForm m_updatePage;
    CKeypadFuncDlg m_keypadPage;
    CTimerFuncForm m_timerPage;

    // The height the tab window needs to show the shown page whole; 0 before the pages exist.
    int NeededTabsHeight() const;
    // Stands at the bar's right edge while the shown page is taller than the bar.
    QScrollBar* PageScrollBar() { return &m_wndScroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The tab window fills the bar; a page taller than the bar makes the tab window as tall as the
    // page and scrolls it, so no control of the page is out of reach on a short frame.
    void LayoutTabs();
    void ScrollIntoView(QWidget* control);

    QScrollBar m_wndScroll{Qt::Vertical, this};
    bool m_bPagesCreated = false;
};
