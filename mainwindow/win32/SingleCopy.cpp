#include "mainwindow/win32/SingleCopy.h"

#include "mainwindow/win32/Form1Window.h"

namespace moxtrel::win32 {

namespace {

constexpr wchar_t kMutexName[] = L"Local\\Moxtrel.SingleCopy";

// A first copy that holds the name but has no window yet is given this long to make it.
constexpr DWORD kWindowWaitMilliseconds = 10000;
constexpr DWORD kWindowPollMilliseconds = 100;
// A first copy that does not answer (the game keeps it busy) does not hold this one up.
constexpr UINT kShowAnswerMilliseconds = 5000;

} // namespace

SingleCopy::SingleCopy()
    : mutex_(CreateMutexW(nullptr, FALSE, kMutexName))
{
    // Without the mutex (no rights to the name, say) this start runs as the first: two
    // copies are the lesser harm than none.
    first_ = !mutex_ || GetLastError() != ERROR_ALREADY_EXISTS;
}

void ShowFirstCopy()
{
    HWND window = nullptr;
    for (DWORD waited = 0; !window && waited < kWindowWaitMilliseconds; waited += kWindowPollMilliseconds) {
        window = FindWindowA(Form1Window::kWindowClassName, nullptr);
        if (!window)
            Sleep(kWindowPollMilliseconds);
    }
    if (!window)
        return; // the first copy ended or never made its window: nothing to show
    // This start was the user's, so it may hand the foreground on to the first copy.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    AllowSetForegroundWindow(processId); // refused only when this process may not: the first copy then just shows
    const UINT message = RegisterWindowMessageA(kShowFirstCopyMessageName);
    DWORD_PTR answer = 0;
    // Whether the first copy answered in time changes nothing here: this copy ends anyway.
    SendMessageTimeoutA(window, message, 0, 0, SMTO_ABORTIFHUNG, kShowAnswerMilliseconds, &answer);
}

} // namespace moxtrel::win32
