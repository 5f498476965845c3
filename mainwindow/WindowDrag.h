#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/WindowDragView.h"

namespace moxtrel {

// Whether the window is being dragged.
enum class DragState { Idle, Held };

// Dragging the window by its background or its title strip: a button press grabs the
// window at a point, each move while held puts that point under the pointer, the
// release lets go.
class WindowDrag {
public:
    // The grabbed point in twips from the window's top left, whichever control reported
    // the press. Its offset from the window's corner is taken in the screen's pixels, so
    // that the window moves pixel for pixel with the pointer at every screen scale.
    void Grab(WindowDragView& view, Twips x, Twips y);
    void Release() { state_ = DragState::Idle; }
    // Moves the window to the pointer while it is held.
    void Follow(WindowDragView& view) const;

private:
    DragState state_ = DragState::Idle;
    ScreenPoint grabbedPixels_; // the grabbed point's offset from the window's corner
};

} // namespace moxtrel
