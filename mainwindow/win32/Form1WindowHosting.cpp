#include "mainwindow/win32/Form1Window.h"

#include "ChatScan/ChatScanLayout.h"
#include "mainwindow/win32/ConsoleViewBox.h"
#include "platform/win32/AnsiText.h"
#include "responder/RuleTable.h"

#include <algorithm>
#include <string>
#include <utility>

namespace moxtrel::win32 {

namespace {

// The hidden scanners sit in a row below the window's bottom edge, at their fixed size.
constexpr Twips kChatScanTop = 2040;
constexpr Twips kChatScanWidth = ChatScanLayout::kFixedWidth;
constexpr Twips kChatScanHeight = ChatScanLayout::kFixedHeight;

// The window class of each kind of child control and its styles. The controls are
// Unicode windows, so that a box shows and holds every character typed or pasted, also
// one the game cannot show; the controller is told of those.
struct ChildKindRow {
    ControlKind kind;
    const wchar_t* windowClass;
    DWORD style;
};
constexpr ChildKindRow kChildKinds[] = {
    {ControlKind::TextBox, L"EDIT", ES_AUTOHSCROLL},
    {ControlKind::ConsoleView, L"EDIT", kConsoleViewStyle},
    // The list keeps to whole entries: at some scales its height would show a cut-off one.
    {ControlKind::ListBox, L"LISTBOX", LBS_NOTIFY | WS_VSCROLL},
    {ControlKind::CheckBox, L"BUTTON", BS_AUTOCHECKBOX},
};

} // namespace

bool Form1Window::CreateChildControls()
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind == ControlKind::Label)
            continue;
        HWND child = CreateChildControl(row);
        if (!child)
            return false;
        children_[IndexOf(row.id)] = child;
    }
    for (const RuleRow& rule : kRuleTable)
        SendMessageA(Child(Form1Control::RuleList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rule.label));
    // The whole console text goes into the view, past the edit box's usual limit.
    SendMessageA(Child(Form1Control::ConsoleView), EM_SETLIMITTEXT, 0, 0);
    if (!consoleBars_.Create(
            window_.get(), Child(Form1Control::ConsoleView), ControlRect(Form1Control::ConsoleView), instance_))
        return false;
    // Their keys go through the controller (Tab, Enter, the command line's step), their
    // focus is reported to it, and EnableBox's pointer moves light it.
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind != ControlKind::Label)
            Subclass(Child(row.id));
    }
    return true;
}

HWND Form1Window::CreateChildControl(const ControlRow& row)
{
    const ChildKindRow* kind = nullptr;
    for (const ChildKindRow& candidate : kChildKinds) {
        if (candidate.kind == row.kind)
            kind = &candidate;
    }
    if (!kind)
        return nullptr;
    const RECT place = scale_.PixelRect(row.left, row.top, row.width, row.height);
    const auto id = static_cast<INT_PTR>(kFirstControlId + static_cast<int>(IndexOf(row.id)));
    HWND child = CreateWindowExW(0, kind->windowClass, WideFromAnsi(row.text).c_str(),
        WS_CHILD | WS_VISIBLE | kind->style, place.left, place.top, place.right - place.left, place.bottom - place.top,
        window_.get(), reinterpret_cast<HMENU>(id), instance_, nullptr);
    if (!child)
        return nullptr;
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // Sized again with its own font: the list rounds its height down to whole entries at
    // its creation and again at each font, so that made with the system's taller entries
    // it would keep room for fewer of its own than fit.
    SetWindowPos(child, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return child;
}

void Form1Window::Subclass(HWND child)
{
    const auto index = static_cast<std::size_t>(GetDlgCtrlID(child) - kFirstControlId);
    win32::Subclass<Form1Window, &Form1Window::HandleChildMessage>(child, this, childLinks_[index]);
}

bool Form1Window::CreateChatScans()
{
    for (std::size_t i = 0; i < chatScans_.size(); ++i) {
        const RECT place =
            scale_.PixelRect(kChatScanWidth * static_cast<Twips>(i), kChatScanTop, kChatScanWidth, kChatScanHeight);
        const int scanner = static_cast<int>(i) + 1;
        const HRESULT hr =
            chatScans_[i].Create(scopewell_, window_.get(), place, [this, scanner](const std::string& chatLine) {
                inScannerEvent_ = true;
                controller_.ChatScanEvent(scanner, EventLine(scanner), chatLine);
                inScannerEvent_ = false;
            });
        if (FAILED(hr)) {
            chatScansFailed_ = true;
            return false;
        }
    }
    watchingTick_ = SUCCEEDED(chatScans_.front().WatchTick(this));
    return true;
}

LineNumber Form1Window::EventLine(int scanner)
{
    if (!watchingTick_ && scanner == 1)
        ++lineInHand_;
    return lineInHand_;
}

BOOL Form1Window::WantsEveryText()
{
    return controller_.ConsoleViewSeen() ? TRUE : FALSE;
}

void Form1Window::TickRead(const scopewell::ConsoleTickReading* reading)
{
    {
        JAConsole::PaneReading shared;
        shared.answered = reading->answered != FALSE;
        shared.window = static_cast<moxtrel::WindowHandle>(reading->window);
        shared.pane = static_cast<moxtrel::WindowHandle>(reading->pane);
        shared.length = reading->length;
        if (reading->text)
            shared.text.emplace(reading->text, reading->textBytes);
        const ConsoleViewBars::Batch bars(consoleBars_);
        controller_.ConsoleRead(shared);
    }
    if (std::exchange(runOwed_, false))
        controller_.SendTick();
}

RECT Form1Window::ControlRect(Form1Control control) const
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == control)
            return scale_.PixelRect(row.left, row.top, row.width, row.height);
    }
    return RECT{};
}

HWND Form1Window::BoxWindow(Form1TextBox box) const
{
    for (const TextBoxControlRow& row : kTextBoxControls) {
        if (row.box == box)
            return Child(row.control);
    }
    return nullptr;
}

} // namespace moxtrel::win32
