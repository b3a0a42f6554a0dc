// The scenes page of the extension bar: stores and recalls the wall's scenes (with the presets of the
// matrix that serves the current source), names them, and runs the scene loop on its own timer.
// Lives as long as the bar; UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "link/scene_batch.h"
#include "pages/scene_rename_dlg.h"
#include "res/dialog_ids.h"
#include "settings/scene_names.h"

#include <QTimer>
#include <functional>

class QComboBox;
class QLineEdit;

// Timer of the scene loop.
inline constexpr int IDT_SCENE_LOOP = 0;

class CSceneSeupDlg : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_SCENE_SETUP;
    // Arms the loop's timer with a period, or stops it with 0 while the loop is stopped; the page's
    // own timer unless a test puts its own.
    using TimerSeam = std::function<void(int nPeriodMs)>;

    explicit CSceneSeupDlg(QWidget* parent = nullptr);
    ~CSceneSeupDlg() override;

    void LoadSceneNames();
    // False when Setting.ini did not take the name; the page keeps it for the run.
    bool SaveSceneName();
    void FillSceneList();
    // Refills the list and selects the entry at the position selected before.
    void RefillSceneList();

    void OnSaveScene();
    void OnLoadScene();
    void OnRename();
    void OnStartLoop();
    void OnStopLoop();
    void OnTimer();

    void SetTimerSeam(TimerSeam seam);
    // The period of the loop's steps, whether the loop runs or not.
    int LoopPeriodMs() const { return m_nLoopPeriodMs; }
    QComboBox* SceneList() const { return m_cboScenes; }

    vx::SceneNames m_strSceneNames;
    vx::SceneLoop m_loop;
    vx::SceneLoopEdits m_loopEdits;
    CSceneRenameDlg m_renameDlg;

protected:
    bool OnInitDialog() override;

private:
    // Takes the three loop edits into their members; a bad one is reported and ends the taking.
    void TakeLoopEdits();
    void ArmLoopTimer();
    void FillList(int nSelect);

    QComboBox* m_cboScenes = nullptr;
    QTimer m_loopTimer;
    TimerSeam m_timerSeam;
    int m_nLoopPeriodMs = 0;
};
