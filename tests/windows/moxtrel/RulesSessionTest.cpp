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

    // The own arrival is answered three seconds later; the death comes once that answer is
    // in, so that the two answers' order is the lines' order.
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Padawan has become engaged in a duel with Bob!")
        .Print(0, "Bob has become engaged in a duel with Padawan!")
        .Print(0, "Padawan has defeated Bob!")
        .Print(0, "Bob has defeated Padawan!")
        .Print(0, "Bob entered the game")
        .Print(0, "Bob connected")
        .Print(0, "Padawan entered the game")
        .AwaitTook(0, "say Hey Everyone!")
        .Print(0, "Padawan died.")
        .AwaitTook(0, "say Oops!")
        .Quit(0);
    ASSERT_TRUE(StartConsole("rules-session", script));
    Form1Driver form1 = StartMoxtrel("rules-session");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");
    const std::vector<TranscriptEntry> transcript = console_->Transcript();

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
