#pragma once

#include "mainwindow/Form1Controls.h"
#include "mainwindow/win32/Form1Painter.h"

#include <windows.h>

#include <array>

namespace moxtrel::win32 {

// Each box's selection as it was before the last character or paste reached it, so that
// a refused edit can put the caret back there.
class EditSelections {
public:
    void Remember(Form1Control control, HWND box);
    void PutBack(Form1Control control, HWND box) const;

private:
    struct Selection {
        DWORD start = 0;
        DWORD end = 0;
    };
    std::array<Selection, kForm1ControlCount> before_{};
};

} // namespace moxtrel::win32
