#include "mainwindow/win32/Form1Window.h"

#include "mainwindow/core/Form1TabOrder.h"
#include "mainwindow/win32/ConsoleViewBox.h"
#include "mainwindow/win32/OwnedMessageBox.h"
#include "mainwindow/win32/TrayNotify.h"
#include "platform/win32/AnsiText.h"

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
    bool& shown = line == PanelLine::PanelBottomEdge ? look_.panelBottomEdgeShown : look_.panelTopEdgeShown;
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
    // A view that showed the console's end goes on showing it: a box given its whole text
    // would scroll to its top, out of the player's doing.
    const bool viewAtEnd = box == Form1TextBox::ConsoleView && consoleBars_.AtEnd();
    // The edit box tells its change (EN_CHANGE) before this returns, as the controller expects.
    SetWindowTextA(BoxWindow(box), text.c_str());
    if (box != Form1TextBox::ConsoleView)
        return;
    consoleBars_.TextReplaced();
    if (viewAtEnd)
        consoleBars_.ScrollBoxToEnd();
}

bool Form1Window::ConsoleViewAtEnd()
{
    return consoleBars_.AtEnd();
}

void Form1Window::PutConsoleViewInPlace(std::size_t from, const std::string& text)
{
    PutConsoleViewBoxInPlace(Child(Form1Control::ConsoleView), from, text);
    if (from == 0)
        consoleBars_.TextReplaced();
    else
        consoleBars_.TextAppended(from);
}

void Form1Window::SetConsoleViewCaret(std::size_t position)
{
    PutConsoleViewCaret(Child(Form1Control::ConsoleView), position);
    consoleBars_.Follow();
}

void Form1Window::AppendToConsoleView(std::size_t end, const std::string& text)
{
    AppendToConsoleViewBox(Child(Form1Control::ConsoleView), end, text);
    consoleBars_.TextAppended(end);
}

void Form1Window::SetViewTimerEnabled(bool enabled)
{
    if (watchingTick_)
        return;
    if (enabled)
        SetTimer(window_.get(), kViewTimer, kTimerMilliseconds, nullptr);
    else
        KillTimer(window_.get(), kViewTimer);
}

void Form1Window::SetSendTimer(std::optional<int> milliseconds)
{
    if (milliseconds && *milliseconds > 0) {
        sendTimerSet_ = SetTimer(window_.get(), kSendTimer, static_cast<UINT>(*milliseconds), nullptr) != 0;
        return;
    }
    // A timer set for later is replaced by the run at once.
    if (std::exchange(sendTimerSet_, false))
        KillTimer(window_.get(), kSendTimer);
    if (!milliseconds)
        return;
    // Inside a scanner's event the run waits for the end of the tick, when every scanner
    // has seen the line; elsewhere it comes right after the message in hand.
    if (watchingTick_ && inScannerEvent_)
        runOwed_ = true;
    else
        PostMessageW(window_.get(), kRunQueueMessage, 0, 0);
}

void Form1Window::SetCommandLineWaiting(bool waiting)
{
    HWND commandLine = Child(Form1Control::CommandLine);
    commandLineWaiting_ = waiting;
    SendMessageW(commandLine, EM_SETREADONLY, waiting ? TRUE : FALSE, 0);
    InvalidateRect(commandLine, nullptr, TRUE); // its text takes the waiting colour
}

bool Form1Window::IsChecked()
{
    return SendMessageA(Child(Form1Control::EnableBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Form1Window::SetChecked(bool checked)
{
    SendMessageA(Child(Form1Control::EnableBox), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Form1Window::SelectListIndex(int index)
{
    SendMessageA(Child(Form1Control::AnswerList), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Form1Window::SetFocus(Form1Control control)
{
    if (!IsKeyboardLabel(control)) {
        ::SetFocus(Child(control)); // the control reports the focus as it takes it
        return;
    }
    // A drawn label has no window: the window itself takes the focus for it. The
    // controller learns of it first, so that the window's own focus message passes it
    // on to this label and to no other control.
    controller_.FocusChanged(control);
    ShowLabelFocus(control);
    ::SetFocus(window_.get());
}

void Form1Window::ShowMessage(const std::string& text, const std::string& title, unsigned style)
{
    ShowOwnedMessageBox(window_.get(), WideFromAnsi(text), WideFromAnsi(title), style);
}

ScreenPoint Form1Window::CursorPos()
{
    POINT point{};
    GetCursorPos(&point); // not tested: a failed read leaves 0, 0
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
    // At once, from inside the message that ended it: the window hands no message on after
    // this, so no handler of the controller runs once the program has ended.
    ExitProcess(0);
}

} // namespace moxtrel::win32

namespace moxtrel::win32 {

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

std::optional<WindowMenuItem> Form1Window::TrackWindowMenu(ScreenPoint at, bool answersPaused, bool inTray)
{
    ScopedMenu menu(CreatePopupMenu());
    if (!menu)
        return std::nullopt;
    for (std::size_t i = 0; i < kWindowMenu.size(); ++i) {
        const WindowMenuRow& row = kWindowMenu[i];
        const bool checked = row.item == WindowMenuItem::PauseAnswers && answersPaused;
        const bool greyed = row.item == WindowMenuItem::ToTray && inTray;
        const UINT flags = MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED) | (greyed ? MF_GRAYED : MF_ENABLED);
        if (!AppendMenuA(menu.get(), flags, i + 1, row.text))
            return std::nullopt;
    }
    // A menu of a window that is not in the foreground would stay open when the player
    // clicks elsewhere; the posted message lets it close at once when it loses the focus.
    ::SetForegroundWindow(window_.get());
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x,
            at.y, 0, window_.get(), nullptr));
    PostMessageA(window_.get(), WM_NULL, 0, 0);
    if (chosen == 0 || chosen > kWindowMenu.size())
        return std::nullopt;
    return kWindowMenu[chosen - 1].item;
}

void Form1Window::SetLabelText(Form1Control label, const std::string& text)
{
    look_.labelText[IndexOf(label)] = text;
    // A longer text runs past its label's box.
    InvalidateRect(window_.get(), nullptr, FALSE);
}

void Form1Window::RefuseEdit(
    Form1TextBox box, const std::string& kept, const std::string& text, const std::string& title)
{
    HWND child = BoxWindow(box);
    EditSelection before;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] == child)
            before = editSelections_[i];
    }
    SetText(box, kept);
    SendMessageW(child, EM_SETSEL, before.start, before.end);
    if (refusal_.Show(window_.get(), child, text, title))
        SetTimer(window_.get(), kRefusalTimer, kRefusalMilliseconds, nullptr);
    else
        MessageBeep(MB_ICONEXCLAMATION); // no tip to be had: at least the refusal is heard
}

void Form1Window::SelectAll(Form1TextBox box)
{
    SendMessageW(BoxWindow(box), EM_SETSEL, 0, -1);
}

std::string Form1Window::NameBoxText()
{
    return Text(Form1TextBox::UserName);
}

bool Form1Window::NameBoxFitsCodePage()
{
    return TextFitsCodePage(Form1TextBox::UserName);
}

void Form1Window::SetNameBoxText(const std::string& text)
{
    SetText(Form1TextBox::UserName, text);
}

void Form1Window::RefuseNameBoxEdit(const std::string& kept, const std::string& text, const std::string& title)
{
    RefuseEdit(Form1TextBox::UserName, kept, text, title);
}

} // namespace moxtrel::win32
