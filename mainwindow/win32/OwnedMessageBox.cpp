#include "mainwindow/win32/OwnedMessageBox.h"

#include <algorithm>

namespace moxtrel::win32 {

namespace {

// A message box places itself on the screen; the hook moves it when it is first
// activated, before it is drawn. The hook's procedure gets no context of its own, so the
// owner waits here, one per thread, for the one box being opened.
struct CentringHook {
    HHOOK hook = nullptr;
    HWND owner = nullptr;
};
thread_local CentringHook t_centring;

RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return monitor.rcWork;
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return screen;
}

void CentreOn(HWND box, HWND owner)
{
    RECT boxArea{};
    RECT ownerArea{};
    if (!GetWindowRect(box, &boxArea) || !GetWindowRect(owner, &ownerArea))
        return;
    const RECT work = WorkAreaOf(owner);
    const int width = boxArea.right - boxArea.left;
    const int height = boxArea.bottom - boxArea.top;
    const int left = (ownerArea.left + ownerArea.right - width) / 2;
    const int top = (ownerArea.top + ownerArea.bottom - height) / 2;
    SetWindowPos(box, nullptr, std::max<int>(work.left, std::min<int>(left, work.right - width)),
        std::max<int>(work.top, std::min<int>(top, work.bottom - height)), 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CentreOnActivate(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hook = t_centring.hook;
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        if (GetWindow(box, GW_OWNER) == t_centring.owner) {
            CentreOn(box, t_centring.owner);
            UnhookWindowsHookEx(hook);
            t_centring = CentringHook{};
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

} // namespace

int ShowOwnedMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT style)
{
    if (owner && !t_centring.hook) {
        t_centring.owner = owner;
        t_centring.hook = SetWindowsHookExW(WH_CBT, CentreOnActivate, nullptr, GetCurrentThreadId());
    }
    const int answer = MessageBoxW(owner, text.c_str(), title.c_str(), style | MB_SETFOREGROUND);
    // A box that never came to be activated leaves the hook behind.
    if (t_centring.hook && t_centring.owner == owner) {
        UnhookWindowsHookEx(t_centring.hook);
        t_centring = CentringHook{};
    }
    return answer;
}

} // namespace moxtrel::win32
