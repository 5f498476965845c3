#pragma once

#include <windows.h>

namespace moxtrel::win32 {

// What a window class has besides its name and procedure. The pointer is the arrow for
// every class: one without a cursor of its own would keep whatever the pointer showed last.
struct WindowClassLook {
    UINT style = 0;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

// The one shape of a window procedure here. Derived creates its windows with itself as
// the creation parameter; the object is kept in GWLP_USERDATA from WM_NCCREATE on, and
// before that message the window gets DefWindowProcA. Every message from WM_NCCREATE to
// WM_NCDESTROY, both included, goes to Derived::HandleMessage(HWND, UINT, WPARAM, LPARAM).
// WM_NCDESTROY, the window's last message, drops the binding first, so that nothing sent
// to the dead handle afterwards reaches an object that may be gone too.
template <typename Derived>
class BoundWindow {
protected:
    BoundWindow() = default;
    ~BoundWindow() = default;

    // Registers Derived's window class, or finds it registered already by an earlier
    // window of its kind in this process (a second control, a second console). False
    // when neither.
    static bool RegisterWindowClass(HINSTANCE instance, const char* name, const WindowClassLook& look = {})
    {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = look.style;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = instance;
        windowClass.hIcon = look.icon;
        windowClass.hIconSm = look.smallIcon;
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = look.background;
        windowClass.lpszClassName = name;
        return RegisterClassExA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Derived* self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<Derived*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        } else {
            self = reinterpret_cast<Derived*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        }
        if (!self)
            return DefWindowProcA(window, message, wParam, lParam);
        if (message == WM_NCDESTROY)
            SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        return self->HandleMessage(window, message, wParam, lParam);
    }
};

// A subclassed window's own procedure, kept with the window as a property under the name
// of its character set: a Unicode control is subclassed and called in Unicode, so that it
// still holds every character typed or pasted, an ANSI one in ANSI.
namespace subclassing {

constexpr char kUnicodeProcedure[] = "MoxtrelOwnProcedureW";
constexpr char kAnsiProcedure[] = "MoxtrelOwnProcedureA";

struct OwnProcedure {
    WNDPROC procedure = nullptr;
    bool unicode = false;

    LRESULT Call(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
    {
        if (!procedure)
            return unicode ? DefWindowProcW(window, message, wParam, lParam)
                           : DefWindowProcA(window, message, wParam, lParam);
        return unicode ? CallWindowProcW(procedure, window, message, wParam, lParam)
                       : CallWindowProcA(procedure, window, message, wParam, lParam);
    }
};

inline WNDPROC ProcedureFrom(HANDLE property)
{
    return reinterpret_cast<WNDPROC>(reinterpret_cast<INT_PTR>(property));
}

inline OwnProcedure OwnProcedureOf(HWND window)
{
    if (HANDLE unicode = GetPropA(window, kUnicodeProcedure))
        return {ProcedureFrom(unicode), true};
    return {ProcedureFrom(GetPropA(window, kAnsiProcedure)), false};
}

} // namespace subclassing

// Gives a subclassed window its own procedure back and clears what Subclass left with
// it: the owner in its user data and the kept procedure.
inline void Unsubclass(HWND window)
{
    const subclassing::OwnProcedure own = subclassing::OwnProcedureOf(window);
    if (!own.procedure)
        return;
    const auto procedure = reinterpret_cast<LONG_PTR>(own.procedure);
    if (own.unicode)
        SetWindowLongPtrW(window, GWLP_WNDPROC, procedure);
    else
        SetWindowLongPtrA(window, GWLP_WNDPROC, procedure);
    RemovePropA(window, own.unicode ? subclassing::kUnicodeProcedure : subclassing::kAnsiProcedure);
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

// What a subclassed window's own procedure makes of a message its owner passes on.
inline LRESULT CallOwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return subclassing::OwnProcedureOf(window).Call(window, message, wParam, lParam);
}

namespace subclassing {

// Every message but the last goes to the owner's Handle, which passes what it leaves on
// with CallOwnProcedure; WM_NCDESTROY unsubclasses the window and goes to its own
// procedure alone.
template <typename Owner, LRESULT (Owner::*Handle)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (owner && message != WM_NCDESTROY)
        return (owner->*Handle)(window, message, wParam, lParam);
    const OwnProcedure own = OwnProcedureOf(window);
    if (message == WM_NCDESTROY)
        Unsubclass(window);
    return own.Call(window, message, wParam, lParam);
}

} // namespace subclassing

// Puts a window of another class (a system control) behind Owner's Handle, which sees
// each of its messages first, up to WM_NCDESTROY (see subclassing::Procedure). A window
// whose own procedure cannot be kept is left as it is.
template <typename Owner, LRESULT (Owner::*Handle)(HWND, UINT, WPARAM, LPARAM)>
void Subclass(HWND window, Owner* owner)
{
    const bool unicode = IsWindowUnicode(window) != FALSE;
    const LONG_PTR own = unicode ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC);
    if (!own || !SetPropA(window, unicode ? subclassing::kUnicodeProcedure : subclassing::kAnsiProcedure,
                    reinterpret_cast<HANDLE>(own)))
        return;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    const auto procedure = reinterpret_cast<LONG_PTR>(&subclassing::Procedure<Owner, Handle>);
    if (unicode)
        SetWindowLongPtrW(window, GWLP_WNDPROC, procedure);
    else
        SetWindowLongPtrA(window, GWLP_WNDPROC, procedure);
}

} // namespace moxtrel::win32
