#pragma once

#include "platform/Desktop.h"

#include <windows.h>

namespace moxtrel::win32 {

// The 32-bit handle value and the platform's handle. A 64-bit process sees the same
// 32-bit values, sign-extended, which the platform guarantees for window handles.
inline HWND ToHwnd(WindowHandle window)
{
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(static_cast<INT32>(window)));
}

inline WindowHandle FromHwnd(HWND window)
{
    return static_cast<WindowHandle>(reinterpret_cast<UINT_PTR>(window));
}

// The console bridge's desktop on Windows: user32's ANSI functions, messages sent
// synchronously and without a time-out.
class Win32Desktop final : public Desktop {
public:
    WindowHandle FindTopLevelWindow(const std::string& className) override;
    WindowHandle FirstChild(WindowHandle window) override;
    WindowHandle NextSibling(WindowHandle window) override;
    void EnumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)>& visit) override;
    void ReadWindowText(WindowHandle window, std::string& buffer) override;
    std::intptr_t SendGetTextLength(WindowHandle window) override;
    void SendGetText(WindowHandle window, std::string& buffer) override;
    void SendSetText(WindowHandle window, const char* bytes) override;
    void SendChar(WindowHandle window, unsigned code, std::intptr_t keyData) override;
};

} // namespace moxtrel::win32
