#include "mainwindow/win32/Form1Window.h"

#include "consolebridge/JAConsole.h"
#include "mainwindow/Form1TabOrder.h"
#include "mainwindow/win32/MoxtrelResources.h"
#include "mainwindow/win32/OwnedMessageBox.h"
#include "mainwindow/win32/SingleCopy.h"

#include <windowsx.h>

#include <string>
#include <utility>

namespace moxtrel::win32 {

namespace {

constexpr wchar_t kStartFailureTitle[] = L"Moxtrel";

// The notifications of the child controls that reach the controller without arguments.
struct NotificationRow {
    Form1Control control;
    int code;
    void (Form1Controller::*handler)();
};
constexpr NotificationRow kNotifications[] = {
    {Form1Control::EnableBox, BN_CLICKED, &Form1Controller::EnableBoxClick},
    {Form1Control::TemplateBox, EN_CHANGE, &Form1Controller::TemplateChange},
    {Form1Control::UserName, EN_CHANGE, &Form1Controller::UserNameChange},
    {Form1Control::CommandLine, EN_CHANGE, &Form1Controller::CommandLineChange},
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
    , pointer_(controller_, scale_)
    , labelFocus_(scale_)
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
        pointer_.ButtonDown(window_.get(), message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        pointer_.Move(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        pointer_.ButtonUp(message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        pointer_.CaptureLost();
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
        labelFocus_.Show(window_.get(), Fonts(), std::nullopt);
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
        editSelections_.Remember(control, child);
        break;
    }
    case WM_PASTE:
        editSelections_.Remember(control, child);
        break;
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
    labelFocus_.Draw(window_.get(), dc, Fonts());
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
    if (control == Form1Control::RuleList && code == LBN_SELCHANGE) {
        controller_.RuleListClick(static_cast<int>(SendMessageA(Child(Form1Control::RuleList), LB_GETCURSEL, 0, 0)));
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
    labelFocus_.WindowLostFocus(window_.get(), Fonts());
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

} // namespace moxtrel::win32
