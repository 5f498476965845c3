#include "mainwindow/win32/Form1Window.h"

#include "ChatScan/ChatScanLayout.h"
#include "consolebridge/JAConsole.h"
#include "mainwindow/core/Form1TabOrder.h"
#include "mainwindow/win32/ConsoleViewBox.h"
#include "mainwindow/win32/MoxtrelResources.h"
#include "mainwindow/win32/OwnedMessageBox.h"
#include "mainwindow/win32/SingleCopy.h"
#include "platform/win32/AnsiText.h"
#include "responder/RuleTable.h"

#include <windowsx.h>

#include <string>
#include <utility>

namespace moxtrel::win32 {

namespace {

constexpr int kFirstControlId = 100;
constexpr wchar_t kStartFailureTitle[] = L"Moxtrel";

// The hidden scanners sit in a row below the window's bottom edge, at their fixed size.
constexpr Twips kChatScanTop = 2040;
constexpr Twips kChatScanWidth = ChatScanLayout::kFixedWidth;
constexpr Twips kChatScanHeight = ChatScanLayout::kFixedHeight;

// The notifications of the child controls that reach the controller without arguments.
struct NotificationRow {
    Form1Control control;
    int code;
    void (Form1Controller::*handler)();
};
constexpr NotificationRow kNotifications[] = {
    {Form1Control::EnableBox, BN_CLICKED, &Form1Controller::EnableBoxClick},
    {Form1Control::MessageEditor, EN_CHANGE, &Form1Controller::MessageChange},
    {Form1Control::UserName, EN_CHANGE, &Form1Controller::UserNameChange},
    {Form1Control::CommandLine, EN_CHANGE, &Form1Controller::CommandLineChange},
};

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

HICON LoadProgramIcon(HINSTANCE instance, int size)
{
    return static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_MOXTREL), IMAGE_ICON, size, size, 0));
}

} // namespace

Form1Window::Form1Window(HINSTANCE instance)
    : instance_(instance)
    , scale_(ScreenTwipsScale())
    , controller_(desktop_, settings_, *this, clock_)
    , font_(CreateForm1Font(kFontSize))
    , largeFont_(CreateForm1Font(9.75f))
    , blackBrush_(CreateSolidBrush(kBlack))
    , bigIcon_(LoadProgramIcon(instance, 32))
    , smallIcon_(LoadProgramIcon(instance, 16))
    , taskbarCreatedMessage_(RegisterWindowMessageA("TaskbarCreated"))
    , showFirstCopyMessage_(RegisterWindowMessageA(kShowFirstCopyMessageName))
{
    look_.textColour.fill(kNormalColour);
}

Form1Window::~Form1Window() = default;

bool Form1Window::Start()
{
    WindowClassLook look;
    // The second press of a double click comes as its own message, so that it is no
    // second click of a label.
    look.style = CS_DBLCLKS;
    look.icon = bigIcon_.get();
    look.smallIcon = smallIcon_.get();
    if (!RegisterWindowClass(instance_, kWindowClassName, look))
        return false;

    const int width = scale_.PixelsX(kNarrowWidth);
    const int height = scale_.PixelsY(kForm1Height);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    if (!CreateWindowExA(WS_EX_APPWINDOW, kWindowClassName, kForm1Caption, WS_POPUP | WS_CLIPCHILDREN, left, top, width,
            height, nullptr, nullptr, instance_, this))
        return false;
    // Without its scanners Moxtrel would answer nothing and follow no name: it does not
    // start, and tells the user why in a box of its own window, which is not shown.
    if (!CreateChatScans()) {
        const std::wstring report = StartFailureReport();
        if (!report.empty())
            ShowOwnedMessageBox(window_.get(), report, kStartFailureTitle, MB_OK | MB_ICONERROR); // only OK to answer
        window_.reset();
        return false;
    }
    // FirstFillTimer stops itself after its first tick; ViewTimer runs when the controller starts it.
    SetTimer(window_.get(), kFirstFillTimer, kTimerMilliseconds, nullptr);
    if (watchingTick_)
        controller_.ScannersHandOverReadings();
    else
        SetTimer(window_.get(), kGameWatchTimer, kGameWatchMilliseconds, nullptr);

    controller_.Load();
    ShowWindow(window_.get(), SW_SHOWNORMAL);
    UpdateWindow(window_.get());
    return true;
}

std::wstring Form1Window::StartFailureReport() const
{
    return chatScansFailed_ ? scopewell_.FailureReport() : std::wstring();
}

LRESULT Form1Window::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(window);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCDESTROY:
        OnNcDestroy();
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_PRINTCLIENT:
        OnPrintClient(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        OnButtonDown(message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        OnButtonUp(message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        OnCaptureChanged();
        return 0;
    case WM_SETFOCUS:
        controller_.FormGotFocus(); // activated: the focus goes on to its control
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus();
        return 0;
    // While a keyboard label has the focus, the window itself holds it and takes its keys.
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_CHAR:
        OnChar(static_cast<int>(wParam));
        return 0;
    case WM_SYSCHAR:
        if (wParam != ' ')
            return DefWindowProcA(window_.get(), message, wParam, lParam);
        controller_.WindowMenuKey();
        return 0;
    case WM_MOVE:
        refusal_.Hide(); // it would point at where the box was
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // Positions fit the 16 bits: the view holds at most the console's 32,767 characters.
        OnScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORSCROLLBAR:
        return reinterpret_cast<LRESULT>(ConsoleViewBars::ShaftBrush());
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case kRunQueueMessage:
        controller_.SendTick();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE; // nothing to ask the user: the settings are saved without a question
    case WM_ENDSESSION:
        OnEndSession(wParam != FALSE);
        return 0;
    default:
        if (OnRegisteredMessage(message))
            return 0;
        return DefWindowProcA(window_.get(), message, wParam, lParam);
    }
}

bool Form1Window::OnCreate()
{
    return CreateChildControls();
}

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
        SendMessageA(Child(Form1Control::AnswerList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rule.label));
    // The whole console text goes into the view, past the edit box's usual limit.
    SendMessageA(Child(Form1Control::ConsoleView), EM_SETLIMITTEXT, 0, 0);
    if (!consoleBars_.Create(
            window_.get(), Child(Form1Control::ConsoleView), LabelRect(Form1Control::ConsoleView), instance_))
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
    return controller_.ConsoleViewSeen() && !controller_.Ended() ? TRUE : FALSE;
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

LRESULT Form1Window::HandleChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int index = GetDlgCtrlID(child) - kFirstControlId;
    const auto control = static_cast<Form1Control>(index);
    switch (message) {
    case WM_MOUSEMOVE:
        if (control == Form1Control::EnableBox)
            controller_.HighlightMouseMove(Form1Control::EnableBox);
        break;
    case WM_SETFOCUS:
        ShowLabelFocus(std::nullopt);
        controller_.FocusChanged(control);
        break;
    case WM_KILLFOCUS:
        refusal_.Hide();
        break;
    case WM_KEYDOWN:
        refusal_.Hide();
        if (controller_.KeyDown(control, static_cast<int>(wParam), GetKeyState(VK_SHIFT) < 0))
            return 0;
        break;
    case WM_SYSCHAR:
        if (wParam == ' ') {
            controller_.WindowMenuKey();
            return 0;
        }
        break;
    case WM_CHAR: {
        const int code = controller_.KeyPress(control, static_cast<int>(wParam));
        if (code == 0)
            return 0; // swallowed
        wParam = static_cast<WPARAM>(code);
        EditSelection& before = editSelections_[IndexOf(control)];
        SendMessageW(child, EM_GETSEL, reinterpret_cast<WPARAM>(&before.start), reinterpret_cast<LPARAM>(&before.end));
        break;
    }
    case WM_PASTE: {
        EditSelection& before = editSelections_[IndexOf(control)];
        SendMessageW(child, EM_GETSEL, reinterpret_cast<WPARAM>(&before.start), reinterpret_cast<LPARAM>(&before.end));
        break;
    }
    default:
        break;
    }
    return CallOwnProcedure(child, message, wParam, lParam);
}

void Form1Window::OnPaint()
{
    PaintScope paint(window_.get());
    OnPrintClient(paint.dc());
}

void Form1Window::OnPrintClient(HDC dc)
{
    RECT client{};
    GetClientRect(window_.get(), &client);
    PaintForm1(dc, client, scale_, look_, Form1Fonts{font_.get(), largeFont_.get()});
    const RECT corner = consoleBars_.Corner();
    FillRect(dc, &corner, ConsoleViewBars::ShaftBrush()); // between the view's two bars
    DrawLabelFocus(dc);
}

void Form1Window::ShowLabelFocus(std::optional<Form1Control> label)
{
    // Both are drawn again: the window may have just got the focus back for the same label.
    for (const std::optional<Form1Control>& changed : {focusedLabel_, label}) {
        if (!changed)
            continue;
        InvalidateLabelFocus(*changed);
    }
    focusedLabel_ = label;
}

void Form1Window::InvalidateLabelFocus(Form1Control label) const
{
    ScopedWindowDc dc(window_.get());
    const RECT area = LabelFocusArea(dc.get(), label);
    InvalidateRect(window_.get(), &area, FALSE);
}

RECT Form1Window::LabelFocusArea(HDC dc, Form1Control label) const
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == label)
            return LabelFocusRect(dc, row, scale_, Form1Fonts{font_.get(), largeFont_.get()});
    }
    return RECT{};
}

void Form1Window::DrawLabelFocus(HDC dc) const
{
    if (!focusedLabel_ || GetFocus() != window_.get())
        return;
    const RECT area = LabelFocusArea(dc, *focusedLabel_);
    DrawFocusRect(dc, &area);
}

RECT Form1Window::LabelRect(Form1Control label) const
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == label)
            return scale_.PixelRect(row.left, row.top, row.width, row.height);
    }
    return RECT{};
}

std::optional<Form1Control> Form1Window::LabelAt(int x, int y) const
{
    const POINT point{x, y};
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind != ControlKind::Label)
            continue;
        const RECT area = scale_.PixelRect(row.left, row.top, row.width, row.height);
        if (PtInRect(&area, point))
            return row.id;
    }
    return std::nullopt;
}

void Form1Window::OnButtonDown(UINT message, int x, int y)
{
    if (buttonDown_)
        return; // another button is already held; its control keeps the pointer
    const std::optional<Form1Control> target = LabelAt(x, y);
    buttonDown_ = true;
    // A double click presses the pointer as any press does, but clicks a label once.
    secondPressOfDoubleClick_ = message == WM_LBUTTONDBLCLK;
    pressed_ = target;
    SetCapture(window_.get());
    PointerDown(target, x, y);
}

void Form1Window::OnMouseMove(int x, int y)
{
    PointerMove(buttonDown_ ? pressed_ : LabelAt(x, y), x, y);
}

void Form1Window::OnButtonUp(UINT message, int x, int y)
{
    if (!buttonDown_)
        return;
    const std::optional<Form1Control> target = pressed_;
    buttonDown_ = false;
    pressed_.reset();
    ReleaseCapture();
    PointerUp(target, x, y);
    if (target && message == WM_LBUTTONUP && !secondPressOfDoubleClick_ && LabelAt(x, y) == target)
        controller_.LabelClick(*target);
    if (message == WM_RBUTTONUP)
        controller_.RightButtonUp(scale_.TwipsX(x), scale_.TwipsY(y));
}

void Form1Window::OnCaptureChanged()
{
    // Another window took the pointer (a message box, say): no button is held for us now.
    buttonDown_ = false;
    pressed_.reset();
}

void Form1Window::PointerDown(std::optional<Form1Control> target, int x, int y)
{
    if (!target) {
        controller_.FormMouseDown(scale_.TwipsX(x), scale_.TwipsY(y));
    } else if (*target == Form1Control::TitleStrip) {
        const RECT label = LabelRect(Form1Control::TitleStrip);
        controller_.TitleStripMouseDown(scale_.TwipsX(x - label.left), scale_.TwipsY(y - label.top));
    }
}

void Form1Window::PointerMove(std::optional<Form1Control> target, int x, int y)
{
    if (!target) {
        controller_.FormMouseMove(scale_.TwipsX(x), scale_.TwipsY(y));
    } else if (*target == Form1Control::TitleStrip) {
        const RECT label = LabelRect(Form1Control::TitleStrip);
        controller_.TitleStripMouseMove(scale_.TwipsX(x - label.left), scale_.TwipsY(y - label.top));
    } else {
        controller_.HighlightMouseMove(*target);
    }
}

void Form1Window::PointerUp(std::optional<Form1Control> target, int x, int y)
{
    if (!target) {
        controller_.FormMouseUp(scale_.TwipsX(x), scale_.TwipsY(y));
    } else if (*target == Form1Control::TitleStrip) {
        const RECT label = LabelRect(Form1Control::TitleStrip);
        controller_.TitleStripMouseUp(scale_.TwipsX(x - label.left), scale_.TwipsY(y - label.top));
    }
}

void Form1Window::OnCommand(int id, int code)
{
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(kForm1ControlCount))
        return;
    const auto control = static_cast<Form1Control>(index);
    if (control == Form1Control::ConsoleView && (code == EN_VSCROLL || code == EN_HSCROLL)) {
        consoleBars_.Follow();
        return;
    }
    if (control == Form1Control::AnswerList && code == LBN_SELCHANGE) {
        controller_.AnswerListClick(
            static_cast<int>(SendMessageA(Child(Form1Control::AnswerList), LB_GETCURSEL, 0, 0)));
        return;
    }
    for (const NotificationRow& row : kNotifications) {
        if (row.control == control && row.code == code)
            (controller_.*row.handler)();
    }
}

void Form1Window::OnScroll(HWND bar, int code, int thumbPosition)
{
    consoleBars_.Scroll(bar, code, thumbPosition); // the view's bars are the window's only ones
}

LRESULT Form1Window::OnControlColour(HDC dc, HWND control)
{
    const bool isEnableBox = control && control == Child(Form1Control::EnableBox);
    const bool isWaitingCommand = commandLineWaiting_ && control && control == Child(Form1Control::CommandLine);
    SetTextColor(dc, isEnableBox        ? look_.textColour[IndexOf(Form1Control::EnableBox)]
                     : isWaitingCommand ? kWaitingCommandColour
                                        : kNormalColour);
    SetBkColor(dc, kBlack);
    return reinterpret_cast<LRESULT>(blackBrush_.get());
}

void Form1Window::OnKeyDown(int virtualKey)
{
    refusal_.Hide();
    controller_.KeyDown(controller_.Focus(), virtualKey, GetKeyState(VK_SHIFT) < 0);
}

void Form1Window::OnChar(int charCode)
{
    if (IsKeyboardLabel(controller_.Focus()))
        controller_.KeyPress(controller_.Focus(), charCode);
}

void Form1Window::OnKillFocus()
{
    // The focus rectangle shows only while the window holds the focus.
    if (focusedLabel_)
        InvalidateLabelFocus(*focusedLabel_);
}

void Form1Window::OnTimer(UINT_PTR id)
{
    if (id == kRefusalTimer) {
        KillTimer(window_.get(), kRefusalTimer);
        refusal_.Hide();
    } else if (id == kViewTimer) {
        const ConsoleViewBars::Batch bars(consoleBars_);
        controller_.ViewTick();
    } else if (id == kGameWatchTimer) {
        controller_.GameWatchTick();
    } else if (id == kFirstFillTimer) {
        const ConsoleViewBars::Batch bars(consoleBars_);
        controller_.FirstFillTick();
        if (!controller_.FirstFillPending())
            KillTimer(window_.get(), kFirstFillTimer);
    } else if (id == kSendTimer) {
        // Once: the controller sets it again for the queue's next entry.
        KillTimer(window_.get(), kSendTimer);
        sendTimerSet_ = false;
        controller_.SendTick();
    }
}

void Form1Window::OnClose()
{
    // The close order ends the program; the window is never just destroyed here.
    controller_.Close();
}

void Form1Window::OnDestroy()
{
    PostQuitMessage(0);
}

void Form1Window::OnNcCreate(HWND window)
{
    window_.reset(window);
}

void Form1Window::OnNcDestroy()
{
    window_.release(); // the window is gone already
}

void Form1Window::OnEndSession(bool ending)
{
    // The session ends: the close order saves, removes the icon and ends the process
    // before the system goes on. A cancelled end changes nothing.
    if (ending)
        controller_.Close();
}

bool Form1Window::OnRegisteredMessage(UINT message)
{
    if (message == 0)
        return false; // a name that could not be registered matches nothing
    if (message == taskbarCreatedMessage_) {
        controller_.TaskbarCreated(IsWindowVisible(window_.get()) != FALSE);
        return true;
    }
    if (message == showFirstCopyMessage_) {
        controller_.BringBack();
        return true;
    }
    return false;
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
