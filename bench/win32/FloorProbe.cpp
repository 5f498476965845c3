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

struct Probe {
    Mode mode = Mode::Bare;
    LRESULT length = -1;
    std::string text; // the reader's copy, kept as a real reader keeps it
    HWND window = nullptr;
    HWND box = nullptr;
    HWND bar = nullptr;
    SCROLLBARINFO drawnBar{}; // the bar's thumb when it was last drawn
    std::string shown;        // what the edit box holds
};

Probe probe;

HWND ConsolePane()
{
    HWND pane = GetWindow(FindWindowA(JAConsole::kConsoleClass, nullptr), GW_CHILD);
    for (int sibling = 0; sibling < 4; ++sibling)
        pane = GetWindow(pane, GW_HWNDNEXT);
    return pane;
}

void FollowBar()
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = static_cast<int>(SendMessageA(probe.box, EM_GETLINECOUNT, 0, 0)) - 1;
    info.nPage = 6;
    info.nPos = static_cast<int>(SendMessageA(probe.box, EM_GETFIRSTVISIBLELINE, 0, 0));
    SetScrollInfo(probe.bar, SB_CTL, &info, FALSE);
    SCROLLBARINFO shown{};
    shown.cbSize = sizeof shown;
    GetScrollBarInfo(probe.bar, OBJID_CLIENT, &shown);
    if (shown.xyThumbTop != probe.drawnBar.xyThumbTop || shown.xyThumbBottom != probe.drawnBar.xyThumbBottom) {
        probe.drawnBar = shown;
        InvalidateRect(probe.bar, nullptr, TRUE);
    }
}

// What the edit box view does with a new text: append what goes on from what it holds,
// set anything else whole, and show the end.
void ShowInEditView()
{
    const std::size_t held = probe.shown.size();
    if (probe.text.size() > held && probe.text.compare(0, held, probe.shown) == 0) {
        SendMessageA(probe.box, EM_SETSEL, held, held);
        SendMessageA(probe.box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(probe.text.c_str() + held));
    } else {
        SetWindowTextA(probe.box, probe.text.c_str());
    }
    probe.shown = probe.text;
    SendMessageA(probe.box, EM_SETSEL, probe.shown.size(), probe.shown.size());
    SendMessageA(probe.box, EM_SCROLLCARET, 0, 0);
    FollowBar();
}

void Poll()
{
    HWND pane = ConsolePane();
    const LRESULT length = SendMessageA(pane, WM_GETTEXTLENGTH, 0, 0);
    if (probe.mode != Mode::Poller && length != probe.length) {
        probe.text.assign(static_cast<std::size_t>(length) + 1, '\0');
        const LRESULT copied =
            SendMessageA(pane, WM_GETTEXT, static_cast<WPARAM>(probe.text.size()), reinterpret_cast<LPARAM>(&probe.text[0]));
        probe.text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
        if (probe.mode == Mode::EditView)
            ShowInEditView();
        else if (probe.mode == Mode::DrawnView)
            InvalidateRect(probe.window, nullptr, TRUE);
    }
    probe.length = length;
}

// The drawn view: the last lines that fit, from the bottom up, in the system font.
void PaintLastLines(HWND window)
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
    std::size_t end = probe.text.size();
    for (int bottom = client.bottom; bottom > 0 && end > 0; bottom -= metrics.tmHeight) {
        if (end >= 2 && probe.text.compare(end - 2, 2, "\r\n") == 0)
            end -= 2;
        const std::size_t start = probe.text.rfind("\r\n", end == 0 ? 0 : end - 1);
        const std::size_t first = start == std::string::npos ? 0 : start + 2;
        TextOutA(dc, 2, bottom - metrics.tmHeight, probe.text.c_str() + first, static_cast<int>(end - first));
        end = first;
    }
    SelectObject(dc, oldFont);
    EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kPollTimer) {
        Poll();
        return 0;
    }
    if (message == WM_TIMER && wParam == kEndTimer) {
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_PAINT && probe.mode == Mode::DrawnView) {
        PaintLastLines(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PrintMemory()
{
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
        std::printf("working_set=%lu\npeak_working_set=%lu\n", static_cast<unsigned long>(memory.WorkingSetSize),
            static_cast<unsigned long>(memory.PeakWorkingSetSize));
}

int Run(Mode mode, UINT seconds)
{
    probe.mode = mode;
    WNDCLASSEXA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "MoxtrelFloorProbe";
    if (!win32::RegisterWindowClassOnce(windowClass))
        return 1;
    const bool view = mode == Mode::EditView || mode == Mode::DrawnView;
    RECT frame{0, 0, view ? kViewWidth : 200, view ? kViewHeight : 100};
    if (view)
        AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "floor probe", WS_OVERLAPPEDWINDOW, 0, 0,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window)
        return 1;
    probe.window = window;
    if (mode == Mode::EditView) {
        probe.box = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL |
            ES_AUTOVSCROLL, 0, 0, kViewWidth - kBarWidth, kViewHeight, window, nullptr, windowClass.hInstance, nullptr);
        probe.bar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, kViewWidth - kBarWidth, 0,
            kBarWidth, kViewHeight, window, nullptr, windowClass.hInstance, nullptr);
        if (!probe.box || !probe.bar)
            return 1;
        SendMessageA(probe.box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        SendMessageA(probe.box, EM_SETLIMITTEXT, 0, 0);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    if (mode != Mode::Bare)
        SetTimer(window, kPollTimer, kPollMilliseconds, nullptr);
    SetTimer(window, kEndTimer, seconds * 1000, nullptr);
    std::printf("pid=%lu\n", GetCurrentProcessId());
    std::fflush(stdout);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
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
