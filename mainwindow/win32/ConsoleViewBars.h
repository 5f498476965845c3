#pragma once

#include "mainwindow/ScrollBarFollow.h"
#include "platform/win32/ScopedWin.h"

#include <windows.h>

#include <cstddef>

namespace moxtrel::win32 {

// The console view's two scroll bars, separate controls beside and below its edit box,
// which has none of its own: under Wine an edit box draws its own bars again on every
// change of its text, which cost most of the view's time. These take the box's state
// without drawing and are drawn again only when a thumb moves or changes size; they scroll
// the box by lines (and by characters sideways) as its own bars would.
class ConsoleViewBars {
public:
    ConsoleViewBars() = default;
    ConsoleViewBars(const ConsoleViewBars&) = delete;
    ConsoleViewBars& operator=(const ConsoleViewBars&) = delete;

    // Makes the bars for `box` (with its font set), the box and both bars sharing `area`
    // of the parent as the box alone did. False when a bar could not be made.
    bool Create(HWND parent, HWND box, const RECT& area, HINSTANCE instance);
    // The box and its bars moved to a new area of the parent.
    void Place(const RECT& area);
    // The square between the two bars' ends, which the parent paints.
    RECT Corner() const { return corner_; }
    // What the parent answers WM_CTLCOLORSCROLLBAR with: the plain face a box's own bars
    // show, not the default's dotted pattern.
    static HBRUSH ShaftBrush();

    // The box's text was set whole; its lines are measured again.
    void TextReplaced();
    // Text was appended behind the box's character `end`; the lines from there are measured.
    void TextAppended(std::size_t end);
    // Both bars set to the box's state, each only when its range changed and drawn again
    // only when what it shows changed. Called after every change of the box and every scroll
    // of it (EN_VSCROLL, EN_HSCROLL); while a Batch holds the bars, once at its end.
    void Follow();
    // Whether the box shows its last line.
    bool AtEnd() const;
    // The box scrolled to show its last line; its caret stays.
    void ScrollBoxToEnd();

    // Holds the bars over a run of changes to the box (a tick's text, caret and the box's
    // own scroll notices): they follow once, when it ends, if anything changed.
    class Batch {
    public:
        explicit Batch(ConsoleViewBars& bars);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ConsoleViewBars& bars_;
    };
    // One of the bars' own scrolling (WM_VSCROLL or WM_HSCROLL with `code` and the dragged
    // thumb's `thumbPosition`); false when `bar` is not one of these.
    bool Scroll(HWND bar, int code, int thumbPosition);

private:
    void MeasureLinesFrom(int firstLine);
    ScrollRange VerticalRange() const;
    ScrollRange HorizontalRange() const;
    static void SetBar(HWND bar, const ScrollRange& range, ScrollRangeSetting& setting, ScrollBarRedraw& redraw);

    HWND box_ = nullptr;
    HWND vertical_ = nullptr; // children of the parent, destroyed with it
    HWND horizontal_ = nullptr;
    RECT corner_{};
    ScopedMemoryDc measure_; // the box's font selected, for the widths of its lines
    int lineHeight_ = 1;
    int characterWidth_ = 1; // what the box scrolls sideways per character
    int widestLine_ = 0;
    ScrollRangeSetting verticalSetting_;
    ScrollRangeSetting horizontalSetting_;
    ScrollBarRedraw verticalRedraw_;
    ScrollBarRedraw horizontalRedraw_;
    int batches_ = 0;         // Batches holding the bars
    bool followOwed_ = false; // a Follow came while they were held
};

} // namespace moxtrel::win32
