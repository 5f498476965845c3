#pragma once

#include "consolebridge/JAConsole.h"
#include "mainwindow/ConsoleFeedView.h"
#include "platform/Desktop.h"

#include <optional>
#include <string>

namespace moxtrel {

// The console view's text, fed from the game's console pane: the snapshots taken at
// start, the view tick while the view can be seen and the one first fill after start.
// These are the view's own snapshots, apart from the scanners'.
class ConsoleViewFeed {
public:
    ConsoleViewFeed(Desktop& desktop, ConsoleFeedView& view);

    ConsoleViewFeed(const ConsoleViewFeed&) = delete;
    ConsoleViewFeed& operator=(const ConsoleViewFeed&) = delete;

    void TakeSnapshots();
    // Brings the view up to the console, read here; the caller runs it only while the view
    // is seen.
    void Tick();
    // The same from a reading made for the scanners, with its whole text: no read of its own.
    void TakeReading(const JAConsole::PaneReading& reading);
    // Fills the view once, the caret at the end; later ticks do nothing.
    void FirstFillTick();
    bool FirstFillPending() const { return firstFillPending_; }

    const std::string& ConsoleTxt() const { return consoleTxt_; }
    const std::string& NewTxt() const { return newTxt_; }

private:
    // The pane's whole text; nothing when the console does not answer.
    std::optional<std::string> PaneText();
    // One tick's step from what it found: the console's window, and the pane's whole text
    // (nothing when the console did not answer).
    void Take(bool consoleFound, std::optional<std::string> pane);
    // While the view follows the console's end (the player has not scrolled up from it),
    // a change of length brings the caret and the view to the end; otherwise the view
    // keeps the place the player scrolled to.
    void Show(const std::string& text, bool caretToEnd, bool follows);

    Desktop& desktop_;
    ConsoleFeedView& view_;
    std::string consoleTxt_;
    std::string newTxt_;
    std::string viewTxt_; // what the console view holds, as it was given it
    bool firstFillPending_ = true;
};

} // namespace moxtrel
