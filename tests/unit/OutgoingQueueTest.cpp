/*
 * Plays timed scripts against an OutgoingQueue on a fake clock and checks which commands reach the
 * console, in what order and when. A step calls into the queue or changes the console, then Play
 * calls Run and takes from NextRunIn the tick of the next one. RecordingConsole notes each command
 * with the clock's time, and the queue's callback notes how each departure ended. The expected
 * times rest on 1.2 seconds between server commands: one that leaves at 0 holds the next until
 * 1.2.
 */
#include "outgoing/OutgoingQueue.h"
#include "FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace moxtrel {
namespace {

using testsupport::FakeClock;

struct Typed {
    double at;
    std::string command;
    // Times match when they are up to one 10 ms tick apart, with a little room for rounding: 1.21
    // equals an expected 1.2, 1.22 does not.
    bool operator==(const Typed& other) const { return std::abs(at - other.at) < 0.011 && command == other.command; }
};

// googletest prints a mismatch through this, as 1.2:say b, where it would otherwise dump the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const Typed& typed)
{
    return out << typed.at << ":" << typed.command;
}

// The console behind the queue: it answers, or not, and records what was typed when.
class RecordingConsole final : public ConsoleTypist {
public:
    explicit RecordingConsole(FakeClock& clock)
        : clock_(clock)
    {
    }

    bool ConsoleAnswers() override { return answering; }
    TypeOutcome Type(const std::string& command) override
    {
        // The attempt is recorded whatever the outcome, so a command typed twice shows up twice
        // even when the console reports NotTaken.
        typed.push_back({clock_.now, command});
        return outcome;
    }

    // Steps change answering and outcome in the middle of a play; the queue learns of it only
    // through its next call to the console.
    bool answering = true;
    TypeOutcome outcome = TypeOutcome::Typed;
    std::vector<Typed> typed;

private:
    // A reference, so that each entry gets the time of the tick being played. The clock has to
    // outlive the console.
    FakeClock& clock_;
};

// Drives the queue as the window does: Run after every step, and again whenever
// NextRunIn falls due, on a 10 ms timer resolution.
class Session {
public:
    using Action = std::function<void(Session&)>;
    // The time counts in seconds from the start of the play. Steps must be listed in rising order,
    // because Play only moves forward through them: an early step listed after a late one would
    // wait for it.
    struct Step {
        double at;
        Action action;
    };

    // Members are built from the top down. The console refers to the clock, and the queue refers
    // to both while its callback writes to left, so the queue has to stay below all three.
    FakeClock clock;
    RecordingConsole console{clock};
    std::vector<std::string> left;
    OutgoingQueue queue{
        clock, console, [this](const Departure& departure) {
            left.push_back(departure.command + (departure.outcome == TypeOutcome::Typed ? " typed" : " not taken"));
        }};

    // Plays every tick from 0 up to and including until; a step later than that never happens.
    // Choosing until well past the last expected command lets a surplus one show up.
    void Play(std::vector<Step> steps, double until)
    {
        // Whole ticks of 10 ms, so that the times compared are exact.
        const auto tickOf = [](double seconds) { return static_cast<long>(std::ceil(seconds * 100.0 - 1e-3)); };
        std::size_t next = 0;
        std::optional<long> wake;
        for (long tick = 0; tick <= tickOf(until); ++tick) {
            clock.now = tick / 100.0;
            // A wake that falls on the tick just played is met on the following one, so a
            // NextRunIn of 0 costs 10 ms, which the comparison of Typed allows.
            bool run = wake && tick >= *wake;
            // All steps of one tick act before the single Run below. Two answers given at 0 are
            // thus both waiting when the queue first looks, in the order of the list.
            while (next < steps.size() && tickOf(steps[next].at) <= tick) {
                steps[next++].action(*this);
                run = true;
            }
            // Idle ticks pass without a Run. If NextRunIn gave too long a time, or none while
            // something waits, the command would come late or not at all, and the case would fail.
            if (!run)
                continue;
            queue.Run();
            const std::optional<double> in = queue.NextRunIn();
            // Rounding up keeps the queue from being run before it is due. The 1e-3 that tickOf
            // takes off first absorbs floating-point noise: 1.1 * 100 comes out just above 110 and
            // would otherwise become tick 111. Without a value no wake is set, and only the next
            // step runs the queue.
            wake = in ? std::optional<long>(tickOf(clock.now + *in)) : std::nullopt;
        }
    }
};

// The action runs later, inside Play, so it keeps its own copy of the command.
Session::Action Answer(std::string command)
{
    return [command](Session& session) { session.queue.Answer(command); };
}

Session::Action AskName()
{
    return [](Session& session) { session.queue.AskName(); };
}

Session::Action Do(std::function<void(OutgoingQueue&)> what)
{
    return [what](Session& session) { what(session.queue); };
}

Session::Action Pause(bool paused)
{
    return [paused](Session& session) { session.queue.PauseAnswers(paused); };
}

// Only the console's flag changes and the queue is not told. It finds out in the Run that follows
// the step, which is how waiting commands get going again.
Session::Action Console(bool answering)
{
    return [answering](Session& session) { session.console.answering = answering; };
}

struct QueueCase {
    const char* name;
    std::vector<Session::Step> steps;
    double until;
    std::vector<Typed> typed;
};

void PrintTo(const QueueCase& queueCase, std::ostream* out)
{
    *out << queueCase.name;
}

class QueueCases : public ::testing::TestWithParam<QueueCase> {};

TEST_P(QueueCases, TypesWhatIsCalledForWhenTheServerListens)
{
    Session session;
    session.Play(GetParam().steps, GetParam().until);
    // The whole list is compared, so a missing, surplus or reordered command fails as well as a
    // late one.
    EXPECT_EQ(session.console.typed, GetParam().typed);
}

// In AnswersLeaveInOrderOneAtATime, b and c wait for 1.2 and 2.4, but d, given at 5, leaves at
// once because the second after c ended at 3.6. In the last case nothing was typed before, yet the
// chat seen at 0.5 holds the answer until 1.7.
INSTANTIATE_TEST_SUITE_P(Spacing, QueueCases,
    ::testing::Values(
        QueueCase{"AnAnswerLeavesAtOnceWhenNothingWaits", {{0.5, Answer("say hi")}}, 2, {{0.5, "say hi"}}},
        QueueCase{"TheWishLeavesRightAfterTheBow", {{0, Answer("\\bow")}, {0, Answer("say Good luck, Bob.")}}, 3,
            {{0, "\\bow"}, {0, "say Good luck, Bob."}}},
        // What the client keeps to itself takes no place in the server's second, however
        // it is written; with an argument or a second command it is the server's.
        QueueCase{"EmotesTakeNoServerSlot",
            {{0, Answer("say a")}, {0.2, Answer("\\taunt")}, {0.3, Answer("/meditate")}, {0.4, Answer("FLOURISH")},
                {0.5, Answer("gloat")}, {0.6, Answer("say b")}},
            3, {{0, "say a"}, {0.2, "\\taunt"}, {0.3, "/meditate"}, {0.4, "FLOURISH"}, {0.5, "gloat"}, {1.2, "say b"}}},
        QueueCase{"ABowWithMoreIsAServerCommand",
            {{0, Answer("\\bow;say x")}, {0.1, Answer("bow x")}, {0.2, Answer("\\\\bow")}}, 4,
            {{0, "\\bow;say x"}, {1.2, "bow x"}, {2.4, "\\\\bow"}}},
        // A bow keeps its line's turn: it does not pass an earlier answer the guard holds,
        // and leaves with it.
        QueueCase{"ABowWaitsBehindAnEarlierAnswer",
            {{0, Answer("say a")}, {0.1, Answer("say b")}, {0.2, Answer("\\bow")}, {0.2, Answer("say luck")}}, 4,
            {{0, "say a"}, {1.2, "say b"}, {1.2, "\\bow"}, {2.4, "say luck"}}},
        QueueCase{"ThePlayersBowTakesNoSlotEither",
            {{0, Answer("say a")}, {0.5, Do([](OutgoingQueue& queue) { queue.PlayerCommand("\\bow"); })},
                {0.6, Answer("say b")}},
            2, {{0, "say a"}, {0.5, "\\bow"}, {1.2, "say b"}}},
        QueueCase{"AnswersLeaveInOrderOneAtATime",
            {{0, Answer("say a")}, {0.1, Answer("say b")}, {0.2, Answer("say c")}, {5, Answer("say d")}}, 6,
            {{0, "say a"}, {1.2, "say b"}, {2.4, "say c"}, {5, "say d"}}},
        QueueCase{"TheNameQueryPassesWaitingAnswersAndCountsForNothing",
            {{0, Answer("say a")}, {0, Answer("say b")}, {0.5, AskName()}, {1.5, Answer("say c")}}, 4,
            {{0, "say a"}, {0.5, "name"}, {1.2, "say b"}, {2.4, "say c"}}},
        QueueCase{"ARenameCountsAsAServerCommand",
            {{0, Do([](OutgoingQueue& queue) { queue.PlayerCommand("name Bob"); })}, {0.1, Answer("say hi")}}, 2,
            {{0, "name Bob"}, {1.2, "say hi"}}},
        QueueCase{"ThePlayersOwnChatStartsTheSecondAgain",
            {{0.5, Do([](OutgoingQueue& queue) { queue.ServerCommandSeen(); })}, {0.6, Answer("say hi")}}, 3,
            {{1.7, "say hi"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first two cases bound an answer's lifetime. At 11 the answer given at 0 is gone, while the
// one given at 5 is 6 seconds old and leaves. Of nine answers the first is pushed out, and the
// ninth still leaves at 0.5 + 7 * 1.2 = 8.9 seconds.
INSTANTIATE_TEST_SUITE_P(Waiting, QueueCases,
    ::testing::Values(
        QueueCase{"AnAnswerThatCannotLeaveWithinItsLifetimeIsDropped",
            {{0, Console(false)}, {0, Answer("say early")}, {5, Answer("say later")}, {11, Console(true)}}, 13,
            {{11, "say later"}}},
        QueueCase{"AFullQueueDropsItsOldestAnswer",
            {{0, Console(false)}, {0, Answer("say 1")}, {0, Answer("say 2")}, {0, Answer("say 3")},
                {0, Answer("say 4")}, {0, Answer("say 5")}, {0, Answer("say 6")}, {0, Answer("say 7")},
                {0, Answer("say 8")}, {0, Answer("say 9")}, {0.5, Console(true)}},
            20,
            {{0.5, "say 2"}, {1.7, "say 3"}, {2.9, "say 4"}, {4.1, "say 5"}, {5.3, "say 6"}, {6.5, "say 7"},
                {7.7, "say 8"}, {8.9, "say 9"}}},
        QueueCase{"NothingIsTypedIntoAConsoleThatDoesNotAnswer",
            {{0, Console(false)}, {0, Answer("say a")}, {0, AskName()}, {3, Console(true)}}, 6,
            {{3, "name"}, {3, "say a"}}},
        QueueCase{"ALateAnswerWaitsForItsTimeAndLetsOthersPass",
            {{0, Do([](OutgoingQueue& queue) {
                  // The text comes from a callback, which may also return nothing. Such an answer
                  // takes no server slot: in the next case it falls due at 3, and say next still
                  // leaves at 3.5 instead of waiting until 4.2.
                  queue.AnswerAfter(3, [] { return std::optional<std::string>("say Hey Everyone!"); });
              })},
                {0.5, Answer("say hi")}},
            5, {{0.5, "say hi"}, {3, "say Hey Everyone!"}}},
        QueueCase{"ALateAnswerWithNothingLeftToSayIsDropped",
            {{0, Do([](OutgoingQueue& queue) { queue.AnswerAfter(3, [] { return std::optional<std::string>(); }); })},
                {3.5, Answer("say next")}},
            5, {{3.5, "say next"}}},
        QueueCase{"NothingWaitingIsTypedAfterTheClose",
            {{0, Answer("say a")}, {0, Answer("say b")}, {0.5, Do([](OutgoingQueue& queue) { queue.DropAll(); })}}, 4,
            {{0, "say a"}}},
        // Paused, the queue drops the answers that wait, the late one too, and takes no new
        // one until the answers go on; the name query and the player's command go on.
        QueueCase{"PausedAnswersAreDroppedAndRefusedWhileTheRestGoesOn",
            {{0, Answer("say a")}, {0, Answer("say b")}, {0, Do([](OutgoingQueue& queue) {
                                                              // Due at 3, inside the pause from 0.5 to 4. Were it
                                                              // merely held back, it would turn up at 4.
                                                              queue.AnswerAfter(3, [] {
                                                                  return std::optional<std::string>("say late");
                                                              });
                                                          })},
                {0.5, Pause(true)}, {0.6, Answer("say c")}, {0.6, Do([](OutgoingQueue& queue) {
                                                                 // Due at 0.7 and given during the pause, so it must
                                                                 // be refused and not kept for later.
                                                                 queue.AnswerAfter(0.1, [] {
                                                                     return std::optional<std::string>("say later");
                                                                 });
                                                             })},
                {0.7, AskName()}, {0.8, Do([](OutgoingQueue& queue) { queue.PlayerCommand("kill"); })},
                {4, Pause(false)}, {4.5, Answer("say d")}},
            6, {{0, "say a"}, {0.7, "name"}, {1.2, "kill"}, {4.5, "say d"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A command the console stopped on may still be taken by the stopped window later:
// typing it again could send it twice.
TEST(OutgoingQueue, ACommandTheConsoleStoppedOnIsNeverTypedAgain)
{
    Session session;
    session.console.outcome = TypeOutcome::NotTaken;
    session.Play({{0, Answer("say a")}, {0, Answer("say b")}}, 4);
    // A command that was not taken still uses its slot, since the server may yet get it: say b
    // waits until 1.2.
    EXPECT_EQ(session.console.typed, (std::vector<Typed>{{0, "say a"}, {1.2, "say b"}}));
}

TEST(OutgoingQueue, ThePlayersCommandWaitsAloneAndIsToldWhatBecameOfIt)
{
    Session session;
    session.Play(
        {{0, Answer("say a")}, {0.1, Do([](OutgoingQueue& queue) {
                                    // The slot used at 0 keeps kill waiting until 1.2, so the
                                    // second command meets an occupied place. It is refused and
                                    // does not replace kill.
                                    EXPECT_TRUE(queue.PlayerCommand("kill"));
                                    EXPECT_FALSE(queue.PlayerCommand("say twice"));
                                    EXPECT_TRUE(queue.PlayerCommandWaiting());
                                })},
            {2, Do([](OutgoingQueue& queue) { EXPECT_FALSE(queue.PlayerCommandWaiting()); })}, {2, Console(false)},
            {2, [](Session& session) { session.console.outcome = TypeOutcome::NotTaken; }},
            {2, Do([](OutgoingQueue& queue) { queue.PlayerCommand("team red"); })}, {2.5, Console(true)}},
        4);
    EXPECT_EQ(session.console.typed, (std::vector<Typed>{{0, "say a"}, {1.2, "kill"}, {2.5, "team red"}}));
    // The typed list holds attempts and therefore includes team red; only the departure tells that
    // the console did not take it.
    EXPECT_EQ(session.left, (std::vector<std::string>{"say a typed", "kill typed", "team red not taken"}));
}

// Nothing to do costs nothing: no timer runs for an empty queue.
TEST(OutgoingQueue, AnEmptyQueueAsksForNoRun)
{
    Session session;
    EXPECT_FALSE(session.queue.NextRunIn());
    session.queue.Answer("say a");
    // Zero means due now, unlike no value, which means that no run is needed.
    EXPECT_EQ(session.queue.NextRunIn(), 0.0);
    session.queue.Run();
    // The 1.2 seconds after say a are still running, but with nothing waiting they call for no
    // timer.
    EXPECT_FALSE(session.queue.NextRunIn());
}

} // namespace
} // namespace moxtrel
