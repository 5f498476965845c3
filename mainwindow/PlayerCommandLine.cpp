#include "mainwindow/PlayerCommandLine.h"

#include "mainwindow/Form1Layout.h"

#include <utility>

namespace moxtrel {

PlayerCommandLine::PlayerCommandLine(OutgoingQueue& queue, CommandLineView& view)
    : queue_(queue)
    , view_(view)
{
}

void PlayerCommandLine::Changed()
{
    // A command the game would get with a character replaced never forms: the line goes
    // back to its text before, and a tip says why.
    if (view_.TextFitsCodePage(Form1TextBox::CommandLine)) {
        kept_ = view_.Text(Form1TextBox::CommandLine);
        return;
    }
    view_.RefuseEdit(Form1TextBox::CommandLine, std::string(kept_), kUnshowableEdit, kRefusalTitle);
}

bool PlayerCommandLine::Send()
{
    // One of the player's commands waits already; the line shows it until it is typed.
    if (queue_.PlayerCommandWaiting())
        return false;
    // Sent exactly as typed, an empty line included; the line empties once it is typed.
    queue_.PlayerCommand(view_.Text(Form1TextBox::CommandLine));
    view_.SetCommandLineWaiting(true);
    return true;
}

void PlayerCommandLine::Left(TypeOutcome outcome)
{
    view_.SetCommandLineWaiting(false);
    // A command the game did not take stays, so the player can send it again.
    switch (outcome) {
    case TypeOutcome::Typed:
        view_.SetText(Form1TextBox::CommandLine, "");
        break;
    case TypeOutcome::NoConsole:
        noticeOwed_ = kCommandNoGame;
        break;
    case TypeOutcome::NotTaken:
        noticeOwed_ = kCommandNotTaken;
        break;
    }
}

void PlayerCommandLine::ShowNoticeOwed()
{
    if (const char* notice = std::exchange(noticeOwed_, nullptr))
        view_.ShowMessage(notice, kCommandNoticeTitle, kCommandNoticeStyle);
}

} // namespace moxtrel
