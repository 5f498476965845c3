#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/win32/Form1Painter.h"
#include "mainwindow/win32/TwipsScale.h"

#include <windows.h>

#include <optional>

namespace moxtrel::win32 {

// The focus rectangle of the keyboard label that has the focus. A drawn label is no
// window: the window itself holds the focus for it, and draws the rectangle while it does;
// nothing is drawn while a child control has the focus.
class LabelFocusRing {
public:
    explicit LabelFocusRing(const TwipsScale& scale);

    LabelFocusRing(const LabelFocusRing&) = delete;
    LabelFocusRing& operator=(const LabelFocusRing&) = delete;

    // The label that has the focus now; nothing when a child control took it.
    void Show(HWND window, const Form1Fonts& fonts, std::optional<Form1Control> label);
    void Draw(HWND window, HDC dc, const Form1Fonts& fonts) const;
    // The window lost the focus: the rectangle goes with it.
    void WindowLostFocus(HWND window, const Form1Fonts& fonts) const;

private:
    RECT Area(HDC dc, const Form1Fonts& fonts, Form1Control label) const;
    void Invalidate(HWND window, const Form1Fonts& fonts, Form1Control label) const;

    const TwipsScale& scale_;
    std::optional<Form1Control> label_;
};

} // namespace moxtrel::win32
