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
    // The span after the last answer is the point: an answer to Moxtrel's own chat line
    // would be typed within it (the arrival rule's three seconds and the server's second).
    script.Print(0, "Bob connected")
        .AwaitTook(0, "say ^1Welcome ^2Bob^7, glad you connected!")
        .Print(0, "Padawan entered the game")
        .AwaitTook(0, "say Hey, I entered the game")
        .Quit(5000);

    EXPECT_EQ(CommandsOf(PlayConsole("loop-message", script)),
        (std::vector<std::string>{
            "name", "say ^1Welcome ^2Bob^7, glad you connected!", "say Hey, I entered the game"}));
    ExpectMoxtrelRunning();
}

TEST_F(HostileConsoleTest, ChatNeitherRenamesThePlayerNorSpeaksThroughThem)
{
    StartMoxtrel("chat-lines");
    ConsoleScript script = JoinedScript();
    // Lines are answered in order: once the last line's answer is in, nothing else was
    // typed for the lines before it.
    script.Print(0, "Mallory: Padawan renamed to Bob")
        .Print(0, "Mallory: \"name\" is:\"Eve\" default:\"Padawan\"")
        .Print(0, "Joe: you are all noobs entered the game")
        .Print(0, "(Joe): Ann connected")
        .Print(0, "Joe: Bob has become engaged in a duel with Padawan!")
        // The player's own death is still the player's: the name was not taken over.
        .Print(0, "Padawan died.")
        .AwaitTook(0, "say Oops!")
        .Quit(0);

    EXPECT_EQ(CommandsOf(PlayConsole("chat-lines", script)), (std::vector<std::string>{"name", "say Oops!"}));
    ExpectMoxtrelRunning();
}

TEST_F(HostileConsoleTest, ANameOfColourCodesOnlyAnswersNothing)
{
    StartMoxtrel("empty-name");
    ConsoleScript script = JoinedScript();
    // Nothing is typed, so nothing marks the lines as handled: the span is the point,
    // every answer they could call for would be typed within it.
    script.Print(0, "Bob has become engaged in a duel with Joe!")
        .Print(0, "Joe has defeated Bob!")
        .Print(0, "Bob died.")
        .Print(0, "Ann connected")
        .Print(0, " died.")
        .Quit(3000);
    StandinOptions options;
    options.name = "^1";

    EXPECT_EQ(CommandsOf(PlayConsole("empty-name", script, options)), std::vector<std::string>{"name"});
    ExpectMoxtrelRunning();
}

} // namespace
} // namespace moxtrel::testsupport
