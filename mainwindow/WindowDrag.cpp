/*
 * Stores the grabbed point's pixel offset from the window's corner at the press, then subtracts it
 * from the pointer at each move.
 */
#include "mainwindow/WindowDrag.h"

namespace moxtrel {

void WindowDrag::Grab(WindowDragView& view, Twips x, Twips y)
{
    state_ = DragState::Held;
    const ScreenPoint point = view.ScreenPointOf(x, y);
    const ScreenRect window = view.WindowRect();
    grabbedPixels_ = ScreenPoint{point.x - window.left, point.y - window.top};
}

void WindowDrag::Follow(WindowDragView& view) const
{
    if (state_ != DragState::Held)
        return;
    const ScreenPoint pointer = view.CursorPos();
    // Grabbed 10 pixels in, a pointer at x 150 puts the left edge at 140.
    view.MoveTo(ScreenPoint{pointer.x - grabbedPixels_.x, pointer.y - grabbedPixels_.y});
}

} // namespace moxtrel
