#include "ChatScan/win32/PollTimerWindow.h"

#include "platform/win32/com/ComModule.h"

namespace moxtrel::scopewell {

namespace {

constexpr UINT_PTR kTimerId = 1;

// A failure that leaves no last error is still a failure.
HRESULT LastErrorResult()
{
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

} // namespace

PollTimerWindow::PollTimerWindow(PollTarget& target)
    : target_(target)
{
    if (!RegisterWindowClass(win32::com::ThisModule(), kClassName)) {
        failure_ = LastErrorResult();
        return;
    }
    // The class step may leave ERROR_CLASS_ALREADY_EXISTS behind, and a refused creation
    // need not set an error of its own.
    SetLastError(ERROR_SUCCESS);
    HWND window =
        CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, win32::com::ThisModule(), this);
    window_.reset(window);
    running_ = window && SetTimer(window, kTimerId, kIntervalMs, nullptr) != 0;
    if (!running_)
        failure_ = LastErrorResult();
}

void PollTimerWindow::UnregisterWindowClass()
{
    UnregisterClassA(kClassName, win32::com::ThisModule());
}

LRESULT PollTimerWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimerId) {
            // The tick may end the control and this window with it: nothing of this
            // object is touched after it.
            OnTimer();
            return 0;
        }
        break;
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PollTimerWindow::OnTimer()
{
    target_.OnPollTick();
}

void PollTimerWindow::OnDestroy(HWND window)
{
    KillTimer(window, kTimerId);
    running_ = false;
}

} // namespace moxtrel::scopewell
