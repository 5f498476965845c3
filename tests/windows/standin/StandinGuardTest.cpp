// The console in front of its server, through real messages: what goes to the server, what
// the server takes and ignores, and when a say's chat line comes back.

#include "StandinTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace moxtrel::standin {
namespace {

using namespace support;
using Outcomes = std::vector<std::pair<std::string, std::string>>;

// What the server took and ignored, in order.
Outcomes ServerOutcomes(const StandinConsole& console)
{
    Outcomes outcomes;
    for (const ConsoleEvent& event : console.Events()) {
        if (event.kind == "took" || event.kind == "ignored")
            outcomes.emplace_back(event.kind, event.text);
    }
    return outcomes;
}

bool Printed(const StandinConsole& console, const std::string& line)
{
    const std::vector<std::string> prints = Prints(console);
    return std::find(prints.begin(), prints.end(), line) != prints.end();
}

long long TimeOf(const StandinConsole& console, const std::string& kind, const std::string& text)
{
    for (const ConsoleEvent& event : console.Events()) {
        if (event.kind == kind && event.text == text)
            return event.milliseconds;
    }
    return -1;
}

struct TypedCase {
    const char* typed; // one line, executed in one frame
    Outcomes outcomes;
};

const TypedCase TypedCases[] = {
    {"say Good luck, Bob.;say Nice job, Bob!", {{"took", "say Good luck, Bob."}, {"ignored", "say Nice job, Bob!"}}},
    {"kill;team spectator", {{"took", "kill"}, {"ignored", "team spectator"}}},
    // The emotes ride in the movement: the guard neither meets them nor starts again.
    {"\\bow;say Good luck, Bob.", {{"took", "bow"}, {"took", "say Good luck, Bob."}}},
    {"say hi // not said;bow;taunt;say x",
        {{"took", "say hi // not said"}, {"took", "bow"}, {"took", "taunt"}, {"ignored", "say x"}}},
    // The name query never leaves the client; a rename goes as the engine's userinfo,
    // which the guard lets through but which starts its second again.
    {"name;say hi", {{"took", "say hi"}}},
    {"say hi;name Bob", {{"took", "say hi"}, {"took", "userinfo \\name\\Bob"}}},
    {"name Bob;say hi", {{"took", "userinfo \\name\\Bob"}, {"ignored", "say hi"}}},
    {"name Padawan;say hi", {{"took", "say hi"}}},
};

TEST(StandinGuard, TheServerTakesOneCommandASecondOfWhatTheClientSends)
{
    for (const TypedCase& typedCase : TypedCases) {
        SCOPED_TRACE(typedCase.typed);
        StandinConsole console("Padawan", true);
        TypeLine(console, typedCase.typed);
        console.RunFrame();
        EXPECT_EQ(ServerOutcomes(console), typedCase.outcomes);
    }
}

TEST(StandinGuard, ASayIsTakenAgainOnceTheSpacingIsOverAndItsChatLineComesBack)
{
    StandinConsole console("Padawan", true);
    constexpr DWORD kSpacing = 200;
    console.SetServerRules({kSpacing, DefaultRoundTrip});
    TypeLine(console, "kill;say Good luck, Bob.");
    console.RunFrame();
    PumpFor(kSpacing); // the span is the point: the guard's spacing is over after it
    TypeLine(console, "say Good luck, Bob.");
    ASSERT_TRUE(WaitUntil([&] { return Printed(console, "Padawan: Good luck, Bob."); }));
    EXPECT_EQ(ServerOutcomes(console),
        (Outcomes{{"took", "kill"}, {"ignored", "say Good luck, Bob."}, {"took", "say Good luck, Bob."}}));
    // Chat lines come back in order, so the ignored say never shows.
    const std::vector<std::string> prints = Prints(console);
    EXPECT_EQ(std::count(prints.begin(), prints.end(), "Padawan: Good luck, Bob."), 1);
}

TEST(StandinGuard, TheChatLineComesBackOneRoundTripAfterTheServerTookTheSay)
{
    StandinConsole console("Kyle", true);
    console.SetServerRules({1000, 300});
    TypeLine(console, "say hi;name Bob");
    console.RunFrame();
    // Said before the rename reached the server: the old name speaks.
    EXPECT_FALSE(Printed(console, "Kyle: hi"));
    ASSERT_TRUE(WaitUntil([&] { return Printed(console, "Kyle: hi"); }));
    EXPECT_GE(TimeOf(console, "print", "Kyle: hi") - TimeOf(console, "took", "say hi"), 300);
}

TEST(StandinGuard, TheChatBoxSaysWithoutAnEchoThroughTheSameGuard)
{
    StandinConsole console("Padawan", true);
    console.Chat("hi all");
    console.Chat("");
    TypeLine(console, "say Hi, Ann!");
    console.RunFrame();
    ASSERT_TRUE(WaitUntil([&] { return Printed(console, "Padawan: hi all"); }));
    EXPECT_EQ(ServerOutcomes(console), (Outcomes{{"took", "say \"hi all\""}, {"ignored", "say Hi, Ann!"}}));
    EXPECT_EQ(Commands(console), std::vector<std::string>{"say Hi, Ann!"});
    EXPECT_EQ(console.PaneText(), "]say Hi, Ann!\r\nPadawan: hi all\r\n");

    StandinConsole team("Padawan", true);
    team.Chat("cover me; I'm going in", ChatChannel::Team);
    ASSERT_TRUE(WaitUntil([&] { return Printed(team, "(Padawan): cover me; I'm going in"); }));
    EXPECT_EQ(ServerOutcomes(team), (Outcomes{{"took", "say_team \"cover me; I'm going in\""}}));
}

TEST(StandinGuard, AStoppedGameSendsNothing)
{
    StandinConsole console("Padawan", true);
    console.EnterErrorState("Fatal error");
    console.Chat("anyone?");
    console.RunFrame();
    EXPECT_TRUE(ServerOutcomes(console).empty());
}

} // namespace
} // namespace moxtrel::standin
