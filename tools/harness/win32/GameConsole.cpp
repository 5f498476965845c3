/*
 * Finds the game's console by its window class and its children by their position among siblings,
 * then reads, types and prints through window messages. The input line and the pane are looked up
 * again on each use, so no handle of an earlier console is kept here.
 */
#include "tools/harness/win32/GameConsole.h"

#include "consolebridge/ConsoleWindowClass.h"
#include "tools/harness/win32/Waiting.h"

namespace moxtrel::testsupport {

HWND ConsoleChild(int index)
{
    HWND console = FindWindowA(JAConsole::kConsoleClass, nullptr);
    HWND child = console ? GetWindow(console, GW_CHILD) : nullptr;
    // Index 4 takes four steps from the first child; running out of siblings ends the walk with
    // null.
    for (int sibling = 0; sibling < index && child; ++sibling)
        child = GetWindow(child, GW_HWNDNEXT);
    return child;
}

bool WaitUntilNoConsoleIsLeft(DWORD limitMilliseconds)
{
    return WaitUntil([] { return FindWindowA(JAConsole::kConsoleClass, nullptr) == nullptr; }, limitMilliseconds);
}

HWND ConsoleInputLine()
{
    return ConsoleChild(0);
}

HWND ConsolePane()
{
    return ConsoleChild(4);
}

std::string ConsolePaneText()
{
    HWND pane = ConsolePane();
    std::string text(static_cast<std::size_t>(SendMessageA(pane, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(SendMessageA(pane, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]))));
    return text;
}

void TypeIntoGame(const std::string& command)
{
    HWND input = ConsoleInputLine();
    SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(command.c_str()));
    SendMessageA(input, WM_CHAR, 13, 1);
}

void PrintIntoGame(const std::string& line)
{
    HWND pane = ConsolePane();
    const LRESULT end = SendMessageA(pane, WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(pane, EM_SETSEL, static_cast<WPARAM>(end), end);
    const std::string text = line + "\r\n";
    SendMessageA(pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

bool ConsoleAnswers(HWND pane)
{
    DWORD_PTR result = 0;
    // Zero means a time-out or a failed send, so an invalid window also counts as not answering.
    // The reply itself, in `result`, carries no meaning.
    return SendMessageTimeoutA(pane, WM_NULL, 0, 0, SMTO_NORMAL, 200, &result) != 0;
}

} // namespace moxtrel::testsupport
