#pragma once

#include "mainwindow/Form1Controls.h"

#include <cstddef>
#include <string>

namespace moxtrel {

// What feeding the console view asks of the window: the view's text, caret and place.
class ConsoleFeedView {
public:
    virtual ~ConsoleFeedView() = default;

    virtual void SetText(Form1TextBox box, const std::string& text) = 0;
    // Puts ConsoleView's caret at the character position, scrolling it into view.
    virtual void SetConsoleViewCaret(std::size_t position) = 0;
    // Adds the text behind ConsoleView's last character, at position `end` (the box's length,
    // which the feed knows: asking the box would convert its whole text again). The caret
    // ends behind the text, in view.
    virtual void AppendToConsoleView(std::size_t end, const std::string& text) = 0;
    // Whether ConsoleView shows its last line: the player has not scrolled up from its end.
    virtual bool ConsoleViewAtEnd() = 0;
    // Replaces ConsoleView's text from character `from` on (its length: an append) with
    // `text`, leaving the lines in sight, the caret and the selection where they were, as
    // far as the new text reaches: the player reading back keeps the place.
    virtual void PutConsoleViewInPlace(std::size_t from, const std::string& text) = 0;
};

} // namespace moxtrel
