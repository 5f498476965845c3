#pragma once

#include "mainwindow/Form1Controller.h"
#include "mainwindow/Form1Controls.h"
#include "mainwindow/win32/TwipsScale.h"

#include <windows.h>

#include <optional>

namespace moxtrel::win32 {

// The pointer over the window's own drawn labels, which are no windows: a press holds
// the pointer for the label (or the background) it went down on until the release, as a
// child control would, and the press, moves and release go to the controller as that
// label's, the title strip's or the background's. Positions are the window's pixels.
class LabelPointer {
public:
    LabelPointer(Form1Controller& controller, const TwipsScale& scale);

    LabelPointer(const LabelPointer&) = delete;
    LabelPointer& operator=(const LabelPointer&) = delete;

    void ButtonDown(HWND window, UINT message, int x, int y);
    void Move(int x, int y);
    void ButtonUp(UINT message, int x, int y);
    // Another window took the pointer (a message box, say): no button is held for us now.
    void CaptureLost();

private:
    // Which drawn label a point of the window is over, if any.
    std::optional<Form1Control> LabelAt(int x, int y) const;
    // A pointer event for the window background (no label) or for one label.
    void PointerDown(std::optional<Form1Control> target, int x, int y);
    void PointerMove(std::optional<Form1Control> target, int x, int y);
    void PointerUp(std::optional<Form1Control> target, int x, int y);

    Form1Controller& controller_;
    const TwipsScale& scale_;
    bool buttonDown_ = false;
    bool secondPressOfDoubleClick_ = false;
    std::optional<Form1Control> pressed_;
};

} // namespace moxtrel::win32
