#pragma once

#include <optional>

namespace moxtrel {

// A scroll bar's range in the terms a platform bar takes: positions 0 to `maximum`, a page
// of `page` positions, the first of them shown at `position`.
struct ScrollRange {
    int maximum = 0;
    int page = 0;
    int position = 0;
};

bool operator==(const ScrollRange& a, const ScrollRange& b);

// A bar's range as last given to it: each setting asks the bar to reckon its thumb again,
// a round trip to the display server under Wine, so an unchanged range is not set again.
class ScrollRangeSetting {
public:
    // True when `range` differs from the one last set (or none was); it counts as set.
    bool NeedsSet(const ScrollRange& range);

private:
    std::optional<ScrollRange> set_;
};

// The vertical range of a box of lines: one position per line.
ScrollRange LineScrollRange(int lineCount, int visibleLines, int firstVisibleLine);
// The horizontal range of a box whose lines don't wrap: one position per pixel of its
// widest line.
ScrollRange PixelScrollRange(int widestLine, int pageWidth, int offset);
// The last position a range can be scrolled to: its end is shown then.
int LastScrollPosition(const ScrollRange& range);

// What a bar shows of its range once drawn: whether it can scroll, and where its thumb
// starts and ends, in pixels along the bar.
struct ThumbLook {
    bool enabled = false;
    int start = 0;
    int end = 0;
};
bool operator==(const ThumbLook& a, const ThumbLook& b);

// A bar whose state is set without drawing it: it is drawn again only when what it shows
// moved or changed size, since each draw costs far more than the text it scrolls.
class ScrollBarRedraw {
public:
    // True when `look` differs from what the bar showed when last drawn; it counts as drawn.
    bool NeedsDraw(const ThumbLook& look);

private:
    std::optional<ThumbLook> drawn_;
};

// A bar's own scrolling: its arrows, the track beside the thumb, the ends, a thumb drag.
enum class ScrollStep { LineBack, LineOn, PageBack, PageOn, ToStart, ToEnd, ThumbAt };

// The position a step leads to from the range's position, kept within the range; a line
// step is `lineStep` positions, a page one page, `thumbPosition` where a thumb was dragged.
int ScrollTarget(const ScrollRange& range, ScrollStep step, int lineStep, int thumbPosition);

} // namespace moxtrel
