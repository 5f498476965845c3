#pragma once

#include <windows.h>

namespace moxtrel::win32 {

// The object a window procedure serves. It comes with WM_NCCREATE as the creation
// parameter and is kept in GWLP_USERDATA; before that message it is null.
template <typename Owner>
Owner* BoundWindowObject(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        return owner;
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

} // namespace moxtrel::win32
