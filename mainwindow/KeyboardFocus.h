#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/KeyboardFocusView.h"

namespace moxtrel {

// Where the keyboard focus is. The input controls take it in the order of the control
// table, the panel's only while the panel is open; it starts on the rule list and
// comes back to where it was when the window is activated again.
class KeyboardFocus {
public:
    explicit KeyboardFocus(KeyboardFocusView& view);

    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    void Changed(Form1Control control) { focus_ = control; }
    // The window itself was given the focus: it goes back where it was.
    void Restore() { view_.SetFocus(focus_); }
    // Entering the name box or the message box, Tab selects its text.
    void Tab(Form1Control from, bool backwards, bool panelOpen);
    // A focus inside the console panel moves to the rule list: no control that cannot
    // be seen takes keys.
    void LeaveConsolePanel();
    Form1Control Current() const { return focus_; }

private:
    KeyboardFocusView& view_;
    Form1Control focus_ = Form1Control::RuleList;
};

} // namespace moxtrel
