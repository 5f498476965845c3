#pragma once

#include "mainwindow/ConsolePanelView.h"

namespace moxtrel {

// The console panel: the wide window with the console view and the command line.
class ConsolePanel {
public:
    // A window that would reach past the right edge of its monitor's work area moves
    // left just as far as the panel needs, and no further than that area's left edge.
    void Open(ConsolePanelView& view);
    void Close(ConsolePanelView& view);
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

} // namespace moxtrel
