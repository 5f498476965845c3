#pragma once

#include "platform/Clock.h"
#include "responder/Outbox.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace moxtrel {

// A dedicated server ignores, silently, a client command that reaches it within a second
// of that client's previous one. The margin covers frame and network jitter between the
// moment a command is typed and the moment the server sees it.
constexpr double kServerCommandSpacing = 1.2;
// An answer that cannot leave this soon after the line that called for it is dropped: a
// "Good luck" half a minute into a duel is worse than none.
constexpr double kAnswerLifetime = 10.0;
// How soon a queue whose console did not answer looks again.
constexpr double kConsoleRetryDelay = 0.25;
// A timer set for an entry may fire a hair before its time by the clock; it counts as on time.
constexpr double kTimerSlack = 0.001;
// The answers that may wait at once; a full queue drops its oldest.
constexpr std::size_t kQueuedAnswerLimit = 8;

constexpr char kBareNameQuery[] = "name";

// Whether the command reaches the server as a client command, which its flood guard
// counts. The bare name query is answered by the client; the emotes ride in the player's
// movement, which the guard never sees.
bool ReachesServer(const std::string& command);

enum class TypeOutcome {
    Typed,     // typed and entered
    NoConsole, // no console to type into (or the command was refused): nothing was typed
    NotTaken,  // the console stopped answering while it was being typed
};

// The game's console, as the queue types into it.
class ConsoleTypist {
public:
    // Whether the console's window answers a harmless message now.
    virtual bool ConsoleAnswers() = 0;
    virtual TypeOutcome Type(const std::string& command) = 0;
    // Whether a typing the console stopped on may have left its input line wrong.
    virtual bool Unsettled() const { return false; }
    // Puts the input line right after such a typing, once the console answers; false while
    // it is still to be done.
    virtual bool Settle() { return true; }

protected:
    ~ConsoleTypist() = default;
};

enum class OutgoingKind { Answer, NameQuery, PlayerCommand };

// What became of an entry that left the queue: the command as typed, and the typing's
// outcome. Every entry typed, or tried, is reported; a late answer with nothing left to
// say, and what was dropped, are not.
struct Departure {
    OutgoingKind kind;
    std::string command;
    TypeOutcome outcome;
};

// Everything Moxtrel types leaves through here, in order: rule answers, the name query
// and the player's own commands. A command bound for the server leaves no sooner than
// kServerCommandSpacing after the previous one, the player's own included; a command that
// never reaches the server leaves in its turn without waiting for the spacing, and the
// bare name query passes at once. Nothing is typed into a console that does not answer;
// what waits meanwhile keeps its place, answers within their lifetime. After a typing the
// console stopped on, the input line is put right as soon as the console answers, before
// anything else is typed. The queue types only when Run is called: the host calls it at
// NextRunIn.
class OutgoingQueue final : public Outbox {
public:
    // Told of each entry that left, in the order they left.
    using LeftHandler = std::function<void(const Departure& departure)>;

    OutgoingQueue(Clock& clock, ConsoleTypist& console, LeftHandler left = {});

    OutgoingQueue(const OutgoingQueue&) = delete;
    OutgoingQueue& operator=(const OutgoingQueue&) = delete;

    // Outbox
    void Answer(const std::string& command) override;
    void AnswerAfter(double seconds, LateCommand command) override;
    void AskName() override;
    bool TakesAnswers() const override { return !answersPaused_; }

    // The player's command line; false when one of its commands still waits.
    bool PlayerCommand(const std::string& command);
    bool PlayerCommandWaiting() const;
    // The player sent a server command of their own (their chat, a console echo): the
    // server's second starts again from now.
    void ServerCommandSeen();
    // The program ends: nothing that waits is typed.
    void DropAll();
    // The player's one switch over all answers, apart from the seven; never saved. Paused,
    // the queue drops the answers that wait and takes no new ones; the name query and the
    // player's commands go on.
    void PauseAnswers(bool paused);
    bool AnswersPaused() const { return answersPaused_; }

    // Types every entry that may leave now.
    void Run();
    // Seconds from now until Run has something to do; nothing when the queue is empty.
    std::optional<double> NextRunIn();
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        OutgoingKind kind;
        std::string command;
        LateCommand late; // read when due, instead of command
        double calledAt;  // the line that called for it, or the player's click
        double dueAt;
    };

    static bool GoesToServer(const Entry& entry);
    static bool PassesAtOnce(const Entry& entry);
    void Add(Entry entry);
    void DropExpired(double now);
    // Of the entries due at `now`, the one whose turn it is: the earliest due, of two due
    // together the first come. end() when none is due.
    std::deque<Entry>::iterator FirstDue(double now);
    // The entry that may leave at `now`, or end(): the name query passes at once, the
    // others leave one at a time in their turn.
    std::deque<Entry>::iterator NextToLeave(double now);
    double EarliestLeave(const Entry& entry, double now) const;
    // The console answers, and its input line is right: it may be typed into.
    bool ConsoleReady();

    Clock& clock_;
    ConsoleTypist& console_;
    LeftHandler left_;
    std::deque<Entry> entries_; // in the order they came
    std::optional<double> lastServerCommandAt_;
    std::optional<double> consoleSilentAt_; // the last Run found the console not answering
    bool answersPaused_ = false;
};

} // namespace moxtrel
