// Conversions of the power timer section's texts. Pure functions; any thread.
#include "settings/timer_texts.h"

#include "settings/decimal_text.h"

#include <algorithm>
#include <cstdint>

namespace vx {

namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;

// A part of a time as a number, with negatives raised to 0 so that the remainders in
// ParseTimerTime cannot go negative. It is 64 bits wide because the largest int in hours, times
// 60, would overflow an int.
int64_t Part(const QString& text)
{
    return std::max(DecimalTextToInt(text), 0);
}

QString Number(int value)
{
    return QString::number(value);
}

} // namespace

TimerClock ParseTimerTime(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    // Without a dot the whole text counts as minutes: "90" gives 0 hours and 90 minutes, that is
    // 01:30.
    const int64_t hours = dot < 0 ? 0 : Part(text.left(dot));
    const int64_t minutes = Part(dot < 0 ? text : text.mid(dot + 1));
    // Minutes past 59 carry into the hours before whole days are dropped: "23.75" is 1455 minutes,
    // 15 after the wrap, so 00:15.
    const int64_t ofDay = (hours * 60 + minutes) % kMinutesPerDay;
    return TimerClock{int(ofDay / 60), int(ofDay % 60)};
}

// Pads each part with zeros to at least two digits, so 7:05 becomes "07.05", which ParseTimerTime
// reads back as the same time.
QString FormatTimerTime(const TimerClock& time)
{
    return QStringLiteral("%1.%2").arg(time.m_nHour, 2, 10, QLatin1Char('0')).arg(time.m_nMinute, 2, 10, QLatin1Char('0'));
}

TimerPageValues TimerValuesFromSettings(const TimerSettings& stored)
{
    TimerPageValues values;
    values.m_softOnTime = ParseTimerTime(stored.m_strSoftStartingupTime);
    values.m_softOffTime = ParseTimerTime(stored.m_strSoftShutDownTime);
    values.m_hardOnTime = ParseTimerTime(stored.m_strHardwareStartingupTime);
    values.m_hardOffTime = ParseTimerTime(stored.m_strHardwareShutDownTime);
    values.m_bSoftRun = DecimalTextToInt(stored.m_strSoftTimerRunEn);
    values.m_nHardOnType = DecimalTextToInt(stored.m_strHardwareStartingupType);
    values.m_nHardOffType = DecimalTextToInt(stored.m_strHardwareShutDownType);
    values.m_bSoftOnEn = DecimalTextToInt(stored.m_strSoftStartingUpEn);
    values.m_bSoftOffEn = DecimalTextToInt(stored.m_strSoftShutDownEn);
    values.m_bHardOnEn = DecimalTextToInt(stored.m_strHardwareStartingUpEn);
    values.m_bHardOffEn = DecimalTextToInt(stored.m_strHardwareShutDownEn);
    return values;
}

// The reverse of TimerValuesFromSettings, overwriting the same eleven texts of stored and leaving
// the rest of it alone. Times come back in normal form, not as first typed: a stored "25.70" was
// read as 02:10 and is written as "02.10".
void TimerValuesToSettings(const TimerPageValues& values, TimerSettings& stored)
{
    stored.m_strSoftStartingupTime = FormatTimerTime(values.m_softOnTime);
    stored.m_strSoftShutDownTime = FormatTimerTime(values.m_softOffTime);
    stored.m_strHardwareStartingupTime = FormatTimerTime(values.m_hardOnTime);
    stored.m_strHardwareShutDownTime = FormatTimerTime(values.m_hardOffTime);
    // The flags are ints, not bools, so a stored 2 goes back as "2" and not as "1".
    stored.m_strSoftTimerRunEn = Number(values.m_bSoftRun);
    stored.m_strHardwareStartingupType = Number(values.m_nHardOnType);
    stored.m_strHardwareShutDownType = Number(values.m_nHardOffType);
    stored.m_strSoftStartingUpEn = Number(values.m_bSoftOnEn);
    stored.m_strSoftShutDownEn = Number(values.m_bSoftOffEn);
    stored.m_strHardwareStartingUpEn = Number(values.m_bHardOnEn);
    stored.m_strHardwareShutDownEn = Number(values.m_bHardOffEn);
}

} // namespace vx
