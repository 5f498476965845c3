#pragma once

// The game's console window seen from another process, as Moxtrel and a player at the
// game meet it: its children in the order Moxtrel walks them, what its pane shows, a
// command typed at it, a line the game prints, and whether it answers now.

#include <windows.h>

#include <string>

namespace moxtrel::testsupport {

// The console's child at `index` (0 the input line, 4 the output pane); null when there
// is no console or no such child.
HWND ConsoleChild(int index);
HWND ConsoleInputLine();
HWND ConsolePane();

// The output pane's whole text.
std::string ConsolePaneText();

// A player at the game's own console types the command and presses Enter.
void TypeIntoGame(const std::string& command);

// The game prints a line of its own, as it does: the caret to the end, the empty
// selection replaced.
void PrintIntoGame(const std::string& line);

// Waits until no game console window is left, a stopped one's included: under Wine the
// window of a program that has ended may outlive it for a while, and Moxtrel would find
// it instead of the next console. The limit only keeps a broken run from hanging.
bool WaitUntilNoConsoleIsLeft(DWORD limitMilliseconds = 20000);

// Whether the console's window thread answers a WM_NULL within a fifth of a second. Not a
// length query: Wine 8 keeps an ANSI WM_GETTEXTLENGTH to another process waiting past its
// time-out until the receiver wakes.
bool ConsoleAnswers(HWND pane);

} // namespace moxtrel::testsupport
