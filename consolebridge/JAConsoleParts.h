#pragma once

#include "consolebridge/JAConsole.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The steps the console bridge's operations are made of, for its own code and its tests:
// callers use JAConsole.h alone.
namespace moxtrel::JAConsole {

// The longest command ToAnsiBytes accepts: its length is a signed 16-bit count.
constexpr std::size_t kMaxCommandChars = 32767;

// The console's fifth child in the platform's order, or 0.
WindowHandle FindConsoleOutputPane(Desktop& desktop);

// One command's walk over the console's children. The first child with an empty text
// gets the command and Enter, which empties pending, so each further empty child before
// the first with a text gets an empty line and Enter. The first child typed into sets
// the outcome. A typing that timed out ends the walk.
struct CommandWalk {
    explicit CommandWalk(std::string command)
        : pending(std::move(command))
    {
    }

    std::string pending;
    SendOutcome outcome = SendOutcome::NoConsole;
    std::optional<InterruptedTyping> interrupted; // set when a step timed out after the read
};
// The walk over the console window's children, in the platform's order. It ends at the
// first child with a text, or where nothing could be typed: a command too long, or a
// child that did not take it in time.
void WalkConsoleChildren(Desktop& desktop, WindowHandle console, CommandWalk& walk);

// The text before its first NUL character, or the whole text.
std::string StripAtNull(const std::string& text);
// The command's bytes and a terminating 0; nothing for a command longer than
// kMaxCommandChars, which is then refused.
std::optional<std::vector<char>> ToAnsiBytes(const std::string& text);

} // namespace moxtrel::JAConsole
