#pragma once

// Windows of another process, found and probed the way a user's tools would.

#include <windows.h>

#include <string>

namespace moxtrel::testsupport {

// The first visible top-level window of the process with exactly this caption, or null.
HWND FindVisibleWindow(DWORD processId, const std::string& caption);
// The same, waiting at most `limitMilliseconds` for it to appear. The limit only keeps a
// broken program from hanging the run; it is no time goal.
HWND WaitForVisibleWindow(DWORD processId, const std::string& caption, DWORD limitMilliseconds);

// Whether the window's thread still handles messages: WM_NULL comes back within the limit.
bool Answers(HWND window, UINT limitMilliseconds = 5000);

} // namespace moxtrel::testsupport
