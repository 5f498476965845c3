#pragma once

#include "mainwindow/core/Form1Controls.h"
#include "mainwindow/core/Form1View.h"

namespace moxtrel {

// Whether the window is being dragged.
enum class DragState { Idle, Held };

// Dragging the window by its background or its title strip: a button press grabs the
// window at a point, each move while held puts that point under the pointer, the
// release lets go.
class WindowDrag {
public:
    void Grab(Twips x, Twips y);
    void Release() { state_ = DragState::Idle; }
    // Moves the window to the pointer while it is held.
    void Follow(Form1View& view) const;

    DragState State() const { return state_; }
    Twips GrabX() const { return grabX_; }
    Twips GrabY() const { return grabY_; }

private:
    DragState state_ = DragState::Idle;
    Twips grabX_ = 0;
    Twips grabY_ = 0;
};

} // namespace moxtrel
