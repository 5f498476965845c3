// moxtrel_probe.exe: the Windows side of bench/run. Each command prints key=value lines
// on standard output for the runner to collect.
//
//   launch PROGRAM      start PROGRAM, time until its main window is shown,
//                       print startup_ms and pid; the program keeps running
//   stats PID           memory counters and GUI object counts of the process
//   console-length      length of the stand-in console's output pane text
//   open-panel PID      a click on "Console" in the process's main window
//   close-panel PID     a click on "Close" there
//   close PID           WM_CLOSE to the process's main window, wait for it to end

#include "mainwindow/WindowTexts.h"
#include "tools/harness/win32/ChildProcess.h"
#include "tools/harness/win32/Form1Driver.h"
#include "tools/harness/win32/GameConsole.h"
#include "tools/harness/win32/ProcessWindows.h"
#include "tools/harness/win32/Waiting.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace moxtrel::bench {
namespace {

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int Launch(const std::string& program)
{
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    testsupport::ChildProcess process(program, {});
    if (!process.Started()) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", program.c_str(), GetLastError());
        return 1;
    }
    // Looked for every 5 ms: the figure's resolution. The limit is no goal.
    HWND window = nullptr;
    testsupport::WaitUntil(
        [&] {
            window = testsupport::FindVisibleWindow(process.Id(), kForm1Caption);
            return window || !process.IsRunning();
        },
        60000, 5);
    LARGE_INTEGER shown;
    QueryPerformanceCounter(&shown);
    if (!window) {
        std::fprintf(stderr, "the program ended, or showed no window within a minute\n");
        return 1;
    }
    std::printf("startup_ms=%.1f\npid=%lu\n", Milliseconds(start, shown), process.Id());
    return 0;
}

struct WindowCount {
    DWORD processId;
    int topLevel;
    int children;
};

BOOL CALLBACK CountChild(HWND, LPARAM parameter)
{
    ++reinterpret_cast<WindowCount*>(parameter)->children;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM parameter)
{
    auto& count = *reinterpret_cast<WindowCount*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == count.processId) {
        ++count.topLevel;
        EnumChildWindows(window, CountChild, parameter); // every descendant, not just direct children
    }
    return TRUE;
}

// Wine may answer GetGuiResources without counting anything; the window count is made
// independently, so the report can say which of them is real.
int Stats(DWORD processId)
{
    HANDLE opened = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (!opened) {
        std::fprintf(stderr, "cannot open process %lu (error %lu)\n", processId, GetLastError());
        return 1;
    }
    win32::ScopedHandle process(opened);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
        std::printf("working_set=%lu\npeak_working_set=%lu\nprivate_bytes=%lu\npagefile=%lu\npeak_pagefile=%lu\n",
            static_cast<unsigned long>(memory.WorkingSetSize), static_cast<unsigned long>(memory.PeakWorkingSetSize),
            static_cast<unsigned long>(memory.PrivateUsage), static_cast<unsigned long>(memory.PagefileUsage),
            static_cast<unsigned long>(memory.PeakPagefileUsage));
    }
    SetLastError(0);
    const DWORD user = GetGuiResources(process.get(), GR_USEROBJECTS);
    const DWORD userError = GetLastError();
    const DWORD gdi = GetGuiResources(process.get(), GR_GDIOBJECTS);
    std::printf("gui_user_objects=%lu\ngui_gdi_objects=%lu\ngui_resources_error=%lu\n", user, gdi, userError);
    WindowCount count{processId, 0, 0};
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
    std::printf("top_level_windows=%d\nchild_windows=%d\n", count.topLevel, count.children);
    return 0;
}

int ConsoleLength()
{
    HWND pane = testsupport::ConsolePane();
    std::printf("console_length=%ld\n", static_cast<long>(SendMessageA(pane, WM_GETTEXTLENGTH, 0, 0)));
    return pane ? 0 : 1;
}

int ClickLabel(DWORD processId, Form1Control label)
{
    HWND window = testsupport::FindVisibleWindow(processId, kForm1Caption);
    if (!window)
        return 1;
    testsupport::Form1Driver(window).ClickLabel(label);
    return 0;
}

int Close(DWORD processId)
{
    HWND window = testsupport::FindVisibleWindow(processId, kForm1Caption);
    HANDLE opened = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!window || !opened)
        return 1;
    win32::ScopedHandle process(opened);
    PostMessageA(window, WM_CLOSE, 0, 0);
    return WaitForSingleObject(process.get(), 10000) == WAIT_OBJECT_0 ? 0 : 1;
}

struct Command {
    const char* name;
    int arguments;
    int (*run)(const std::string& argument);
};

const Command kCommands[] = {
    {"launch", 1, [](const std::string& a) { return Launch(a); }},
    {"stats", 1, [](const std::string& a) { return Stats(std::strtoul(a.c_str(), nullptr, 10)); }},
    {"console-length", 0, [](const std::string&) { return ConsoleLength(); }},
    {"open-panel", 1,
        [](const std::string& a) {
            return ClickLabel(std::strtoul(a.c_str(), nullptr, 10), Form1Control::ConsoleLabel);
        }},
    {"close-panel", 1,
        [](const std::string& a) {
            return ClickLabel(std::strtoul(a.c_str(), nullptr, 10), Form1Control::ClosePanelLabel);
        }},
    {"close", 1, [](const std::string& a) { return Close(std::strtoul(a.c_str(), nullptr, 10)); }},
};

} // namespace
} // namespace moxtrel::bench

int main(int argc, char** argv)
{
    using namespace moxtrel::bench;
    if (argc >= 2) {
        for (const Command& command : kCommands) {
            if (argv[1] == std::string(command.name) && argc == 2 + command.arguments)
                return command.run(command.arguments ? argv[2] : "");
        }
    }
    std::fprintf(stderr, "usage: moxtrel_probe launch PROGRAM | stats PID | console-length | open-panel PID | "
                         "close-panel PID | close PID\n");
    return 2;
}
