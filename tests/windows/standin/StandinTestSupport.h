#pragma once

// Helpers for driving a stand-in console the way its peers do: through real messages.

#include "tools/standin/win32/StandinConsole.h"

#include "tools/harness/win32/Waiting.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace moxtrel::standin::support {

using moxtrel::testsupport::PumpFor;
using moxtrel::testsupport::WaitUntil;

inline std::string TextOf(HWND window)
{
    const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

inline std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// What a user or the companion does: put the text into the input line and press Enter.
inline void TypeLine(const StandinConsole& console, const std::string& text)
{
    SendMessageA(console.InputLine(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(console.InputLine(), WM_CHAR, '\r', 1);
}

inline std::vector<std::string> TextsOfKind(const StandinConsole& console, const std::string& kind)
{
    std::vector<std::string> texts;
    for (const ConsoleEvent& event : console.Events()) {
        if (event.kind == kind)
            texts.push_back(event.text);
    }
    return texts;
}

inline std::vector<std::string> Commands(const StandinConsole& console)
{
    return TextsOfKind(console, "command");
}

inline std::vector<std::string> Prints(const StandinConsole& console)
{
    return TextsOfKind(console, "print");
}

} // namespace moxtrel::standin::support
