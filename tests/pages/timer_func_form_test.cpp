// The power timer page in the real extension bar with a pseudo-terminal wall and an injected clock:
// software timing resumed from the file, its boxes and Apply, each hardware batch, the clock
// display, and what each action stores. Every window is closed.
#include "pages/timer_func_form.h"

#include "app/vexilo_app.h"
#include "link/wall_command.h"
#include "page_test_fixture.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimeEdit>

namespace {

using vxtest::AllUnitsFrame;

class TimerPageTest : public vxtest::PageTest {
protected:
    // Opens the frame on the timer section of the file's lines (none: an empty section).
    void Open(const QStringList& timerLines = {}, uint8_t language = 1)
    {
        WriteSettingFile(QStringList{"[---TIMER ON/OFF---]"} + timerLines);
        theApp.LoadTimerConfig();
        OpenFrame(language);
        ShowPage(ID_PAGE_TIMER);
        m_page = &m_frame->m_wndExtBar.m_timerPage;
        m_page->SetTimerSeam([this](int ms) { m_armed.push_back(ms); });
        m_page->SetClock([this] { return m_now; });
    }
    QString Stored(const char* key)
    {
        return vx::ProfileFile(m_dir.filePath("Setting.ini")).read("---TIMER ON/OFF---", QLatin1String(key), "<missing>");
    }
    QAbstractButton* Control(uint32_t id) { return m_page->GetDlgItem<QAbstractButton>(id); }
    QTimeEdit* Time(uint32_t id) { return m_page->GetDlgItem<QTimeEdit>(id); }
    void TickAt(const QTime& time)
    {
        m_now = QDateTime(QDate(2026, 12, 26), time);
        m_page->OnTimer();
    }
    QString ClockFrame() const { return AllUnitsFrame(SetClockText(m_now)); }
    static QString SetClockText(const QDateTime& at) { return vx::SetClockText(at); }

    CTimerFuncForm* m_page = nullptr;
    std::vector<int> m_armed;
    QDateTime m_now{QDate(2026, 12, 26), QTime(9, 15, 42)};
};

// A stored run state goes on at start: power on through the whole on minute, power off through
// the off minute, the clock label on every tick; the running timer locks its times.
TEST_F(TimerPageTest, SoftwareTimingResumesFromTheFile)
{
    Open({"SoftTimerRunEn=1", "SoftStartingUpEn=1", "SoftShutDownEn=1", "SoftStartingupTime=08.00",
          "SoftShutDownTime=20.00"});
    EXPECT_EQ(m_armed, (std::vector<int>{1000}));
    // The clock shows from the opening, before the first tick.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(m_page->GetDlgItemText(IDC_TIMER_CLOCK))
                    .hasMatch())
        << m_page->GetDlgItemText(IDC_TIMER_CLOCK).toStdString();
    EXPECT_TRUE(Control(IDC_TIMER_SOFT_ON)->isChecked());
    EXPECT_EQ(Time(IDC_TIMER_SOFT_ON_TIME)->time(), QTime(8, 0));
    EXPECT_FALSE(Time(IDC_TIMER_SOFT_ON_TIME)->isEnabled());
    EXPECT_TRUE(Control(IDC_TIMER_SOFT_APPLY)->isEnabled());
    EXPECT_FALSE(Control(IDC_TIMER_HARD_ON_USE)->isEnabled());

    TickAt(QTime(7, 59, 59));
    EXPECT_EQ(m_page->GetDlgItemText(IDC_TIMER_CLOCK), QStringLiteral("2026-12-26 07:59:59"));
    EXPECT_TRUE(PeerStaysQuiet());
    for (QTime at : {QTime(8, 0, 0), QTime(8, 0, 1), QTime(8, 0, 59)}) {
        TickAt(at);
        EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("1001")) << at.toString().toStdString();
    }
    TickAt(QTime(8, 1, 0));
    TickAt(QTime(19, 59, 59));
    EXPECT_TRUE(PeerStaysQuiet());
    TickAt(QTime(20, 0, 30));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("1000"));
    EXPECT_EQ(m_page->GetDlgItemText(IDC_TIMER_CLOCK), QStringLiteral("2026-12-26 20:00:30"));

    // Clearing both boxes stops it and stores the stop.
    Click(Control(IDC_TIMER_SOFT_ON));
    EXPECT_EQ(Stored("SoftTimerRunEn"), QStringLiteral("1")) << "one box still set: nothing stored";
    Click(Control(IDC_TIMER_SOFT_OFF));
    EXPECT_EQ(Stored("SoftTimerRunEn"), QStringLiteral("0"));
    EXPECT_EQ(Stored("SoftStartingUpEn"), QStringLiteral("0"));
    TickAt(QTime(20, 0, 31));
    EXPECT_TRUE(PeerStaysQuiet());
    EXPECT_TRUE(Control(IDC_TIMER_HARD_ON_USE)->isEnabled());
}

TEST_F(TimerPageTest, SoftwareBoxesAndApply)
{
    Open();
    EXPECT_FALSE(Control(IDC_TIMER_SOFT_APPLY)->isEnabled());
    const QByteArray untouched = SettingFileBytes();
    Click(Control(IDC_TIMER_SOFT_ON));
    EXPECT_EQ(SettingFileBytes(), untouched) << "checking a box stores nothing";
    EXPECT_TRUE(Time(IDC_TIMER_SOFT_ON_TIME)->isEnabled());
    EXPECT_FALSE(Time(IDC_TIMER_SOFT_OFF_TIME)->isEnabled());
    EXPECT_FALSE(Control(IDC_TIMER_HARD_OFF_USE)->isEnabled());
    Time(IDC_TIMER_SOFT_ON_TIME)->setTime(QTime(7, 5));
    Time(IDC_TIMER_SOFT_OFF_TIME)->setTime(QTime(7, 6));
    Click(Control(IDC_TIMER_SOFT_APPLY));
    EXPECT_FALSE(Time(IDC_TIMER_SOFT_ON_TIME)->isEnabled());
    EXPECT_EQ(Stored("SoftTimerRunEn"), QStringLiteral("1"));
    EXPECT_EQ(Stored("SoftStartingUpEn"), QStringLiteral("1"));
    EXPECT_EQ(Stored("SoftStartingupTime"), QStringLiteral("07.05"));
    EXPECT_EQ(Stored("SoftShutDownTime"), QStringLiteral("07.06"));
    TickAt(QTime(7, 5, 10));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("1001"));
    TickAt(QTime(7, 6, 10));
    EXPECT_TRUE(PeerStaysQuiet()) << "the off box is clear";
    // Apply again stops it; the times open again.
    Click(Control(IDC_TIMER_SOFT_APPLY));
    EXPECT_TRUE(Time(IDC_TIMER_SOFT_ON_TIME)->isEnabled());
    EXPECT_EQ(Stored("SoftTimerRunEn"), QStringLiteral("0"));
    TickAt(QTime(7, 5, 20));
    EXPECT_TRUE(PeerStaysQuiet());
}

TEST_F(TimerPageTest, HardwareBatchesAndTheClock)
{
    Open();
    // Checking a box sends and stores nothing.
    const QByteArray untouched = SettingFileBytes();
    Click(Control(IDC_TIMER_HARD_OFF_USE));
    EXPECT_TRUE(PeerStaysQuiet());
    EXPECT_EQ(SettingFileBytes(), untouched);
    EXPECT_TRUE(Control(IDC_TIMER_HARD_OFF_APPLY)->isEnabled());
    EXPECT_FALSE(Control(IDC_TIMER_HARD_ON_APPLY)->isEnabled());
    EXPECT_FALSE(Control(IDC_TIMER_SOFT_ON)->isEnabled());

    Time(IDC_TIMER_HARD_OFF_TIME)->setTime(QTime(23, 5));
    Click(Control(IDC_TIMER_HARD_OFF_APPLY));
    EXPECT_EQ(ReadFrames(2), (QStringList{ClockFrame(), AllUnitsFrame("88011705")}));
    EXPECT_EQ(Stored("HardwareShutDownEn"), QStringLiteral("1"));
    EXPECT_EQ(Stored("HardwareShutDownTime"), QStringLiteral("23.05"));
    EXPECT_EQ(Stored("HardwareShutDownType"), QStringLiteral("1"));

    Click(Control(IDC_TIMER_HARD_ON_USE));
    Time(IDC_TIMER_HARD_ON_TIME)->setTime(QTime(7, 30));
    Click(Control(IDC_TIMER_HARD_ON_DAILY));
    EXPECT_TRUE(PeerStaysQuiet()) << "a radio sends nothing";
    m_now = QDateTime(QDate(2018, 5, 4), QTime(13, 7, 9));
    Click(Control(IDC_TIMER_HARD_ON_APPLY));
    EXPECT_EQ(ReadFrames(2), (QStringList{AllUnitsFrame("7F1205040D0709"), AllUnitsFrame("8902071E")}));
    EXPECT_EQ(Stored("HardwareStartingupType"), QStringLiteral("2"));

    // Clearing one box switches both of the units' timers off, even with the other box set.
    Click(Control(IDC_TIMER_HARD_ON_USE));
    EXPECT_EQ(ReadFrames(2), (QStringList{AllUnitsFrame("89000000"), AllUnitsFrame("88000000")}));
    EXPECT_EQ(Stored("HardwareStartingUpEn"), QStringLiteral("0"));
    EXPECT_EQ(Stored("HardwareShutDownEn"), QStringLiteral("1"));

    Click(m_page->GetDlgItem<QPushButton>(IDC_TIMER_SHOW_CLOCK));
    EXPECT_EQ(ReadFrames(2), (QStringList{ClockFrame(), AllUnitsFrame("7E0A01")}));
    EXPECT_TRUE(PeerStaysQuiet());
}

// Apply of a row whose box is clear sends its own cancel at once and stores.
TEST_F(TimerPageTest, ApplyWithTheBoxClearCancels)
{
    Open({"HardwareStartingUpEn=1", "HardwareStartingupType=2", "HardwareStartingupTime=06.45"});
    EXPECT_TRUE(Control(IDC_TIMER_HARD_ON_DAILY)->isChecked());
    EXPECT_TRUE(Control(IDC_TIMER_HARD_OFF_ONCE)->isChecked());
    // The box is cleared by a program outside the handler; Apply reads the box.
    Control(IDC_TIMER_HARD_ON_USE)->setChecked(false);
    Click(Control(IDC_TIMER_HARD_ON_APPLY));
    EXPECT_EQ(ReadFrameHex(), AllUnitsFrame("89000000"));
    EXPECT_TRUE(PeerStaysQuiet());
    EXPECT_EQ(Stored("HardwareStartingupTime"), QStringLiteral("06.45"));
    EXPECT_EQ(Stored("HardwareStartingupType"), QStringLiteral("2")) << "a cancel keeps the stored type";
}

// The page's own timer ticks while software timing runs or the page is shown, and not otherwise;
// a page shown again shows the time at once.
TEST_F(TimerPageTest, OwnTimerTicksOnlyWhenItHasSomethingToDo)
{
    WriteSettingFile({"[---TIMER ON/OFF---]", "SoftStartingUpEn=1"});
    theApp.LoadTimerConfig();
    OpenFrame();
    m_page = &m_frame->m_wndExtBar.m_timerPage;
    auto activeTimers = [this] { return ActiveTimers(*m_page); };
    ShowPage(ID_PAGE_SCENE);
    ASSERT_FALSE(m_page->isVisible());
    EXPECT_TRUE(activeTimers().empty()) << "hidden and not timing";
    m_page->SetDlgItemText(IDC_TIMER_CLOCK, QString());
    ShowPage(ID_PAGE_TIMER);
    EXPECT_FALSE(m_page->GetDlgItemText(IDC_TIMER_CLOCK).isEmpty());
    EXPECT_EQ(activeTimers(), std::vector<int>{1000});
    Click(Control(IDC_TIMER_SOFT_APPLY));
    ShowPage(ID_PAGE_SCENE);
    EXPECT_EQ(activeTimers(), std::vector<int>{1000}) << "software timing runs while the page is hidden";
    m_page->OnSoftApply();
    EXPECT_TRUE(activeTimers().empty());
    EXPECT_TRUE(PeerStaysQuiet());
}

// A file with software and hardware boxes both set opens as software timing; once the software
// boxes are cleared the hardware boxes can be cleared too, and every box is free again.
TEST_F(TimerPageTest, BothKindsSetInTheFileCanBeCleared)
{
    Open({"SoftStartingUpEn=1", "HardwareStartingUpEn=1", "HardwareShutDownEn=1"});
    EXPECT_FALSE(Control(IDC_TIMER_HARD_ON_USE)->isEnabled());
    Click(Control(IDC_TIMER_SOFT_ON));
    EXPECT_FALSE(Control(IDC_TIMER_SOFT_ON)->isEnabled()) << "hardware timing is in use now";
    ASSERT_TRUE(Control(IDC_TIMER_HARD_ON_USE)->isEnabled());
    ASSERT_TRUE(Control(IDC_TIMER_HARD_OFF_USE)->isEnabled());
    Click(Control(IDC_TIMER_HARD_ON_USE));
    EXPECT_EQ(ReadFrames(2), (QStringList{AllUnitsFrame("89000000"), AllUnitsFrame("88000000")}));
    Click(Control(IDC_TIMER_HARD_OFF_USE));
    EXPECT_EQ(ReadFrames(2), (QStringList{AllUnitsFrame("89000000"), AllUnitsFrame("88000000")}));
    for (uint32_t id : {IDC_TIMER_SOFT_ON, IDC_TIMER_SOFT_OFF, IDC_TIMER_HARD_ON_USE, IDC_TIMER_HARD_OFF_USE})
        EXPECT_TRUE(Control(id)->isEnabled()) << id;
    EXPECT_EQ(Stored("HardwareStartingUpEn"), QStringLiteral("0"));
    EXPECT_EQ(Stored("HardwareShutDownEn"), QStringLiteral("0"));
    EXPECT_TRUE(PeerStaysQuiet());
}

// What the page stores comes back as it was: a second run of the same action on the file the first
// one wrote leaves it byte for byte; numbers nobody touched keep their value, times take HH.MM.
TEST_F(TimerPageTest, StoredSectionRoundTrips)
{
    Open({"SoftTimerRunEn=0", "SoftStartingUpEn=0", "SoftShutDownEn=0", "SoftStartingupTime=7.5",
          "SoftShutDownTime=25.70", "HardwareStartingUpEn=0", "HardwareShutDownEn=0", "HardwareStartingupTime=x",
          "HardwareShutDownTime=-3.20", "HardwareStartingupType=3", "HardwareShutDownType=2"});
    EXPECT_EQ(Time(IDC_TIMER_SOFT_OFF_TIME)->time(), QTime(2, 10));
    EXPECT_TRUE(Control(IDC_TIMER_HARD_ON_ONCE)->isChecked()) << "a type other than 2 shows as once";
    // Software timing on and off again: two saves.
    auto startAndStop = [this] {
        Click(Control(IDC_TIMER_SOFT_ON));
        Click(Control(IDC_TIMER_SOFT_APPLY));
        Click(Control(IDC_TIMER_SOFT_APPLY));
    };
    startAndStop();
    const QByteArray written = SettingFileBytes();
    EXPECT_TRUE(written.contains("SoftStartingupTime=07.05\r\n"));
    EXPECT_TRUE(written.contains("SoftShutDownTime=02.10\r\n"));
    EXPECT_TRUE(written.contains("HardwareStartingupTime=00.00\r\n"));
    EXPECT_TRUE(written.contains("HardwareShutDownTime=00.20\r\n"));
    EXPECT_TRUE(written.contains("HardwareStartingupType=3\r\n"));
    EXPECT_TRUE(written.contains("SoftStartingUpEn=1\r\n"));
    EXPECT_TRUE(written.contains("SoftTimerRunEn=0\r\n"));

    m_frame.reset();
    theApp.LoadTimerConfig();
    OpenFrame(1);
    ShowPage(ID_PAGE_TIMER);
    m_page = &m_frame->m_wndExtBar.m_timerPage;
    EXPECT_TRUE(Control(IDC_TIMER_SOFT_ON)->isChecked());
    Click(Control(IDC_TIMER_SOFT_ON)); // cleared: the stop is stored once more
    startAndStop();
    EXPECT_EQ(SettingFileBytes(), written);
    EXPECT_TRUE(PeerStaysQuiet());
}

} // namespace
