// The power timer page. UI thread only.
#include "pages/timer_func_form.h"

#include "app/vexilo_app.h"
#include "kit/message_box.h"
#include "link/queued_batch.h"
#include "link/wall_link.h"
#include "pages/control_names.h"
#include "pages/page_link.h"
#include "res/control_ids.h"
#include "workspace/main_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <array>

namespace {

// Seconds become 0. An hour or minute out of range gives an invalid QTime.
QTime ToTime(const vx::TimerClock& clock)
{
    return QTime(clock.m_nHour, clock.m_nMinute);
}

// Drops the seconds; the page works in whole minutes.
vx::TimerClock ToClock(const QTime& time)
{
    return vx::TimerClock{time.hour(), time.minute()};
}

} // namespace

// Builds the page with the system time as its clock, which SetClock can replace. No timer is
// started and no setting is read here; both happen in OnInitDialog.
CTimerFuncForm::CTimerFuncForm(QWidget* parent)
    : vx::KitFormPage(IDD, parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    // Group boxes first, so the controls drawn over them stay on top.
    const struct {
        uint32_t id;
        const char* text;
        QRect rect;
    } groups[] = {
        {IDC_TIMER_SOFT_GROUP, "软件定时", QRect(4, 4, 240, 88)},
        {IDC_TIMER_HARD_GROUP, "硬件定时", QRect(4, 96, 240, 168)},
        {IDC_TIMER_HARD_ON_GROUP, "开机", QRect(10, 116, 112, 142)},
        {IDC_TIMER_HARD_OFF_GROUP, "关机", QRect(126, 116, 112, 142)},
        {IDC_TIMER_CLOCK_GROUP, "当前系统时间", QRect(4, 268, 240, 84)},
    };
    for (const auto& g : groups)
        AddControl<QGroupBox>(g.id, QString::fromUtf8(g.text))->setGeometry(g.rect);

    // Hours run from 00 to 23. The edits have no change handler: their times are read when
    // CurrentValues is called.
    auto timeEdit = [this](uint32_t id, const QRect& rect) {
        auto* edit = AddControl<QTimeEdit>(id);
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        edit->setGeometry(rect);
        return edit;
    };
    const struct {
        uint32_t id;
        const char* text;
        QRect rect;
        void (CTimerFuncForm::*handler)();
    } boxes[] = {
        {IDC_TIMER_SOFT_ON, "开机", QRect(14, 26, 80, 24), &CTimerFuncForm::OnSoftOnCheck},
        {IDC_TIMER_SOFT_OFF, "关机", QRect(14, 58, 80, 24), &CTimerFuncForm::OnSoftOffCheck},
        {IDC_TIMER_HARD_ON_USE, "使用", QRect(18, 136, 98, 22), &CTimerFuncForm::OnHardOnCheck},
        {IDC_TIMER_HARD_OFF_USE, "使用", QRect(134, 136, 98, 22), &CTimerFuncForm::OnHardOffCheck},
    };
    for (const auto& b : boxes) {
        auto* box = AddControl<QCheckBox>(b.id, QString::fromUtf8(b.text));
        box->setGeometry(b.rect);
        // clicked reports the operator's clicks and not setChecked. With toggled, loading the
        // settings would run these handlers, which can save settings and queue the batch that
        // switches the hardware timers off.
        connect(box, &QCheckBox::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    }
    m_softOnTime = timeEdit(IDC_TIMER_SOFT_ON_TIME, QRect(96, 26, 72, 24));
    m_softOffTime = timeEdit(IDC_TIMER_SOFT_OFF_TIME, QRect(96, 58, 72, 24));
    m_hardOnTime = timeEdit(IDC_TIMER_HARD_ON_TIME, QRect(18, 160, 98, 24));
    m_hardOffTime = timeEdit(IDC_TIMER_HARD_OFF_TIME, QRect(134, 160, 98, 24));

    const struct {
        uint32_t id;
        const char* text;
        QRect rect;
    } radios[] = {
        {IDC_TIMER_HARD_ON_ONCE, "一次", QRect(18, 188, 98, 20)},
        {IDC_TIMER_HARD_ON_DAILY, "每天", QRect(18, 208, 98, 20)},
        {IDC_TIMER_HARD_OFF_ONCE, "一次", QRect(134, 188, 98, 20)},
        {IDC_TIMER_HARD_OFF_DAILY, "每天", QRect(134, 208, 98, 20)},
    };
    for (const auto& r : radios)
        AddControl<QRadioButton>(r.id, QString::fromUtf8(r.text))->setGeometry(r.rect);
    // Qt makes radio buttons with the same parent exclude each other. Without a group per row, a
    // choice in the power-on row would clear the one in the power-off row.
    AddRadioGroup({IDC_TIMER_HARD_ON_ONCE, IDC_TIMER_HARD_ON_DAILY});
    AddRadioGroup({IDC_TIMER_HARD_OFF_ONCE, IDC_TIMER_HARD_OFF_DAILY});

    const struct {
        uint32_t id;
        const char* text;
        QRect rect;
        void (CTimerFuncForm::*handler)();
    } buttons[] = {
        {IDC_TIMER_SOFT_APPLY, "应用", QRect(176, 26, 60, 56), &CTimerFuncForm::OnSoftApply},
        {IDC_TIMER_HARD_ON_APPLY, "应用", QRect(18, 230, 98, 24), &CTimerFuncForm::OnHardOnApply},
        {IDC_TIMER_HARD_OFF_APPLY, "应用", QRect(134, 230, 98, 24), &CTimerFuncForm::OnHardOffApply},
        {IDC_TIMER_SHOW_CLOCK, "显示时间", QRect(14, 316, 110, 28), &CTimerFuncForm::OnShowClock},
    };
    for (const auto& b : buttons) {
        auto* button = AddControl<QPushButton>(b.id, QString::fromUtf8(b.text));
        button->setGeometry(b.rect);
        button->setAutoDefault(false);
        // The table is a local, so the lambda keeps its own copy of the handler.
        connect(button, &QPushButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    }
    AddControl<QLabel>(IDC_TIMER_CLOCK)->setGeometry(14, 288, 224, 22);

    // The timer is a member and a child of the page at once. That doesn't delete it twice: members
    // are destroyed before the QWidget base, and the timer then takes itself off the list of
    // children.
    m_scheduleTimer.setParent(this);
    connect(&m_scheduleTimer, &QTimer::timeout, this, [this] { OnTimer(); });
}

CTimerFuncForm::~CTimerFuncForm() = default;

bool CTimerFuncForm::OnInitDialog()
{
    // Has to come first, because ArmSchedule and UpdateControlStates decide from the loaded
    // m_values.
    LoadTimerSettings();
    ShowClockTime();
    // The schedule runs from the start, so a stored run state switches the wall without anyone
    // opening the page.
    ArmSchedule();
    UpdateControlStates();
    // A software time is named by its box, a hardware time by its group, each after its timer's
    // group; the controls that both hardware rows have (and the two Apply) carry their row.
    vx::NameControlsByText(*this, {{IDC_TIMER_SOFT_ON_TIME, IDC_TIMER_SOFT_ON, IDC_TIMER_SOFT_GROUP},
                                   {IDC_TIMER_SOFT_OFF_TIME, IDC_TIMER_SOFT_OFF, IDC_TIMER_SOFT_GROUP},
                                   {IDC_TIMER_SOFT_APPLY, IDC_TIMER_SOFT_APPLY, IDC_TIMER_SOFT_GROUP},
                                   {IDC_TIMER_HARD_ON_TIME, IDC_TIMER_HARD_ON_GROUP, IDC_TIMER_HARD_GROUP},
                                   {IDC_TIMER_HARD_OFF_TIME, IDC_TIMER_HARD_OFF_GROUP, IDC_TIMER_HARD_GROUP}});
    // Element 0 is the group that names the row, elements 1 to 4 are the controls that get it
    // added to their own text.
    for (const auto& row : {std::array{IDC_TIMER_HARD_ON_GROUP, IDC_TIMER_HARD_ON_USE, IDC_TIMER_HARD_ON_ONCE,
                                       IDC_TIMER_HARD_ON_DAILY, IDC_TIMER_HARD_ON_APPLY},
                            std::array{IDC_TIMER_HARD_OFF_GROUP, IDC_TIMER_HARD_OFF_USE, IDC_TIMER_HARD_OFF_ONCE,
                                       IDC_TIMER_HARD_OFF_DAILY, IDC_TIMER_HARD_OFF_APPLY}}) {
        vx::NameControlsByText(*this, {{row[1], row[1], row[0]}, {row[2], row[2], row[0]}, {row[3], row[3], row[0]},
                                       {row[4], row[4], row[0]}});
    }
    return true;
}

// The new clock counts from its next use; the time already on the page stays until the next tick
// or show.
void CTimerFuncForm::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

// Hands the schedule to another driver: the Qt timer stops, and the seam is told the wanted period
// instead.
void CTimerFuncForm::SetTimerSeam(TimerSeam seam)
{
    m_timerSeam = std::move(seam);
    m_scheduleTimer.stop();
    // The value -1 equals neither of the two periods, so ArmSchedule can't return early and the
    // new seam learns the current period even if it is 0.
    m_nArmedMs = -1;
    ArmSchedule();
}

// Chooses between ticking and standing still from two inputs, the software run state and the
// page's visibility. It has to be called after a change of either one. Repeated calls without a
// change do nothing.
void CTimerFuncForm::ArmSchedule()
{
    // Hidden and not timing, a tick would change nothing an operator sees or the wall receives.
    const int period = m_values.m_bSoftRun || isVisible() ? kTickMs : 0;
    // A running timer keeps its phase.
    if (period == m_nArmedMs)
        return;
    // Kept as the last period asked for, whether the seam or the Qt timer carries it out. 0 means
    // stopped.
    m_nArmedMs = period;
    if (m_timerSeam)
        m_timerSeam(period);
    else if (period > 0)
        m_scheduleTimer.start(period);
    else
        m_scheduleTimer.stop();
}

void CTimerFuncForm::ShowClockTime()
{
    SetDlgItemText(IDC_TIMER_CLOCK, FormatClockTime(m_clock()));
}

void CTimerFuncForm::showEvent(QShowEvent* event)
{
    // Qt has already marked the page visible when this event arrives, so ArmSchedule below sees it
    // as shown.
    vx::KitFormPage::showEvent(event);
    // The clock of a page shown again is current at once.
    ShowClockTime();
    ArmSchedule();
}

void CTimerFuncForm::hideEvent(QHideEvent* event)
{
    vx::KitFormPage::hideEvent(event);
    // isVisible() is already false here, so ticking stops unless software timing is running.
    ArmSchedule();
}

// Takes check boxes and radio buttons alike through their common base. An id without such a
// control counts as not checked.
bool CTimerFuncForm::IsChecked(uint32_t id) const
{
    const auto* box = GetDlgItem<QAbstractButton>(id);
    return box != nullptr && box->isChecked();
}

void CTimerFuncForm::LoadTimerSettings()
{
    // m_values becomes the page's working copy. The check boxes, radio buttons and time edits are
    // then set from it, without running their click handlers.
    m_values = vx::TimerValuesFromSettings(theApp.m_settings.m_timer);
    m_softOnTime->setTime(ToTime(m_values.m_softOnTime));
    m_softOffTime->setTime(ToTime(m_values.m_softOffTime));
    m_hardOnTime->setTime(ToTime(m_values.m_hardOnTime));
    m_hardOffTime->setTime(ToTime(m_values.m_hardOffTime));
    GetDlgItem<QAbstractButton>(IDC_TIMER_SOFT_ON)->setChecked(m_values.m_bSoftOnEn != 0);
    GetDlgItem<QAbstractButton>(IDC_TIMER_SOFT_OFF)->setChecked(m_values.m_bSoftOffEn != 0);
    GetDlgItem<QAbstractButton>(IDC_TIMER_HARD_ON_USE)->setChecked(m_values.m_bHardOnEn != 0);
    GetDlgItem<QAbstractButton>(IDC_TIMER_HARD_OFF_USE)->setChecked(m_values.m_bHardOffEn != 0);
    // Type 2 means daily, and any other number shows as once. Checking one button clears the other
    // of its group, so just the wanted one is set.
    GetDlgItem<QAbstractButton>(m_values.m_nHardOnType == 2 ? IDC_TIMER_HARD_ON_DAILY : IDC_TIMER_HARD_ON_ONCE)->setChecked(true);
    GetDlgItem<QAbstractButton>(m_values.m_nHardOffType == 2 ? IDC_TIMER_HARD_OFF_DAILY : IDC_TIMER_HARD_OFF_ONCE)->setChecked(true);
}

// Joins the flags and types in m_values with the times now in the edits. m_values itself keeps the
// times it was loaded with, so code that needs the shown times must come through here.
vx::TimerPageValues CTimerFuncForm::CurrentValues() const
{
    vx::TimerPageValues values = m_values;
    values.m_softOnTime = ToClock(m_softOnTime->time());
    values.m_softOffTime = ToClock(m_softOffTime->time());
    values.m_hardOnTime = ToClock(m_hardOnTime->time());
    values.m_hardOffTime = ToClock(m_hardOffTime->time());
    return values;
}

void CTimerFuncForm::SaveTimerSettings()
{
    // Writes the complete page, not just the row that caused the save. A time changed in another
    // row is therefore stored too, even if its Apply was never pressed.
    vx::TimerValuesToSettings(CurrentValues(), theApp.m_settings.m_timer);
    vx::ReportSettingsSaved(this, theApp.SaveTimerConfig());
}

// Enables or disables controls according to m_values alone. After a change of a flag it has to run
// again, since nothing calls it by itself.
void CTimerFuncForm::UpdateControlStates()
{
    for (const vx::TimerControlState& state : vx::TimerControlStates(m_values)) {
        if (QWidget* control = GetDlgItem(state.m_nControlId))
            control->setEnabled(state.m_bEnabled);
    }
}

// Shared by both software boxes; the member pointer says which flag the box belongs to. For
// example, with power-on set and power-off clear, clearing power-on leaves both at 0, so the run
// state goes to 0 and is saved.
void CTimerFuncForm::OnSoftCheck(uint32_t boxId, int vx::TimerPageValues::*member)
{
    m_values.*member = IsChecked(boxId) ? 1 : 0;
    UpdateControlStates();
    // Clearing the last box ends software timing and is stored; checking one stores nothing.
    if (!m_values.m_bSoftOnEn && !m_values.m_bSoftOffEn) {
        m_values.m_bSoftRun = 0;
        SaveTimerSettings();
        // Drops the ticks if the page is hidden. On a visible page they go on, because the clock
        // on it still has to advance.
        ArmSchedule();
    }
}

void CTimerFuncForm::OnSoftOnCheck()
{
    OnSoftCheck(IDC_TIMER_SOFT_ON, &vx::TimerPageValues::m_bSoftOnEn);
}

void CTimerFuncForm::OnSoftOffCheck()
{
    OnSoftCheck(IDC_TIMER_SOFT_OFF, &vx::TimerPageValues::m_bSoftOffEn);
}

void CTimerFuncForm::OnSoftApply()
{
    // The button is a switch: one press starts software timing, the next stops it.
    m_values.m_bSoftRun = m_values.m_bSoftRun ? 0 : 1;
    UpdateControlStates();
    // The run state is stored with the times, which lets OnInitDialog resume a running schedule at
    // the next start.
    SaveTimerSettings();
    ArmSchedule();
}

// Checking a box updates the controls but sends and stores nothing; that waits for Apply. Clearing
// it acts at once, and the settings are saved with or without a link.
void CTimerFuncForm::OnHardCheck(const HardwareRow& row)
{
    m_values.*row.enabled = IsChecked(row.useId) ? 1 : 0;
    UpdateControlStates();
    if (m_values.*row.enabled)
        return;
    // Either box cleared switches both of the units' timers off.
    if (vx::WallLink* link = vx::WallLink::Current())
        vx::RunQueuedBatch(*link, vx::HardwareTimersOffBatch());
    SaveTimerSettings();
}

// With the box clear, Apply sends the cancel code of this one timer. With it checked, it queues a
// batch made from the type, the time in the edit and the current time. The settings are saved in
// both cases.
void CTimerFuncForm::OnHardApply(const HardwareRow& row)
{
    if (!IsChecked(row.useId)) {
        vx::SendToWall(AddressMode::Broadcast, vx::HardwareTimerCancelCode(row.timer));
    } else {
        // The type is found from the caption of the checked radio button, so that caption must be
        // one HardwareTimerType knows. It is stored before the link is looked up, so the choice is
        // kept when nothing can be sent.
        m_values.*row.type = vx::HardwareTimerType(row.timer, GetCheckedRadioText(row.onceId, row.dailyId));
        if (vx::WallLink* link = vx::WallLink::Current())
            vx::RunQueuedBatch(*link, vx::HardwareTimerBatch(row.timer, m_values.*row.type, ToClock(row.time->time()), m_clock()));
    }
    SaveTimerSettings();
}

// Collects what differs between the power-on and power-off rows, so OnHardCheck and OnHardApply
// exist once. The flag and the type are member pointers, which lets these methods write into
// m_values. The values are filled by position and must follow the field order of HardwareRow.
CTimerFuncForm::HardwareRow CTimerFuncForm::Row(vx::HardwareTimer timer) const
{
    if (timer == vx::HardwareTimer::PowerOn)
        return {timer, IDC_TIMER_HARD_ON_USE, IDC_TIMER_HARD_ON_ONCE, IDC_TIMER_HARD_ON_DAILY, m_hardOnTime,
                &vx::TimerPageValues::m_bHardOnEn, &vx::TimerPageValues::m_nHardOnType};
    return {timer, IDC_TIMER_HARD_OFF_USE, IDC_TIMER_HARD_OFF_ONCE, IDC_TIMER_HARD_OFF_DAILY, m_hardOffTime,
            &vx::TimerPageValues::m_bHardOffEn, &vx::TimerPageValues::m_nHardOffType};
}

void CTimerFuncForm::OnHardOnCheck()
{
    OnHardCheck(Row(vx::HardwareTimer::PowerOn));
}

void CTimerFuncForm::OnHardOffCheck()
{
    OnHardCheck(Row(vx::HardwareTimer::PowerOff));
}

void CTimerFuncForm::OnHardOnApply()
{
    OnHardApply(Row(vx::HardwareTimer::PowerOn));
}

void CTimerFuncForm::OnHardOffApply()
{
    OnHardApply(Row(vx::HardwareTimer::PowerOff));
}

void CTimerFuncForm::OnShowClock()
{
    // Passes the page's current time to the batch; the clock label on the page is not involved.
    if (vx::WallLink* link = vx::WallLink::Current())
        vx::RunQueuedBatch(*link, vx::ShowClockBatch(m_clock()));
}

// Runs on each tick, also for a visible page whose software timing is off, so the run state goes
// to SoftTimerTickCodes with the other values. The times come from the edits, which means that a
// changed time counts from the next tick, before it is saved.
void CTimerFuncForm::OnTimer()
{
    // The clock is read once, so the codes sent and the time shown belong to the same moment, even
    // when a minute ends during the tick.
    const QDateTime now = m_clock();
    // A frame on every tick of the matching minute: the page keeps no memory of having sent.
    for (const QString& code : vx::SoftTimerTickCodes(CurrentValues(), now.time()))
        vx::SendToWall(AddressMode::Broadcast, code);
    SetDlgItemText(IDC_TIMER_CLOCK, FormatClockTime(now));
}
