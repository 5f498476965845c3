/*
 * Checks the arithmetic behind scroll bars that follow a text: ranges built from line or pixel
 * counts, the target of each scroll step, and the two filters that suppress needless redraws and
 * range updates. Ranges and targets are plain values computed from their arguments. The filters
 * remember what they last saw, so their cases form a sequence and depend on their order.
 */
#include "mainwindow/ScrollBarFollow.h"

#include <gtest/gtest.h>

namespace moxtrel {
namespace {

TEST(ScrollBarFollow, RangesCountLinesAndPixelsAndEndWhereTheLastPageIsShown)
{
    const ScrollRange lines = LineScrollRange(400, 6, 394);
    EXPECT_EQ(lines.maximum, 399);
    EXPECT_EQ(lines.page, 6);
    EXPECT_EQ(lines.position, 394);
    // The last position is maximum - page + 1, here 399 - 6 + 1 = 394.
    EXPECT_EQ(LastScrollPosition(lines), 394); // lines 394 to 399: the last one in sight

    const ScrollRange empty = LineScrollRange(0, 6, 0); // an empty box still has its one line
    EXPECT_EQ(empty.maximum, 0);
    EXPECT_EQ(LastScrollPosition(empty), 0);

    const ScrollRange wide = PixelScrollRange(500, 225, 30);
    EXPECT_EQ(wide.maximum, 499);
    // A width of 500 gives the maximum 499, and 499 - 225 + 1 = 275.
    EXPECT_EQ(LastScrollPosition(wide), 275);
    // The formula would give 99 - 225 + 1 = -125, so the result is held at 0.
    EXPECT_EQ(LastScrollPosition(PixelScrollRange(100, 225, 0)), 0); // narrower than the box
}

TEST(ScrollBarFollow, ABarIsDrawnAgainOnlyWhenItsThumbMovesOrResizesOrItsStateFlips)
{
    struct Case {
        const char* name;
        ThumbLook look;
        bool drawn;
    };
    // Each look is whether the bar can scroll, then the thumb's start and end. While the bar
    // cannot scroll the thumb does not count, so {false, 0, 0} after {false, 18, 26} needs no
    // drawing.
    const Case cases[] = {
        {"first look", {true, 17, 25}, true},
        {"the same again", {true, 17, 25}, false},
        {"moved a pixel", {true, 18, 26}, true},
        {"grown", {true, 18, 30}, true},
        {"shrunk at the same start", {true, 18, 26}, true},
        {"unchanged after shrinking", {true, 18, 26}, false},
        {"can no longer scroll", {false, 18, 26}, true},
        {"still cannot, thumb elsewhere", {false, 0, 0}, false},
        {"can scroll again", {true, 18, 26}, true},
    };
    // One object serves all the cases: each row is compared with the row before it, so inserting
    // or moving a row changes what the later ones expect.
    ScrollBarRedraw bar;
    for (const Case& c : cases)
        EXPECT_EQ(bar.NeedsDraw(c.look), c.drawn) << c.name;
}

TEST(ScrollBarFollow, ARangeIsSetAgainOnlyWhenItsMaximumPageOrPositionChanged)
{
    struct Case {
        const char* name;
        ScrollRange range;
        bool set;
    };
    const Case cases[] = {
        {"first range", {399, 6, 394}, true},
        {"the same again", {399, 6, 394}, false},
        {"a line more", {400, 6, 394}, true},
        {"scrolled with it", {400, 6, 395}, true},
        {"a taller page", {400, 7, 395}, true},
        {"unchanged", {400, 7, 395}, false},
        {"scrolled to the top", {400, 7, 0}, true},
    };
    // Shared by all the rows as well; the first range has no predecessor and must be set even if
    // it held only zeros.
    ScrollRangeSetting bar;
    for (const Case& c : cases)
        EXPECT_EQ(bar.NeedsSet(c.range), c.set) << c.name;
}

TEST(ScrollBarFollow, StepsOfTheBarsOwnScrollingStayWithinTheRange)
{
    const ScrollRange middle{399, 6, 200};
    const ScrollRange top{399, 6, 0};
    const ScrollRange end{399, 6, 394};
    const ScrollRange fits{3, 6, 0};
    struct Case {
        const char* name;
        ScrollRange range;
        ScrollStep step;
        int thumb;
        int target;
    };
    // Targets are clamped to 0 and the last position: a page on from 392 would be 398 but stops at
    // 394. The thumb value matters for ThumbAt alone, so the other rows pass 0. For the text that
    // fits, 3 - 6 + 1 is negative and the target stays 0.
    const Case cases[] = {
        {"line back", middle, ScrollStep::LineBack, 0, 199},
        {"line on", middle, ScrollStep::LineOn, 0, 201},
        {"page back", middle, ScrollStep::PageBack, 0, 194},
        {"page on", middle, ScrollStep::PageOn, 0, 206},
        {"to the start", middle, ScrollStep::ToStart, 0, 0},
        {"to the end", middle, ScrollStep::ToEnd, 0, 394},
        {"thumb dragged", middle, ScrollStep::ThumbAt, 57, 57},
        {"line back at the top", top, ScrollStep::LineBack, 0, 0},
        {"page back near the top", ScrollRange{399, 6, 3}, ScrollStep::PageBack, 0, 0},
        {"line on at the end", end, ScrollStep::LineOn, 0, 394},
        {"page on near the end", ScrollRange{399, 6, 392}, ScrollStep::PageOn, 0, 394},
        {"thumb past the end", middle, ScrollStep::ThumbAt, 500, 394},
        {"a text that fits its box", fits, ScrollStep::PageOn, 0, 0},
    };
    // The third argument is the size of one line step; a page step comes from the range.
    for (const Case& c : cases)
        EXPECT_EQ(ScrollTarget(c.range, c.step, 1, c.thumb), c.target) << c.name;
    // One step of 7 from position 30 gives 37, well below the last position of 275.
    EXPECT_EQ(ScrollTarget(PixelScrollRange(500, 225, 30), ScrollStep::LineOn, 7, 0), 37); // a character's width
}

} // namespace
} // namespace moxtrel
