#pragma once

#include <windows.h>

namespace moxtrel::win32 {

// The object a window procedure serves. It comes with WM_NCCREATE as the creation
// parameter and is kept in GWLP_USERDATA; before that message it is null. WM_NCDESTROY,
// the window's last message, still reaches it and drops the binding, so that nothing sent
// to the dead handle afterwards reaches an object that may be gone too.
template <typename Owner>
Owner* BoundWindowObject(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        return owner;
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY)
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    return owner;
}

// Registers a window class, or finds it registered already by an earlier window of its
// kind in this process (a second control, a second console). False when neither.
inline bool RegisterWindowClassOnce(WNDCLASSEXA windowClass)
{
    windowClass.cbSize = sizeof windowClass;
    return RegisterClassExA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace moxtrel::win32
