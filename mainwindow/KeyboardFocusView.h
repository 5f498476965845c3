#pragma once

#include "mainwindow/Form1Controls.h"

namespace moxtrel {

// What the keyboard focus asks of the window.
class KeyboardFocusView {
public:
    virtual ~KeyboardFocusView() = default;

    // Gives the keyboard focus to an input control; the window reports it back through
    // the controller's FocusChanged.
    virtual void SetFocus(Form1Control control) = 0;
    virtual void SelectAll(Form1TextBox box) = 0;
};

} // namespace moxtrel
