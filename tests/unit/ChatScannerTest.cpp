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

} // namespace
} // namespace moxtrel
