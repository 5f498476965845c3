#include "mainwindow/win32/ConsoleViewBars.h"

#include "mainwindow/win32/ConsoleViewBox.h"

#include <algorithm>
#include <string>
#include <utility>

namespace moxtrel::win32 {

namespace {

struct StepRow {
    int code;
    ScrollStep step;
};
// SB_LINEUP and SB_LINELEFT share a code, as do the other pairs.
constexpr StepRow kSteps[] = {
    {SB_LINEUP, ScrollStep::LineBack},
    {SB_LINEDOWN, ScrollStep::LineOn},
    {SB_PAGEUP, ScrollStep::PageBack},
    {SB_PAGEDOWN, ScrollStep::PageOn},
    {SB_TOP, ScrollStep::ToStart},
    {SB_BOTTOM, ScrollStep::ToEnd},
    {SB_THUMBTRACK, ScrollStep::ThumbAt},
    {SB_THUMBPOSITION, ScrollStep::ThumbAt},
};

RECT FormatRect(HWND box)
{
    RECT format{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    return format;
}

HWND CreateBar(HWND parent, DWORD style, HINSTANCE instance)
{
    // Not a tab stop: a click scrolls the view without taking the focus from where it is.
    return CreateWindowExW(
        0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
}

} // namespace

bool ConsoleViewBars::Create(HWND parent, HWND box, const RECT& area, HINSTANCE instance)
{
    box_ = box;
    vertical_ = CreateBar(parent, SBS_VERT, instance);
    horizontal_ = CreateBar(parent, SBS_HORZ, instance);
    measure_.reset(CreateCompatibleDC(nullptr));
    if (!vertical_ || !horizontal_ || !measure_)
        return false;
    SelectObject(measure_.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(box, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(measure_.get(), &metrics)) {
        lineHeight_ = std::max(static_cast<int>(metrics.tmHeight), 1);
        characterWidth_ = std::max(static_cast<int>(metrics.tmAveCharWidth), 1);
    }
    Place(area);
    TextReplaced();
    return true;
}

void ConsoleViewBars::Place(const RECT& area)
{
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int textRight = area.right - barWidth;
    const int textBottom = area.bottom - barHeight;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(box_, nullptr, area.left, area.top, textRight - area.left, textBottom - area.top, flags);
    // Each bar runs one pixel into the square between them, as a box's own bars are drawn.
    SetWindowPos(vertical_, nullptr, textRight, area.top, barWidth, textBottom + 1 - area.top, flags);
    SetWindowPos(horizontal_, nullptr, area.left, textBottom, textRight + 1 - area.left, barHeight, flags);
    corner_ = RECT{textRight + 1, textBottom + 1, area.right, area.bottom};
    // A moved bar draws itself whole; what it is given and shows is compared from then on.
    verticalSetting_ = ScrollRangeSetting();
    horizontalSetting_ = ScrollRangeSetting();
    verticalRedraw_ = ScrollBarRedraw();
    horizontalRedraw_ = ScrollBarRedraw();
    Follow();
}

void ConsoleViewBars::TextReplaced()
{
    widestLine_ = 0;
    MeasureLinesFrom(0);
    Follow();
}

void ConsoleViewBars::TextAppended(std::size_t end)
{
    // The line that held the old end may have grown; the ones before it did not change.
    MeasureLinesFrom(static_cast<int>(SendMessageW(box_, EM_LINEFROMCHAR, static_cast<WPARAM>(end), 0)));
    Follow();
}

void ConsoleViewBars::MeasureLinesFrom(int firstLine)
{
    const int lineCount = static_cast<int>(SendMessageW(box_, EM_GETLINECOUNT, 0, 0));
    std::wstring line;
    for (int index = std::max(firstLine, 0); index < lineCount; ++index) {
        const LRESULT start = SendMessageW(box_, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
        const auto length = static_cast<std::size_t>(SendMessageW(box_, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
        if (length == 0)
            continue;
        // EM_GETLINE takes the buffer's size in its first character.
        line.assign(std::max<std::size_t>(length, 1), L'\0');
        line[0] = static_cast<wchar_t>(std::min<std::size_t>(length, 0xFFFF));
        const auto copied = static_cast<int>(
            SendMessageW(box_, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&line[0])));
        SIZE size{};
        if (copied > 0 && GetTextExtentPoint32W(measure_.get(), line.c_str(), copied, &size))
            widestLine_ = std::max(widestLine_, static_cast<int>(size.cx));
    }
}

ScrollRange ConsoleViewBars::VerticalRange() const
{
    return ConsoleViewBoxLines(box_, lineHeight_);
}

ScrollRange ConsoleViewBars::HorizontalRange() const
{
    const RECT format = FormatRect(box_);
    // The first character stands at the left of the first column: where it is drawn is
    // how far the box is scrolled sideways. An empty box answers -1 and is not scrolled.
    const LRESULT first = SendMessageW(box_, EM_POSFROMCHAR, 0, 0);
    const int offset = first == -1 ? 0 : format.left - static_cast<short>(LOWORD(first));
    return PixelScrollRange(widestLine_, format.right - format.left, offset);
}

void ConsoleViewBars::Follow()
{
    if (!box_ || !vertical_ || !horizontal_)
        return;
    if (batches_ > 0) {
        followOwed_ = true;
        return;
    }
    SetBar(vertical_, VerticalRange(), verticalSetting_, verticalRedraw_);
    SetBar(horizontal_, HorizontalRange(), horizontalSetting_, horizontalRedraw_);
}

bool ConsoleViewBars::AtEnd() const
{
    if (!box_)
        return true;
    const ScrollRange range = VerticalRange();
    return range.position >= LastScrollPosition(range);
}

void ConsoleViewBars::ScrollBoxToEnd()
{
    const ScrollRange range = VerticalRange();
    SendMessageW(box_, EM_LINESCROLL, 0, LastScrollPosition(range) - range.position);
    Follow();
}

ConsoleViewBars::Batch::Batch(ConsoleViewBars& bars)
    : bars_(bars)
{
    ++bars_.batches_;
}

ConsoleViewBars::Batch::~Batch()
{
    if (--bars_.batches_ > 0 || !std::exchange(bars_.followOwed_, false))
        return;
    bars_.Follow();
}

void ConsoleViewBars::SetBar(HWND bar, const ScrollRange& range, ScrollRangeSetting& setting, ScrollBarRedraw& redraw)
{
    if (!setting.NeedsSet(range))
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // A bar with nothing to scroll stays in place, disabled, as the box's own did.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = range.maximum;
    info.nPage = static_cast<UINT>(range.page);
    info.nPos = range.position;
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    // The bar's own reckoning of its thumb, so that the comparison is with what it draws.
    SCROLLBARINFO shown{};
    shown.cbSize = sizeof shown;
    if (!GetScrollBarInfo(bar, OBJID_CLIENT, &shown)) {
        InvalidateRect(bar, nullptr, TRUE);
        return;
    }
    const ThumbLook look{(shown.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) == 0, shown.xyThumbTop, shown.xyThumbBottom};
    if (redraw.NeedsDraw(look))
        InvalidateRect(bar, nullptr, TRUE);
}

HBRUSH ConsoleViewBars::ShaftBrush()
{
    return GetSysColorBrush(COLOR_BTNFACE);
}

bool ConsoleViewBars::Scroll(HWND bar, int code, int thumbPosition)
{
    if (!bar || (bar != vertical_ && bar != horizontal_))
        return false;
    const StepRow* row =
        std::find_if(std::begin(kSteps), std::end(kSteps), [code](const StepRow& r) { return r.code == code; });
    if (row == std::end(kSteps))
        return true; // the end of a scroll: the box is where the last step put it
    if (bar == vertical_) {
        const ScrollRange range = VerticalRange();
        const int lines = ScrollTarget(range, row->step, 1, thumbPosition) - range.position;
        SendMessageW(box_, EM_LINESCROLL, 0, lines);
    } else {
        // The box scrolls sideways by whole characters of its font's average width.
        const ScrollRange range = HorizontalRange();
        const int pixels = ScrollTarget(range, row->step, characterWidth_, thumbPosition) - range.position;
        const int characters = (pixels + (pixels < 0 ? -(characterWidth_ - 1) : characterWidth_ - 1)) / characterWidth_;
        SendMessageW(box_, EM_LINESCROLL, static_cast<WPARAM>(characters), 0);
    }
    // The box tells of its own scrolling only now and then; the bars follow it at once.
    Follow();
    return true;
}

} // namespace moxtrel::win32
