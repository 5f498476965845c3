#pragma once

#include "mainwindow/CommandLineView.h"
#include "outgoing/OutgoingQueue.h"

#include <string>

namespace moxtrel {

// The command line: the player's command goes to the outgoing queue as typed, the line
// keeps it, shown waiting, until the game took it, and says so when the game did not.
// Like the other boxes, the line takes no character the game cannot show.
class PlayerCommandLine {
public:
    PlayerCommandLine(OutgoingQueue& queue, CommandLineView& view);

    PlayerCommandLine(const PlayerCommandLine&) = delete;
    PlayerCommandLine& operator=(const PlayerCommandLine&) = delete;

    // The line's text changed: a character the game cannot show is refused, with a tip.
    void Changed();
    // Queues the line's command; nothing while one waits already. True when it was queued.
    bool Send();
    // What became of the queued command.
    void Left(TypeOutcome outcome);
    // Shown once the queue has run: a message box runs a loop of its own.
    void ShowNoticeOwed();

private:
    OutgoingQueue& queue_;
    CommandLineView& view_;
    std::string kept_; // the line's last text that the game can show
    const char* noticeOwed_ = nullptr;
};

} // namespace moxtrel
