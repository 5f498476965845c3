#include "consolebridge/JAConsole.h"

#include "consolebridge/ConsoleText.h"
#include "consolebridge/ConsoleWindowClass.h"
#include "consolebridge/JAConsoleParts.h"

#include <algorithm>
#include <utility>

namespace moxtrel::JAConsole {

namespace {
constexpr unsigned kCarriageReturn = 13;
constexpr std::intptr_t kKeyDataOnce = 1; // repeat count 1, no flags
// The buffer a child's window text is read into: up to 259 characters and the terminator.
constexpr std::size_t kWindowTextBuffer = 260;
} // namespace

WindowHandle FindConsoleWindow(Desktop& desktop)
{
    return desktop.FindTopLevelWindow(kConsoleClass);
}

namespace {

WindowHandle OutputPaneOf(Desktop& desktop, WindowHandle console)
{
    // No step checks its result: a missing window gives 0 and every later step 0 too.
    WindowHandle window = desktop.FirstChild(console);
    for (int sibling = 0; sibling < 4; ++sibling)
        window = desktop.NextSibling(window);
    return window;
}

} // namespace

WindowHandle FindConsoleOutputPane(Desktop& desktop)
{
    return OutputPaneOf(desktop, FindConsoleWindow(desktop));
}

namespace {

// The text of a window whose length was just asked: sized from that length, so the
// whole text comes back in one piece; text the game appends in between is cut off at
// that length, and a text cleared in between ends at its terminator. Nothing when the
// window does not answer.
std::optional<std::string> ReadTextOfLength(Desktop& desktop, WindowHandle window, std::size_t length)
{
    if (length == 0)
        return std::string();
    std::string buffer(length + 1, ' ');
    if (!desktop.SendGetText(window, buffer))
        return std::nullopt;
    buffer.resize(std::min(length, buffer.find('\0')));
    return buffer;
}

std::optional<std::size_t> TextLength(Desktop& desktop, WindowHandle window)
{
    const std::optional<std::intptr_t> length = desktop.SendGetTextLength(window);
    if (!length)
        return std::nullopt;
    return *length > 0 ? static_cast<std::size_t>(*length) : 0;
}

} // namespace

PaneReading ReadConsolePane(Desktop& desktop, const WantsWholeText& wantsWholeText)
{
    PaneReading reading;
    reading.window = FindConsoleWindow(desktop);
    reading.pane = OutputPaneOf(desktop, reading.window);
    const std::optional<std::size_t> length = TextLength(desktop, reading.pane);
    reading.answered = length.has_value();
    if (!reading.answered)
        return reading;
    reading.length = *length;
    if (!wantsWholeText || wantsWholeText(reading.pane, reading.length)) {
        reading.text = ReadTextOfLength(desktop, reading.pane, reading.length);
        reading.answered = reading.text.has_value();
    }
    return reading;
}

std::string GetLastLine(const std::string& text)
{
    const std::size_t lastBreak = text.rfind(kPaneLineBreak);
    if (lastBreak == std::string::npos)
        return {};
    const std::size_t previousBreak = lastBreak == 0 ? std::string::npos : text.rfind(kPaneLineBreak, lastBreak - 1);
    const std::size_t start = previousBreak == std::string::npos ? 0 : previousBreak + kPaneLineBreak.size();
    return text.substr(start, lastBreak - start);
}

namespace {

// The input line's text, read in two messages; nothing when the console did not answer.
std::optional<std::string> ReadLine(Desktop& desktop, WindowHandle box)
{
    const std::optional<std::size_t> length = TextLength(desktop, box);
    return length ? ReadTextOfLength(desktop, box, *length) : std::nullopt;
}

// The player's text back in the box, with the caret at its end; false when the console did
// not take the text in time. A caret the game does not move in time stays where it was.
bool PutBack(Desktop& desktop, WindowHandle box, const std::string& held)
{
    if (!desktop.SendSetText(box, held.c_str()))
        return false;
    const auto end = static_cast<std::intptr_t>(held.size());
    desktop.SendSetSelection(box, end, end);
    return true;
}

// Types the bytes into the box and presses Enter there, keeping what the box held: its
// text is read first (the window text the walk sees is not what a player typed into
// another process's edit box) and put back after the Enter. A box that does not answer
// the read gets nothing typed over its text. Once a later step times out nothing more is
// sent: the console may still handle that message when it wakes, and whatever is sent
// after it would only be handled after it; the line is put right once it answers again.
SendOutcome TypeKeepingTheLine(Desktop& desktop, WindowHandle box, const char* bytes, CommandWalk& walk)
{
    const std::optional<std::string> held = ReadLine(desktop, box);
    if (!held)
        return SendOutcome::NotTaken;
    const auto interrupted = [&](SendOutcome outcome, bool replaced) {
        walk.interrupted = InterruptedTyping{*held, bytes, replaced};
        return outcome;
    };
    if (!desktop.SendSetText(box, bytes))
        return interrupted(SendOutcome::NotTaken, false);
    if (!desktop.SendChar(box, kCarriageReturn, kKeyDataOnce))
        return interrupted(SendOutcome::NotTaken, true);
    if (!held->empty() && !PutBack(desktop, box, *held))
        return interrupted(SendOutcome::Typed, true);
    return SendOutcome::Typed;
}

// One step of the walk: true to go on with the next child.
bool VisitConsoleChild(Desktop& desktop, WindowHandle child, CommandWalk& walk)
{
    std::string buffer(kWindowTextBuffer, ' ');
    desktop.ReadWindowText(child, buffer);
    if (!StripAtNull(buffer).empty())
        return false;
    const auto bytes = ToAnsiBytes(walk.pending);
    if (!bytes) {
        walk.outcome = SendOutcome::Refused; // nothing is typed
        return false;
    }
    const bool first = walk.outcome == SendOutcome::NoConsole;
    const SendOutcome typed = TypeKeepingTheLine(desktop, child, bytes->data(), walk);
    if (first)
        walk.outcome = typed;
    if (typed != SendOutcome::Typed || walk.interrupted)
        return false;
    walk.pending.clear();
    return true;
}

} // namespace

void WalkConsoleChildren(Desktop& desktop, WindowHandle console, CommandWalk& walk)
{
    desktop.EnumChildWindows(
        console, [&desktop, &walk](WindowHandle child) { return VisitConsoleChild(desktop, child, walk); });
}

SendOutcome SendConsoleCommand(
    Desktop& desktop, const std::string& command, std::optional<InterruptedTyping>* interrupted)
{
    const WindowHandle console = FindConsoleWindow(desktop);
    if (console == 0)
        return SendOutcome::NoConsole;
    CommandWalk walk{command};
    WalkConsoleChildren(desktop, console, walk);
    if (interrupted)
        *interrupted = std::move(walk.interrupted);
    return walk.outcome;
}

bool PutBackInputLine(Desktop& desktop, const InterruptedTyping& typing)
{
    const WindowHandle console = FindConsoleWindow(desktop);
    if (console == 0)
        return true; // the game has quit: nothing is left to put right
    // The line the walk types into: the first child, when it reports an empty text.
    WindowHandle box = 0;
    desktop.EnumChildWindows(console, [&desktop, &box](WindowHandle child) {
        std::string buffer(kWindowTextBuffer, ' ');
        desktop.ReadWindowText(child, buffer);
        if (StripAtNull(buffer).empty())
            box = child;
        return false;
    });
    if (box == 0)
        return true; // the input line is gone (the game's fatal error)
    const std::optional<std::string> line = ReadLine(desktop, box);
    if (!line)
        return false;
    if (*line == typing.held) {
        if (typing.replaced) {
            const auto end = static_cast<std::intptr_t>(typing.held.size());
            desktop.SendSetSelection(box, end, end);
        }
        return true;
    }
    const bool holdsTheCommand = *line == typing.command;
    const bool lostThePlayersText = line->empty() && !typing.held.empty();
    return !(holdsTheCommand || lostThePlayersText) || PutBack(desktop, box, typing.held);
}

bool ConsoleAnswers(Desktop& desktop)
{
    const WindowHandle console = FindConsoleWindow(desktop);
    return console == 0 || desktop.SendNull(console);
}

std::string StripAtNull(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

std::optional<std::vector<char>> ToAnsiBytes(const std::string& text)
{
    if (text.size() > kMaxCommandChars)
        return std::nullopt;
    std::vector<char> bytes(text.begin(), text.end());
    bytes.push_back('\0');
    return bytes;
}

} // namespace moxtrel::JAConsole
