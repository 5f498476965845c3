#include "mainwindow/win32/EditSelections.h"

#include "mainwindow/Form1Layout.h"

namespace moxtrel::win32 {

void EditSelections::Remember(Form1Control control, HWND box)
{
    Selection& before = before_[IndexOf(control)];
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&before.start), reinterpret_cast<LPARAM>(&before.end));
}

void EditSelections::PutBack(Form1Control control, HWND box) const
{
    const Selection& before = before_[IndexOf(control)];
    SendMessageW(box, EM_SETSEL, before.start, before.end);
}

} // namespace moxtrel::win32
