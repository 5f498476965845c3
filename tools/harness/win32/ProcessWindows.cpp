/*
 * Finds a window by running through the top-level windows with a search record passed via the
 * callback's parameter, and repeats that search until the window shows or the wait runs out.
 * Probing a window is separate and needs only its handle.
 */
#include "tools/harness/win32/ProcessWindows.h"

#include "tools/harness/win32/Waiting.h"

namespace moxtrel::testsupport {

namespace {

struct WindowSearch {
    DWORD processId;
    const std::string* caption;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window))
        return TRUE;
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (*search.caption != caption)
        return TRUE;
    search.found = window;
    // FALSE ends the enumeration, so the first match stays in `found`.
    return FALSE;
}

} // namespace

HWND FindVisibleWindow(DWORD processId, const std::string& caption)
{
    WindowSearch search{processId, &caption, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForVisibleWindow(DWORD processId, const std::string& caption, DWORD limitMilliseconds)
{
    HWND window = nullptr;
    WaitUntil([&] { return (window = FindVisibleWindow(processId, caption)) != nullptr; }, limitMilliseconds);
    return window;
}

bool Answers(HWND window, UINT limitMilliseconds)
{
    DWORD_PTR result = 0;
    // WM_NULL's own result tells nothing; the return value does, being 0 on a timeout or failure.
    return IsWindow(window) &&
           SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, limitMilliseconds, &result) != 0;
}

} // namespace moxtrel::testsupport
