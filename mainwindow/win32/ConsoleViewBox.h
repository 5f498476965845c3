#pragma once

#include "mainwindow/ScrollBarFollow.h"

#include <windows.h>

#include <cstddef>
#include <string>

namespace moxtrel::win32 {

// ConsoleView, the console view: a multi-line edit box the player can scroll and select in but
// not edit, whose lines don't wrap. Its whole text is set with SetWindowTextA like any
// other box's. Its scroll bars are separate controls (ConsoleViewBars), not its own.
constexpr DWORD kConsoleViewStyle = ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL;

// The caret at the character position, scrolled into view.
void PutConsoleViewCaret(HWND box, std::size_t position);
// The text added behind the box's last character, at `end`; the caret ends behind it.
// Only the added lines are converted and laid out, where setting the whole text again
// would lay out all of it.
void AppendToConsoleViewBox(HWND box, std::size_t end, const std::string& text);
// The box's text from character `from` on replaced by `text`; the first line in sight,
// the caret and the selection stay where they were, as far as the new text reaches.
void PutConsoleViewBoxInPlace(HWND box, std::size_t from, const std::string& text);
// The box's lines as a scroll range, `lineHeight` pixels to a line.
ScrollRange ConsoleViewBoxLines(HWND box, int lineHeight);

} // namespace moxtrel::win32
