#include "mainwindow/win32/Form1Window.h"

#include "mainwindow/win32/TrayNotify.h"

#include <algorithm>
#include <string>
#include <utility>

namespace moxtrel::win32 {

void Form1Window::RestoreNormal()
{
    // Only a minimised or maximised window changes; a normal one, hidden or not, stays as it is.
    if (IsIconic(window_.get()) || IsZoomed(window_.get()))
        ShowWindow(window_.get(), SW_RESTORE);
}

void Form1Window::Show()
{
    ShowWindow(window_.get(), SW_SHOW);
}

void Form1Window::Hide()
{
    ShowWindow(window_.get(), SW_HIDE);
}

void Form1Window::Refresh()
{
    RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Form1Window::SetForegroundWindow()
{
    ::SetForegroundWindow(window_.get()); // another program may keep the foreground: nothing to do then
}

NativeHandle Form1Window::WindowHandle()
{
    return reinterpret_cast<NativeHandle>(window_.get());
}

// The notification area shows the 16 x 16 image of the window's icon.
NativeHandle Form1Window::IconHandle()
{
    return reinterpret_cast<NativeHandle>(smallIcon_.get());
}

void Form1Window::NotifyIcon(TrayCommand command, const TrayIcon& icon)
{
    NotifyTrayIcon(command, icon);
}

} // namespace moxtrel::win32
