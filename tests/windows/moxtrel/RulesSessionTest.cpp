// A whole scripted game session: the rules answer exactly what the rule table says, with
// rules 4, 5 and 7 switched on through the editor beforehand, and the name reply shows.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

TEST_F(EndToEndTest, ScriptedSessionIsAnsweredWithExactlyTheRuleTablesCommands)
{
    // Switching the three rules on through the editor, and keeping them over a restart.
    {
        Form1Driver form1 = StartMoxtrel("rules-editor");
        ASSERT_TRUE(form1.Window());
        for (int rule : {4, 5, 7})
            ASSERT_TRUE(form1.SetRuleSwitch(rule, true)) << "rule " << rule;
        ASSERT_TRUE(CloseMoxtrel());
    }

    // The script leaves the companion time to start and answer the name query first, and
    // spaces the own arrival (answered three seconds later) from the death that follows.
    ConsoleScript script;
    script.Print(6000, "Padawan has become engaged in a duel with Bob!")
        .Print(6700, "Bob has become engaged in a duel with Padawan!")
        .Print(7400, "Padawan has defeated Bob!")
        .Print(8100, "Bob has defeated Padawan!")
        .Print(8800, "Bob entered the game")
        .Print(9500, "Bob connected")
        .Print(10200, "Padawan entered the game")
        .Print(15500, "Padawan died.")
        .Quit(24000); // the answers leave 1.2 s apart
    ASSERT_TRUE(StartConsole("rules-session", script));
    Form1Driver form1 = StartMoxtrel("rules-session");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(console_->Process().WaitForExit(60000));

    const std::vector<TranscriptEntry> transcript = console_->Transcript();
    const auto firstPrint = std::find_if(transcript.begin(), transcript.end(),
        [](const TranscriptEntry& entry) { return entry.text == "Padawan has become engaged in a duel with Bob!"; });
    const auto nameQuery = std::find_if(transcript.begin(), transcript.end(),
        [](const TranscriptEntry& entry) { return entry.kind == "command" && entry.text == "name"; });
    ASSERT_TRUE(nameQuery < firstPrint) << "Moxtrel was not up before the script began; nothing to judge";

    const std::vector<std::string> expected{
        "name",
        "bow",
        "say Good luck, Bob.",
        "bow",
        "say Good luck, Bob.",
        "say Good fight, Bob!",
        "say Nice job, Bob!",
        "say Hi, Bob!", // one arrival, two lines: one greeting
        "say Hey Everyone!",
        "say Oops!",
    };
    EXPECT_EQ(TextsOfKind(transcript, "command"), expected);
    EXPECT_EQ(form1.Text(Form1Control::UserName), "Padawan");
}

TEST_F(EndToEndTest, NameReplyAndRenameShowInTheUserNameBox)
{
    ASSERT_TRUE(StartConsole("name-reply", ConsoleScript(), "Kyle"));
    Form1Driver form1 = StartMoxtrel("name-reply");
    ASSERT_TRUE(form1.Window());
    EXPECT_TRUE(WaitUntil([&] { return form1.Text(Form1Control::UserName) == "Kyle"; }))
        << "the box shows " << form1.Text(Form1Control::UserName);

    // A rename typed through the command line: the game prints it, the box follows.
    ASSERT_TRUE(WaitUntil([&] { return form1.Text(Form1Control::UserName) == "Kyle"; }));
    form1.Type(Form1Control::CommandLine, "name Jaden\r");
    EXPECT_TRUE(WaitUntil([&] { return form1.Text(Form1Control::UserName) == "Jaden"; }))
        << "the box shows " << form1.Text(Form1Control::UserName);
    EXPECT_TRUE(CommandSent("name Jaden"));
    EXPECT_EQ(form1.Text(Form1Control::CommandLine), "");
}

} // namespace
} // namespace moxtrel::testsupport
