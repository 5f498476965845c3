#pragma once

#include "platform/Desktop.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The console bridge: the system's only contact with the game. It finds the game's
// console window, reads its output pane and types commands into its input line, through
// window messages alone. Every operation looks the windows up again.
namespace moxtrel::JAConsole {

WindowHandle FindConsoleWindow(Desktop& desktop);

// The console's output pane as one read found it.
struct PaneReading {
    // False when the console did not answer in time (the game is loading or stuck):
    // nothing else holds then, and the read tells nothing about the console.
    bool answered = true;
    WindowHandle window = 0;         // the console's window; 0 when there is none
    WindowHandle pane = 0;           // 0 when there is no pane
    std::size_t length = 0;          // in characters; 0 when there is no pane
    std::optional<std::string> text; // the whole text, when the read asked for it
};
// Whether a read wants the whole text, now that it knows the pane and its length.
using WantsWholeText = std::function<bool(WindowHandle pane, std::size_t length)>;
// The one read of the output pane: the pane looked up afresh, its length asked, and its
// whole text read when wantsWholeText says so (always, without one). The length decides
// first, so an unchanged console costs one message instead of a copy of its text.
PaneReading ReadConsolePane(Desktop& desktop, const WantsWholeText& wantsWholeText = {});
// The last complete line of a text whose lines end in CR LF: the second-to-last piece
// between CR LF pairs. Empty for a text without any line break.
std::string GetLastLine(const std::string& text);

// What became of a command given to SendConsoleCommand.
enum class SendOutcome {
    Typed,     // typed into the input line and Enter pressed
    NoConsole, // no console, or none with an input line before its first child with text
    Refused,   // too long to type: nothing was typed
    NotTaken,  // the console did not answer in time, before or while typing: dropped
};

// A typing the console stopped on: what the player had in the input line, and the
// command being typed. A message that timed out may still be handled when the console
// wakes (Windows keeps it queued), so the line may end up with the command, without the
// player's text, or as it was.
struct InterruptedTyping {
    std::string held;
    std::string command;
    // The line took the command in time: its caret no longer stands where the player left it.
    bool replaced = false;
};

// Types the command into the console's input line and presses Enter. What the player was
// typing there is put back afterwards, with the caret at its end; when the line cannot be
// read in time nothing is typed over it. A command the console does not take in time is
// dropped, as when there is no console. When a step after the read timed out, nothing more
// is sent, and `interrupted` (when given) receives what the line must be put right from.
SendOutcome SendConsoleCommand(
    Desktop& desktop, const std::string& command, std::optional<InterruptedTyping>* interrupted = nullptr);
// After an interrupted typing, once the console answers again: the input line is read, and
// when it holds the command, or lost the player's text, the player's text is put back with
// the caret at its end (only the caret, when the text came back late). A line the player
// has typed into since is left as it is. False when the console did not answer in time:
// the line is still to be put right.
bool PutBackInputLine(Desktop& desktop, const InterruptedTyping& typing);
// Whether the console's window answers a harmless message now; a missing console has
// nothing to wait for and counts as answering.
bool ConsoleAnswers(Desktop& desktop);

} // namespace moxtrel::JAConsole
