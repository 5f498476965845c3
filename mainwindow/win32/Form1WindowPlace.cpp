#include "mainwindow/win32/Form1Window.h"

#include <algorithm>
#include <string>
#include <utility>

namespace moxtrel::win32 {

Twips Form1Window::Width()
{
    RECT area{};
    GetWindowRect(window_.get(), &area);
    return scale_.TwipsX(area.right - area.left);
}

void Form1Window::SetWidth(Twips width)
{
    RECT area{};
    GetWindowRect(window_.get(), &area);
    SetWindowPos(window_.get(), nullptr, 0, 0, scale_.PixelsX(width), area.bottom - area.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

float Form1Window::TwipsPerPixelX()
{
    return scale_.perPixelX;
}

bool Form1Window::IsMinimised()
{
    return IsIconic(window_.get()) != FALSE;
}

void Form1Window::SetTextColour(Form1Control control, Colour colour)
{
    Colour& current = look_.textColour[IndexOf(control)];
    if (current == colour)
        return;
    current = colour;
    if (HWND child = Child(control)) {
        InvalidateRect(child, nullptr, TRUE);
    } else {
        const RECT area = ControlRect(control);
        InvalidateRect(window_.get(), &area, FALSE);
    }
}

void Form1Window::SetLineVisible(PanelLine line, bool visible)
{
    bool& shown = line == PanelLine::PanelBottomEdge ? look_.panelBottomEdgeShown : look_.panelTopEdgeShown;
    if (shown == visible)
        return;
    shown = visible;
    InvalidateRect(window_.get(), nullptr, FALSE);
}

ScreenPoint Form1Window::CursorPos()
{
    POINT point{};
    GetCursorPos(&point); // not tested: a failed read leaves 0, 0
    return ScreenPoint{point.x, point.y};
}

ScreenRect Form1Window::WindowRect()
{
    RECT area{};
    GetWindowRect(window_.get(), &area);
    return ScreenRect{area.left, area.top, area.right, area.bottom};
}

ScreenPoint Form1Window::ScreenPointOf(Twips x, Twips y)
{
    POINT point{scale_.PixelsX(x), scale_.PixelsY(y)};
    ClientToScreen(window_.get(), &point); // the window has no border: its client is all of it
    return ScreenPoint{point.x, point.y};
}

ScreenRect Form1Window::WorkArea()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Without the monitor's figures the window's own place stands for them: it stays.
    if (!GetMonitorInfoA(MonitorFromWindow(window_.get(), MONITOR_DEFAULTTONEAREST), &monitor))
        return WindowRect();
    const RECT& work = monitor.rcWork;
    return ScreenRect{work.left, work.top, work.right, work.bottom};
}

void Form1Window::MoveTo(ScreenPoint topLeft)
{
    SetWindowPos(window_.get(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::SetLabelText(Form1Control label, const std::string& text)
{
    look_.labelText[IndexOf(label)] = text;
    // A longer text runs past its label's box.
    InvalidateRect(window_.get(), nullptr, FALSE);
}

} // namespace moxtrel::win32
