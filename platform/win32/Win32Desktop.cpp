#include "platform/win32/Win32Desktop.h"

namespace moxtrel::win32 {

namespace {

BOOL CALLBACK VisitChild(HWND child, LPARAM context)
{
    const auto& visit = *reinterpret_cast<const std::function<bool(WindowHandle)>*>(context);
    return visit(FromHwnd(child)) ? TRUE : FALSE;
}

// GetWindow with a null handle fails; the bridge relies on it giving 0 back.
WindowHandle Related(WindowHandle window, UINT relation)
{
    return window == 0 ? 0 : FromHwnd(GetWindow(ToHwnd(window), relation));
}

} // namespace

WindowHandle Win32Desktop::FindTopLevelWindow(const std::string& className)
{
    return FromHwnd(FindWindowA(className.c_str(), nullptr));
}

WindowHandle Win32Desktop::FirstChild(WindowHandle window)
{
    return Related(window, GW_CHILD);
}

WindowHandle Win32Desktop::NextSibling(WindowHandle window)
{
    return Related(window, GW_HWNDNEXT);
}

void Win32Desktop::EnumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)>& visit)
{
    // Its result tells nothing the walk needs.
    ::EnumChildWindows(ToHwnd(parent), VisitChild, reinterpret_cast<LPARAM>(&visit));
}

void Win32Desktop::ReadWindowText(WindowHandle window, std::string& buffer)
{
    if (!buffer.empty())
        ::GetWindowTextA(ToHwnd(window), buffer.data(), static_cast<int>(buffer.size()));
}

std::intptr_t Win32Desktop::SendGetTextLength(WindowHandle window)
{
    return window == 0 ? 0 : SendMessageA(ToHwnd(window), WM_GETTEXTLENGTH, 0, 0);
}

void Win32Desktop::SendGetText(WindowHandle window, std::string& buffer)
{
    if (window != 0)
        SendMessageA(ToHwnd(window), WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
}

void Win32Desktop::SendSetText(WindowHandle window, const char* bytes)
{
    SendMessageA(ToHwnd(window), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes));
}

void Win32Desktop::SendChar(WindowHandle window, unsigned code, std::intptr_t keyData)
{
    SendMessageA(ToHwnd(window), WM_CHAR, code, keyData);
}

} // namespace moxtrel::win32
