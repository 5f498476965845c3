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

    ConsoleScript script; // the stand-in's guard is on, at a dedicated server's second
    script.Chat(6000, "gg all")
        .Print(6300, "Padawan has become engaged in a duel with Bob!")
        .Print(6600, "Padawan has defeated Bob!")
        .Print(6900, "Ann connected")
        .Print(7100, "Cid connected")
        .Print(7500, "Ann entered the game")
        .Print(13000, "Loading dll file cgame.")
        .Print(13400, "Ann entered the game")
        .Print(13500, "Cid entered the game")
        .Print(14000, "Padawan entered the game")
        .Quit(19500);
    ASSERT_TRUE(StartConsole("guard-session", script));
    ASSERT_TRUE(StartMoxtrel("guard-session").Window());
    ASSERT_TRUE(console_->Process().WaitForExit(60000));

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
