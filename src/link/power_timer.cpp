// The power timer page's decisions. Pure; UI thread.
#include "link/power_timer.h"

#include "link/radio_option.h"
#include "link/wall_command.h"
#include "res/control_ids.h"

namespace vx {

namespace {

// Turns the power timer page's values into wall codes, batches and control states. The software
// timer is polled: SoftTimerTickCodes compares the current minute with the set times, for which
// HourMinute pads to the same four digits as "HHmm". The hardware timers are instead sent to the
// units, as batches that set the clock first. TimerControlStates picks one column of the rule
// table and lets Holds evaluate it. No state is kept here, so each result follows from the
// arguments.
QString HourMinute(const TimerClock& time)
{
    return QStringLiteral("%1%2").arg(time.m_nHour, 2, 10, QLatin1Char('0')).arg(time.m_nMinute, 2, 10, QLatin1Char('0'));
}

WallCommand TimerCommand(HardwareTimer timer)
{
    return timer == HardwareTimer::PowerOn ? WallCommand::HardwarePowerOnTime : WallCommand::HardwarePowerOffTime;
}

// The return value tells whether the rule sets a state at all, and enabled tells which. For Keep,
// enabled is left untouched and must not be used.
bool Holds(TimerControlRule rule, const TimerPageValues& v, bool& enabled)
{
    switch (rule) {
    case TimerControlRule::On: enabled = true; return true;
    case TimerControlRule::Off: enabled = false; return true;
    case TimerControlRule::Keep: return false;
    case TimerControlRule::OnWhenSoftOnIdle: enabled = v.m_bSoftOnEn && !v.m_bSoftRun; return true;
    case TimerControlRule::OnWhenSoftOffIdle: enabled = v.m_bSoftOffEn && !v.m_bSoftRun; return true;
    case TimerControlRule::OnWhenHardOn: enabled = v.m_bHardOnEn != 0; return true;
    case TimerControlRule::OnWhenHardOff: enabled = v.m_bHardOffEn != 0; return true;
    }
    // A rule without a case of its own acts like Keep.
    return false;
}

using R = TimerControlRule;

} // namespace

// Software and hardware timing exclude each other: while one is in use the other's controls are
// disabled, and a running software timer locks its times. The hardware use boxes are enabled while
// hardware timing is in use: only a file with software and hardware boxes both set reaches that state
// from software timing, where they were disabled, and a box left disabled there could never be
// cleared again.
const std::array<TimerControlRow, 15> kTimerControlRows = {{
    //  control                       software box set      no box      hardware box set
    {IDC_TIMER_SOFT_ON,          R::Keep,              R::On,      R::Off},
    {IDC_TIMER_SOFT_OFF,         R::Keep,              R::On,      R::Off},
    {IDC_TIMER_SOFT_ON_TIME,     R::OnWhenSoftOnIdle,  R::Off,     R::Off},
    {IDC_TIMER_SOFT_OFF_TIME,    R::OnWhenSoftOffIdle, R::Off,     R::Off},
    {IDC_TIMER_SOFT_APPLY,       R::On,                R::Off,     R::Off},
    {IDC_TIMER_HARD_ON_USE,      R::Off,               R::On,      R::On},
    {IDC_TIMER_HARD_ON_TIME,     R::Off,               R::Off,     R::OnWhenHardOn},
    {IDC_TIMER_HARD_ON_ONCE,     R::Off,               R::Off,     R::OnWhenHardOn},
    {IDC_TIMER_HARD_ON_DAILY,    R::Off,               R::Off,     R::OnWhenHardOn},
    {IDC_TIMER_HARD_ON_APPLY,    R::Off,               R::Off,     R::OnWhenHardOn},
    {IDC_TIMER_HARD_OFF_USE,     R::Off,               R::On,      R::On},
    {IDC_TIMER_HARD_OFF_TIME,    R::Off,               R::Off,     R::OnWhenHardOff},
    {IDC_TIMER_HARD_OFF_ONCE,    R::Off,               R::Off,     R::OnWhenHardOff},
    {IDC_TIMER_HARD_OFF_DAILY,   R::Off,               R::Off,     R::OnWhenHardOff},
    {IDC_TIMER_HARD_OFF_APPLY,   R::Off,               R::Off,     R::OnWhenHardOff},
}};

// The match is by whole minute, so each call within that minute returns the code again; how often
// it goes out depends on how often the caller asks.
QStringList SoftTimerTickCodes(const TimerPageValues& values, const QTime& now)
{
    QStringList codes;
    if (!values.m_bSoftRun)
        return codes;
    const QString on = HourMinute(values.m_softOnTime);
    const QString off = HourMinute(values.m_softOffTime);
    // Equal times would ask for off and on in the same minute, so no code is returned, even when
    // only one of the two boxes is set.
    if (on == off)
        return codes;
    const QString minute = now.toString(QStringLiteral("HHmm"));
    // The times differ from here on, so at most one of the two tests holds and the list has no
    // more than one code.
    if (values.m_bSoftOffEn && minute == off)
        codes << WallCommandText(WallCommand::PowerOff);
    if (values.m_bSoftOnEn && minute == on)
        codes << WallCommandText(WallCommand::PowerOn);
    return codes;
}

// Each timer has its own pair of radios but the values agree: 1 for once, 2 for daily, and 1 when
// none is checked.
int HardwareTimerType(HardwareTimer timer, const std::optional<QString>& checkedText)
{
    if (timer == HardwareTimer::PowerOn)
        return ChooseRadioOption(checkedText, {{IDC_TIMER_HARD_ON_ONCE, 1}, {IDC_TIMER_HARD_ON_DAILY, 2}}, 1);
    return ChooseRadioOption(checkedText, {{IDC_TIMER_HARD_OFF_ONCE, 1}, {IDC_TIMER_HARD_OFF_DAILY, 2}}, 1);
}

// Hour and minute are passed as plain numbers, not as decimal digits: a daily timer at 18:30 gives
// the bytes 0x02, 0x12, 0x1E.
QString HardwareTimerCode(HardwareTimer timer, int nType, const TimerClock& time)
{
    return WallCommandText(TimerCommand(timer), {uint8_t(nType), uint8_t(time.m_nHour), uint8_t(time.m_nMinute)});
}

// Type 0 is neither once nor daily, so a cancel stays distinct from a timer set to midnight, which
// still carries 1 or 2.
QString HardwareTimerCancelCode(HardwareTimer timer)
{
    return WallCommandText(TimerCommand(timer), {0, 0, 0});
}

// The clock entry comes first so that the units have the current time before they get the time to
// act on. That time is fixed when the batch is built, so build it just before queuing.
QueuedBatch HardwareTimerBatch(HardwareTimer timer, int nType, const TimerClock& time, const QDateTime& now)
{
    return {
        WallEntry(AddressMode::Broadcast, SetClockText(now)),
        WallEntry(AddressMode::Broadcast, HardwareTimerCode(timer, nType, time)),
    };
}

// Both timers are cancelled whichever was set, so the caller need not know which one is active.
QueuedBatch HardwareTimersOffBatch()
{
    return {
        WallEntry(AddressMode::Broadcast, HardwareTimerCancelCode(HardwareTimer::PowerOn)),
        WallEntry(AddressMode::Broadcast, HardwareTimerCancelCode(HardwareTimer::PowerOff)),
    };
}

// Setting the clock first means the units show the time just sent, not whatever they held before.
QueuedBatch ShowClockBatch(const QDateTime& now)
{
    return {
        WallEntry(AddressMode::Broadcast, SetClockText(now)),
        WallEntry(AddressMode::Broadcast, WallCommandText(WallCommand::ShowClock)),
    };
}

std::vector<TimerControlState> TimerControlStates(const TimerPageValues& values)
{
    const bool software = values.m_bSoftOnEn || values.m_bSoftOffEn;
    const bool hardware = values.m_bHardOnEn || values.m_bHardOffEn;
    std::vector<TimerControlState> states;
    for (const TimerControlRow& row : kTimerControlRows) {
        // Software is tested first and wins when boxes of both kinds are set; the m_none column
        // applies only when no box is set.
        const TimerControlRule rule = software ? row.m_software : hardware ? row.m_hardware : row.m_none;
        bool enabled = false;
        // Keep rows add no entry, so a control missing from the result must be left as it is. With
        // a software box set, the two software boxes drop out and 13 of the 15 rows remain.
        if (Holds(rule, values, enabled))
            states.push_back({row.m_nControlId, enabled});
    }
    return states;
}

} // namespace vx
