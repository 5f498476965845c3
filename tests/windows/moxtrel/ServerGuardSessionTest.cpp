// A session against a dedicated server's flood guard: a duel and its win, players
// arriving close together, the player's own chat, a map change that announces everyone
// again. The server takes every answer, in order, and ignores none; each arrival is
// greeted once.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

TEST_F(EndToEndTest, TheServerTakesEveryAnswerInOrderAndIgnoresNone)
{
    {
        Form1Driver form1 = StartMoxtrel("guard-editor");
        ASSERT_TRUE(form1.Window());
        for (int rule : {4, 5})
            ASSERT_TRUE(form1.SetRuleSwitch(rule, true)) << "rule " << rule;
        ASSERT_TRUE(CloseMoxtrel());
    }

    // The spans before the map load are the point: the lines come within the second of
    // the player's chat and of each other. The map load comes once every answer is in.
    ConsoleScript script; // the stand-in's guard is on, at a dedicated server's second
    script.AwaitName(0)
        .Chat(0, "gg all")
        .Print(300, "Padawan has become engaged in a duel with Bob!")
        .Print(600, "Padawan has defeated Bob!")
        .Print(900, "Ann connected")
        .Print(1100, "Cid connected")
        .Print(1500, "Ann entered the game")
        .AwaitTook(1500, "say Hi, Cid!")
        .Print(0, "Loading dll file cgame.")
        .Print(400, "Ann entered the game")
        .Print(500, "Cid entered the game")
        .Print(1000, "Padawan entered the game")
        .AwaitTook(1000, "say Hey Everyone!")
        // The span is the point: a greeting of the map change would come within it.
        .Quit(3000);
    ASSERT_TRUE(StartConsole("guard-session", script));
    ASSERT_TRUE(StartMoxtrel("guard-session").Window());
    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");

    const std::vector<TranscriptEntry> transcript = console_->Transcript();
    const std::vector<std::string> expected{
        "say \"gg all\"",
        "bow",
        "say Good luck, Bob.",
        "say Good fight, Bob!",
        "say Hi, Ann!",
        "say Hi, Cid!",
        "say Hey Everyone!",
    };
    EXPECT_EQ(ServerTook(transcript), expected);
    EXPECT_TRUE(ServerIgnored(transcript).empty());
    const std::vector<std::string> commands = Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "name"), 2) << "at the start and at the map load";
}

} // namespace
} // namespace moxtrel::testsupport
