#include "outgoing/OutgoingQueue.h"

#include "responder/GameCommands.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <utility>

namespace moxtrel {

namespace {

// What the client keeps to itself: the bare query it answers, and what it carries in the
// player's movement instead of sending it.
constexpr const char* kClientOnlyCommands[] = {
    kBareNameQuery, "bow", "taunt", "meditate", "flourish", "gloat", "engage_duel"};

bool EqualsIgnoringCase(const std::string& text, const std::string& word)
{
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

bool ReachesServer(const std::string& command)
{
    // Anything more than the word (an argument, a second command after ';') makes a
    // command the server hears.
    const std::string run = AsTheGameRuns(command);
    return std::none_of(std::begin(kClientOnlyCommands), std::end(kClientOnlyCommands),
        [&run](const char* clientOnly) { return EqualsIgnoringCase(run, clientOnly); });
}

OutgoingQueue::OutgoingQueue(Clock& clock, ConsoleTypist& console, LeftHandler left)
    : clock_(clock)
    , console_(console)
    , left_(std::move(left))
{
}

bool OutgoingQueue::GoesToServer(const Entry& entry)
{
    // "name X" is a rename, which reaches the server and starts its second again. A late
    // answer's text is read only when it leaves: it counts as the server's.
    return entry.late || ReachesServer(entry.command);
}

bool OutgoingQueue::PassesAtOnce(const Entry& entry)
{
    // The player may type the bare query too.
    return !entry.late && EqualsIgnoringCase(AsTheGameRuns(entry.command), kBareNameQuery);
}

void OutgoingQueue::Add(Entry entry)
{
    if (entry.kind == OutgoingKind::Answer) {
        const auto answers = std::count_if(
            entries_.begin(), entries_.end(), [](const Entry& queued) { return queued.kind == OutgoingKind::Answer; });
        if (static_cast<std::size_t>(answers) >= kQueuedAnswerLimit) {
            entries_.erase(std::find_if(entries_.begin(), entries_.end(),
                [](const Entry& queued) { return queued.kind == OutgoingKind::Answer; }));
        }
    }
    entries_.push_back(std::move(entry));
}

void OutgoingQueue::Answer(const std::string& command)
{
    if (answersPaused_)
        return;
    const double now = clock_.Seconds();
    Add({OutgoingKind::Answer, command, {}, now, now});
}

void OutgoingQueue::AnswerAfter(double seconds, LateCommand command)
{
    if (answersPaused_)
        return;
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

void OutgoingQueue::PauseAnswers(bool paused)
{
    answersPaused_ = paused;
    if (!paused)
        return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return entry.kind == OutgoingKind::Answer; }),
        entries_.end());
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
    return earliest;
}

std::deque<OutgoingQueue::Entry>::iterator OutgoingQueue::FirstDue(double now)
{
    auto first = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->dueAt > now + kTimerSlack || PassesAtOnce(*entry))
            continue;
        if (first == entries_.end() || entry->dueAt < first->dueAt)
            first = entry;
    }
    return first;
}

std::deque<OutgoingQueue::Entry>::iterator OutgoingQueue::NextToLeave(double now)
{
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (PassesAtOnce(*entry) && entry->dueAt <= now + kTimerSlack)
            return entry;
    }
    // A bow waits its turn behind an earlier answer the guard holds, so answers keep the
    // order of their lines.
    const auto first = FirstDue(now);
    if (first != entries_.end() && EarliestLeave(*first, now) <= now + kTimerSlack)
        return first;
    return entries_.end();
}

void OutgoingQueue::Run()
{
    const double now = clock_.Seconds();
    DropExpired(now);
    consoleSilentAt_.reset();
    if (console_.Unsettled() && !ConsoleReady()) {
        consoleSilentAt_ = now;
        return;
    }
    for (auto next = NextToLeave(now); next != entries_.end(); next = NextToLeave(now)) {
        if (!ConsoleReady()) {
            consoleSilentAt_ = now;
            return;
        }
        Entry entry = std::move(*next);
        entries_.erase(next);
        const std::optional<std::string> command =
            entry.late ? entry.late() : std::optional<std::string>(entry.command);
        if (!command)
            continue;
        const TypeOutcome outcome = console_.Type(*command);
        // A command the console stopped on may still be taken: the server's second counts.
        if (outcome != TypeOutcome::NoConsole && ReachesServer(*command))
            lastServerCommandAt_ = now;
        if (left_)
            left_(Departure{entry.kind, *command, outcome});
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
    if (consoleSilentAt_)
        return std::max(0.0, *consoleSilentAt_ + kConsoleRetryDelay - now);
    if (unsettled)
        return 0.0;
    // Until then only an entry falling due can change whose turn it is.
    const auto first = FirstDue(now);
    double earliest = first != entries_.end() ? EarliestLeave(*first, now) : std::numeric_limits<double>::infinity();
    for (const Entry& entry : entries_) {
        if (entry.dueAt > now + kTimerSlack || PassesAtOnce(entry))
            earliest = std::min(earliest, std::max(entry.dueAt, now));
    }
    return earliest - now;
}

} // namespace moxtrel
