#pragma once

#include <windows.h>

#include <string>

namespace moxtrel::win32 {

// A modal message box owned by the window, centred on it (kept within the work area of
// its monitor) and brought in front, so that it never opens behind the game's console;
// returns the box's answer. Without an owner it is the system's plain box.
int ShowOwnedMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT style);

} // namespace moxtrel::win32
