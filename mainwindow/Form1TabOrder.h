#pragma once

#include "mainwindow/Form1Controls.h"

namespace moxtrel {

// Whether the control lies in the console panel, right of the narrow window's edge,
// where it can be seen only while the panel is open.
bool IsInConsolePanel(Form1Control control);

// Whether the control is a drawn label that takes the focus: "?", "_", "Console" and
// "Close", which act on Enter and Space.
bool IsKeyboardLabel(Form1Control control);

// Whether Tab stops at the control: the input controls and the keyboard labels, the
// panel's only while the panel is open.
bool IsTabStop(Form1Control control, bool panelOpen);

// The tab stop after (or, backward, before) the control, in the order of the control
// table (the order they are seen in), going round at either end.
Form1Control NextTabStop(Form1Control from, bool backward, bool panelOpen);

} // namespace moxtrel
