#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/ScreenGeometry.h"

namespace moxtrel {

// What opening and closing the console panel asks of the window: its width and the
// panel's edges, and its place on the monitor it is on.
class ConsolePanelView {
public:
    virtual ~ConsolePanelView() = default;

    virtual void SetWidth(Twips width) = 0;
    virtual void SetLineVisible(PanelLine line, bool visible) = 0;
    // The text colour of a label or of EnableBox.
    virtual void SetTextColour(Form1Control control, Colour colour) = 0;
    // Where the window is, and the work area (the screen without the taskbar) of the
    // monitor the window is on.
    virtual ScreenRect WindowRect() = 0;
    virtual ScreenRect WorkArea() = 0;
    virtual void MoveTo(ScreenPoint topLeft) = 0;
};

} // namespace moxtrel
