#pragma once

#include "mainwindow/Form1Controls.h"

namespace moxtrel {

// What the hover highlights ask of the window: the controls' text colours, and its width
// (which says whether the panel is open).
class HighlightView {
public:
    virtual ~HighlightView() = default;

    // The window's width as it really is, read back from the window: the window holds
    // whole pixels, so at some screen scales a width set is not the width read.
    virtual Twips Width() = 0;
    // The text colour of a label or of EnableBox.
    virtual void SetTextColour(Form1Control control, Colour colour) = 0;
};

} // namespace moxtrel
