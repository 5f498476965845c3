#include "ChatScan/ChatScanLayout.h"
#include "ChatScan/ChatScanner.h"
#include "platform/WindowMessages.h"
#include "SimConsole.h"

#include <gtest/gtest.h>

#include <optional>

namespace moxtrel {
namespace {

using testing::SimConsole;

class ChatScannerTest : public ::testing::Test {
protected:
    void Watch(ChatScanner& scanner)
    {
        scanner.SetChatScanHandler([this](const std::string& line) { events.push_back(line); });
    }

    SimDesktop desktop;
    std::optional<SimConsole> console{std::in_place, desktop};
    std::vector<std::string> events;
};

TEST(ChatScanSize, IsFixedAt615By750Twips)
{
    const auto size = ChatScanLayout::FixedSize();
    EXPECT_EQ(size.width, 615.0f);
    EXPECT_EQ(size.height, 750.0f);
}

TEST_F(ChatScannerTest, ReportsTheNewLineOnce)
{
    ChatScanner scanner(desktop);
    Watch(scanner);
    console->PrintLine("Bob has defeated Padawan!");
    scanner.Poll();
    scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"Bob has defeated Padawan!"});
}

TEST_F(ChatScannerTest, LinesBeforeCreationAreNeverReported)
{
    console->PrintLine("old");
    ChatScanner scanner(desktop);
    Watch(scanner);
    scanner.Poll();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scanner.NewTxt(), "old\r\n");
}

TEST_F(ChatScannerTest, TwoLinesInOneIntervalReportTheLast)
{
    ChatScanner scanner(desktop);
    Watch(scanner);
    console->PrintLine("A");
    console->PrintLine("B");
    scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"B"});
}

TEST_F(ChatScannerTest, SameLengthChangeRaisesNothingButShorterTextDoes)
{
    console->PrintLine("abc");
    ChatScanner scanner(desktop);
    Watch(scanner);
    desktop.SetText(console->pane, "xyz\r\n");
    scanner.Poll();
    EXPECT_TRUE(events.empty());
    desktop.SetText(console->pane, "");
    scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{""});
}

TEST_F(ChatScannerTest, EchoOfACommandSentByTheHandlerIsNeverReported)
{
    ChatScanner scanner(desktop);
    scanner.SetChatScanHandler([&](const std::string& line) {
        events.push_back(line);
        scanner.Say("Hi");
    });
    console->PrintLine("Bob connected");
    scanner.Poll();
    scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"Bob connected"});
    EXPECT_EQ(console->typed, std::vector<std::string>{"say Hi"});
}

TEST_F(ChatScannerTest, ConsoleAppearingAndDisappearingRaiseOneEventEach)
{
    console->Close();
    ChatScanner scanner(desktop);
    Watch(scanner);
    scanner.Poll();
    EXPECT_TRUE(events.empty());

    console->Open();
    console->PrintLine("first");
    console->PrintLine("second");
    scanner.Poll();
    scanner.Poll();
    console->Close();
    scanner.Poll();
    scanner.Poll();
    EXPECT_EQ(events, (std::vector<std::string>{"second", ""}));
}

TEST_F(ChatScannerTest, APollInsideItsOwnEventReturnsAtOnce)
{
    ChatScanner scanner(desktop);
    scanner.SetChatScanHandler([&](const std::string& line) {
        events.push_back(line);
        // What a pause that lets the timers run would do: the same change is still there.
        scanner.Poll();
        scanner.Poll();
    });
    console->PrintLine("Padawan entered the game");
    scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"Padawan entered the game"});
    EXPECT_FALSE(scanner.IsRaisingEvent());
}

TEST_F(ChatScannerTest, OtherInstancesStillReportWhileOneHandlerWaits)
{
    ChatScanner waiting(desktop);
    ChatScanner other(desktop);
    Watch(other);
    waiting.SetChatScanHandler([&](const std::string&) {
        console->PrintLine("during the wait");
        other.Poll();
    });
    console->PrintLine("trigger");
    waiting.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"during the wait"});
}

TEST_F(ChatScannerTest, AnUnchangedConsoleIsNotReadWhole)
{
    console->PrintLine("a line already there");
    ChatScanner scanner(desktop);
    Watch(scanner);
    desktop.ClearLog();
    scanner.Poll();
    for (const auto& sent : desktop.Log())
        EXPECT_EQ(sent.message, msg::kGetTextLength);

    console->PrintLine("news");
    scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"news"});
    EXPECT_EQ(scanner.ConsoleTxt(), "a line already there\r\nnews\r\n");
}

TEST_F(ChatScannerTest, SendAndSayTypeTheirCommands)
{
    ChatScanner scanner(desktop);
    scanner.Say("Hi");
    scanner.Send("\\bow");
    EXPECT_EQ(console->typed, (std::vector<std::string>{"say Hi", "\\bow"}));
}

TEST_F(ChatScannerTest, SnapshotsTakeAFreshReadAfterTheEvent)
{
    ChatScanner scanner(desktop);
    scanner.SetChatScanHandler([&](const std::string&) { console->PrintLine("printed meanwhile"); });
    console->PrintLine("x");
    scanner.Poll();
    EXPECT_EQ(scanner.ConsoleTxt(), "x\r\n");
    EXPECT_EQ(scanner.NewTxt(), "x\r\nprinted meanwhile\r\n");
}

// Where in a poll the game stops answering.
enum class StopAt { LengthQuery, WholeTextRead, Handler };

class ChatScannerHangTest : public ::testing::TestWithParam<StopAt> {
protected:
    void Stop() { sim.SetAnswering(console.window, false); }
    void Resume() { sim.SetAnswering(console.window, true); }

    SimDesktop sim;
    SimConsole console{sim};
    std::vector<std::string> events;
};

// A poll whose read does not come back is skipped; a stop is never a console that closed
// and opened again, and after it the line is answered once, and nothing twice.
TEST_P(ChatScannerHangTest, APollTheConsoleDoesNotAnswerIsSkipped)
{
    console.PrintLine("old");
    ChatScanner scanner(sim);
    scanner.SetChatScanHandler([&](const std::string& line) {
        events.push_back(line);
        scanner.Say("Welcome");
        if (GetParam() == StopAt::Handler)
            Stop();
    });
    if (GetParam() == StopAt::LengthQuery)
        Stop();
    if (GetParam() == StopAt::WholeTextRead)
        sim.BeforeEachMessage([this](unsigned message) {
            if (message == msg::kGetText)
                Stop();
        });
    console.PrintLine("Bob connected");
    scanner.Poll();
    sim.BeforeEachMessage(nullptr);
    const std::string consoleTxt = scanner.ConsoleTxt();
    const std::string newTxt = scanner.NewTxt();
    for (int poll = 0; poll < 3; ++poll)
        scanner.Poll();
    EXPECT_EQ(scanner.ConsoleTxt(), consoleTxt);
    EXPECT_EQ(scanner.NewTxt(), newTxt);

    Resume();
    for (int poll = 0; poll < 3; ++poll)
        scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"Bob connected"});
    // What the game printed meanwhile, the echo of an answer among it, was taken in.
    EXPECT_EQ(scanner.NewTxt(), sim.TextOf(console.pane));

    console.PrintLine("Carol connected");
    scanner.Poll();
    scanner.Poll();
    EXPECT_EQ(events, (std::vector<std::string>{"Bob connected", "Carol connected"}));
}

INSTANTIATE_TEST_SUITE_P(Stops, ChatScannerHangTest,
    ::testing::Values(StopAt::LengthQuery, StopAt::WholeTextRead, StopAt::Handler));

TEST_F(ChatScannerTest, LinesBeforeACreationTheConsoleDidNotAnswerAreNeverReported)
{
    console->PrintLine("old");
    desktop.SetAnswering(console->window, false);
    ChatScanner scanner(desktop);
    Watch(scanner);
    scanner.Poll();
    desktop.SetAnswering(console->window, true);
    scanner.Poll();
    scanner.Poll();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scanner.NewTxt(), "old\r\n");
    console->PrintLine("new");
    scanner.Poll();
    EXPECT_EQ(events, std::vector<std::string>{"new"});
}

} // namespace
} // namespace moxtrel
