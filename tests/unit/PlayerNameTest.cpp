#include "responder/PlayerName.h"
#include "FakeClock.h"
#include "RecordingOutbox.h"
#include "ResponderFixture.h"

namespace moxtrel {
namespace {

using testsupport::FakeClock;
using testsupport::RecordingOutbox;

constexpr WindowHandle kConsole = 0x5C0;
constexpr WindowHandle kNextConsole = 0x5C4;

// A player name on a fake clock, its queries recorded.
class PlayerNameTest : public ::testing::Test {
protected:
    // The name as it stands after start-up and then the given events: typed into the box
    // (given), and a console not seen before (not given again).
    void Arrange(const std::string& name, bool given)
    {
        player.Typed(name);
        if (!given)
            player.FollowConsole(kNextConsole);
        outbox.answers.clear();
    }

    FakeClock clock;
    RecordingOutbox outbox;
    PlayerName player{clock, outbox};
};

struct NameCase {
    const char* before;
    bool given; // the name before came from the game or the player, not from start-up
    const char* line;
    const char* after;
    bool knownAfter;
};

class FollowReplyTest : public PlayerNameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FollowReplyTest, TakesTheNameFromTheGamesOwnLinesOnly)
{
    Arrange(GetParam().before, GetParam().given);
    player.FollowReply(GetParam().line);
    EXPECT_EQ(player.Name(), GetParam().after);
    EXPECT_EQ(player.Known(), GetParam().knownAfter);
    EXPECT_EQ(player.TakeBoxOwed(), std::string(GetParam().before) != GetParam().after)
        << "the box is shown a name the game told, and only one it does not show";
}

INSTANTIATE_TEST_SUITE_P(Lines, FollowReplyTest,
    ::testing::Values(NameCase{"Padawan", false, "\"name\" is:\"Bob\" default:\"Padawan\"", "Bob", true},
        NameCase{"Padawan", false, "\"name\" is:\"Padawan\" default:\"Padawan\"", "Padawan", true},
        NameCase{"Padawan", false, "\"name\" is:\"\" default:\"Padawan\"", "", false},
        NameCase{"Padawan", false, "\"name\" is:\"^1 ^7\" default:\"Padawan\"", "^1 ^7", false},
        NameCase{"Padawan", false, "\"name\" is:\"Bobby default:\"Y\"", "Bobb", true},
        // Only the game's own reply: its marker starts the line.
        NameCase{"Kyle", true, "Mallory: \"name\" is:\"Bob\" default:\"Padawan\"", "Kyle", true},
        NameCase{"Padawan", false, "xx \"name\" is:\"Bob\" default:\"Padawan\"", "Padawan", false},
        // The reply's default cannot hold a rename: names hold no '"', so it is not the name.
        NameCase{"Padawan", false, "\"name\" is:\"Bob\" default:\"Bob renamed to X\"", "Bob", true},
        // Without the default marker, or without room for the name's closing quote, the
        // reply leaves the name alone.
        NameCase{"Padawan", false, "\"name\" is:\"Bob\"", "Padawan", false},
        NameCase{"Padawan", false, "\"name\" is:\" default:\"Padawan\"", "Padawan", false},
        NameCase{"Padawan", false, " default:\"\"name\" is:\"Bob\"", "Padawan", false},
        NameCase{"Kyle", true, "Bob: hello", "Kyle", true}));

struct RenameCase {
    const char* name;
    bool given;
    const char* line;
    bool ownRename;
};

class IsOwnRenameTest : public PlayerNameTest, public ::testing::WithParamInterface<RenameCase> {};

// A rename of the known name, as the console shows it, at the line's start.
TEST_P(IsOwnRenameTest, TheKnownNameThenTheMarkerStartTheLine)
{
    Arrange(GetParam().name, GetParam().given);
    EXPECT_EQ(player.IsOwnRename(GetParam().line), GetParam().ownRename);
}

INSTANTIATE_TEST_SUITE_P(Lines, IsOwnRenameTest,
    ::testing::Values(RenameCase{"Kyle", true, "Kyle renamed to Bob", true},
        RenameCase{"Kyle", true, "Kyle renamed to Evil renamed to Zed", true},
        RenameCase{"^1Kyle^7", true, "Kyle renamed to Bob", true},
        RenameCase{"Kyle", true, "kyle renamed to Bob", false}, RenameCase{"Kyle", true, "Kyler renamed to Bob", false},
        // The start-up name is the game's default, which other players carry too.
        RenameCase{"Padawan", false, "Padawan renamed to Bob", false},
        // An empty name, or one of colour codes only, is no name to follow.
        RenameCase{"", true, "Bob renamed to Joe", false}, RenameCase{"^1", true, "^1 renamed to Joe", false},
        RenameCase{"Kyle", true, "xx Kyle renamed to Bob", false},
        RenameCase{"Kyle", true, "Mallory: Kyle renamed to Bob", false},
        RenameCase{"Kyle", true, "(Mallory): Kyle renamed to Bob", false}));

// The typed name is the player's at once, and given; the box's own text coming back is no
// new name, and a typed name is nothing the box still has to be shown.
TEST_F(PlayerNameTest, TheTypedNameIsGiven)
{
    EXPECT_EQ(player.Name(), kStartUpName);
    EXPECT_FALSE(player.Known()) << "the start-up name is the game's default";
    player.Typed(kStartUpName);
    EXPECT_FALSE(player.Known());
    player.Typed("Kyle");
    EXPECT_EQ(player.Name(), "Kyle");
    EXPECT_TRUE(player.Known());
    EXPECT_FALSE(player.TakeBoxOwed());
    player.FollowReply("\"name\" is:\"Jan\" default:\"Padawan\"");
    EXPECT_TRUE(player.TakeBoxOwed());
    EXPECT_FALSE(player.TakeBoxOwed()) << "once per name told";
}

// The game is asked at start; a query that was not typed is owed to the console's next
// line; a console not seen before is asked, and its lines say nothing about the player
// until it tells the name.
TEST_F(PlayerNameTest, AsksAtStartForAnOwedQueryAndOfEveryNewConsole)
{
    player.Start(kConsole);
    EXPECT_EQ(outbox.answers, std::vector<std::string>{"name"});
    player.FollowReply("\"name\" is:\"Kyle\" default:\"Padawan\"");
    outbox.answers.clear();

    player.FollowConsole(kConsole);
    EXPECT_TRUE(outbox.answers.empty()) << "the console seen before";
    player.QueryLeft(false);
    player.FollowConsole(0);
    EXPECT_TRUE(outbox.answers.empty()) << "owed, but no console to ask";
    EXPECT_TRUE(player.Known()) << "no console is no other game";
    player.FollowConsole(kConsole);
    EXPECT_EQ(outbox.answers, std::vector<std::string>{"name"}) << "the console back: the owed query";
    outbox.answers.clear();
    player.FollowConsole(kConsole);
    EXPECT_TRUE(outbox.answers.empty()) << "owed once";

    player.QueryLeft(true);
    player.FollowConsole(kNextConsole);
    EXPECT_EQ(outbox.answers, std::vector<std::string>{"name"});
    EXPECT_FALSE(player.Known());
    EXPECT_EQ(player.Name(), "Kyle") << "kept until the new console tells it";
}

// While no name was ever given, a line asks again, at most every two seconds; once
// given, never.
TEST_F(PlayerNameTest, AMissedReplyIsAskedForAgainUntilANameIsGiven)
{
    player.Start(kConsole);
    outbox.answers.clear();
    const struct {
        double at;
        bool asks;
    } lines[] = {{1.9, false}, {2.0, true}, {3.0, false}, {3.9, false}, {4.1, true}};
    for (const auto& line : lines) {
        clock.now = line.at;
        player.AskAgainIfMissed();
        EXPECT_EQ(outbox.answers.size(), line.asks ? 1u : 0u) << "at " << line.at;
        outbox.answers.clear();
    }
    player.FollowReply("\"name\" is:\"Padawan\" default:\"Padawan\"");
    clock.now = 60;
    player.AskAgainIfMissed();
    EXPECT_TRUE(outbox.answers.empty());
}

using NameTrackingRows = testsupport::ResponderTest;

// The first scanner asks the game on the player's rename; the name moves with the reply.
TEST_F(NameTrackingRows, ARenameAsksTheGameOnceAndTheReplyRenames)
{
    EXPECT_EQ(Run(1, "Padawan renamed to Bob"), std::vector<std::string>{"name"});
    EXPECT_TRUE(Run(3, "Padawan renamed to Bob").empty());
    EXPECT_TRUE(Run(4, "Padawan renamed to Bob").empty());
    EXPECT_EQ(player.Name(), "Padawan");
    Run(3, "\"name\" is:\"Bob\" default:\"Padawan\"");
    EXPECT_EQ(player.Name(), "Bob");
}

TEST_F(NameTrackingRows, OnlyTheFirstScannerAsksAgainOnTheExactMapLoadLine)
{
    EXPECT_EQ(Run(1, "Loading dll file cgame."), std::vector<std::string>{"name"});
    EXPECT_TRUE(Run(3, "Loading dll file cgame.").empty());
    EXPECT_TRUE(Run(4, "Loading dll file cgame.").empty());
    EXPECT_TRUE(Run(1, "loading dll file cgame.").empty());
    EXPECT_TRUE(Run(1, "Loading dll file cgame. ").empty());
}

} // namespace
} // namespace moxtrel
