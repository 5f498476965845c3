/*
 * Holds the commands bound for the game and types them from Run, spaced for the server. Answers,
 * name queries and the player's command share one list; each entry's earliest time follows from
 * its due time, the last server command and a map load in progress. NextRunIn works from the same
 * EarliestLeave as Run, so a rule added there holds for both the waiting and the typing. Reports
 * of map loads and server commands only shift these times.
 */
#include "responder/OutgoingQueue.h"

#include <algorithm>
#include <utility>

namespace moxtrel {

OutgoingQueue::OutgoingQueue(Clock& clock, ConsoleTypist& console, LeftHandler left)
    : clock_(clock)
    , console_(console)
    , left_(std::move(left))
{
}

// A late entry has no text until it is called for, so it is treated as bound for the server.
bool OutgoingQueue::GoesToServer(const Entry& entry)
{
    // The player may type the bare query too; only it stays with the client. "name X" is
    // a rename, which reaches the server and starts its second again.
    return entry.command != kBareNameQuery || entry.late;
}

void OutgoingQueue::Add(Entry entry)
{
    if (entry.kind == OutgoingKind::Answer) {
        const auto answers = std::count_if(
            entries_.begin(), entries_.end(), [](const Entry& queued) { return queued.kind == OutgoingKind::Answer; });
        // At the limit the answer queued longest makes room for the new one. Name queries and the
        // player's command are neither counted nor dropped.
        if (static_cast<std::size_t>(answers) >= kQueuedAnswerLimit) {
            entries_.erase(std::find_if(entries_.begin(), entries_.end(),
                [](const Entry& queued) { return queued.kind == OutgoingKind::Answer; }));
        }
    }
    entries_.push_back(std::move(entry));
}

void OutgoingQueue::Answer(const std::string& command)
{
    const double now = clock_.Seconds();
    Add({OutgoingKind::Answer, command, {}, now, now});
}

// The lifetime in DropExpired runs from the call, not from the due time, so the delay uses up part
// of it.
void OutgoingQueue::AnswerAfter(double seconds, LateCommand command)
{
    const double now = clock_.Seconds();
    Add({OutgoingKind::Answer, {}, std::move(command), now, now + seconds});
}

void OutgoingQueue::AskName()
{
    // One query waiting is as good as several: the reply tells the same name.
    const bool waiting = std::any_of(
        entries_.begin(), entries_.end(), [](const Entry& queued) { return queued.kind == OutgoingKind::NameQuery; });
    if (waiting)
        return;
    const double now = clock_.Seconds();
    Add({OutgoingKind::NameQuery, kBareNameQuery, {}, now, now});
}

void OutgoingQueue::MapLoadStarted()
{
    mapLoadSince_ = clock_.Seconds();
}

void OutgoingQueue::MapLoadEnded()
{
    mapLoadSince_.reset();
}

// At most one player's command waits at a time; false means the queue was left as it was.
bool OutgoingQueue::PlayerCommand(const std::string& command)
{
    if (PlayerCommandWaiting())
        return false;
    const double now = clock_.Seconds();
    Add({OutgoingKind::PlayerCommand, command, {}, now, now});
    return true;
}

bool OutgoingQueue::PlayerCommandWaiting() const
{
    return std::any_of(entries_.begin(), entries_.end(),
        [](const Entry& queued) { return queued.kind == OutgoingKind::PlayerCommand; });
}

void OutgoingQueue::ServerCommandSeen()
{
    lastServerCommandAt_ = clock_.Seconds();
}

void OutgoingQueue::DropAll()
{
    entries_.clear();
}

void OutgoingQueue::DropAnswers()
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return entry.kind == OutgoingKind::Answer; }),
        entries_.end());
}

// The limit keeps a load whose end is never reported from holding the queue for good.
bool OutgoingQueue::MapLoading(double now) const
{
    return mapLoadSince_ && now < *mapLoadSince_ + kMapLoadLimit;
}

void OutgoingQueue::DropExpired(double now)
{
    // The player's command has no lifetime: it waits in the command line in view.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                       [now](const Entry& entry) {
                           return entry.kind == OutgoingKind::Answer && now > entry.calledAt + kAnswerLifetime;
                       }),
        entries_.end());
}

double OutgoingQueue::EarliestLeave(const Entry& entry, double now) const
{
    double earliest = std::max(entry.dueAt, now);
    if (!GoesToServer(entry))
        return earliest;
    if (lastServerCommandAt_)
        earliest = std::max(earliest, *lastServerCommandAt_ + kServerCommandSpacing);
    // Tested at the time reached so far, not at now: an entry that could leave only after the load
    // limit is not moved by the load.
    if (MapLoading(earliest))
        earliest = *mapLoadSince_ + kMapLoadLimit;
    return earliest;
}

std::deque<OutgoingQueue::Entry>::iterator OutgoingQueue::NextToLeave(double now)
{
    auto next = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        // The slack lets an entry go when the run comes slightly ahead of its time.
        if (EarliestLeave(*entry, now) > now + kTimerSlack)
            continue;
        // A query the client answers itself needs no spacing, so it overtakes entries bound for
        // the server.
        if (!GoesToServer(*entry))
            return entry;
        // Answers leave in the order they fell due; of two due together, the first come.
        if (next == entries_.end() || entry->dueAt < next->dueAt)
            next = entry;
    }
    return next;
}

void OutgoingQueue::Run()
{
    const double now = clock_.Seconds();
    DropExpired(now);
    consoleSilentAt_.reset();
    // An unsettled console is dealt with first, even when nothing is queued.
    if (console_.Unsettled() && !ConsoleReady()) {
        consoleSilentAt_ = now;
        return;
    }
    // The search starts afresh each time, because erasing invalidates iterators and a typed server
    // command moves the earliest time of the others.
    for (auto next = NextToLeave(now); next != entries_.end(); next = NextToLeave(now)) {
        // Asked before the entry is taken, so a silent console leaves it queued for the next try.
        if (!ConsoleReady()) {
            consoleSilentAt_ = now;
            return;
        }
        Entry entry = std::move(*next);
        // Off the list before the calls below, which may then queue more without upsetting an
        // iterator in use. The entry is not put back, whatever the outcome.
        entries_.erase(next);
        const std::optional<std::string> command =
            entry.late ? entry.late() : std::optional<std::string>(entry.command);
        // A late answer withdrawn at this point costs no server spacing.
        if (!command)
            continue;
        const TypeOutcome outcome = console_.Type(*command);
        // A command the console stopped on may still be taken: the server's second counts.
        if (outcome != TypeOutcome::NoConsole && *command != kBareNameQuery)
            lastServerCommandAt_ = now;
        if (left_ && entry.kind != OutgoingKind::Answer)
            left_(entry.kind, *command, outcome);
    }
}

bool OutgoingQueue::ConsoleReady()
{
    return console_.ConsoleAnswers() && console_.Settle();
}

std::optional<double> OutgoingQueue::NextRunIn()
{
    const bool unsettled = console_.Unsettled();
    if (entries_.empty() && !unsettled)
        return std::nullopt;
    const double now = clock_.Seconds();
    // The retry delay goes before all due times; an entry already due would otherwise ask for
    // another run at once.
    if (consoleSilentAt_)
        return std::max(0.0, *consoleSilentAt_ + kConsoleRetryDelay - now);
    if (unsettled)
        return 0.0;
    double earliest = EarliestLeave(entries_.front(), now);
    for (const Entry& entry : entries_)
        earliest = std::min(earliest, EarliestLeave(entry, now));
    return earliest - now;
}

} // namespace moxtrel
