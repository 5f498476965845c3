/*
 * Sends the name query through the responder and decides when to repeat it. Start records the
 * console and the time; after that FollowConsole reacts to a changed window handle or an owed
 * query, and AskAgainForAMissedName to elapsed time.
 */
#include "mainwindow/core/NameQuery.h"

#include "consolebridge/JAConsole.h"

namespace moxtrel {

namespace {

// A name query asked again at most this often while no name has been given.
constexpr double kRetrySeconds = 2.0;

} // namespace

NameQuery::NameQuery(Desktop& desktop, Clock& clock, const Form1Data& data, Responder& responder)
    : desktop_(desktop)
    , clock_(clock)
    , data_(data)
    , responder_(responder)
{
}

void NameQuery::Start()
{
    lastConsole_ = JAConsole::FindConsoleWindow(desktop_);
    askedAt_ = clock_.Seconds();
    responder_.SendNameQuery();
}

void NameQuery::Left(TypeOutcome outcome)
{
    owed_ = outcome != TypeOutcome::Typed;
}

void NameQuery::FollowConsole()
{
    const WindowHandle console = JAConsole::FindConsoleWindow(desktop_);
    const bool appeared = console != 0 && console != lastConsole_;
    // Stored even when zero, so a console seen to vanish counts as new when it comes back, even
    // with the same handle.
    lastConsole_ = console;
    if (appeared || (console != 0 && owed_)) {
        // Cleared before the send, so an outcome reported during it would not be overwritten.
        owed_ = false;
        responder_.SendNameQuery();
    }
}

void NameQuery::AskAgainForAMissedName()
{
    const double now = clock_.Seconds();
    if (data_.UserNameGiven || now - askedAt_ < kRetrySeconds)
        return;
    askedAt_ = now;
    responder_.SendNameQuery();
}

} // namespace moxtrel
