/*
 * Types commands into the game's console through JAConsole and reports how each went. A send can
 * leave an interrupted input line in interrupted_, which Unsettled reports until Settle has put it
 * back.
 */
#include "mainwindow/core/DesktopTypist.h"

#include "consolebridge/JAConsole.h"

#include <utility>

namespace moxtrel {

DesktopTypist::DesktopTypist(Desktop& desktop, TypedHandler typed)
    : desktop_(desktop)
    , typed_(std::move(typed))
{
}

bool DesktopTypist::ConsoleAnswers()
{
    return !heldUntilRead_ && JAConsole::ConsoleAnswers(desktop_);
}

TypeOutcome DesktopTypist::Type(const std::string& command)
{
    switch (JAConsole::SendConsoleCommand(desktop_, command, &interrupted_)) {
    case JAConsole::SendOutcome::Typed:
        typed_(command);
        return TypeOutcome::Typed;
    case JAConsole::SendOutcome::NotTaken:
        // The stopped console may still take it, and echo it, once it wakes.
        typed_(command);
        return TypeOutcome::NotTaken;
    // A refused command is reported as NoConsole too, and typed_ is not told of it.
    case JAConsole::SendOutcome::NoConsole:
    case JAConsole::SendOutcome::Refused:
        break;
    }
    return TypeOutcome::NoConsole;
}

bool DesktopTypist::Unsettled() const
{
    return interrupted_.has_value();
}

bool DesktopTypist::Settle()
{
    // A failed attempt keeps the line, so Settle can be called again; with nothing to put back it
    // returns true.
    if (interrupted_ && JAConsole::PutBackInputLine(desktop_, *interrupted_))
        interrupted_.reset();
    return !interrupted_;
}

} // namespace moxtrel
