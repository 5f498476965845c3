// The console misbehaving under a running Moxtrel: cleared, overflowing and replacing its
// text, closed and opened again, in its error state, its process killed. Through all of it
// Moxtrel types nothing it should not, keeps its window answering, and answers the next
// trigger line once there is a console to type into.

#include "HostileSession.h"

namespace moxtrel::testsupport {
namespace {

struct ConsoleEventCase {
    const char* kind;
    // Adds the console's misbehaviour to the script, and the steps that wait for what it
    // makes Moxtrel type.
    void (*add)(ConsoleScript& script);
    std::vector<std::string> typed; // what the misbehaviour itself makes Moxtrel type
};

const std::string kFiller(16383, 'f');

const std::vector<ConsoleEventCase> kConsoleEvents = {
    {"cleared", [](ConsoleScript& s) { s.Clear(0); }, {}},
    // Three full prints pass 32,767 printed characters: the console's text is replaced.
    {"overflowing and replacing its text",
        [](ConsoleScript& s) { s.Print(0, kFiller).Print(0, kFiller).Print(0, kFiller); }, {}},
    // A console not seen before is a game started again, which prints lines of its own
    // first: Moxtrel asks it for the name, which is unknown until it tells it.
    {"closed and reopened", [](ConsoleScript& s) { Joined(s.Close(0).Open(0)); }, {"name"}},
    // The game loads its client module after a restart, once the new console was asked for
    // the name; the load asks again, and the player arrives: everyone is greeted three
    // seconds later.
    {"closed, reopened and loading",
        [](ConsoleScript& s) {
            Joined(s.Close(0).Open(0)).Print(0, "Loading dll file cgame.").Print(0, "Padawan entered the game");
            s.AwaitTook(0, "say Hey Everyone!");
        },
        {"name", "name", "say Hey Everyone!"}},
    // In its error state the console has no input line and runs no more frames: a trigger
    // then is typed nowhere, and the next console is found afresh. The span is the point:
    // the greeting would be due within it (the server's second after the last answer).
    {"error state",
        [](ConsoleScript& s) { Joined(s.Error(0, "Couldn't load default.cfg").Print(0, "Yan connected").Open(2500)); },
        {"name"}},
};

TEST_F(HostileConsoleTest, ConsoleClearedOverflowingReopenedAndBrokenWhileMoxtrelRuns)
{
    StartMoxtrel("console-states");
    ConsoleScript script = JoinedScript();
    std::vector<std::string> expected{"name"};
    int number = 0;
    for (const ConsoleEventCase& event : kConsoleEvents) {
        const std::string before = "Bob" + std::to_string(number++);
        script.Print(0, before + " connected").AwaitTook(0, "say Hi, " + before + "!");
        expected.push_back("say Hi, " + before + "!");
        event.add(script);
        expected.insert(expected.end(), event.typed.begin(), event.typed.end());
    }
    script.Print(0, "Zed connected").AwaitTook(0, "say Hi, Zed!").Quit(0);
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
        script.Print(0, "Bob connected").Quit(600000); // runs until the test kills it
        StandinSession console(StandinConsoleProgram(), "console-killed-1", script);
        ASSERT_TRUE(console.Process().Started());
        // Kill it once the answer is in, the way a crashing game goes.
        WaitUntil([&] { return TypedLines(console.Transcript()).size() >= 2; }, 10000);
        console.Process().Kill();
        EXPECT_EQ(TypedLines(console.Transcript()), (std::vector<std::string>{"name", "say Hi, Bob!"}));
    }
    EXPECT_TRUE(WaitUntilNoConsoleIsLeft());
    PumpFor(1000); // the span is the point: a second of polls against no console at all
    ExpectMoxtrelRunning();

    // The game started again tells the name afresh before its lines are answered.
    ConsoleScript script = JoinedScript();
    script.Print(0, "Cid connected").AwaitTook(0, "say Hi, Cid!").Quit(0);
    EXPECT_EQ(TypedLines(PlayConsole("console-killed-2", script)), (std::vector<std::string>{"name", "say Hi, Cid!"}));
    ExpectMoxtrelRunning();
}

} // namespace
} // namespace moxtrel::testsupport
