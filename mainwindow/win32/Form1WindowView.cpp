#include "mainwindow/win32/Form1Window.h"

#include "mainwindow/win32/ConsoleViewBox.h"
#include "mainwindow/win32/TrayNotify.h"
#include "platform/win32/AnsiText.h"

#include <string>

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

void Form1Window::SetLeft(Twips left)
{
    RECT area{};
    GetWindowRect(window_.get(), &area);
    SetWindowPos(window_.get(), nullptr, scale_.PixelsX(left), area.top, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::SetTop(Twips top)
{
    RECT area{};
    GetWindowRect(window_.get(), &area);
    SetWindowPos(window_.get(), nullptr, area.left, scale_.PixelsY(top), 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

float Form1Window::TwipsPerPixelX()
{
    return scale_.perPixelX;
}

bool Form1Window::IsMinimised()
{
    return IsIconic(window_.get()) != FALSE;
}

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

void Form1Window::SetTextColour(Form1Control control, Colour colour)
{
    Colour& current = look_.textColour[IndexOf(control)];
    if (current == colour)
        return;
    current = colour;
    if (HWND child = Child(control)) {
        InvalidateRect(child, nullptr, TRUE);
    } else {
        const RECT area = LabelRect(control);
        InvalidateRect(window_.get(), &area, FALSE);
    }
}

void Form1Window::SetLineVisible(PanelLine line, bool visible)
{
    bool& shown = line == PanelLine::aLine ? look_.aLineShown : look_.aLine2Shown;
    if (shown == visible)
        return;
    shown = visible;
    InvalidateRect(window_.get(), nullptr, FALSE);
}

std::wstring Form1Window::WideText(Form1TextBox box) const
{
    HWND child = BoxWindow(box);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
    const int length = GetWindowTextW(child, &text[0], static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

std::string Form1Window::Text(Form1TextBox box)
{
    return AnsiFromWide(WideText(box)).bytes;
}

bool Form1Window::TextFitsCodePage(Form1TextBox box)
{
    return AnsiFromWide(WideText(box)).exact;
}

void Form1Window::SetText(Form1TextBox box, const std::string& text)
{
    // The edit box tells its change (EN_CHANGE) before this returns, as the controller expects.
    SetWindowTextA(BoxWindow(box), text.c_str());
    if (box == Form1TextBox::Text3)
        consoleBars_.TextReplaced();
}

void Form1Window::SetConsoleViewCaret(std::size_t position)
{
    PutConsoleViewCaret(Child(Form1Control::Text3), position);
    consoleBars_.Follow();
}

void Form1Window::AppendToConsoleView(std::size_t end, const std::string& text)
{
    AppendToConsoleViewBox(Child(Form1Control::Text3), end, text);
    consoleBars_.TextAppended(end);
}

void Form1Window::SetTimer1Enabled(bool enabled)
{
    if (enabled)
        SetTimer(window_.get(), kTimer1, kTimerMilliseconds, nullptr);
    else
        KillTimer(window_.get(), kTimer1);
}

bool Form1Window::IsChecked()
{
    return SendMessageA(Child(Form1Control::Check1), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Form1Window::SetChecked(bool checked)
{
    if (IsChecked() == checked)
        return;
    SendMessageA(Child(Form1Control::Check1), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    // A state set by the program raises the box's click as the user's does.
    controller_.Check1Click();
}

void Form1Window::SelectListIndex(int index)
{
    SendMessageA(Child(Form1Control::List1), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Form1Window::SetFocus(Form1Control control)
{
    ::SetFocus(Child(control)); // the control reports the focus as it takes it
}

void Form1Window::ShowMessage(const std::string& text, const std::string& title, unsigned style)
{
    MessageBoxA(window_.get(), text.c_str(), title.c_str(), style);
}

ScreenPoint Form1Window::CursorPos()
{
    POINT point{};
    GetCursorPos(&point); // a failed read leaves 0, 0, as the drag expects of it
    return ScreenPoint{point.x, point.y};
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

void Form1Window::EndProgram()
{
    // At once, also from inside a rule's pause: nothing of the window runs after this.
    ExitProcess(0);
}

} // namespace moxtrel::win32
