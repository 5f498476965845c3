/*
 * Turns line or pixel counts into scroll bar ranges, finds where a scroll step leads, and filters
 * out settings and draws that would change nothing. Each filter remembers the last value it let
 * through, so a caller that gets true must carry out the setting or draw, or later equal values
 * are held back while the bar is stale.
 */
#include "mainwindow/ScrollBarFollow.h"

#include <algorithm>

namespace moxtrel {

bool operator==(const ScrollRange& a, const ScrollRange& b)
{
    return a.maximum == b.maximum && a.page == b.page && a.position == b.position;
}

bool ScrollRangeSetting::NeedsSet(const ScrollRange& range)
{
    if (set_ && *set_ == range)
        return false;
    set_ = range;
    return true;
}

ScrollRange LineScrollRange(int lineCount, int visibleLines, int firstVisibleLine)
{
    // Positions count from 0, so the maximum is one less than the count; an empty box gives 0, not
    // -1.
    return ScrollRange{std::max(lineCount, 1) - 1, std::max(visibleLines, 0), std::max(firstVisibleLine, 0)};
}

ScrollRange PixelScrollRange(int widestLine, int pageWidth, int offset)
{
    return ScrollRange{std::max(widestLine, 1) - 1, std::max(pageWidth, 0), std::max(offset, 0)};
}

int LastScrollPosition(const ScrollRange& range)
{
    // With maximum 99 and a page of 20 the result is 80, which shows 80 to 99; a page longer than
    // the range gives 0.
    return std::max(range.maximum - std::max(range.page, 1) + 1, 0);
}

bool operator==(const ThumbLook& a, const ThumbLook& b)
{
    // A bar that cannot scroll shows no thumb, wherever one would be.
    if (!a.enabled || !b.enabled)
        return a.enabled == b.enabled;
    return a.start == b.start && a.end == b.end;
}

bool ScrollBarRedraw::NeedsDraw(const ThumbLook& look)
{
    if (drawn_ && *drawn_ == look)
        return false;
    drawn_ = look;
    return true;
}

int ScrollTarget(const ScrollRange& range, ScrollStep step, int lineStep, int thumbPosition)
{
    const int page = std::max(range.page, 1);
    int target = range.position;
    switch (step) {
    case ScrollStep::LineBack:
        target -= lineStep;
        break;
    case ScrollStep::LineOn:
        target += lineStep;
        break;
    case ScrollStep::PageBack:
        target -= page;
        break;
    case ScrollStep::PageOn:
        target += page;
        break;
    case ScrollStep::ToStart:
        target = 0;
        break;
    case ScrollStep::ToEnd:
        target = LastScrollPosition(range);
        break;
    case ScrollStep::ThumbAt:
        target = thumbPosition;
        break;
    }
    // The upper bound is never below 0, as std::clamp requires.
    return std::clamp(target, 0, LastScrollPosition(range));
}

} // namespace moxtrel
