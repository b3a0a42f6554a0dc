// The power timer page's decisions: what a tick of the software timer sends, the hardware timer's
// frames and batches, and which controls each state of the page enables. Pure; UI thread.
#pragma once

#include "link/queued_batch.h"
#include "settings/timer_texts.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <optional>
#include <array>
#include <vector>

namespace vx {

// The codes one tick of the software timer sends to all units, in order: power off when its box is
// set and the minute is the off time, then power on likewise; nothing while the timer is not
// running or when both times are one minute. A tick in the matching minute sends again.
QStringList SoftTimerTickCodes(const TimerPageValues& values, const QTime& now);

// The hardware timers of the units: power on (code 89) or power off (88).
enum class HardwareTimer : uint8_t { PowerOn, PowerOff };
// The type the timer's radio pair stands for: the text of its first checked radio against the once
// and every-day texts; 1 (once) when nothing is checked or no text equals.
int HardwareTimerType(HardwareTimer timer, const std::optional<QString>& checkedText);
// Type (1 once, 2 every day), hour and minute as two hex digits each, after the timer's code.
QString HardwareTimerCode(HardwareTimer timer, int nType, const TimerClock& time);
// The frame that switches the timer off in the units.
QString HardwareTimerCancelCode(HardwareTimer timer);
// Apply with the use box set: the units' clock first, then the timer.
QueuedBatch HardwareTimerBatch(HardwareTimer timer, int nType, const TimerClock& time, const QDateTime& now);
// A use box cleared: both timers off.
QueuedBatch HardwareTimersOffBatch();
// The units' clock, then the units show it.
QueuedBatch ShowClockBatch(const QDateTime& now);

// How a control fares in one state of the page: enabled, disabled, left as it is, or enabled only
// when a condition holds.
enum class TimerControlRule : uint8_t {
    On,
    Off,
    Keep,
    OnWhenSoftOnIdle,  // the software on box is set and the software timer is not running
    OnWhenSoftOffIdle, // the same for the off box
    OnWhenHardOn,      // the hardware power-on box is set
    OnWhenHardOff,
};

struct TimerControlRow {
    uint32_t m_nControlId;
    TimerControlRule m_software; // a software box is set
    TimerControlRule m_none;     // no box is set
    TimerControlRule m_hardware; // only hardware boxes are set
};

extern const std::array<TimerControlRow, 15> kTimerControlRows;

struct TimerControlState {
    uint32_t m_nControlId;
    bool m_bEnabled;
    friend bool operator==(const TimerControlState&, const TimerControlState&) = default;
};
// The controls the state changes, in table order; a control left as it is does not appear.
std::vector<TimerControlState> TimerControlStates(const TimerPageValues& values);

} // namespace vx
