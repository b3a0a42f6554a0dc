// The scenes page and its loop. UI thread only.
#include "pages/scene_seup_dlg.h"

#include "kit/message_box.h"
#include "link/wall_link.h"
#include "pages/control_names.h"
#include "pages/page_link.h"
#include "res/control_ids.h"
#include "settings/input_source_catalog.h"
#include "settings/setting_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CSceneSeupDlg::CSceneSeupDlg(QWidget* parent) : vx::KitFormPage(IDD, parent), m_renameDlg(this)
{
    m_cboScenes = AddControl<QComboBox>(IDC_SCENE_LIST);
    m_cboScenes->setGeometry(10, 12, 220, 26);
    m_cboScenes->setMaxVisibleItems(vx::kSceneCount);

    const struct {
        uint32_t id;
        const char* text;
        QRect rect;
        void (CSceneSeupDlg::*handler)();
    } buttons[] = {
        {IDC_SCENE_SAVE, "保存预案", QRect(10, 48, 105, 28), &CSceneSeupDlg::OnSaveScene},
        {IDC_SCENE_RENAME, "更改名称", QRect(125, 48, 105, 28), &CSceneSeupDlg::OnRename},
        {IDC_SCENE_LOAD, "读取预案", QRect(10, 84, 105, 28), &CSceneSeupDlg::OnLoadScene},
        {IDC_SCENE_MINI, "迷你面板", QRect(125, 84, 105, 28), nullptr},
        {IDC_SCENE_LOOP_START, "开始循环", QRect(10, 238, 105, 28), &CSceneSeupDlg::OnStartLoop},
        {IDC_SCENE_LOOP_STOP, "停止循环", QRect(125, 238, 105, 28), &CSceneSeupDlg::OnStopLoop},
    };
    for (const auto& b : buttons) {
        auto* button = AddControl<QPushButton>(b.id, QString::fromUtf8(b.text));
        button->setGeometry(b.rect);
        button->setAutoDefault(false);
        // The mini panel has nothing behind it.
        if (b.handler)
            connect(button, &QPushButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    }

    const struct {
        uint32_t labelId;
        const char* text;
        uint32_t editId;
        int y;
    } edits[] = {
        {IDC_SCENE_START_LABEL, "开始预案：", IDC_SCENE_START, 130},
        {IDC_SCENE_END_LABEL, "结束预案：", IDC_SCENE_END, 164},
        {IDC_SCENE_INTERVAL_LABEL, "间隔时间（秒）：", IDC_SCENE_INTERVAL, 198},
    };
    for (const auto& e : edits) {
        auto* label = AddControl<QLabel>(e.labelId, QString::fromUtf8(e.text));
        label->setGeometry(10, e.y, 125, 24);
        auto* edit = AddControl<QLineEdit>(e.editId);
        edit->setGeometry(140, e.y, 90, 24);
    }

    m_loopTimer.setParent(this);
    connect(&m_loopTimer, &QTimer::timeout, this, [this] { OnTimer(); });
}

CSceneSeupDlg::~CSceneSeupDlg() = default;

bool CSceneSeupDlg::OnInitDialog()
{
    SetDlgItemText(IDC_SCENE_START, QString::number(m_loopEdits.m_nStart));
    SetDlgItemText(IDC_SCENE_END, QString::number(m_loopEdits.m_nEnd));
    SetDlgItemText(IDC_SCENE_INTERVAL, QString::number(m_loopEdits.m_nInterval));
    LoadSceneNames();
    FillSceneList();
    // The loop is stopped, so its timer waits for Start.
    ArmLoopTimer();
    GetDlgItem(IDC_SCENE_MINI)->setEnabled(false);
    vx::NameControlsByText(*this, {{IDC_SCENE_START, IDC_SCENE_START_LABEL},
                                   {IDC_SCENE_END, IDC_SCENE_END_LABEL},
                                   {IDC_SCENE_INTERVAL, IDC_SCENE_INTERVAL_LABEL}});
    return true;
}

void CSceneSeupDlg::LoadSceneNames()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    m_strSceneNames = vx::LoadSceneNames(ini);
    ini.save();
}

bool CSceneSeupDlg::SaveSceneName()
{
    const int selected = m_cboScenes->currentIndex();
    if (selected < 0 || selected >= vx::kSceneCount)
        return true;
    // A file that cannot be written keeps the old name; the page keeps the new one for the run.
    vx::ProfileFile ini = vx::OpenSettingFile();
    vx::SaveSceneName(ini, selected + 1, m_strSceneNames[selected]);
    return ini.save();
}

void CSceneSeupDlg::FillList(int nSelect)
{
    m_cboScenes->clear();
    for (const QString& name : m_strSceneNames)
        m_cboScenes->addItem(name);
    m_cboScenes->setCurrentIndex(nSelect);
}

void CSceneSeupDlg::FillSceneList()
{
    FillList(0);
}

void CSceneSeupDlg::RefillSceneList()
{
    // By position, not by text: a name that begins another scene's name must not move the selection
    // there, or the next Save would store over that scene.
    FillList(m_cboScenes->currentIndex());
}

void CSceneSeupDlg::OnSaveScene()
{
    if (vx::WallLink* link = vx::WallLink::Current())
        vx::RunQueuedBatch(*link, vx::SaveSceneBatch(uint8_t(m_cboScenes->currentIndex() + 1), GetCurrentMatrixType()));
}

void CSceneSeupDlg::OnLoadScene()
{
    if (vx::WallLink* link = vx::WallLink::Current())
        vx::RunQueuedBatch(*link, vx::LoadSceneBatch(uint8_t(m_cboScenes->currentIndex() + 1), GetCurrentMatrixType()));
}

void CSceneSeupDlg::OnRename()
{
    m_renameDlg.DoModal();
}

void CSceneSeupDlg::TakeLoopEdits()
{
    const QString message = vx::TakeSceneLoopEdits(GetDlgItemText(IDC_SCENE_START), GetDlgItemText(IDC_SCENE_END),
                                                   GetDlgItemText(IDC_SCENE_INTERVAL), m_loopEdits);
    if (!message.isEmpty())
        vx::ShowFrameworkMessage(this, message);
}

void CSceneSeupDlg::OnStartLoop()
{
    // A bad edit is reported; the loop then starts with the values taken so far.
    TakeLoopEdits();
    m_loop.Start(m_loopEdits.m_nStart, m_loopEdits.m_nEnd);
    ArmLoopTimer();
}

void CSceneSeupDlg::OnStopLoop()
{
    TakeLoopEdits();
    m_loop.Stop(m_loopEdits.m_nStart);
    ArmLoopTimer();
}

void CSceneSeupDlg::OnTimer()
{
    // The loop recalls the wall's scene alone, at once, without the matrix presets or the queue.
    if (const std::optional<uint8_t> scene = m_loop.Tick()) {
        vx::SendToWall(AddressMode::Broadcast, vx::LoadSceneCode(*scene));
    }
}

void CSceneSeupDlg::SetTimerSeam(TimerSeam seam)
{
    m_timerSeam = std::move(seam);
    if (m_timerSeam)
        m_loopTimer.stop();
}

void CSceneSeupDlg::ArmLoopTimer()
{
    m_nLoopPeriodMs = vx::SceneLoop::PeriodMs(m_loopEdits.m_nInterval);
    // A stopped loop's ticks send nothing; its timer does not wake an idle console for them.
    const int period = m_loop.IsRunning() ? m_nLoopPeriodMs : 0;
    if (m_timerSeam)
        m_timerSeam(period);
    else if (period > 0)
        m_loopTimer.start(period);
    else
        m_loopTimer.stop();
}
