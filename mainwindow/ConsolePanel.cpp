#include "mainwindow/ConsolePanel.h"

#include "mainwindow/Form1Layout.h"

#include <algorithm>
#include <cstdint>

namespace moxtrel {

namespace {

// Near the right edge the wide window would hide "Send" and the view's scroll bar past
// it; closing the panel leaves the window where this put it.
void KeepOnScreen(ConsolePanelView& view)
{
    const ScreenRect window = view.WindowRect();
    const ScreenRect work = view.WorkArea();
    const std::int32_t beyond = window.right - work.right;
    if (beyond <= 0)
        return;
    view.MoveTo(ScreenPoint{std::max(work.left, window.left - beyond), window.top});
}

} // namespace

void ConsolePanel::Open(ConsolePanelView& view)
{
    view.SetWidth(kWideWidth);
    KeepOnScreen(view);
    open_ = true;
    view.SetLineVisible(PanelLine::PanelBottomEdge, true);
    view.SetLineVisible(PanelLine::PanelTopEdge, true);
}

void ConsolePanel::Close(ConsolePanelView& view)
{
    view.SetWidth(kNarrowWidth);
    view.SetTextColour(Form1Control::ConsoleLabel, kNormalColour);
    view.SetLineVisible(PanelLine::PanelBottomEdge, false);
    view.SetLineVisible(PanelLine::PanelTopEdge, false);
    open_ = false;
}

} // namespace moxtrel
