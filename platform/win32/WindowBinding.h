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

// What a subclassed window needs while it is behind a procedure of ours, kept by its
// owner for as long as the window lives; the window's user data points at it. The own
// procedure is called in the character set the window had: a Unicode control stays one,
// so that it still holds every character typed or pasted, an ANSI one stays ANSI.
struct SubclassLink {
    void* owner = nullptr;
    WNDPROC own = nullptr;
    bool unicode = false;

    LRESULT CallOwn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return unicode ? CallWindowProcW(own, window, message, wParam, lParam)
                       : CallWindowProcA(own, window, message, wParam, lParam);
    }
};

namespace subclassing {

inline SubclassLink* LinkOf(HWND window)
{
    return reinterpret_cast<SubclassLink*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

inline void SetProcedure(HWND window, bool unicode, WNDPROC procedure)
{
    const auto value = reinterpret_cast<LONG_PTR>(procedure);
    if (unicode)
        SetWindowLongPtrW(window, GWLP_WNDPROC, value);
    else
        SetWindowLongPtrA(window, GWLP_WNDPROC, value);
}

} // namespace subclassing

// Gives a subclassed window its own procedure back and clears what Subclass left: the
// link in the window's user data and the link itself.
inline void Unsubclass(HWND window)
{
    SubclassLink* link = subclassing::LinkOf(window);
    if (!link)
        return;
    subclassing::SetProcedure(window, link->unicode, link->own);
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    *link = SubclassLink{};
}

// What a subclassed window's own procedure makes of a message its owner passes on.
inline LRESULT CallOwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const SubclassLink* link = subclassing::LinkOf(window))
        return link->CallOwn(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

namespace subclassing {

// Every message but the last goes to the owner's Handle, which passes what it leaves on
// with CallOwnProcedure; WM_NCDESTROY unsubclasses the window and goes to its own
// procedure alone.
template <typename Owner, LRESULT (Owner::*Handle)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const SubclassLink* link = LinkOf(window);
    if (!link)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return (static_cast<Owner*>(link->owner)->*Handle)(window, message, wParam, lParam);
    const SubclassLink last = *link;
    Unsubclass(window);
    return last.CallOwn(window, message, wParam, lParam);
}

} // namespace subclassing

// Puts a window of another class (a system control) behind Owner's Handle, which sees
// each of its messages first, up to WM_NCDESTROY (see subclassing::Procedure); `link`
// is the owner's, and outlives the window.
template <typename Owner, LRESULT (Owner::*Handle)(HWND, UINT, WPARAM, LPARAM)>
void Subclass(HWND window, Owner* owner, SubclassLink& link)
{
    link.owner = owner;
    link.unicode = IsWindowUnicode(window) != FALSE;
    link.own = reinterpret_cast<WNDPROC>(
        link.unicode ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC));
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&link));
    subclassing::SetProcedure(window, link.unicode, &subclassing::Procedure<Owner, Handle>);
}

} // namespace moxtrel::win32
