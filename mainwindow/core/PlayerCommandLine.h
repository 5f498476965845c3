#pragma once

#include "mainwindow/core/Form1View.h"
#include "responder/OutgoingQueue.h"

namespace moxtrel {

// The command line: the player's command goes to the outgoing queue as typed, the line
// keeps it, shown waiting, until the game took it, and says so when the game did not.
class PlayerCommandLine {
public:
    PlayerCommandLine(OutgoingQueue& queue, Form1View& view);

    PlayerCommandLine(const PlayerCommandLine&) = delete;
    PlayerCommandLine& operator=(const PlayerCommandLine&) = delete;

    // Queues the line's command; nothing while one waits already or the game could not
    // show it. True when it was queued.
    bool Send();
    // What became of the queued command.
    void Left(TypeOutcome outcome);
    // Shown once the queue has run: a message box runs a loop of its own.
    void ShowNoticeOwed();

private:
    OutgoingQueue& queue_;
    Form1View& view_;
    bool notTakenNoticeOwed_ = false;
};

} // namespace moxtrel
