// The game stops while Moxtrel types a duel's bow over the player's half-typed line, and
// answers again half a second later: the outgoing queue, the console bridge and the
// simulated game together. Windows handles the message the game stopped on when it wakes;
// Wine withdraws it. Either way the line is put right as soon as the game answers, before
// the wish is typed; the bow is never typed again, nor left in the player's line.

#include "FakeClock.h"
#include "SimConsole.h"

#include "outgoing/DesktopTypist.h"
#include "platform/WindowMessages.h"
#include "platform/sim/SimDesktop.h"
#include "outgoing/OutgoingQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace moxtrel {
namespace {

using testsupport::FakeClock;
using testsupport::SimConsole;

constexpr char kHalfTyped[] = "say half";

class InterruptedTyping : public ::testing::TestWithParam<bool> {
protected:
    InterruptedTyping()
    {
        desktop.SetText(console.input, kHalfTyped);
        desktop.SetLateDelivery(console.window, GetParam());
        // The game stops at the first Enter and answers nothing until it wakes.
        desktop.BeforeEachMessage([this](unsigned message) {
            if (message == msg::kChar && !stopped) {
                stopped = true;
                desktop.SetAnswering(console.window, false);
            }
        });
    }

    // Runs the queue as the window's send timer does, on 10 ms ticks, until `until`; the
    // game wakes at `wakeAt`.
    void Play(double wakeAt, double until)
    {
        const auto tickOf = [](double seconds) { return static_cast<long>(std::ceil(seconds * 100.0 - 1e-3)); };
        std::optional<long> due = 0;
        for (long tick = 0; tick <= tickOf(until); ++tick) {
            clock.now = tick / 100.0;
            if (tick == tickOf(wakeAt)) {
                desktop.SetAnswering(console.window, true);
                wokeAtMessage = desktop.Log().size();
            }
            if (!due || tick < *due)
                continue;
            queue.Run();
            const std::optional<double> in = queue.NextRunIn();
            due = in ? std::optional<long>(tickOf(clock.now + *in)) : std::nullopt;
        }
    }

    // The texts set into the input line from the moment the game woke.
    std::vector<std::string> SetSinceWaking() const
    {
        std::vector<std::string> texts;
        for (std::size_t at = wokeAtMessage; at < desktop.Log().size(); ++at) {
            const SimDesktop::SentMessage& sent = desktop.Log()[at];
            if (sent.window == console.input && sent.message == msg::kSetText)
                texts.push_back(sent.text);
        }
        return texts;
    }

    FakeClock clock;
    SimDesktop desktop;
    SimConsole console{desktop};
    DesktopTypist typist{desktop};
    OutgoingQueue queue{clock, typist};
    bool stopped = false;
    std::size_t wokeAtMessage = 0;
};

TEST_P(InterruptedTyping, ThePlayersLineIsBackBeforeTheNextCommandAndTheStoppedOneIsNotTypedAgain)
{
    queue.Answer("bow");
    queue.Answer("say Good luck, Bob.");
    Play(0.5, 4);

    const bool late = GetParam();
    const std::vector<std::string> taken =
        late ? std::vector<std::string>{"bow", "say Good luck, Bob."} : std::vector<std::string>{"say Good luck, Bob."};
    EXPECT_EQ(console.typed, taken);
    EXPECT_EQ(desktop.TextOf(console.input), kHalfTyped);
    EXPECT_EQ(desktop.SelectionOf(console.input), (SimDesktop::Selection{8, 8}));
    // The line put right first, then the wish with the player's line back after it.
    EXPECT_EQ(SetSinceWaking(), (std::vector<std::string>{kHalfTyped, "say Good luck, Bob.", kHalfTyped}));
}

TEST_P(InterruptedTyping, TheLineIsPutRightAsSoonAsTheGameAnswersWithNothingElseToType)
{
    queue.Answer("bow");
    Play(0.5, 1.0);
    EXPECT_EQ(desktop.TextOf(console.input), kHalfTyped);
    EXPECT_EQ(SetSinceWaking(), std::vector<std::string>{kHalfTyped});
    EXPECT_FALSE(queue.NextRunIn()) << "the queue still runs with nothing to do";
}

INSTANTIATE_TEST_SUITE_P(Delivery, InterruptedTyping, ::testing::Values(false, true),
    [](const auto& info) { return std::string(info.param ? "Late" : "Withdrawn"); });

} // namespace
} // namespace moxtrel
