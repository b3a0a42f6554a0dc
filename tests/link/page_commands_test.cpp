// Table tests of the configuration pages' commands: scene batches and loop, subtitle options,
// power timer decisions and control states, special-shaped splicing. Window-free; test thread.
#include "link/power_timer.h"
#include "link/queued_batch.h"
#include "link/scene_batch.h"
#include "link/shaped_splice.h"
#include "link/subtitle_options.h"
#include "link/wall_link.h"

#include "i18n/ui_text.h"
#include "res/control_ids.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using vx::QueuedBatch;
using vx::QueuedCommand;

// Checks what the configuration pages would send by calling the functions behind them directly and
// comparing codes, batches and control states with literal tables. Expected batches are put
// together from Wall and Preset entries and compared as a whole, so order, address mode and count
// matter as much as the codes. Times are passed in as fixed values, which keeps results
// independent of the clock. Only the batch replacement test needs a link; it looks at the queue
// fields directly. Tests that depend on the language switch it through a scoped guard.
QueuedCommand Wall(AddressMode mode, const char* code)
{
    return vx::WallEntry(mode, QLatin1String(code));
}

// The action and the preset number end up in the queued entry's first and second argument; the
// remaining number and the text stay empty for this kind.
QueuedCommand Preset(uint8_t target, uint8_t action, uint8_t preset)
{
    return QueuedCommand{target, CommandKind::MatrixPreset, action, preset, 0, QString()};
}

constexpr AddressMode kAll = AddressMode::Broadcast;
constexpr AddressMode kSel = AddressMode::Selection;

// The scene number is written as two hex digits, so 12 gives A00C and 20 gives A114. Saving adds
// one matrix entry with action 0; loading adds two, action 1 with the scene and then action 2 with
// 0.
TEST(SceneBatch, SaveAndLoad)
{
    EXPECT_EQ(vx::SaveSceneBatch(12, 3), (QueuedBatch{Wall(kAll, "A00C"), Preset(3, 0, 12)}));
    EXPECT_EQ(vx::LoadSceneBatch(1, 1), (QueuedBatch{Wall(kAll, "A101"), Preset(1, 1, 1), Preset(1, 2, 0)}));
    EXPECT_EQ(vx::LoadSceneBatch(20, 2), (QueuedBatch{Wall(kAll, "A114"), Preset(2, 1, 20), Preset(2, 2, 0)}));
}

// The batch replaces what the queue still holds and starts the run, in the order given.
TEST(SceneBatch, RunReplacesTheQueuedBatch)
{
    vx::WallLink link;
    vx::RunQueuedBatch(link, vx::SubtitleOnBatch({}));
    // Puts the queue in the middle of the first batch, so a position that is not reset would show
    // below.
    link.m_nQueuePos = 1;
    vx::RunQueuedBatch(link, vx::LoadSceneBatch(5, 3));
    EXPECT_TRUE(link.m_bQueueRun);
    EXPECT_EQ(link.m_nQueuePos, 0);
    // Both batches have three entries, so appending instead of replacing would give 6. The check
    // is fatal because the entries are read next.
    ASSERT_EQ(link.m_nQueueCount, 3);
    EXPECT_EQ(link.m_queue[0].m_nTarget, 0);
    EXPECT_EQ(link.m_queue[0].m_nKind, uint8_t(CommandKind::Wall));
    EXPECT_EQ(link.m_queue[0].m_nArg1, 0);
    EXPECT_EQ(link.m_queue[0].m_strText, QStringLiteral("A105"));
    EXPECT_EQ(link.m_queue[2].m_nTarget, 3);
    EXPECT_EQ(link.m_queue[2].m_nKind, uint8_t(CommandKind::MatrixPreset));
    EXPECT_EQ(link.m_queue[2].m_nArg1, 2);
    EXPECT_EQ(link.m_queue[2].m_nArg2, 0);
}

std::vector<int> Ticks(vx::SceneLoop& loop, int count)
{
    std::vector<int> scenes;
    // A tick without a scene becomes -1, which can't be mistaken for a scene number because those
    // are bytes.
    for (int i = 0; i < count; ++i)
        scenes.push_back(loop.Tick().value_or(-1));
    return scenes;
}

TEST(SceneLoop, StepsThroughItsRange)
{
    struct Case {
        uint8_t m_nStart;
        uint8_t m_nEnd;
        std::vector<int> m_scenes;
    };
    // The edge rows: an end below the start repeats the start (5, 3 gives 5, 5, 5), a start of 0
    // counts as 1 also after the wrap, and an end of 255 wraps to the start without running over
    // the byte.
    const Case cases[] = {
        {2, 4, {2, 3, 4, 2, 3}},
        {5, 3, {5, 5, 5}},
        {0, 2, {1, 2, 1}},
        {253, 255, {253, 254, 255, 253}},
        {255, 255, {255, 255}},
        {7, 7, {7, 7}},
    };
    for (const Case& c : cases) {
        vx::SceneLoop loop;
        EXPECT_FALSE(loop.Tick()) << "stopped";
        loop.Start(c.m_nStart, c.m_nEnd);
        EXPECT_EQ(Ticks(loop, int(c.m_scenes.size())), c.m_scenes) << int(c.m_nStart) << ".." << int(c.m_nEnd);
    }
    vx::SceneLoop loop;
    loop.Start(2, 4);
    loop.Tick();
    // After 2 has been given, the next scene of the old range would be 3 as well; the two ticks
    // that follow must give 3 and 4, from the new start.
    loop.Start(3, 4); // a second Start begins again at the start
    EXPECT_EQ(Ticks(loop, 2), (std::vector<int>{3, 4}));
    loop.Stop(3);
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_FALSE(loop.Tick());
    EXPECT_EQ(vx::LoadSceneCode(0x0C), QStringLiteral("A10C"));
    EXPECT_EQ(vx::SceneLoop::PeriodMs(3), 3000);
    // An interval of 0 counts as one second, so the period can't become zero.
    EXPECT_EQ(vx::SceneLoop::PeriodMs(0), 1000);
    EXPECT_EQ(vx::SceneLoop::PeriodMs(255), 255000);
}

// The edits are taken in the order start, end, interval, and the first bad one ends the work. Text
// that is not a byte leaves its member alone, but a 0 is stored before it is refused: "0", "4",
// "3" leaves 0, 9, 9 with the range message.
TEST(SceneLoop, EditsStopAtTheFirstBadOne)
{
    const QString notAByte = QStringLiteral("Enter an integer between 0 and 255.");
    const QString range = QStringLiteral("Enter an integer between 1 and 255.");
    struct Case {
        const char* m_start;
        const char* m_end;
        const char* m_interval;
        QString m_message;
        int m_nStart, m_nEnd, m_nInterval; // members afterwards, starting from 9, 9, 9
    };
    // Surrounding spaces and leading zeros are accepted: " 12 " gives 12 and "0255" gives 255 in
    // decimal.
    const Case cases[] = {
        {"2", "4", "3", QString(), 2, 4, 3},
        {" 12 ", "255", "1", QString(), 12, 255, 1},
        {"x", "4", "3", notAByte, 9, 9, 9},
        {"256", "4", "3", notAByte, 9, 9, 9},
        {"", "4", "3", notAByte, 9, 9, 9},
        {"-1", "4", "3", notAByte, 9, 9, 9},
        {"3a", "4", "3", notAByte, 9, 9, 9},
        {"0", "4", "3", range, 0, 9, 9},
        {"2", "999", "3", notAByte, 2, 9, 9},
        {"2", "4", "0", range, 2, 4, 0},
        {"0255", "4", "5", QString(), 255, 4, 5},
    };
    for (const Case& c : cases) {
        // 9 is not the value of an edit in the table, so a 9 left afterwards means that the member
        // was not touched.
        vx::SceneLoopEdits values{9, 9, 9};
        const QString message =
            vx::TakeSceneLoopEdits(QLatin1String(c.m_start), QLatin1String(c.m_end), QLatin1String(c.m_interval), values);
        EXPECT_EQ(message, c.m_message) << c.m_start << " " << c.m_end << " " << c.m_interval;
        EXPECT_EQ(values.m_nStart, c.m_nStart) << c.m_start;
        EXPECT_EQ(values.m_nEnd, c.m_nEnd) << c.m_end;
        EXPECT_EQ(values.m_nInterval, c.m_nInterval) << c.m_interval;
    }
}

// Every entry of every list in both languages gives its code; the lists hold the table's texts in
// id order and start on the right entry.
TEST(SubtitleOptions, EveryEntryGivesItsCodeInBothLanguages)
{
    // Codes are listed in display order, which is not always ascending: speed runs 0A, 4, 1 and
    // background 1, 0. The last two colours share code 8, so a colour code can't be turned back
    // into one entry.
    const std::map<uint32_t, std::vector<int>> expected = {
        {IDC_SUBTITLE_SIZE, {1, 2, 3, 4, 5, 6, 7}},
        {IDC_SUBTITLE_POS, {0, 1, 2}},
        {IDC_SUBTITLE_COLOR, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}},
        {IDC_SUBTITLE_SPEED, {0x0A, 4, 1}},
        {IDC_SUBTITLE_BACKGROUND, {1, 0}},
    };
    for (uint8_t language : {0, 1}) {
        // The guard has to exist before the texts are fetched, since texts and lookup must use the
        // same language.
        vxtest::ScopedLanguage guard(language);
        for (const vx::SubtitleOptionList& list : vx::kSubtitleOptionLists) {
            const QStringList texts = vx::SubtitleOptionTexts(list);
            std::vector<int> codes;
            for (const QString& text : texts)
                codes.push_back(vx::SubtitleOptionCode(list, text));
            // Comparing the whole vector checks order and count too. at() throws for a list whose
            // combo id is not in the map, so a new list can't slip through untested.
            EXPECT_EQ(codes, expected.at(list.m_nComboId)) << list.m_nComboId << " language " << int(language);
            EXPECT_TRUE(texts.contains(GetUiText(list.m_nStartId)));
            EXPECT_EQ(vx::SubtitleOptionCode(list, QStringLiteral("nothing")), list.m_nFallback);
        }
    }
    const vx::SubtitleOptionList& color = vx::kSubtitleOptionLists[vx::kSubtitleColor];
    const vx::SubtitleOptionList& speed = vx::kSubtitleOptionLists[vx::kSubtitleSpeed];
    const vx::SubtitleOptionList& size = vx::kSubtitleOptionLists[vx::kSubtitleSize];
    // A command is the list's two-digit prefix followed by the code as two hex digits: colour 73
    // with 8 gives 7308, and speed 74 with 10 gives 740A.
    EXPECT_EQ(vx::SubtitleOptionCommand(color, vx::SubtitleOptionCode(color, QStringLiteral("Clarity"))), QStringLiteral("7308"));
    EXPECT_EQ(vx::SubtitleOptionCommand(speed, vx::SubtitleOptionCode(speed, QStringLiteral("Slow"))), QStringLiteral("740A"));
    EXPECT_EQ(vx::SubtitleOptionCommand(speed, vx::SubtitleOptionCode(speed, QStringLiteral("Fast"))), QStringLiteral("7401"));
    EXPECT_EQ(vx::SubtitleOptionCommand(size, 7), QStringLiteral("7107"));
    EXPECT_EQ(vx::SubtitleOptionCommand(vx::kSubtitleOptionLists[vx::kSubtitlePosition], 2), QStringLiteral("7A02"));
    EXPECT_EQ(vx::SubtitleOptionCommand(vx::kSubtitleOptionLists[vx::kSubtitleBackground], 0), QStringLiteral("7200"));
    // A text of the other language is no entry of this one.
    vxtest::ScopedLanguage guard(1);
    // The result is the size list's fallback 4, not the 7 that the text seems to name.
    EXPECT_EQ(vx::SubtitleOptionCode(size, QStringLiteral("7号")), 4);
    // "中" is both the middle position and the medium speed; each list finds its own.
    g_language = 0;
    EXPECT_EQ(vx::SubtitleOptionCode(vx::kSubtitleOptionLists[vx::kSubtitlePosition], QStringLiteral("中")), 1);
    EXPECT_EQ(vx::SubtitleOptionCode(speed, QStringLiteral("中")), 4);
}

TEST(SubtitleOptions, DelayPauseAndOn)
{
    // A listed delay gives its milliseconds divided by 50, so 500 becomes 0A. The lookup does not
    // calculate, though: 150 would be 3 but is no entry, and gives 0 like an empty text.
    const std::pair<const char*, int> delays[] = {
        {"0", 0}, {"100", 2}, {"200", 4}, {"300", 6}, {"400", 8}, {"500", 0x0A}, {"150", 0}, {"", 0},
    };
    for (auto [text, code] : delays)
        EXPECT_EQ(vx::SubtitleDelayCode(QLatin1String(text)), code) << text;
    EXPECT_EQ(vx::SubtitleDelayTexts(), (QStringList{"0", "100", "200", "300", "400", "500"}));
    EXPECT_EQ(vx::SubtitleDelayTexts()[vx::kSubtitleStartDelayIndex], QStringLiteral("100"));
    EXPECT_EQ(vx::SubtitleDelayCommand(0), QStringLiteral("7500"));
    EXPECT_EQ(vx::SubtitleDelayCommand(0x0A), QStringLiteral("750A"));

    // The second value is the slider position, the third the text shown afterwards. The text is
    // rewritten only when the number is above 255; "12x" and "007" give 12 and 7 but stay as
    // typed.
    const std::tuple<const char*, int, const char*> pauses[] = {
        {"1", 1, "1"}, {"0", 0, "0"}, {"", 0, ""}, {"255", 255, "255"}, {"256", 255, "255"}, {"999", 255, "255"},
        {"12x", 12, "12x"}, {"007", 7, "007"},
    };
    for (auto [text, position, shown] : pauses) {
        QString after;
        EXPECT_EQ(vx::SubtitlePausePosition(QLatin1String(text), &after), position) << text;
        EXPECT_EQ(after, QLatin1String(shown)) << text;
    }
    // The position follows 7901 as one hex byte, so the limit of 255 is the largest value that
    // fits.
    EXPECT_EQ(vx::SubtitlePauseCommand(255), QStringLiteral("7901FF"));
    EXPECT_EQ(vx::SubtitlePauseCommand(0), QStringLiteral("790100"));

    // 5F00 is broadcast before the selected units get their options. The first five values follow
    // 5F01 as one byte each and the sixth goes into a 75 command of its own: 7, 2, 8, 10, 0, 10
    // gives 5F01 07 02 08 0A 00 and 750A. Empty options show the defaults.
    EXPECT_EQ(vx::SubtitleOnBatch({}), (QueuedBatch{Wall(kAll, "5F00"), Wall(kSel, "5F010400000401"), Wall(kSel, "7502")}));
    EXPECT_EQ(vx::SubtitleOnBatch({7, 2, 8, 0x0A, 0, 0x0A}),
              (QueuedBatch{Wall(kAll, "5F00"), Wall(kSel, "5F010702080A00"), Wall(kSel, "750A")}));
}

// The flags are taken as int, so a case can pass values such as 5 or 3 and check that nonzero
// counts as set. The hardware fields keep their defaults.
vx::TimerPageValues Soft(int run, int onEn, int offEn, vx::TimerClock on, vx::TimerClock off)
{
    vx::TimerPageValues values;
    values.m_bSoftRun = run;
    values.m_bSoftOnEn = onEn;
    values.m_bSoftOffEn = offEn;
    values.m_softOnTime = on;
    values.m_softOffTime = off;
    return values;
}

// A time matches by hour and minute, so a tick at 8:00:00 and one at 8:00:59 both give the code,
// and 8:01:00 gives none. The run flag and the flag of the time in question must both be set. When
// both times are equal and due, neither code is sent.
TEST(PowerTimer, SoftwareTick)
{
    struct Case {
        vx::TimerPageValues m_values;
        QTime m_now;
        QStringList m_codes;
    };
    const vx::TimerClock eight{8, 0};
    const vx::TimerClock twenty{20, 0};
    const Case cases[] = {
        {Soft(1, 1, 1, eight, twenty), QTime(8, 0, 0), {"1001"}},
        {Soft(1, 1, 1, eight, twenty), QTime(8, 0, 59), {"1001"}},
        {Soft(1, 1, 1, eight, twenty), QTime(8, 1, 0), {}},
        {Soft(1, 1, 1, eight, twenty), QTime(7, 59, 59), {}},
        {Soft(1, 1, 1, eight, twenty), QTime(20, 0, 30), {"1000"}},
        {Soft(1, 0, 1, eight, twenty), QTime(8, 0, 0), {}},
        {Soft(1, 1, 0, eight, twenty), QTime(20, 0, 0), {}},
        {Soft(0, 1, 1, eight, twenty), QTime(8, 0, 0), {}},
        {Soft(1, 1, 1, eight, eight), QTime(8, 0, 0), {}},
        {Soft(1, 0, 0, eight, twenty), QTime(8, 0, 0), {}},
        {Soft(5, 3, 0, {0, 0}, {23, 59}), QTime(0, 0, 1), {"1001"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::SoftTimerTickCodes(c.m_values, c.m_now), c.m_codes) << c.m_now.toString().toStdString();
}

TEST(PowerTimer, HardwareFrames)
{
    // A fixed moment whose parts are easy to follow in the frames: year 26, month 12, day 26,
    // 16:05:09 become 1A 0C 1A 10 05 09 after 7F.
    const QDateTime now(QDate(2026, 12, 26), QTime(16, 5, 9));
    using vx::HardwareTimer;
    for (uint8_t language : {0, 1}) {
        vxtest::ScopedLanguage guard(language);
        for (HardwareTimer timer : {HardwareTimer::PowerOn, HardwareTimer::PowerOff}) {
            // The label is taken from the "on" row here and from the "off" row below, and both
            // timers must accept both, so the two rows have to use the same wording.
            EXPECT_EQ(vx::HardwareTimerType(timer, GetControlText(IDC_TIMER_HARD_ON_ONCE)), 1);
            EXPECT_EQ(vx::HardwareTimerType(timer, GetControlText(IDC_TIMER_HARD_OFF_DAILY)), 2);
            // No selection and an unknown text both count as type 1. "Daily" is such an unknown
            // text in both languages, since the type comes from the full label.
            EXPECT_EQ(vx::HardwareTimerType(timer, std::nullopt), 1);
            EXPECT_EQ(vx::HardwareTimerType(timer, QStringLiteral("Daily")), 1);
        }
    }
    // The code is 89 for on or 88 for off, then type, hour and minute as hex bytes: daily at 7:30
    // is 89 02 07 1E. Cancelling sends zeros for these three, so it differs from daily at 0:00
    // only in the type byte.
    EXPECT_EQ(vx::HardwareTimerCode(HardwareTimer::PowerOn, 2, {7, 30}), QStringLiteral("8902071E"));
    EXPECT_EQ(vx::HardwareTimerCode(HardwareTimer::PowerOn, 1, {23, 5}), QStringLiteral("89011705"));
    EXPECT_EQ(vx::HardwareTimerCode(HardwareTimer::PowerOff, 2, {0, 0}), QStringLiteral("88020000"));
    EXPECT_EQ(vx::HardwareTimerCancelCode(HardwareTimer::PowerOn), QStringLiteral("89000000"));
    EXPECT_EQ(vx::HardwareTimerCancelCode(HardwareTimer::PowerOff), QStringLiteral("88000000"));
    // The clock frame comes first in the batch, followed by the timer itself; 22:59 becomes 16 3B.
    EXPECT_EQ(vx::HardwareTimerBatch(HardwareTimer::PowerOff, 1, {22, 59}, now),
              (QueuedBatch{Wall(kAll, "7F1A0C1A100509"), Wall(kAll, "8801163B")}));
    EXPECT_EQ(vx::HardwareTimersOffBatch(), (QueuedBatch{Wall(kAll, "89000000"), Wall(kAll, "88000000")}));
    EXPECT_EQ(vx::ShowClockBatch(now), (QueuedBatch{Wall(kAll, "7F1A0C1A100509"), Wall(kAll, "7E0A01")}));
}

// Every row of the control-state table, through the states that decide it.
TEST(PowerTimer, ControlStates)
{
    const uint32_t soft[] = {IDC_TIMER_SOFT_ON, IDC_TIMER_SOFT_OFF};
    const uint32_t softTimes[] = {IDC_TIMER_SOFT_ON_TIME, IDC_TIMER_SOFT_OFF_TIME};
    const uint32_t hardOnRow[] = {IDC_TIMER_HARD_ON_TIME, IDC_TIMER_HARD_ON_ONCE, IDC_TIMER_HARD_ON_DAILY, IDC_TIMER_HARD_ON_APPLY};
    const uint32_t hardOffRow[] = {IDC_TIMER_HARD_OFF_TIME, IDC_TIMER_HARD_OFF_ONCE, IDC_TIMER_HARD_OFF_DAILY, IDC_TIMER_HARD_OFF_APPLY};
    const uint32_t hardUse[] = {IDC_TIMER_HARD_ON_USE, IDC_TIMER_HARD_OFF_USE};

    // Turns the list into a map, so a control that is absent from it can be told from one that is
    // disabled. Absent means that its state is left as it is.
    auto states = [](const vx::TimerPageValues& values) {
        std::map<uint32_t, bool> map;
        for (const vx::TimerControlState& s : vx::TimerControlStates(values))
            map[s.m_nControlId] = s.m_bEnabled;
        return map;
    };
    // The presence check comes first because at() would throw on a missing id. Its ASSERT ends
    // only this lambda, and the test goes on with the next group.
    auto expectAll = [](const std::map<uint32_t, bool>& map, std::span<const uint32_t> ids, bool enabled, const char* what) {
        for (uint32_t id : ids) {
            ASSERT_TRUE(map.count(id)) << what << " " << id;
            EXPECT_EQ(map.at(id), enabled) << what << " " << id;
        }
    };

    // Nothing set: the four boxes only.
    auto none = states({});
    // With nothing set, the list covers the whole page: 2 software boxes, 2 software times, 2
    // hardware boxes, two hardware rows of 4 and the Apply button make 15.
    EXPECT_EQ(none.size(), 15u);
    expectAll(none, soft, true, "none");
    expectAll(none, hardUse, true, "none");
    expectAll(none, softTimes, false, "none");
    expectAll(none, hardOnRow, false, "none");
    expectAll(none, hardOffRow, false, "none");
    EXPECT_FALSE(none.at(IDC_TIMER_SOFT_APPLY));

    // A software box: its time while not running, Apply, no hardware; the software boxes untouched.
    for (int run : {0, 1}) {
        auto s = states(Soft(run, 1, 0, {}, {}));
        // A count of 0 means the boxes are not in the list, unlike the hardware case below, where
        // they are listed as disabled.
        EXPECT_EQ(s.count(IDC_TIMER_SOFT_ON) + s.count(IDC_TIMER_SOFT_OFF), 0u);
        // The time can be edited while the timer is stopped and is locked while it runs; Apply
        // stays enabled in both states.
        EXPECT_EQ(s.at(IDC_TIMER_SOFT_ON_TIME), run == 0);
        EXPECT_FALSE(s.at(IDC_TIMER_SOFT_OFF_TIME));
        EXPECT_TRUE(s.at(IDC_TIMER_SOFT_APPLY));
        expectAll(s, hardUse, false, "soft");
        expectAll(s, hardOnRow, false, "soft");
        expectAll(s, hardOffRow, false, "soft");
        auto both = states(Soft(run, 1, 1, {}, {}));
        EXPECT_EQ(both.at(IDC_TIMER_SOFT_OFF_TIME), run == 0);
    }
    // Software wins over hardware.
    vx::TimerPageValues mixed = Soft(0, 0, 1, {}, {});
    // One box of each side is set, a state in which the two rules disagree. The hardware row has
    // to stay disabled although its own box is set.
    mixed.m_bHardOnEn = 1;
    expectAll(states(mixed), hardOnRow, false, "mixed");

    // A hardware box: its own row; the other row and the software side off; both use boxes enabled.
    vx::TimerPageValues hardOn;
    hardOn.m_bHardOnEn = 1;
    auto h = states(hardOn);
    // Both hardware boxes stay enabled with one of them set, so the second timer can be added.
    expectAll(h, hardUse, true, "hard on");
    expectAll(h, hardOnRow, true, "hard on");
    expectAll(h, hardOffRow, false, "hard on");
    expectAll(h, soft, false, "hard on");
    expectAll(h, softTimes, false, "hard on");
    EXPECT_FALSE(h.at(IDC_TIMER_SOFT_APPLY));
    // Changes the earlier values rather than starting over, so both hardware boxes are set and the
    // second row must open too.
    hardOn.m_bHardOffEn = 1;
    expectAll(states(hardOn), hardOffRow, true, "both hard");
}

TEST(ShapedSplice, NumberFilterAndBatch)
{
    // Characters other than ASCII digits are dropped, so "1 2" gives 12, "-5" gives 5 and a
    // full-width zero leaves nothing, which becomes 0. Values from 65506 up jump to 65535, while
    // 65505 stays as it is.
    const std::pair<const char*, const char*> filter[] = {
        {"70000", "65535"}, {"65505", "65505"}, {"65506", "65535"}, {"65535", "65535"}, {"12a", "12"},
        {"", "0"}, {"abc", "0"}, {"0012", "12"}, {"1 2", "12"}, {"99999", "65535"}, {"-5", "5"}, {"０", "0"},
    };
    for (auto [typed, shown] : filter)
        EXPECT_EQ(vx::ShapedSpliceNumberText(QString::fromUtf8(typed)), QLatin1String(shown)) << typed;

    // The first command holds two sizes as four hex digits each and the use flag: 3840 is 0F00 and
    // 2160 is 0870. The second holds the two positions in the same form and ends in 01 for
    // portrait or 00 for landscape.
    vx::ShapedSpliceInput input{vx::kSpliceUseOn, vx::kSplicePortrait, "3840", "2160", "1", "1"};
    EXPECT_EQ(vx::ShapedSpliceBatch(input), (QueuedBatch{Wall(kSel, "7E060F00087001"), Wall(kSel, "7E070001000101")}));
    // Empty fields count as 0 and keep their four digits, so the commands have the same length as
    // filled ones.
    vx::ShapedSpliceInput empty{vx::kSpliceUseOff, vx::kSpliceLandscape, "", "", "", ""};
    EXPECT_EQ(vx::ShapedSpliceBatch(empty), (QueuedBatch{Wall(kSel, "7E0600000000" "00"), Wall(kSel, "7E0700000000" "00")}));
    // The batch applies the filter's limit by itself: 65506 goes out as FFFF although the text was
    // not passed through ShapedSpliceNumberText here.
    vx::ShapedSpliceInput big{vx::kSpliceUseOff, vx::kSplicePortrait, "65535", "65506", "10", "255"};
    EXPECT_EQ(vx::ShapedSpliceBatch(big), (QueuedBatch{Wall(kSel, "7E06FFFFFFFF00"), Wall(kSel, "7E07000A00FF01")}));
}

} // namespace
