// The game stops just as Moxtrel types a duel's bow over the player's half-typed line: the
// bow's text reaches the input line only after Moxtrel's message has timed out. Once the
// game answers again Moxtrel puts the player's line back before it types the wish; the bow
// is never entered, typed again or left in the line, and the player's text is never sent.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

constexpr char kHalfTyped[] = "say half";

std::string InputLineText()
{
    const HWND input = ConsoleInputLine();
    char text[256] = {};
    DWORD_PTR copied = 0;
    if (!input || !SendMessageTimeoutA(
                      input, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &copied))
        return "<no answer>";
    return text;
}

TEST_F(EndToEndTest, AStopAsTheBowArrivesLosesNothingOfThePlayersLine)
{
    ConsoleScript script;
    script.AwaitName(0)
        .HangOnText(0, 2000, "\\bow")
        .Print(0, "Bob has become engaged in a duel with Padawan!")
        .AwaitCommand(0, "say Good luck, Bob.")
        .Quit(600000); // ended by the test
    ASSERT_TRUE(StartConsole("stopped-typing", script));
    // The player's keys, as the game's window receives them, before Moxtrel starts.
    const HWND input = ConsoleInputLine();
    ASSERT_TRUE(input);
    for (const char* key = kHalfTyped; *key; ++key)
        PostMessageA(input, WM_CHAR, static_cast<unsigned char>(*key), 1);
    ASSERT_TRUE(WaitUntil([] { return InputLineText() == kHalfTyped; }));

    Form1Driver form1 = StartMoxtrel("stopped-typing");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("say Good luck, Bob."); }, 60000)) << "the wish was never typed";
    EXPECT_TRUE(WaitUntil([] { return InputLineText() == kHalfTyped; })) << "the line holds " << InputLineText();

    const std::vector<std::string> commands = Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "bow"), 0) << "the bow the game stopped on was entered";
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "say Good luck, Bob."), 1);
    for (const std::string& typed : TypedLines(console_->Transcript()))
        EXPECT_TRUE(typed == "name" || typed == "say Good luck, Bob.") << "entered: " << typed;
    EXPECT_EQ(console_->MissedStep(), "");
}

} // namespace
} // namespace moxtrel::testsupport
