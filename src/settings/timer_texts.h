// The power timer page's values as the "---TIMER ON/OFF---" section stores them: times of day as
// "HH.MM", flags and types as decimal numbers. Pure functions; any thread.
#pragma once

#include "settings/app_settings.h"

#include <QString>

namespace vx {

// A time of day, 00:00 .. 23:59.
struct TimerClock {
    int m_nHour = 0;
    int m_nMinute = 0;
    friend bool operator==(const TimerClock&, const TimerClock&) = default;
};

// "HH.MM" split at its last "." into hours and minutes (no "." at all: minutes only). Each part is
// read as a decimal number, a negative or missing one as 0; the span they make is taken as that
// span's time of day, so 25.70 reads as 02:10.
TimerClock ParseTimerTime(const QString& text);
// "HH.MM", both parts two digits.
QString FormatTimerTime(const TimerClock& time);

// The page's state: what its members and time controls hold.
struct TimerPageValues {
    TimerClock m_softOnTime;
    TimerClock m_softOffTime;
    TimerClock m_hardOnTime;
    TimerClock m_hardOffTime;
    int m_bSoftRun = 0;
    int m_bSoftOnEn = 0;
    int m_bSoftOffEn = 0;
    int m_bHardOnEn = 0;
    int m_bHardOffEn = 0;
    int m_nHardOnType = 1;
    int m_nHardOffType = 1;
};

// Flags and types keep the number stored, whatever it is, so a value nobody touched is saved back
// as it was read.
TimerPageValues TimerValuesFromSettings(const TimerSettings& stored);
void TimerValuesToSettings(const TimerPageValues& values, TimerSettings& stored);

} // namespace vx
