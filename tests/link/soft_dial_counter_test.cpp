// The addressing page's running cell number: the worked examples, repeated codes, the end of the
// wall, a grid click between Applies and a grid without a selection. Window-free.
#include "link/soft_dial_counter.h"

#include <gtest/gtest.h>

namespace {

using vx::SoftDialCounter;
using vx::UnitRange;

const UnitRange kNothing{2, 2, -1, -1}; // the grid's "nothing selected" on a 2 x 2 wall

TEST(SoftDialCounterTest, CodesTakeCellsInTurnFromTheSelectedCell)
{
    SoftDialCounter counter;
    counter.Start(UnitRange{1, 2, 1, 2}, 4); // cell 7 of a 4 x 4 wall
    EXPECT_EQ(counter.Apply(1234, 4, 4, false, {}), "FA0304D20203");
    EXPECT_EQ(counter.Apply(2345, 4, 4, false, {}), "FA0309290204");
    EXPECT_EQ(counter.Apply(3456, 4, 4, false, {}), "FA030D800301");
    // The same code again goes to the same cell.
    EXPECT_EQ(counter.Apply(3456, 4, 4, false, {}), "FA030D800301");
}

TEST(SoftDialCounterTest, PastTheLastCellEveryCodeGoesToTheLastCell)
{
    SoftDialCounter counter;
    counter.Start(UnitRange{0, 0, 0, 0}, 2);
    const char* const expected[] = {"FA0300010101", "FA0300020102", "FA0300030201", "FA0300040202",
                                    "FA0300050202", "FA0300060202"};
    for (uint16_t code = 1; code <= 6; ++code)
        EXPECT_EQ(counter.Apply(code, 2, 2, false, {}), expected[code - 1]) << code;
}

TEST(SoftDialCounterTest, AGridClickRestartsAtTheClickedCellAndGoesOnAfterIt)
{
    SoftDialCounter counter;
    counter.Start(UnitRange{0, 0, 0, 0}, 3); // a 3 x 3 wall from cell 1
    EXPECT_EQ(counter.Apply(10, 3, 3, false, {}), "FA03000A0101");
    // Clicked cell (row 1, column 1): cell 5 takes this code, the next different code cell 6.
    EXPECT_EQ(counter.Apply(11, 3, 3, true, UnitRange{1, 1, 2, 2}), "FA03000B0202");
    EXPECT_EQ(counter.Apply(11, 3, 3, false, {}), "FA03000B0202");
    EXPECT_EQ(counter.Apply(12, 3, 3, false, {}), "FA03000C0203");
    // A click that repeats the last code still goes to the clicked cell, and keeps it there.
    EXPECT_EQ(counter.Apply(12, 3, 3, true, UnitRange{0, 2, 0, 2}), "FA03000C0103");
    EXPECT_EQ(counter.Apply(12, 3, 3, false, {}), "FA03000C0103");
    EXPECT_EQ(counter.Apply(13, 3, 3, false, {}), "FA03000D0201");
}

TEST(SoftDialCounterTest, NoSelectionStartsAtCellOneAndAClickOnNothingMovesNothing)
{
    SoftDialCounter counter;
    counter.Start(kNothing, 2);
    EXPECT_EQ(counter.m_nCurCell, 1u);
    EXPECT_EQ(counter.Apply(7, 2, 2, false, {}), "FA0300070101");
    EXPECT_EQ(counter.Apply(8, 2, 2, true, kNothing), "FA0300080102");
    EXPECT_EQ(counter.Apply(9, 2, 2, false, {}), "FA0300090201");
}

} // namespace
