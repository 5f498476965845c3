#include "mainwindow/win32/Form1Window.h"

#include "mainwindow/Form1TabOrder.h"
#include "mainwindow/win32/ConsoleViewBox.h"
#include "platform/win32/AnsiText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace moxtrel::win32 {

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
    SendMessageA(Child(Form1Control::RuleList), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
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
    labelFocus_.Show(window_.get(), Fonts(), control);
    ::SetFocus(window_.get());
}

void Form1Window::RefuseEdit(
    Form1TextBox box, const std::string& kept, const std::string& text, const std::string& title)
{
    HWND child = BoxWindow(box);
    SetText(box, kept);
    for (const TextBoxControlRow& row : kTextBoxControls) {
        if (row.box == box)
            editSelections_.PutBack(row.control, child);
    }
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
