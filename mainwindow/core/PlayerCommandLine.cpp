#include "mainwindow/core/PlayerCommandLine.h"

#include "mainwindow/core/Form1Layout.h"

#include <utility>

namespace moxtrel {

PlayerCommandLine::PlayerCommandLine(OutgoingQueue& queue, Form1View& view)
    : queue_(queue)
    , view_(view)
{
}

bool PlayerCommandLine::Send()
{
    // One of the player's commands waits already; the line shows it until it is typed.
    if (queue_.PlayerCommandWaiting())
        return false;
    // A command the game would get with a character replaced is not sent, and the line
    // keeps it.
    if (!view_.TextFitsCodePage(Form1TextBox::CommandLine)) {
        view_.ShowMessage(kUnshowableCommand, kUnshowableTitle, kUnshowableStyle);
        return false;
    }
    // Sent exactly as typed, an empty line included; the line empties once it is typed.
    queue_.PlayerCommand(view_.Text(Form1TextBox::CommandLine));
    view_.SetCommandLineWaiting(true);
    return true;
}

void PlayerCommandLine::Left(TypeOutcome outcome)
{
    view_.SetCommandLineWaiting(false);
    // A command the game did not take stays, so the player can send it again.
    if (outcome == TypeOutcome::Typed)
        view_.SetText(Form1TextBox::CommandLine, "");
    else
        notTakenNoticeOwed_ = true;
}

void PlayerCommandLine::ShowNoticeOwed()
{
    if (std::exchange(notTakenNoticeOwed_, false))
        view_.ShowMessage(kCommandNotTaken, kUnshowableTitle, kUnshowableStyle);
}

} // namespace moxtrel
