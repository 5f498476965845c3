// floor_probe.exe: the least a program can do in each of the states bench/run measures
// Moxtrel in, so that each of Moxtrel's figures stands beside what Wine charges anyway.
//
//   floor_probe bare SECONDS    a visible window and its message loop, nothing else
//   floor_probe poller SECONDS  the same, and every 100 ms the console's pane looked up
//                               (FindWindowA, five GetWindow) and its length asked
//   floor_probe reader SECONDS  the poller, and when the length changed the whole text
//                               read once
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

enum class Mode { Bare, Poller, Reader };

struct Probe {
    Mode mode = Mode::Bare;
    LRESULT length = -1;
    std::string text; // the reader's copy, kept as a real reader keeps it
};

Probe probe;

HWND ConsolePane()
{
    HWND pane = GetWindow(FindWindowA(JAConsole::kConsoleClass, nullptr), GW_CHILD);
    for (int sibling = 0; sibling < 4; ++sibling)
        pane = GetWindow(pane, GW_HWNDNEXT);
    return pane;
}

void Poll()
{
    HWND pane = ConsolePane();
    const LRESULT length = SendMessageA(pane, WM_GETTEXTLENGTH, 0, 0);
    if (probe.mode == Mode::Reader && length != probe.length) {
        probe.text.assign(static_cast<std::size_t>(length) + 1, '\0');
        const LRESULT copied =
            SendMessageA(pane, WM_GETTEXT, static_cast<WPARAM>(probe.text.size()), reinterpret_cast<LPARAM>(&probe.text[0]));
        probe.text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    }
    probe.length = length;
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
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "floor probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window)
        return 1;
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
constexpr ModeName kModes[] = {{"bare", Mode::Bare}, {"poller", Mode::Poller}, {"reader", Mode::Reader}};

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
    std::fprintf(stderr, "usage: floor_probe bare|poller|reader SECONDS\n");
    return 2;
}
