/*
 * Keeps the offset recorded by Grab and, on a Follow while held, places the window's top left
 * corner at the pointer minus that offset, in twips.
 */
#include "mainwindow/core/WindowDrag.h"

#include "mainwindow/core/Form1Layout.h"

#include <cstdint>

namespace moxtrel {

void WindowDrag::Grab(Twips x, Twips y)
{
    state_ = DragState::Held;
    grabX_ = x;
    grabY_ = y;
}

void WindowDrag::Follow(Form1View& view) const
{
    if (state_ != DragState::Held)
        return;
    const ScreenPoint pointer = view.CursorPos();
    const auto toTwips = [](std::int32_t pixels) {
        // Widened to 64 bits so the product cannot overflow before the cast to Twips.
        return static_cast<Twips>(std::int64_t{pixels} * kDragTwipsPerPixel);
    };
    view.SetTop(toTwips(pointer.y) - grabY_);
    view.SetLeft(toTwips(pointer.x) - grabX_);
}

} // namespace moxtrel
