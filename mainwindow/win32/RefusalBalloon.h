#pragma once

#include "platform/win32/ScopedWin.h"

#include <windows.h>

#include <string>

namespace moxtrel::win32 {

// A balloon tip that says at a box why it did not take what was typed, without taking
// the focus or waiting for an answer. It is a tooltip control of comctl32, loaded when
// first needed: the program imports no comctl32 and has no manifest entry for its
// version 6, which would theme the controls the window draws itself.
class RefusalBalloon {
public:
    RefusalBalloon() = default;
    RefusalBalloon(const RefusalBalloon&) = delete;
    RefusalBalloon& operator=(const RefusalBalloon&) = delete;

    // Shows the tip pointing at the box's caret, from its bottom edge; false when no
    // tooltip could be made.
    bool Show(HWND owner, HWND box, const std::string& text, const std::string& title);
    void Hide();

private:
    bool Make(HWND owner);

    ScopedModule comctl32_;
    ScopedWindow tip_; // destroyed before the library that holds its class
    std::string text_; // the tool's text, held while it is shown
};

} // namespace moxtrel::win32
