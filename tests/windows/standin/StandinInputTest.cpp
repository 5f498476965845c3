// The input line: what the Enter does before the message returns, and what reaches the
// pending command text.

#include "StandinTestSupport.h"

#include <gtest/gtest.h>

namespace moxtrel::standin {
namespace {

using namespace support;

class StandinInput : public ::testing::Test {
protected:
    // About the input line: a listen server takes every command and answers at once.
    StandinInput() { console.SetServerRules(ListenServer); }
    StandinConsole console{"Padawan", true};
};

TEST_F(StandinInput, EnterEchoesAndEmptiesTheLineBeforeItReturns)
{
    console.PrintLine("Bob connected");
    TypeLine(console, "say Good luck, Bob.");
    EXPECT_EQ(console.PaneText(), "Bob connected\r\n]say Good luck, Bob.\r\n");
    EXPECT_EQ(TextOf(console.InputLine()), "");
    // Executed on the next frame, not inside the Enter.
    EXPECT_TRUE(Commands(console).empty());

    console.RunFrame();
    EXPECT_EQ(Commands(console), std::vector<std::string>{"say Good luck, Bob."});
    EXPECT_EQ(console.PaneText(), "Bob connected\r\n]say Good luck, Bob.\r\nPadawan: Good luck, Bob.\r\n");
}

TEST_F(StandinInput, TheFrameTimerExecutesWhatWasTyped)
{
    TypeLine(console, "\\bow");
    ASSERT_TRUE(WaitUntil([&] { return !Commands(console).empty(); }));
    EXPECT_EQ(Commands(console), std::vector<std::string>{"bow"});
}

struct LengthCase {
    std::size_t typed;
    std::size_t echoed;   // the game reads at most 1,023 characters
    std::size_t executed; // and takes at most 507 of them as a command
};

const LengthCase LengthCases[] = {
    {507, 507, 507},
    {508, 508, 507},
    {600, 600, 507},
    {1100, 1023, 507},
};

TEST_F(StandinInput, LongLinesAreEchoedUpTo1023AndExecutedUpTo507Characters)
{
    for (const LengthCase& length : LengthCases) {
        SCOPED_TRACE(length.typed);
        console.Clear();
        const std::size_t before = Commands(console).size();
        // "bow" and then digits, so that a cut shows where it fell.
        std::string line = "bow ";
        while (line.size() < length.typed)
            line += static_cast<char>('0' + line.size() % 10);
        TypeLine(console, line);
        EXPECT_EQ(console.PaneText(), "]" + line.substr(0, length.echoed) + "\r\n");
        console.RunFrame();
        const std::vector<std::string> commands = Commands(console);
        ASSERT_EQ(commands.size(), before + 1);
        EXPECT_EQ(commands.back(), line.substr(0, length.executed));
    }
}

TEST_F(StandinInput, OtherCharactersStillReachTheEditBox)
{
    SendMessageA(console.InputLine(), WM_CHAR, 'b', 1);
    SendMessageA(console.InputLine(), WM_CHAR, 'o', 1);
    SendMessageA(console.InputLine(), WM_CHAR, 'w', 1);
    EXPECT_EQ(TextOf(console.InputLine()), "bow");
    SendMessageA(console.InputLine(), WM_CHAR, '\r', 1);
    EXPECT_EQ(TextOf(console.InputLine()), "");
    EXPECT_EQ(console.PaneText(), "]bow\r\n");
}

TEST_F(StandinInput, AnEmptyEnterIsEchoedButExecutesNothing)
{
    TypeLine(console, "");
    EXPECT_EQ(console.PaneText(), "]\r\n");
    console.RunFrame();
    EXPECT_TRUE(Commands(console).empty());
}

TEST_F(StandinInput, LinesTypedBeforeOneFrameRunInOrderAndAnOpenQuoteEndsWithItsLine)
{
    TypeLine(console, "say \"open quote; still open");
    TypeLine(console, "name Bob");
    console.RunFrame();
    EXPECT_EQ(Commands(console), (std::vector<std::string>{"say \"open quote; still open", "name Bob"}));
    EXPECT_EQ(console.PlayerName(), "Bob");
}

TEST_F(StandinInput, EveryLineBreakInTheTypedTextEndsACommandInsideQuotesOrNot)
{
    TypeLine(console, "say \"a\rb\";bow\nname Bob");
    EXPECT_EQ(console.PaneText(), "]say \"a\r\nb\";bow\r\nname Bob\r\n");
    console.RunFrame();
    // After the CR the quote count starts again, so the second quote opens and the ';' is quoted.
    EXPECT_EQ(Commands(console), (std::vector<std::string>{"say \"a", "b\";bow", "name Bob"}));
    EXPECT_EQ(console.PlayerName(), "Bob");
}

} // namespace
} // namespace moxtrel::standin
