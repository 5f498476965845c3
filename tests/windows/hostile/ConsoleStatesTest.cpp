// The console misbehaving under a running Moxtrel: cleared, overflowing and replacing its
// text, closed and opened again, in its error state, its process killed. Through all of it
// Moxtrel types nothing it should not, keeps its window answering, and answers the next
// trigger line once there is a console to type into.

#include "HostileSession.h"

namespace moxtrel::testsupport {
namespace {

struct ConsoleEventCase {
    const char* kind;
    // Adds the console's misbehaviour to the script at `at`, returns when the next line may come.
    long long (*add)(ConsoleScript& script, long long at);
    std::vector<std::string> typed; // what the misbehaviour itself makes Moxtrel type
};

const std::string kFiller(16383, 'f');
// Lines of 16,383 characters take the console and the scanners hundreds of milliseconds
// under Wine; the next line waits for them.
constexpr long long kLongLineSettle = 4000;

const std::vector<ConsoleEventCase> kConsoleEvents = {
    {"cleared",
        [](ConsoleScript& s, long long at) {
            s.Clear(at);
            return at + kLineGap;
        },
        {}},
    // Three full prints pass 32,767 printed characters: the console's text is replaced.
    {"overflowing and replacing its text",
        [](ConsoleScript& s, long long at) {
            s.Print(at, kFiller).Print(at + 1500, kFiller).Print(at + 3000, kFiller);
            return at + 3000 + kLongLineSettle;
        },
        {}},
    // A console not seen before is a game started again, which prints lines of its own
    // first: Moxtrel asks it for the name, which is unknown until it tells it.
    {"closed and reopened",
        [](ConsoleScript& s, long long at) {
            s.Close(at).Open(at + kLineGap).Print(at + kLineGap, "----- Client Initialization -----");
            return at + 3 * kLineGap;
        },
        {"name"}},
    // The game loads its client module after a restart, asked for the name once, and the
    // player arrives: everyone is greeted three seconds later.
    {"closed, reopened and loading",
        [](ConsoleScript& s, long long at) {
            s.Close(at).Open(at + kLineGap).Print(at + 2 * kLineGap, "Loading dll file cgame.");
            s.Print(at + 3 * kLineGap, "Padawan entered the game");
            return at + 3 * kLineGap + 4500;
        },
        {"name", "say Hey Everyone!"}},
    // In its error state the console has no input line and runs no more frames: a trigger
    // then is typed nowhere, and the next console is found afresh.
    {"error state",
        [](ConsoleScript& s, long long at) {
            s.Error(at, "Couldn't load default.cfg").Print(at + kLineGap, "Yan connected").Open(at + 2 * kLineGap);
            s.Print(at + 2 * kLineGap, "----- Client Initialization -----");
            return at + 4 * kLineGap;
        },
        {"name"}},
};

TEST_F(HostileConsoleTest, ConsoleClearedOverflowingReopenedAndBrokenWhileMoxtrelRuns)
{
    StartMoxtrel("console-states");
    ConsoleScript script = JoinedScript();
    std::vector<std::string> expected{"name"};
    long long at = kNamedStart;
    int number = 0;
    for (const ConsoleEventCase& event : kConsoleEvents) {
        const std::string before = "Bob" + std::to_string(number++);
        script.Print(at, before + " connected");
        expected.push_back("say Hi, " + before + "!");
        at = event.add(script, at + kLineGap);
        expected.insert(expected.end(), event.typed.begin(), event.typed.end());
    }
    script.Print(at, "Zed connected").Quit(at + 1500);
    expected.push_back("say Hi, Zed!");

    const std::vector<TranscriptEntry> transcript = PlayConsole("console-states", script);
    EXPECT_EQ(TypedLines(transcript), expected);
    ExpectMoxtrelRunning();
}

TEST_F(HostileConsoleTest, ConsoleProcessKilledWhileMoxtrelRuns)
{
    StartMoxtrel("console-killed");
    {
        ConsoleScript script = JoinedScript();
        script.Print(kNamedStart, "Bob connected").Quit(600000);
        StandinSession console(StandinConsoleProgram(), "console-killed-1", script);
        ASSERT_TRUE(console.Process().Started());
        // Kill it once the answer is in, the way a crashing game goes.
        WaitUntil([&] { return TypedLines(console.Transcript()).size() >= 2; }, 10000);
        console.Process().Kill();
        EXPECT_EQ(TypedLines(console.Transcript()), (std::vector<std::string>{"name", "say Hi, Bob!"}));
    }
    PumpFor(1000); // the span is the point: a second of polls against no console at all
    ExpectMoxtrelRunning();

    // The game started again tells the name afresh before its lines are answered.
    ConsoleScript script = JoinedScript();
    script.Print(kNamedStart, "Cid connected").Quit(kNamedStart + 1500);
    EXPECT_EQ(TypedLines(PlayConsole("console-killed-2", script)), (std::vector<std::string>{"name", "say Hi, Cid!"}));
    ExpectMoxtrelRunning();
}

} // namespace
} // namespace moxtrel::testsupport
