// Sessions of the lines the game really prints, against the stand-in's dedicated server
// with its flood guard, the player named Bob: other players' lines that hold the name or a
// trigger answer nothing, a crafted name cannot take over the player's, a real rename is
// followed through the game's reply, an arrival after a map load without any "entered the
// game" is greeted, the end of a match gets one "Good Game!", and the wish follows the bow
// at once. Each script waits for what Moxtrel does, and a line answered last shows that
// every line before it was read.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

class RealLinesTest : public EndToEndTest {
protected:
    // Every rule on, with its default template.
    void SetUp() override
    {
        EndToEndTest::SetUp();
        for (int rule = 1; rule <= 7; ++rule)
            WriteMoxtrelSetting("enabled" + std::to_string(rule), "true");
    }

    // Plays the script against Moxtrel, the game's player named Bob; the transcript.
    std::vector<TranscriptEntry> Play(const std::string& tag, const ConsoleScript& script)
    {
        if (!StartConsole(tag, script, "Bob"))
            return {};
        form1_ = StartMoxtrel(tag);
        if (!form1_.Window() || !console_->Process().WaitForExit(90000))
            return {};
        EXPECT_EQ(console_->MissedStep(), "");
        return console_->Transcript();
    }

    Form1Driver form1_{nullptr};
};

TEST_F(RealLinesTest, OtherPlayersLinesThatHoldTheNameAnswerNothing)
{
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Jim has become engaged in a duel with Bobby!")
        .Print(0, "JimBob has become engaged in a duel with Ann!")
        .Print(0, "JimBob has defeated Ann!")
        .Print(0, "Not connected to a server.")
        .Print(0, "Grey has defeated Bobo!")
        .Print(0, "Ann has become engaged in a duel with Bob!")
        .AwaitTook(0, "say Good luck, Ann.")
        .Quit(0);
    const std::vector<TranscriptEntry> transcript = Play("real-others", script);
    EXPECT_EQ(TextsOfKind(transcript, "command"), (std::vector<std::string>{"name", "bow", "say Good luck, Ann."}));
    EXPECT_TRUE(ServerIgnored(transcript).empty());
}

// A player named "Bob renamed to Evil" renames: the line starts as the player's rename
// would, the game is asked, and its reply keeps the name.
TEST_F(RealLinesTest, ACraftedRenameLeavesTheNameToTheGame)
{
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Bob renamed to Evil renamed to Zed")
        .AwaitName(0)
        .Print(0, "Evil renamed to Zed died.")
        .Print(0, "Bob died.")
        .AwaitTook(0, "say Oops!")
        .Quit(0);
    const std::vector<TranscriptEntry> transcript = Play("real-crafted-rename", script);
    EXPECT_EQ(TextsOfKind(transcript, "command"), (std::vector<std::string>{"name", "name", "say Oops!"}));
    EXPECT_EQ(form1_.Text(Form1Control::UserName), "Bob");
}

// The player renames in the game's console: the game prints the rename, Moxtrel asks, and
// the reply moves the name; the next death is the new name's.
TEST_F(RealLinesTest, ARealRenameIsFollowedThroughTheGamesReply)
{
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Bob died.")
        .AwaitTook(0, "say Oops!")
        .Type(0, "name Rob")
        .AwaitName(0)
        .Print(0, "Bob died.")
        .Print(0, "Rob died.")
        .AwaitTook(0, "say Oops!")
        .Quit(0);
    const std::vector<TranscriptEntry> transcript = Play("real-rename", script);
    EXPECT_EQ(ServerTook(transcript), (std::vector<std::string>{"say Oops!", "userinfo \\name\\Rob", "say Oops!"}));
    EXPECT_TRUE(ServerIgnored(transcript).empty());
    EXPECT_EQ(form1_.Text(Form1Control::UserName), "Rob");
}

// A server that prints no "entered the game" (the Duel type): after the player's own map
// load, a player who connects is greeted as any other.
TEST_F(RealLinesTest, AnArrivalAfterAMapLoadWithoutEnteredTheGameIsGreeted)
{
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Loading dll file cgame.")
        .AwaitName(0)
        .Print(0, "Cal connected")
        .AwaitTook(0, "say Hi, Cal!")
        .Quit(0);
    const std::vector<TranscriptEntry> transcript = Play("real-map-load", script);
    EXPECT_EQ(ServerTook(transcript), std::vector<std::string>{"say Hi, Cal!"});
}

// A duel match ends: its lines come together and give one answer.
TEST_F(RealLinesTest, TheEndOfAMatchGetsOneGoodGame)
{
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Dan hit the win limit.")
        .Print(0, "Timelimit hit.")
        .Print(0, "Dan has defeated Bob!")
        .AwaitTook(0, "say Nice job, Dan!")
        .Quit(0);
    const std::vector<TranscriptEntry> transcript = Play("real-match-end", script);
    EXPECT_EQ(ServerTook(transcript), (std::vector<std::string>{"say Good Game!", "say Nice job, Dan!"}));
    EXPECT_TRUE(ServerIgnored(transcript).empty());
}

// The bow never meets the server's guard, so the wish goes with it, within the second a
// server command would have started, and the server takes both.
TEST_F(RealLinesTest, TheWishFollowsTheBowAtOnce)
{
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Ann has become engaged in a duel with Bob!")
        .AwaitTook(0, "say Good luck, Ann.")
        .Quit(0);
    const std::vector<TranscriptEntry> transcript = Play("real-bow-wish", script);
    EXPECT_EQ(ServerTook(transcript), (std::vector<std::string>{"bow", "say Good luck, Ann."}));
    EXPECT_TRUE(ServerIgnored(transcript).empty());
    const auto tookAt = [&](const std::string& command) {
        for (const TranscriptEntry& entry : transcript) {
            if (entry.kind == "took" && entry.text == command)
                return entry.milliseconds;
        }
        return -1LL;
    };
    ASSERT_GE(tookAt("bow"), 0);
    EXPECT_LT(tookAt("say Good luck, Ann.") - tookAt("bow"), 1000) << "the wish waited for a server slot";
}

} // namespace
} // namespace moxtrel::testsupport
