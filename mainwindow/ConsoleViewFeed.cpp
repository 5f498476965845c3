#include "mainwindow/ConsoleViewFeed.h"

#include "consolebridge/JAConsole.h"
#include "mainwindow/Form1Layout.h"

#include <utility>

namespace moxtrel {

ConsoleViewFeed::ConsoleViewFeed(Desktop& desktop, ConsoleFeedView& view)
    : desktop_(desktop)
    , view_(view)
{
}

std::optional<std::string> ConsoleViewFeed::PaneText()
{
    // A fresh lookup on every read: the game may come and go between two reads.
    return JAConsole::ReadConsolePane(desktop_).text;
}

void ConsoleViewFeed::TakeSnapshots()
{
    consoleTxt_ = PaneText().value_or(std::string());
    newTxt_ = PaneText().value_or(std::string());
}

// Unseen, the view costs nothing: refreshing a box nobody sees read the console and laid
// out its text ten times a second. The first tick in sight catches up, and compares with
// the last seen tick's snapshot, so the caret moves exactly when a tick would have moved it.
void ConsoleViewFeed::Tick()
{
    const bool consoleFound = JAConsole::FindConsoleWindow(desktop_) != 0;
    Take(consoleFound, consoleFound ? PaneText() : std::nullopt);
}

void ConsoleViewFeed::TakeReading(const JAConsole::PaneReading& reading)
{
    // A reading without its text was made before the view came into sight: the view has
    // caught up since, and the next reading brings it.
    if (reading.window != 0 && reading.answered && !reading.text)
        return;
    Take(reading.window != 0, reading.answered ? reading.text : std::nullopt);
}

void ConsoleViewFeed::Take(bool consoleFound, std::optional<std::string> pane)
{
    if (!consoleFound) {
        Show(kConsoleNotFound, false, true);
        return;
    }
    // One read serves the view and the current snapshot; a second read of the whole
    // console within the same tick would only copy it again. A console that does not
    // answer leaves the view showing what it showed.
    if (!pane)
        return;
    consoleTxt_ = std::move(*pane);
    // Only the length is compared: a same-length change leaves the caret alone.
    const bool lengthChanged = newTxt_.size() != consoleTxt_.size();
    if (!lengthChanged && consoleTxt_ == viewTxt_)
        return;
    // As a terminal does: the end is followed only while the view is at it, asked before
    // the text changes what is in sight.
    const bool follows = view_.ConsoleViewAtEnd();
    Show(consoleTxt_, lengthChanged && follows, follows);
    if (!lengthChanged)
        return;
    if (follows)
        view_.SetConsoleViewCaret(viewTxt_.size());
    // The compared snapshot is what the view now shows. A second read would take in a line
    // printed since unseen: the next tick would find no change of length, set the whole
    // text without moving the caret, and leave the view at its top, behind the console.
    newTxt_ = consoleTxt_;
}

void ConsoleViewFeed::FirstFillTick()
{
    if (!firstFillPending_)
        return;
    // No test for the console: without one the read is empty. One that does not answer
    // is filled in on a later tick.
    const std::optional<std::string> pane = PaneText();
    if (!pane)
        return;
    Show(*pane, true, true);
    view_.SetConsoleViewCaret(viewTxt_.size());
    firstFillPending_ = false;
}

// The box shows what replacing its whole text would show, at the cost of what changed. A
// text it holds already is left alone (with where the player scrolled it). A text that
// goes on from it is appended when the caret goes to the end next: a box given its whole
// text scrolls to its top, and the caret then scrolls to the end, where an appended text
// leaves it too. Anything else (a console cleared, trimmed or replaced) is set in full.
// A view the player scrolled up from its end takes the change where it stands.
void ConsoleViewFeed::Show(const std::string& text, bool caretToEnd, bool follows)
{
    if (text == viewTxt_)
        return;
    const bool extends = text.size() > viewTxt_.size() && text.compare(0, viewTxt_.size(), viewTxt_) == 0;
    if (!follows) {
        const std::size_t from = extends ? viewTxt_.size() : 0;
        view_.PutConsoleViewInPlace(from, text.substr(from));
    } else if (caretToEnd && extends)
        view_.AppendToConsoleView(viewTxt_.size(), text.substr(viewTxt_.size()));
    else
        view_.SetText(Form1TextBox::ConsoleView, text);
    viewTxt_ = text;
}

} // namespace moxtrel
