#include "consolebridge/JAConsole.h"

#include <algorithm>
#include <cstdlib>

namespace moxtrel::JAConsole {

namespace {
constexpr unsigned kCarriageReturn = 13;
constexpr std::intptr_t kKeyDataOnce = 1; // repeat count 1, no flags
constexpr char kLineBreak[] = "\r\n";
} // namespace

WindowHandle FindConsoleWindow(Desktop& desktop)
{
    return desktop.FindTopLevelWindow(kConsoleClass);
}

WindowHandle FindConsoleOutputPane(Desktop& desktop)
{
    // No step checks its result: a missing window gives 0 and every later step 0 too.
    WindowHandle window = desktop.FindTopLevelWindow(kConsoleClass);
    window = desktop.FirstChild(window);
    for (int sibling = 0; sibling < 4; ++sibling)
        window = desktop.NextSibling(window);
    return window;
}

std::string HandleText(WindowHandle window)
{
    return std::to_string(window);
}

namespace {

WindowHandle HandleOf(const std::string& handleText)
{
    return static_cast<WindowHandle>(std::strtoul(handleText.c_str(), nullptr, 10));
}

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

std::string GetWindowTextOf(Desktop& desktop, const std::string& handleText)
{
    const WindowHandle window = HandleOf(handleText);
    const std::optional<std::size_t> length = TextLength(desktop, window);
    return length ? ReadTextOfLength(desktop, window, *length).value_or(std::string()) : std::string();
}

PaneReading ReadConsolePane(Desktop& desktop, const WantsWholeText& wantsWholeText)
{
    PaneReading reading;
    reading.pane = FindConsoleOutputPane(desktop);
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
    const std::size_t lastBreak = text.rfind(kLineBreak);
    if (lastBreak == std::string::npos)
        return {};
    const std::size_t previousBreak = lastBreak == 0 ? std::string::npos : text.rfind(kLineBreak, lastBreak - 1);
    const std::size_t start = previousBreak == std::string::npos ? 0 : previousBreak + 2;
    return text.substr(start, lastBreak - start);
}

std::string& PendingCommand()
{
    thread_local std::string pending;
    return pending;
}

SendOutcome SendConsoleCommand(Desktop& desktop, const std::string& command)
{
    const WindowHandle console = FindConsoleWindow(desktop);
    if (console == 0)
        return SendOutcome::NoConsole;
    PendingCommand() = command;
    SendOutcome outcome = SendOutcome::NoConsole;
    desktop.EnumChildWindows(
        console, [&desktop, &outcome](WindowHandle child) { return EnumConsoleChild(desktop, child, outcome) != 0; });
    return outcome;
}

namespace {

// Types the bytes into the box and presses Enter there, keeping what the box held: its
// text is read first (the window text the walk sees is not what a player typed into
// another process's edit box) and put back after the Enter, with the caret at its end.
// A box that does not answer the read gets nothing typed over its text; one that takes
// the text but not the Enter gets its own text back.
SendOutcome TypeKeepingTheLine(Desktop& desktop, WindowHandle box, const char* bytes)
{
    const std::optional<std::size_t> length = TextLength(desktop, box);
    const std::optional<std::string> held = length ? ReadTextOfLength(desktop, box, *length) : std::nullopt;
    if (!held)
        return SendOutcome::NotTaken;
    if (!desktop.SendSetText(box, bytes))
        return SendOutcome::NotTaken;
    if (!desktop.SendChar(box, kCarriageReturn, kKeyDataOnce)) {
        // Nothing more is checked: the command is dropped either way.
        desktop.SendSetText(box, held->c_str());
        return SendOutcome::NotTaken;
    }
    if (!held->empty() && desktop.SendSetText(box, held->c_str())) {
        const auto end = static_cast<std::intptr_t>(held->size());
        // The text is back; a caret the game does not move in time stays where it was.
        desktop.SendSetSelection(box, end, end);
    }
    return SendOutcome::Typed;
}

} // namespace

int EnumConsoleChild(Desktop& desktop, WindowHandle child, SendOutcome& outcome)
{
    std::string buffer(kWindowTextBuffer, ' ');
    desktop.ReadWindowText(child, buffer);
    if (!StripAtNull(buffer).empty())
        return 0;
    const auto bytes = ToAnsiBytes(PendingCommand());
    if (!bytes) {
        outcome = SendOutcome::Refused; // nothing is typed
        return 0;
    }
    const bool first = outcome == SendOutcome::NoConsole;
    const SendOutcome typed = TypeKeepingTheLine(desktop, child, bytes->data());
    if (first)
        outcome = typed;
    if (typed != SendOutcome::Typed)
        return 0;
    PendingCommand().clear();
    return 1;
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
