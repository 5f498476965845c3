// floor_probe.exe: the least a program can do in each of the states bench/run measures
// Moxtrel in, so that each of Moxtrel's figures stands beside what Wine charges anyway.
//
//   floor_probe bare SECONDS    a visible window and its message loop, nothing else
//   floor_probe poller SECONDS  the same, and every 100 ms the console's pane looked up
//                               (FindWindowA, five GetWindow) and its length asked
//   floor_probe reader SECONDS  the poller, and when the length changed the whole text
//                               read once
//   floor_probe editview SECONDS    the reader, showing the console in an edit box of
//                               Moxtrel's view's size without scroll bars of its own, and a
//                               separate vertical scroll bar set without drawing and drawn
//                               only when its thumb moves; new text appended once a poll,
//                               the caret put at the end
//   floor_probe drawnview SECONDS   the reader, and a window of that size that draws the
//                               console's last lines itself when the text changed
//
// It ends by itself after SECONDS and then prints its own memory counters.

#include "consolebridge/ConsoleWindowClass.h"
#include "platform/win32/WindowBinding.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace moxtrel::bench {
namespace {

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT_PTR kEndTimer = 2;
constexpr UINT kPollMilliseconds = 100;

enum class Mode { Bare, Poller, Reader, EditView, DrawnView };

// Moxtrel's console view at 96 dpi: 3615 x 1200 twips.
constexpr int kViewWidth = 241;
constexpr int kViewHeight = 80;
constexpr int kBarWidth = 17;

// The probe's one window and what it does on each tick in its mode.
class FloorProbe : private win32::BoundWindow<FloorProbe> {
public:
    explicit FloorProbe(Mode mode)
        : mode_(mode)
    {
    }
    FloorProbe(const FloorProbe&) = delete;
    FloorProbe& operator=(const FloorProbe&) = delete;

    // Creates the window and runs its message loop for `seconds`; false when the window
    // could not be made.
    bool Run(UINT seconds);

private:
    friend class win32::BoundWindow<FloorProbe>;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnTimer(HWND window, UINT_PTR id);
    void OnPaint(HWND window);

    void Poll();
    void FollowBar();
    void ShowInEditView();
    void PaintLastLines(HWND window);

    Mode mode_;
    LRESULT length_ = -1;
    std::string text_; // the reader's copy, kept as a real reader keeps it
    HWND window_ = nullptr;
    HWND box_ = nullptr;
    HWND bar_ = nullptr;
    SCROLLBARINFO drawnBar_{}; // the bar's thumb when it was last drawn
    std::string shown_;        // what the edit box holds
};

HWND ConsolePane()
{
    HWND pane = GetWindow(FindWindowA(JAConsole::kConsoleClass, nullptr), GW_CHILD);
    for (int sibling = 0; sibling < 4; ++sibling)
        pane = GetWindow(pane, GW_HWNDNEXT);
    return pane;
}

void FloorProbe::FollowBar()
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = static_cast<int>(SendMessageA(box_, EM_GETLINECOUNT, 0, 0)) - 1;
    info.nPage = 6;
    info.nPos = static_cast<int>(SendMessageA(box_, EM_GETFIRSTVISIBLELINE, 0, 0));
    SetScrollInfo(bar_, SB_CTL, &info, FALSE);
    SCROLLBARINFO shown{};
    shown.cbSize = sizeof shown;
    GetScrollBarInfo(bar_, OBJID_CLIENT, &shown);
    if (shown.xyThumbTop != drawnBar_.xyThumbTop || shown.xyThumbBottom != drawnBar_.xyThumbBottom) {
        drawnBar_ = shown;
        InvalidateRect(bar_, nullptr, TRUE);
    }
}

// What the edit box view does with a new text: append what goes on from what it holds,
// set anything else whole, and show the end.
void FloorProbe::ShowInEditView()
{
    const std::size_t held = shown_.size();
    if (text_.size() > held && text_.compare(0, held, shown_) == 0) {
        SendMessageA(box_, EM_SETSEL, held, held);
        SendMessageA(box_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text_.c_str() + held));
    } else {
        SetWindowTextA(box_, text_.c_str());
    }
    shown_ = text_;
    SendMessageA(box_, EM_SETSEL, shown_.size(), shown_.size());
    SendMessageA(box_, EM_SCROLLCARET, 0, 0);
    FollowBar();
}

void FloorProbe::Poll()
{
    HWND pane = ConsolePane();
    const LRESULT length = SendMessageA(pane, WM_GETTEXTLENGTH, 0, 0);
    if (mode_ != Mode::Poller && length != length_) {
        text_.assign(static_cast<std::size_t>(length) + 1, '\0');
        const LRESULT copied =
            SendMessageA(pane, WM_GETTEXT, static_cast<WPARAM>(text_.size()), reinterpret_cast<LPARAM>(&text_[0]));
        text_.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
        if (mode_ == Mode::EditView)
            ShowInEditView();
        else if (mode_ == Mode::DrawnView)
            InvalidateRect(window_, nullptr, TRUE);
    }
    length_ = length;
}

// The drawn view: the last lines that fit, from the bottom up, in the system font.
void FloorProbe::PaintLastLines(HWND window)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SetTextColor(dc, RGB(128, 128, 255));
    SetBkMode(dc, TRANSPARENT);
    std::size_t end = text_.size();
    for (int bottom = client.bottom; bottom > 0 && end > 0; bottom -= metrics.tmHeight) {
        if (end >= 2 && text_.compare(end - 2, 2, "\r\n") == 0)
            end -= 2;
        const std::size_t start = text_.rfind("\r\n", end == 0 ? 0 : end - 1);
        const std::size_t first = start == std::string::npos ? 0 : start + 2;
        TextOutA(dc, 2, bottom - metrics.tmHeight, text_.c_str() + first, static_cast<int>(end - first));
        end = first;
    }
    SelectObject(dc, oldFont);
    EndPaint(window, &paint);
}

LRESULT FloorProbe::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        OnTimer(window, wParam);
        return 0;
    case WM_PAINT:
        if (mode_ != Mode::DrawnView)
            break;
        OnPaint(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void FloorProbe::OnTimer(HWND window, UINT_PTR id)
{
    if (id == kPollTimer)
        Poll();
    else if (id == kEndTimer)
        DestroyWindow(window);
}

void FloorProbe::OnPaint(HWND window)
{
    PaintLastLines(window);
}

void PrintMemory()
{
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
        std::printf("working_set=%lu\npeak_working_set=%lu\n", static_cast<unsigned long>(memory.WorkingSetSize),
            static_cast<unsigned long>(memory.PeakWorkingSetSize));
}

bool FloorProbe::Run(UINT seconds)
{
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    constexpr char kClassName[] = "MoxtrelFloorProbe";
    if (!RegisterWindowClass(instance, kClassName))
        return false;
    const bool view = mode_ == Mode::EditView || mode_ == Mode::DrawnView;
    RECT frame{0, 0, view ? kViewWidth : 200, view ? kViewHeight : 100};
    if (view)
        AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowExA(0, kClassName, "floor probe", WS_OVERLAPPEDWINDOW, 0, 0, frame.right - frame.left,
        frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (!window)
        return false;
    window_ = window;
    if (mode_ == Mode::EditView) {
        box_ = CreateWindowExA(0, "EDIT", "",
            WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL, 0, 0,
            kViewWidth - kBarWidth, kViewHeight, window, nullptr, instance, nullptr);
        bar_ = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, kViewWidth - kBarWidth, 0,
            kBarWidth, kViewHeight, window, nullptr, instance, nullptr);
        if (!box_ || !bar_)
            return false;
        SendMessageA(box_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        SendMessageA(box_, EM_SETLIMITTEXT, 0, 0);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    if (mode_ != Mode::Bare)
        SetTimer(window, kPollTimer, kPollMilliseconds, nullptr);
    SetTimer(window, kEndTimer, seconds * 1000, nullptr);
    std::printf("pid=%lu\n", GetCurrentProcessId());
    std::fflush(stdout);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    return true;
}

int Run(Mode mode, UINT seconds)
{
    FloorProbe probe(mode);
    if (!probe.Run(seconds))
        return 1;
    PrintMemory();
    return 0;
}

struct ModeName {
    const char* name;
    Mode mode;
};
constexpr ModeName kModes[] = {{"bare", Mode::Bare}, {"poller", Mode::Poller}, {"reader", Mode::Reader},
    {"editview", Mode::EditView}, {"drawnview", Mode::DrawnView}};

} // namespace
} // namespace moxtrel::bench

int main(int argc, char** argv)
{
    using namespace moxtrel::bench;
    if (argc == 3) {
        for (const ModeName& mode : kModes) {
            if (argv[1] == std::string(mode.name))
                return Run(mode.mode, static_cast<UINT>(std::strtoul(argv[2], nullptr, 10)));
        }
    }
    std::fprintf(stderr, "usage: floor_probe bare|poller|reader|editview|drawnview SECONDS\n");
    return 2;
}
