#include "ChatScan/ChatScanner.h"
#include "ChatScan/PollGroup.h"
#include "consolebridge/JAConsole.h"
#include "consolebridge/JAConsoleParts.h"
#include "mainwindow/ChatScanners.h"
#include "platform/win32/Win32Desktop.h"
#include "responder/Responder.h"
#include "tools/standin/win32/StandinConsole.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

namespace moxtrel {
namespace {

using standin::StandinConsole;

std::vector<std::string> CommandsOf(const StandinConsole& console)
{
    std::vector<std::string> commands;
    for (const auto& event : console.Events()) {
        if (event.kind == "command")
            commands.push_back(event.text);
    }
    return commands;
}

// The buffer starts zeroed, so a failed call gives an empty string; a class name longer than 63
// characters would be cut.
std::string ClassOf(WindowHandle window)
{
    char name[64] = {};
    GetClassNameA(win32::ToHwnd(window), name, sizeof name);
    return name;
}

// Each test gets its own console window. It is held by pointer so that a test can replace it with
// a second one.
class ConsoleBridge : public ::testing::Test {
protected:
    win32::Win32Desktop desktop;
    std::unique_ptr<StandinConsole> console = std::make_unique<StandinConsole>("Padawan", true);
};

TEST_F(ConsoleBridge, FindsTheConsoleAndItsFifthChildAsThePane)
{
    EXPECT_EQ(JAConsole::FindConsoleWindow(desktop), win32::FromHwnd(console->Window()));
    EXPECT_EQ(JAConsole::FindConsoleOutputPane(desktop), win32::FromHwnd(console->OutputPane()));
    console->PrintLine("Bob connected");
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, console->PaneText());
}

TEST_F(ConsoleBridge, TheWalkTypesIntoTheInputLineAndStopsAtCopy)
{
    console->SetServerRules(standin::ListenServer);
    // The walk takes the command as its pending text and empties it once typed; the outcome tells
    // whether that happened.
    JAConsole::CommandWalk walk{"say Hi"};
    JAConsole::WalkConsoleChildren(desktop, JAConsole::FindConsoleWindow(desktop), walk);
    EXPECT_EQ(walk.outcome, JAConsole::SendOutcome::Typed);
    // The game echoes the line before the Enter returns.
    EXPECT_EQ(console->PaneText(), "]say Hi\r\n");
    // Enter has emptied the input line, so nothing is left in front of the next command.
    EXPECT_EQ(GetWindowTextLengthA(console->InputLine()), 0);
    EXPECT_EQ(walk.pending, "");
    // The stand-in executes typed commands on its next frame.
    console->RunFrame();
    EXPECT_EQ(CommandsOf(*console), std::vector<std::string>{"say Hi"});
    EXPECT_EQ(console->PaneText(), "]say Hi\r\nPadawan: Hi\r\n");
}

TEST_F(ConsoleBridge, AConsoleInItsErrorStateGetsNothingTyped)
{
    console->EnterErrorState("Fatal error: out of memory");
    // In the error state the fifth child is a Static with the error text instead of the output
    // pane. The lookup goes by position and still succeeds, so a nonzero handle alone does not
    // prove that the console takes commands.
    const WindowHandle fifth = JAConsole::FindConsoleOutputPane(desktop);
    EXPECT_NE(fifth, 0u);
    EXPECT_NE(fifth, win32::FromHwnd(console->OutputPane()));
    EXPECT_EQ(ClassOf(fifth), "Static");
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, std::string("Fatal error: out of memory"));

    // Taken before the walk, so that even a bare echo in the real pane would show as a difference.
    const std::string before = console->PaneText();
    JAConsole::CommandWalk walk{"say Hi"};
    JAConsole::WalkConsoleChildren(desktop, JAConsole::FindConsoleWindow(desktop), walk);
    EXPECT_EQ(walk.outcome, JAConsole::SendOutcome::NoConsole);
    // The stand-in executes typed commands on its next frame.
    console->RunFrame();
    EXPECT_TRUE(CommandsOf(*console).empty());
    EXPECT_EQ(console->PaneText(), before);
    // The command stays pending because no input line took it.
    EXPECT_EQ(walk.pending, "say Hi");
}

TEST_F(ConsoleBridge, ReadsLongLinesAndAFullConsoleInOnePiece)
{
    const std::string line(300, 'q');
    console->PrintLine(line);
    EXPECT_EQ(JAConsole::GetLastLine(JAConsole::ReadConsolePane(desktop).text.value_or("")), line);

    console->Clear();
    // 32,767 characters in the pane: lines of 98 and a break, then the rest. The game
    // prints LF and shows CR LF.
    std::string full;
    std::string printed;
    // Each round adds 100 characters, 98 letters and CR LF. After 327 rounds full holds 32,700,
    // and another round would pass the limit.
    while (full.size() + 100 <= 32767) {
        const std::string line(98, static_cast<char>('a' + full.size() / 100 % 26));
        full += line + "\r\n";
        printed += line + "\n";
    }
    // 32767 - 32700 - 2 leaves 65 letters, so that with its break the text ends exactly at the
    // limit.
    const std::string last = std::string(32767 - full.size() - 2, 'z');
    full += last + "\r\n";
    printed += last + "\n";
    // Pieces of 5000 pay no heed to line ends, so lines arrive split across prints and must join
    // up again in the pane.
    for (std::size_t at = 0; at < printed.size(); at += 5000)
        console->Print(printed.substr(at, 5000));
    ASSERT_EQ(console->PaneText().size(), 32767u);
    const std::string read = JAConsole::ReadConsolePane(desktop).text.value_or("");
    EXPECT_EQ(read, full);
    // The break at the very end does not count as an empty last line.
    EXPECT_EQ(JAConsole::GetLastLine(read), last);
}

// The pane's text comes through the wide message and is converted once: each of the code
// page's characters is its one byte, so the text's length is the length asked.
TEST_F(ConsoleBridge, ReadsTheCodePagesCharactersAsTheirBytes)
{
    console->PrintLine("caf\xE9 \xF6 \x80 ~");
    const WindowHandle pane = JAConsole::FindConsoleOutputPane(desktop);
    const JAConsole::PaneReading reading = JAConsole::ReadConsolePane(desktop);
    EXPECT_EQ(reading.pane, pane);
    EXPECT_EQ(reading.text, std::string("caf\xE9 \xF6 \x80 ~\r\n"));
    // Ten characters and CR LF make 12 bytes. A conversion to UTF-8 would take more than one byte
    // for each of the three characters above 0x7F, and the lengths would differ.
    EXPECT_EQ(reading.length, reading.text->size());
}

TEST_F(ConsoleBridge, AConsoleClosedAndOpenedAgainIsFoundAfresh)
{
    const WindowHandle firstPane = JAConsole::FindConsoleOutputPane(desktop);
    console->Close();
    EXPECT_EQ(JAConsole::FindConsoleWindow(desktop), 0u);
    EXPECT_EQ(JAConsole::FindConsoleOutputPane(desktop), 0u);
    // With no console the reading holds an empty string, not an absent value.
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, std::string());
    // Must return quietly with no window to type into, and the command is not kept for later: the
    // pane of the next console holds only its own line.
    JAConsole::SendConsoleCommand(desktop, "say nobody hears");

    console = std::make_unique<StandinConsole>("Padawan", true);
    console->PrintLine("back");
    const WindowHandle pane = JAConsole::FindConsoleOutputPane(desktop);
    EXPECT_EQ(pane, win32::FromHwnd(console->OutputPane()));
    EXPECT_NE(pane, firstPane);
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, std::string("back\r\n"));
}

TEST_F(ConsoleBridge, ScannerReportsThroughRealMessagesAndNeverItsOwnEcho)
{
    PollGroup group(desktop);
    ChatScanner scanner(desktop);
    std::vector<std::string> events;
    // The handler answers from inside the report, so the scanner's own line enters the pane it is
    // polling.
    scanner.SetChatScanHandler([&](const std::string& line) {
        events.push_back(line);
        scanner.Say("Nice job, Bob!");
    });
    group.Join(scanner);
    console->PrintLine("Bob has defeated Padawan!");
    group.Tick();
    // The second tick gives the scanner the chance to meet its own echo, which must not become a
    // second event. No frame is run, so the pane shows the echo but no chat line from the game.
    group.Tick();
    EXPECT_EQ(events, std::vector<std::string>{"Bob has defeated Padawan!"});
    EXPECT_EQ(console->PaneText(), "Bob has defeated Padawan!\r\n]say Nice job, Bob!\r\n");
}

// The responder's answers typed into the stand-in and executed by it, as the game would.
struct AnswerCase {
    const char* line;
    int scanner; // its row of the scanner table, from 1
    std::vector<std::string> commands;
};

class ResponderThroughTheConsole : public ConsoleBridge, public ::testing::WithParamInterface<AnswerCase> {};

// Types each answer at once: the pacing of the outgoing queue is not what this checks.
class TypingOutbox final : public Outbox {
public:
    explicit TypingOutbox(Desktop& desktop)
        : desktop_(desktop)
    {
    }
    void Answer(const std::string& command) override { JAConsole::SendConsoleCommand(desktop_, command); }
    // Drops the delay and asks for the late command on the spot. If there is none by then, an
    // empty string is passed on to Answer.
    void AnswerAfter(double, LateCommand command) override { Answer(command().value_or(std::string())); }
    void AskName() override { Answer("name"); }
    bool TakesAnswers() const override { return true; }

private:
    Desktop& desktop_;
};

// Time stands still at 0, so no result here depends on how fast the test runs.
class StoppedClock final : public Clock {
public:
    double Seconds() override { return 0.0; }
};

TEST_P(ResponderThroughTheConsole, TheGameRunsExactlyTheAnswer)
{
    Form1Data data;
    // Switches every rule on with its default template, so the expected answers below come from
    // the table's own texts.
    for (const RuleRow& row : kRuleTable) {
        data.SwitchOf(row.number) = "true";
        data.TemplateOf(row.number) = row.defaultTemplate;
    }
    StoppedClock clock;
    TypingOutbox outbox(desktop);
    PlayerName player(clock, outbox);
    player.FollowReply("\"name\" is:\"Padawan\" default:\"Padawan\""); // the game told the name
    Responder responder(data, player, clock, outbox);
    // The case counts scanners from 1 and the array from 0.
    responder.Run(kChatScanners[GetParam().scanner - 1], GetParam().line);
    // The stand-in executes typed commands on its next frame.
    console->RunFrame();
    EXPECT_EQ(CommandsOf(*console), GetParam().commands);
}

// Semicolons and quotes in a name are left out of the answer: x;disconnect; becomes xdisconnect,
// and the game runs one say instead of splitting the line at the semicolon. The first case gives
// two commands, in the order they were typed and within one frame. The last is answered by asking
// for the name.
INSTANTIATE_TEST_SUITE_P(Lines, ResponderThroughTheConsole,
    ::testing::Values(AnswerCase{"Bob has become engaged in a duel with Padawan!", 2, {"bow", "say Good luck, Bob."}},
        AnswerCase{"Padawan has defeated Bob!", 6, {"say Good fight, Bob!"}},
        AnswerCase{"x;disconnect; entered the game", 2, {"say Hi, xdisconnect!"}},
        AnswerCase{"\";quit;\" has defeated Padawan!", 6, {"say Nice job, quit!"}},
        AnswerCase{"Loading dll file cgame.", 1, {"name"}}));

#ifdef _WIN64
// The bridge keeps a handle in 32 bits, and Windows uses only that many in a 64-bit HWND. Widening
// it again must give the identical handle, or calls would go to no window.
TEST(WindowHandles, SixtyFourBitHandlesRoundTripThroughTheirThirtyTwoBitValue)
{
    StandinConsole console("Padawan", true);
    const HWND window = console.Window();
    EXPECT_EQ(win32::ToHwnd(win32::FromHwnd(window)), window);
}
#endif

} // namespace
} // namespace moxtrel
