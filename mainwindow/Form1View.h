#pragma once

#include "mainwindow/CommandLineView.h"
#include "mainwindow/ConsoleFeedView.h"
#include "mainwindow/ConsolePanelView.h"
#include "mainwindow/Form1Controls.h"
#include "mainwindow/HighlightView.h"
#include "mainwindow/KeyboardFocusView.h"
#include "mainwindow/NameBoxView.h"
#include "mainwindow/RuleEditorView.h"
#include "mainwindow/ScreenGeometry.h"
#include "mainwindow/TrayView.h"
#include "mainwindow/WindowDragView.h"
#include "mainwindow/WindowMenu.h"

#include <optional>

namespace moxtrel {

// What the main window's controller asks of the window that shows it: each of its parts'
// views, and the few calls the controller makes itself. The window only draws and turns
// its messages into the controller's handler calls. A call that two parts' views share
// (a box's text, the window's place) is one call of the window.
class Form1View : public WindowDragView,
                  public ConsolePanelView,
                  public HighlightView,
                  public KeyboardFocusView,
                  public RuleEditorView,
                  public NameBoxView,
                  public CommandLineView,
                  public ConsoleFeedView,
                  public TrayView {
public:
    // The screen's twips per pixel along X.
    virtual float TwipsPerPixelX() = 0;
    virtual bool IsMinimised() = 0;

    // Starts or stops ViewTimer; it is stopped until first started.
    virtual void SetViewTimerEnabled(bool enabled) = 0;
    // The send timer, once after the milliseconds (replacing one set before); no value
    // (nullopt) stops it. It calls the controller's SendTick; for 0, right after the message
    // in hand, without waiting for a timer.
    virtual void SetSendTimer(std::optional<int> milliseconds) = 0;

    // Selecting a list entry raises nothing; the controller runs that step itself.
    virtual void SelectListIndex(int index) = 0; // RuleList

    // Shows the window menu with its top left at the point and waits for the choice;
    // nothing when it was closed without one (a click elsewhere, Escape, the focus gone).
    // "Pause answers" is checked while they are paused; "To the notification area" is
    // greyed while the window is there.
    virtual std::optional<WindowMenuItem> TrackWindowMenu(ScreenPoint at, bool answersPaused, bool inTray) = 0;
    // A drawn label's text.
    virtual void SetLabelText(Form1Control label, const std::string& text) = 0;

    // Ends the program at once: no further handler of the window runs.
    virtual void EndProgram() = 0;
};

} // namespace moxtrel
