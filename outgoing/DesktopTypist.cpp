#include "outgoing/DesktopTypist.h"

#include "consolebridge/JAConsole.h"

namespace moxtrel {

DesktopTypist::DesktopTypist(Desktop& desktop)
    : desktop_(desktop)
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
        return TypeOutcome::Typed;
    case JAConsole::SendOutcome::NotTaken:
        return TypeOutcome::NotTaken;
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
    if (interrupted_ && JAConsole::PutBackInputLine(desktop_, *interrupted_))
        interrupted_.reset();
    return !interrupted_;
}

} // namespace moxtrel
