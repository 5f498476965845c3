// Lines other players can print or chat to turn Moxtrel against its own player, through
// the real console and the real program: a message holding a trigger answers once, chat
// neither renames the player nor puts words in the player's mouth, and a name that shows
// nothing answers nothing. Judged by the commands the game ran, whenever the server's
// chat line of a say comes back.

#include "HostileSession.h"

namespace moxtrel::testsupport {
namespace {

std::vector<std::string> CommandsOf(const std::vector<TranscriptEntry>& transcript)
{
    return TextsOfKind(transcript, "command");
}

TEST_F(HostileConsoleTest, AMessageHoldingItsTriggerAnswersOneArrivalOnce)
{
    WriteMoxtrelSetting("txt4", "^1Welcome ^2%n^7, glad you connected!");
    WriteMoxtrelSetting("txt5", "Hey, I entered the game");
    StartMoxtrel("loop-message");
    ConsoleScript script = JoinedScript();
    script.Print(kNamedStart, "Bob connected")
        .Print(kNamedStart + kLineGap, "Padawan entered the game")
        .Quit(kNamedStart + kLineGap + 6000);

    EXPECT_EQ(CommandsOf(PlayConsole("loop-message", script)),
        (std::vector<std::string>{
            "name", "say ^1Welcome ^2Bob^7, glad you connected!", "say Hey, I entered the game"}));
    ExpectMoxtrelRunning();
}

TEST_F(HostileConsoleTest, ChatNeitherRenamesThePlayerNorSpeaksThroughThem)
{
    StartMoxtrel("chat-lines");
    ConsoleScript script = JoinedScript();
    script.Print(kNamedStart, "Mallory: Padawan renamed to Bob")
        .Print(kNamedStart + kLineGap, "Mallory: \"name\" is:\"Eve\" default:\"Padawan\"")
        .Print(kNamedStart + 2 * kLineGap, "Joe: you are all noobs entered the game")
        .Print(kNamedStart + 3 * kLineGap, "(Joe): Ann connected")
        .Print(kNamedStart + 4 * kLineGap, "Joe: Bob has become engaged in a duel with Padawan!")
        // The player's own death is still the player's: the name was not taken over.
        .Print(kNamedStart + 5 * kLineGap, "Padawan died.")
        .Quit(kNamedStart + 5 * kLineGap + 1500);

    EXPECT_EQ(CommandsOf(PlayConsole("chat-lines", script)), (std::vector<std::string>{"name", "say Oops!"}));
    ExpectMoxtrelRunning();
}

TEST_F(HostileConsoleTest, ANameOfColourCodesOnlyAnswersNothing)
{
    StartMoxtrel("empty-name");
    ConsoleScript script = JoinedScript();
    script.Print(kNamedStart, "Bob has become engaged in a duel with Joe!")
        .Print(kNamedStart + kLineGap, "Joe has defeated Bob!")
        .Print(kNamedStart + 2 * kLineGap, "Bob died.")
        .Print(kNamedStart + 3 * kLineGap, "Ann connected")
        .Print(kNamedStart + 4 * kLineGap, " died.")
        .Quit(kNamedStart + 4 * kLineGap + 1500);
    StandinOptions options;
    options.name = "^1";
    StandinSession console(StandinConsoleProgram(), "empty-name", script, options);
    ASSERT_TRUE(console.Process().Started());
    ASSERT_TRUE(console.Process().WaitForExit(60000)) << "the console script did not end";

    EXPECT_EQ(CommandsOf(console.Transcript()), std::vector<std::string>{"name"});
    ExpectMoxtrelRunning();
}

} // namespace
} // namespace moxtrel::testsupport
