// Matrix cycling without windows: the setting edits, the marked units, the steps of both modes,
// the settings a run starts with and the step period.
#include "matrix/matrix_cycle.h"

#include "i18n/ui_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using vx::CycleRange;

MatrixCycleSettings Cycle(const char* start, const char* end, const char* timer = "10")
{
    MatrixCycleSettings cycle;
    cycle.m_strStart = QLatin1String(start);
    cycle.m_strEnd = QLatin1String(end);
    cycle.m_strTimer = QLatin1String(timer);
    return cycle;
}

TEST(MatrixCycle, EditsStoreTheTypedTextInRangeAndKeepStartNotAboveEnd)
{
    enum Edit { Start, End, Interval };
    struct Case {
        Edit edit;
        const char* text;
        const char* start; // before
        const char* end;
        bool accepted;
        const char* startAfter;
        const char* endAfter;
        const char* timerAfter;
    };
    const Case cases[] = {
        {Start, "3", "1", "5", true, "3", "5", "10"},
        {Start, "300", "2", "5", false, "2", "5", "10"},
        {Start, "0", "2", "5", false, "2", "5", "10"},
        {Start, "abc", "2", "5", false, "2", "5", "10"},
        {Start, "", "2", "5", false, "2", "5", "10"},
        {Start, "9", "1", "5", true, "9", "9", "10"},     // the end follows
        {Start, "255", "1", "5", true, "255", "255", "10"},
        {Start, " 7x", "1", "9", true, " 7x", "9", "10"}, // stored as typed, read as C reads it
        {End, "2", "4", "9", true, "2", "2", "10"},       // the start follows
        {End, "256", "4", "9", false, "4", "9", "10"},
        {End, "-1", "4", "9", false, "4", "9", "10"},
        {End, "1", "1", "9", true, "1", "1", "10"},
        {Interval, "61", "1", "1", false, "1", "1", "10"},
        {Interval, "60", "1", "1", true, "1", "1", "60"},
        {Interval, "1", "1", "1", true, "1", "1", "1"},
        {Interval, "0", "1", "1", false, "1", "1", "10"},
        {Interval, "5s", "1", "1", true, "1", "1", "5s"},
    };
    for (const Case& c : cases) {
        MatrixCycleSettings cycle = Cycle(c.start, c.end);
        const QString text = QLatin1String(c.text);
        const bool accepted = c.edit == Start ? vx::SetCycleStart(cycle, text)
                              : c.edit == End ? vx::SetCycleEnd(cycle, text)
                                              : vx::SetCycleInterval(cycle, text);
        EXPECT_EQ(accepted, c.accepted) << c.edit << " " << c.text;
        EXPECT_EQ(cycle.m_strStart, QLatin1String(c.startAfter)) << c.edit << " " << c.text;
        EXPECT_EQ(cycle.m_strEnd, QLatin1String(c.endAfter)) << c.edit << " " << c.text;
        EXPECT_EQ(cycle.m_strTimer, QLatin1String(c.timerAfter)) << c.edit << " " << c.text;
    }
}

TEST(MatrixCycle, MarkedUnitsRowByRowWithinTheWall)
{
    MatrixCycleSettings cycle;
    for (auto& row : cycle.m_strSelEn)
        row.fill(QStringLiteral("0"));
    cycle.m_strSelEn[0][2] = "1";
    cycle.m_strSelEn[1][0] = "1";
    cycle.m_strSelEn[0][1] = "1";
    cycle.m_strSelEn[1][3] = "1";
    cycle.m_strSelEn[1][1] = "1 "; // only exactly "1" counts
    cycle.m_strSelEn[1][2] = "01";
    cycle.m_strSelEn[4][0] = "1";  // beyond a wall of 4 rows
    cycle.m_strSelEn[0][5] = "1";  // beyond a wall of 4 columns
    EXPECT_EQ(vx::MarkedCycleUnits(cycle, 4, 4), (std::vector<uint16_t>{2, 3, 5, 8}));
    EXPECT_EQ(vx::MarkedCycleUnits(cycle, 5, 6), (std::vector<uint16_t>{2, 3, 6, 7, 10, 25}));
    EXPECT_TRUE(vx::MarkedCycleUnits(cycle, 0, 4).empty());

    // A 32 x 32 wall all marked holds the first 256 units.
    for (auto& row : cycle.m_strSelEn)
        row.fill(QStringLiteral("1"));
    const std::vector<uint16_t> all = vx::MarkedCycleUnits(cycle, 32, 32);
    ASSERT_EQ(all.size(), 256u);
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 256);
}

// The inputs each step gives the units, as (unit, input) pairs.
std::vector<std::vector<std::pair<int, int>>> Steps(const CycleRange& range, const std::vector<uint16_t>& units,
                                                    bool bOneByOne, int nSteps, int nMax = 255)
{
    std::vector<std::vector<std::pair<int, int>>> steps;
    uint16_t pos = 0;
    uint16_t step = 0;
    for (int n = 0; n < nSteps; ++n) {
        const vx::CycleStep next = vx::NextCycleStep(range, units, pos, step, bOneByOne, nMax);
        std::vector<std::pair<int, int>> pairs;
        for (const vx::CycleSwitch& sw : next.switches)
            pairs.emplace_back(sw.unit, sw.input);
        steps.push_back(pairs);
        pos = next.pos;
        step = next.step;
    }
    return steps;
}

TEST(MatrixCycle, StepSequencesOfBothModes)
{
    using P = std::vector<std::pair<int, int>>;
    const CycleRange range{2, 4, 10}; // start 3, end 5
    EXPECT_EQ(Steps(range, {1, 2}, true, 3), (std::vector<P>{{{1, 2}, {2, 3}}, {{1, 4}, {2, 2}}, {{1, 3}, {2, 4}}}));
    EXPECT_EQ(Steps(range, {1, 2}, false, 4),
              (std::vector<P>{{{1, 2}, {2, 2}}, {{1, 3}, {2, 3}}, {{1, 4}, {2, 4}}, {{1, 2}, {2, 2}}}));
    // Three units over a range of two: the inputs run on across steps and units.
    EXPECT_EQ(Steps(CycleRange{0, 1, 10}, {4, 5, 9}, true, 2), (std::vector<P>{{{4, 0}, {5, 1}, {9, 0}}, {{4, 1}, {5, 0}, {9, 1}}}));
    // One input: every step the same.
    EXPECT_EQ(Steps(CycleRange{7, 7, 10}, {1}, true, 2), (std::vector<P>{{{1, 7}}, {{1, 7}}}));
    // No units: nothing to switch.
    EXPECT_EQ(Steps(range, {}, true, 2), (std::vector<P>{{}, {}}));
    // A step that cannot take every unit leaves the rest to come first in the next one.
    EXPECT_EQ(Steps(range, {1, 2, 3}, true, 2, 2), (std::vector<P>{{{1, 2}, {2, 3}}, {{3, 4}, {1, 2}}}));
    EXPECT_EQ(Steps(range, {1, 2, 3}, false, 2, 2), (std::vector<P>{{{1, 2}, {2, 2}}, {{3, 3}, {1, 3}}}));
}

TEST(MatrixCycle, OneByOneModeIsTheCurrentLanguagesText)
{
    const uint8_t saved = g_language;
    g_language = 1;
    EXPECT_TRUE(vx::IsOneByOneCycleMode("One by one mode"));
    EXPECT_FALSE(vx::IsOneByOneCycleMode("all panel mode"));
    EXPECT_FALSE(vx::IsOneByOneCycleMode(QString::fromUtf8("输出到单屏模式"))); // stored under Chinese
    g_language = 0;
    EXPECT_TRUE(vx::IsOneByOneCycleMode(QString::fromUtf8("输出到单屏模式")));
    EXPECT_FALSE(vx::IsOneByOneCycleMode("One by one mode"));
    g_language = saved;
}

TEST(MatrixCycle, RunFallsBackOnStoredValuesOutOfRange)
{
    struct Case {
        const char* start;
        const char* end;
        const char* timer;
        uint16_t first;
        uint16_t last;
        uint16_t interval;
    };
    const Case cases[] = {
        {"3", "5", "10", 2, 4, 10},   {"1", "255", "60", 0, 254, 60}, {"0", "5", "10", 0, 4, 10},
        {"300", "5", "10", 0, 4, 10}, {"x", "", "", 0, 0, 10},       {"3", "0", "61", 2, 2, 10},
        {"9", "5", "0", 8, 8, 10},    {"4", "4", "1", 3, 3, 1},
    };
    for (const Case& c : cases) {
        const CycleRange range = vx::CycleRangeForRun(Cycle(c.start, c.end, c.timer));
        EXPECT_EQ(range.first, c.first) << c.start << " " << c.end << " " << c.timer;
        EXPECT_EQ(range.last, c.last) << c.start << " " << c.end << " " << c.timer;
        EXPECT_EQ(range.interval, c.interval) << c.start << " " << c.end << " " << c.timer;
    }
}

TEST(MatrixCycle, PeriodCountsATickForEveryEntryOfTheFirstStep)
{
    EXPECT_EQ(vx::CyclePeriodMs(10, 100, 4), 10440u); // four one-frame switches
    EXPECT_EQ(vx::CyclePeriodMs(10, 100, 8), 10880u); // the same four with a two-frame protocol
    EXPECT_EQ(vx::CyclePeriodMs(1, 100, 0), 1000u);   // no units
    EXPECT_EQ(vx::CyclePeriodMs(60, 10, 254), 65080u);
}

} // namespace
