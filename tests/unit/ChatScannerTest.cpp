#include "ChatScan/ChatScanLayout.h"
#include "ChatScan/ChatScanner.h"
#include "ChatScan/PollGroup.h"
#include "consolebridge/JAConsole.h"
#include "platform/WindowMessages.h"
#include "SimConsole.h"

#include <gtest/gtest.h>

#include <optional>

namespace moxtrel {
namespace {

using testsupport::SimConsole;
using Lines = std::vector<std::string>;

// One scanner fed by its thread's tick, on a desktop with the game's console.
class ChatScannerTest : public ::testing::Test {
protected:
    void Watch(ChatScanner& scanner)
    {
        scanner.SetChatScanHandler([this](const std::string& line) { events.push_back(line); });
        group.Join(scanner);
    }
    void Stop() { desktop.SetAnswering(console->window, false); }
    void Resume() { desktop.SetAnswering(console->window, true); }

    SimDesktop desktop;
    std::optional<SimConsole> console{std::in_place, desktop};
    PollGroup group{desktop};
    Lines events;
};

TEST(ChatScanSize, IsFixedAt615By750Twips)
{
    const auto size = ChatScanLayout::FixedSize();
    EXPECT_EQ(size.width, 615.0f);
    EXPECT_EQ(size.height, 750.0f);
}

// What happens to the console between two ticks, and what a tick then reports.
enum class Act { Print, Replace, Clear, Stop, Resume, Tick };

struct Change {
    Act act;
    std::string text;
};

struct LinesCase {
    const char* name;
    std::string before; // printed before the scanner first read the console
    std::vector<Change> changes;
    Lines expected;
};

class ChatScannerLinesTest : public ChatScannerTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ChatScannerLinesTest, ReportsEveryNewCompleteLineOnceInOrder)
{
    console->Print(GetParam().before);
    ChatScanner scanner(desktop);
    Watch(scanner);
    for (const Change& change : GetParam().changes) {
        switch (change.act) {
        case Act::Print:
            console->Print(change.text);
            break;
        case Act::Replace:
            desktop.SetText(console->pane, change.text);
            break;
        case Act::Clear:
            desktop.SetText(console->pane, "");
            break;
        case Act::Stop:
            Stop();
            break;
        case Act::Resume:
            Resume();
            break;
        case Act::Tick:
            group.Tick();
            break;
        }
    }
    group.Tick();
    group.Tick();
    EXPECT_EQ(events, GetParam().expected);
}

const std::string kNearlyFull = std::string(32700, 'x') + "\r\n";

INSTANTIATE_TEST_SUITE_P(Changes, ChatScannerLinesTest,
    ::testing::Values(
        LinesCase{"OneLine", "", {{Act::Print, "Bob has defeated Padawan!\r\n"}}, {"Bob has defeated Padawan!"}},
        LinesCase{"LinesBeforeTheFirstReadingNeverCount", "old\r\nolder\r\n", {{Act::Tick, ""}}, {}},
        LinesCase{"TwoLinesInOneChange", "old\r\n", {{Act::Print, "A\r\nB\r\n"}}, {"A", "B"}},
        LinesCase{"ATriggerAndAChatLineInOneChange", "",
            {{Act::Print, "Bob has become engaged in a duel with Padawan!\r\nBob: hi all\r\n"}},
            {"Bob has become engaged in a duel with Padawan!", "Bob: hi all"}},
        LinesCase{"NLinesAfterAHang", "old\r\n",
            {{Act::Stop, ""}, {Act::Print, "Bob connected\r\n"}, {Act::Tick, ""}, {Act::Print, "Carol connected\r\n"},
                {Act::Print, "Bob: hi\r\nBob has defeated Padawan!\r\n"}, {Act::Tick, ""}, {Act::Resume, ""}},
            {"Bob connected", "Carol connected", "Bob: hi", "Bob has defeated Padawan!"}},
        // The game's replace past 32,767 characters: what it threw away was never read;
        // the whole new text counts, and what follows it in the same burst.
        LinesCase{"TheReplaceInTheMiddleOfABurst", kNearlyFull,
            {{Act::Print, "A\r\n"}, {Act::Tick, ""}, {Act::Print, "lost\r\n"}, {Act::Replace, "B\r\nC\r\n"},
                {Act::Print, "D\r\n"}},
            {"A", "B", "C", "D"}},
        // Longer than before, so only the remembered tail tells it from an append.
        LinesCase{"AReplaceByALongerText", "short\r\n", {{Act::Replace, std::string(100, 'y') + "\r\nnew\r\n"}},
            {std::string(100, 'y'), "new"}},
        LinesCase{"AClearThenNewLines", "old\r\n",
            {{Act::Print, "a\r\n"}, {Act::Tick, ""}, {Act::Clear, ""}, {Act::Tick, ""}, {Act::Print, "b\r\nc\r\n"},
                {Act::Tick, ""}, {Act::Clear, ""}, {Act::Print, "d\r\n"}},
            {"a", "b", "c", "d"}},
        LinesCase{"ALineCompletedByALaterChange", "",
            {{Act::Print, "Bob con"}, {Act::Tick, ""}, {Act::Print, "nected\r\nCar"}, {Act::Tick, ""},
                {Act::Print, "ol connected\r\n"}},
            {"Bob connected", "Carol connected"}},
        LinesCase{"ALineBreakSplitBetweenTwoChanges", "",
            {{Act::Print, "A\r"}, {Act::Tick, ""}, {Act::Print, "\nB\r\n"}}, {"A", "B"}},
        LinesCase{"CrLfAtTheEndOrNot", "", {{Act::Print, "A\r\nB"}, {Act::Tick, ""}, {Act::Print, "\r\n"}}, {"A", "B"}},
        LinesCase{"APieceBeforeTheFirstReadingCountsOnceComplete", "old\r\nhalf a li",
            {{Act::Tick, ""}, {Act::Print, "ne\r\n"}}, {"half a line"}},
        LinesCase{"AnEmptyLineIsALine", "", {{Act::Print, "A\r\n\r\nB\r\n"}}, {"A", "", "B"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// A console absent at the first look has not been read yet: what it holds when it first
// appears is no news. One that disappears and appears again does so with one event each.
TEST_F(ChatScannerTest, AConsoleDisappearingAndAppearingAgainRaisesOneEventEach)
{
    console->Close();
    ChatScanner scanner(desktop);
    Watch(scanner);
    group.Tick();
    console->Open();
    console->PrintLine("first");
    console->PrintLine("second");
    group.Tick();
    group.Tick();
    EXPECT_TRUE(events.empty());

    console->PrintLine("third");
    group.Tick();
    console->Close();
    group.Tick();
    group.Tick();
    console->Open();
    console->PrintLine("loading");
    console->PrintLine("back");
    group.Tick();
    group.Tick();
    console->PrintLine("after");
    group.Tick();
    EXPECT_EQ(events, (Lines{"third", "", "back", "after"}));
}

TEST_F(ChatScannerTest, AConsoleThatAppearsEmptyRaisesNothingUntilItPrints)
{
    ChatScanner scanner(desktop);
    Watch(scanner);
    console->Close();
    group.Tick();
    console->Open();
    group.Tick();
    console->PrintLine("Loading dll file cgame.");
    group.Tick();
    EXPECT_EQ(events, (Lines{"", "Loading dll file cgame."}));
}

TEST_F(ChatScannerTest, ANewConsoleInPlaceOfTheOldOneIsOneThatAppeared)
{
    ChatScanner scanner(desktop);
    Watch(scanner);
    console->Close();
    console->Open();
    console->PrintLine("loading");
    console->PrintLine("ready");
    group.Tick();
    EXPECT_EQ(events, Lines{"ready"});
}

TEST_F(ChatScannerTest, AConsoleThatDidNotAnswerAtTheFirstLookStartsWhereItFirstAnswers)
{
    console->PrintLine("old");
    Stop();
    ChatScanner scanner(desktop);
    Watch(scanner);
    group.Tick();
    console->PrintLine("printed during the hang");
    Resume();
    group.Tick();
    group.Tick();
    EXPECT_TRUE(events.empty());
    console->PrintLine("new");
    group.Tick();
    EXPECT_EQ(events, Lines{"new"});
}

TEST_F(ChatScannerTest, TheEchoOfItsOwnCommandsIsNeverReported)
{
    ChatScanner scanner(desktop);
    scanner.SetChatScanHandler([&](const std::string& line) {
        events.push_back(line);
        if (line == "Bob connected")
            scanner.Say("Hi Bob");
    });
    group.Join(scanner);
    console->PrintLine("Bob connected");
    group.Tick();
    scanner.Send("\\bow");
    console->PrintLine("Carol connected");
    group.Tick();
    group.Tick();
    EXPECT_EQ(events, (Lines{"Bob connected", "Carol connected"}));
    EXPECT_EQ(console->typed, (Lines{"say Hi Bob", "\\bow"}));
}

// The game prints the echo without the colour codes '^0' to '^7', as every print, and
// only as much of the command as it reads.
TEST_F(ChatScannerTest, TheEchoOfItsOwnCommandIsKnownAsTheGamePrintsIt)
{
    ChatScanner scanner(desktop);
    Watch(scanner);
    console->echo = false;
    scanner.Say("^1Hi ^9Bob^7");
    console->PrintLine("]say Hi ^9Bob");
    // Of a longer command the game reads and echoes the first 1,023 characters.
    const std::string longest(1100, 'y');
    scanner.Say(longest);
    console->PrintLine("]" + ("say " + longest).substr(0, 1023));
    console->PrintLine("Bob connected");
    group.Tick();
    EXPECT_EQ(events, Lines{"Bob connected"});
}

TEST_F(ChatScannerTest, OthersCommandsAndAnUntypedOnesLaterTwinAreReported)
{
    ChatScanner scanner(desktop);
    Watch(scanner);
    JAConsole::SendConsoleCommand(desktop, "say from the host");
    group.Tick();
    Stop();
    scanner.Say("again");
    Resume();
    JAConsole::SendConsoleCommand(desktop, "say again");
    group.Tick();
    EXPECT_EQ(events, (Lines{"]say from the host", "]say again"}));
    EXPECT_EQ(console->typed, (Lines{"say from the host", "say again"}));
}

// The console stops at the Enter of a Say and handles it when it wakes, as Windows does
// with a message whose sender gave up: the player's half-typed line is back before the
// next command is typed, and nothing is typed while the console still does not answer.
TEST_F(ChatScannerTest, ALineTheConsoleStoppedOnIsPutRightBeforeTheNextCommand)
{
    ChatScanner scanner(desktop);
    desktop.SetText(console->input, "say half");
    desktop.SetLateDelivery(console->window, true);
    desktop.BeforeEachMessage([this](unsigned message) {
        if (message == msg::kChar && console->typed.empty())
            Stop();
    });
    scanner.Say("Hi");
    scanner.Say("not now");
    EXPECT_TRUE(console->typed.empty());
    Resume();
    EXPECT_EQ(desktop.TextOf(console->input), "");
    scanner.Say("again");
    EXPECT_EQ(console->typed, (Lines{"say Hi", "say again"}));
    EXPECT_EQ(desktop.TextOf(console->input), "say half");
}

TEST_F(ChatScannerTest, SendAndSayTypeTheirCommands)
{
    ChatScanner scanner(desktop);
    scanner.Say("Hi");
    scanner.Send("\\bow");
    EXPECT_EQ(console->typed, (Lines{"say Hi", "\\bow"}));
}

// Where the game stops answering: at the length query, at the whole-text read, or inside
// the handler that answers the line.
enum class StopAt { LengthQuery, WholeTextRead, Handler };

class ChatScannerHangTest : public ChatScannerTest, public ::testing::WithParamInterface<StopAt> {};

// A tick whose reading does not come back is skipped; a stop is never a console that
// closed and opened again, and after it every line is answered once.
TEST_P(ChatScannerHangTest, ATickTheConsoleDoesNotAnswerIsSkipped)
{
    console->PrintLine("old");
    ChatScanner scanner(desktop);
    Watch(scanner);
    scanner.SetChatScanHandler([&](const std::string& line) {
        events.push_back(line);
        if (line == "Bob connected") {
            scanner.Say("Welcome");
            if (GetParam() == StopAt::Handler)
                Stop();
        }
    });
    if (GetParam() == StopAt::LengthQuery)
        Stop();
    if (GetParam() == StopAt::WholeTextRead)
        desktop.BeforeEachMessage([this](unsigned message) {
            if (message == msg::kGetText)
                Stop();
        });
    console->PrintLine("Bob connected");
    group.Tick();
    desktop.BeforeEachMessage(nullptr);
    console->PrintLine("Carol connected");
    for (int tick = 0; tick < 3; ++tick)
        group.Tick();
    const Lines duringTheStop = events;

    Resume();
    for (int tick = 0; tick < 3; ++tick)
        group.Tick();
    EXPECT_EQ(events, (Lines{"Bob connected", "Carol connected"}));
    EXPECT_LE(duringTheStop.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, ChatScannerHangTest, ::testing::Values(StopAt::LengthQuery, StopAt::WholeTextRead, StopAt::Handler));

} // namespace
} // namespace moxtrel
