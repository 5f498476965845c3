#include "consolebridge/Pause.h"
#include "ResponderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace moxtrel {
namespace {

// A clock that moves only when the pause waits, and an event queue of callbacks; an
// event arrives every eventEvery milliseconds and ends a wait early.
class FakePump final : public EventPump {
public:
    double Seconds() override
    {
        ++clockReads;
        return now;
    }
    void HandlePendingEvents() override
    {
        ++passes;
        if (onEvents)
            onEvents();
    }
    void WaitForEvent(int milliseconds) override
    {
        waits.push_back(milliseconds);
        now += std::min(milliseconds, eventEvery) / 1000.0;
    }

    int eventEvery = 10;
    double now = 0;
    int clockReads = 0;
    int passes = 0;
    std::vector<int> waits;
    std::function<void()> onEvents;
};

TEST(Pause, WaitsFromTheRoundedStartAndSleepsToItsEndWithoutEvents)
{
    struct Case {
        double start;
        double expectedEnd;
    };
    // Rounded to the nearest whole second, a half to the even one.
    for (const Case& c : {Case{100.0, 103.0}, Case{100.4, 103.0}, Case{100.5, 103.0}, Case{101.5, 105.0},
             Case{100.6, 104.0}}) {
        FakePump pump;
        pump.eventEvery = 100000; // no event comes
        pump.now = c.start;
        Pause(pump, 3);
        EXPECT_NEAR(pump.now, c.expectedEnd, 0.001) << c.start;
        EXPECT_GE(pump.now, c.expectedEnd - 1e-9) << c.start;
        EXPECT_EQ(pump.waits.size(), 1u) << c.start; // one sleep to the end, no spinning
    }
}

TEST(Pause, TestsTheClockBeforeHandlingAnyEvent)
{
    FakePump pump;
    pump.now = 50.2;
    Pause(pump, 0);
    EXPECT_EQ(pump.passes, 0);
    Pause(pump, -1);
    EXPECT_EQ(pump.passes, 0);
}

TEST(Pause, PendingEventsRunInsideTheWait)
{
    FakePump pump;
    int eventsSeen = 0;
    pump.onEvents = [&] { ++eventsSeen; };
    Pause(pump, 1);
    EXPECT_GT(eventsSeen, 10);
    EXPECT_EQ(eventsSeen, pump.passes);
}

using PauseInRule = testing::ResponderTest;

TEST_F(PauseInRule, OtherHandlersRunDuringTheWaitAndRuleFiveSeesTheirChanges)
{
    FakePump pump;
    bool renamed = false;
    pump.onEvents = [&] {
        if (!renamed) {
            renamed = true;
            responder.OnChatScan3("Padawan renamed to Kyle");
            responder.OnChatScan6("Kyle has defeated Bob!");
        }
    };
    duringPause = [&] { Pause(pump, 3); };
    data.TemplateOf(5) = "%s is here";
    EXPECT_EQ(Run(&Responder::OnChatScan5, "Padawan entered the game"),
        (std::vector<std::string>{"say Good fight, Bob!", "say Kyle is here"}));
}

} // namespace
} // namespace moxtrel
