#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/ScreenGeometry.h"

namespace moxtrel {

// What dragging the window asks of it: where it is, where the pointer is, and the move.
class WindowDragView {
public:
    virtual ~WindowDragView() = default;

    // Where the window is, and where a point of it (in twips from its top left) is.
    virtual ScreenRect WindowRect() = 0;
    virtual ScreenPoint ScreenPointOf(Twips x, Twips y) = 0;
    virtual ScreenPoint CursorPos() = 0; // GetCursorPos; its result is not tested
    virtual void MoveTo(ScreenPoint topLeft) = 0;
};

} // namespace moxtrel
