// The power timer page of the extension bar: software timing (the page itself sends power on and
// off at set times while the program runs) or the units' own hardware timers, the PC's clock, and
// the units' clock display. Its once-a-second timer runs while software timing runs or the page
// is shown (for the clock); its state is the power timer section of the settings. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "link/power_timer.h"
#include "res/dialog_ids.h"
#include "settings/timer_texts.h"

#include <QDateTime>
#include <QTimer>
#include <functional>

class QTimeEdit;

// Timer of the power schedule.
inline constexpr int IDT_POWER_SCHEDULE = 0;

class CTimerFuncForm : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_TIMER_FUNC;
    static constexpr int kTickMs = 1000;
    using TimerSeam = std::function<void(int nPeriodMs)>;
    using Clock = std::function<QDateTime()>;

    explicit CTimerFuncForm(QWidget* parent = nullptr);
    ~CTimerFuncForm() override;

    void LoadTimerSettings();
    void SaveTimerSettings();
    void UpdateControlStates();

    void OnSoftOnCheck();
    void OnSoftOffCheck();
    void OnSoftApply();
    void OnHardOnCheck();
    void OnHardOffCheck();
    void OnHardOnApply();
    void OnHardOffApply();
    void OnShowClock();
    void OnTimer();

    // The local time the page reads for its tick, its clock label and the units' clock stamp.
    void SetClock(Clock clock);
    // Arms the schedule timer with its period, or stops it with 0; the page's own timer unless a
    // test puts its own.
    void SetTimerSeam(TimerSeam seam);

    // Flags, types and the run state; the times live in the time controls.
    vx::TimerPageValues m_values;

protected:
    bool OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct HardwareRow {
        vx::HardwareTimer timer;
        uint32_t useId;
        uint32_t onceId;
        uint32_t dailyId;
        QTimeEdit* time;
        int vx::TimerPageValues::*enabled;
        int vx::TimerPageValues::*type;
    };

    HardwareRow Row(vx::HardwareTimer timer) const;
    void OnSoftCheck(uint32_t boxId, int vx::TimerPageValues::*member);
    void OnHardCheck(const HardwareRow& row);
    void OnHardApply(const HardwareRow& row);
    // The members with the times as the controls show them.
    vx::TimerPageValues CurrentValues() const;
    bool IsChecked(uint32_t id) const;
    // Runs the tick while it has something to do: software timing, or the clock of a shown page.
    void ArmSchedule();
    void ShowClockTime();

    QTimeEdit* m_softOnTime = nullptr;
    QTimeEdit* m_softOffTime = nullptr;
    QTimeEdit* m_hardOnTime = nullptr;
    QTimeEdit* m_hardOffTime = nullptr;
    QTimer m_scheduleTimer;
    TimerSeam m_timerSeam;
    Clock m_clock;
    int m_nArmedMs = -1; // the period last armed, 0 stopped; -1 none yet
};
