#include "responder/NameTracking.h"
#include "ResponderFixture.h"

namespace moxtrel {
namespace {

struct NameCase {
    const char* before;
    bool given; // the name before came from the game or the player, not from start-up
    const char* line;
    const char* after;
    bool knownAfter;
};

class TrackPlayerNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TrackPlayerNameTest, SetsUserNameFromTheGamesOwnLinesOnly)
{
    Form1Data data;
    data.UserName = GetParam().before;
    data.UserNameGiven = GetParam().given;
    TrackPlayerName(data, GetParam().line);
    EXPECT_EQ(data.UserName, GetParam().after);
    EXPECT_EQ(IsUserNameKnown(data), GetParam().knownAfter);
}

INSTANTIATE_TEST_SUITE_P(Lines, TrackPlayerNameTest,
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

class IsOwnRenameTest : public ::testing::TestWithParam<RenameCase> {};

// A rename of the known name, as the console shows it, at the line's start.
TEST_P(IsOwnRenameTest, TheKnownNameThenTheMarkerStartTheLine)
{
    Form1Data data;
    data.UserName = GetParam().name;
    data.UserNameGiven = GetParam().given;
    EXPECT_EQ(IsOwnRename(data, GetParam().line), GetParam().ownRename);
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

using NameTrackingHandlers = testsupport::ResponderTest;

// The first scanner asks the game on the player's rename; the name moves with the reply.
TEST_F(NameTrackingHandlers, ARenameAsksTheGameOnceAndTheReplyRenames)
{
    EXPECT_EQ(Run(1, "Padawan renamed to Bob"), std::vector<std::string>{"name"});
    EXPECT_TRUE(Run(3, "Padawan renamed to Bob").empty());
    EXPECT_TRUE(Run(4, "Padawan renamed to Bob").empty());
    EXPECT_EQ(data.UserName, "Padawan");
    Run(3, "\"name\" is:\"Bob\" default:\"Padawan\"");
    EXPECT_EQ(data.UserName, "Bob");
}

TEST_F(NameTrackingHandlers, OnlyTheFirstScannerAsksAgainOnTheExactReloadLine)
{
    EXPECT_EQ(Run(1, "Loading dll file cgame."), std::vector<std::string>{"name"});
    EXPECT_TRUE(Run(3, "Loading dll file cgame.").empty());
    EXPECT_TRUE(Run(4, "Loading dll file cgame.").empty());
    EXPECT_TRUE(Run(1, "loading dll file cgame.").empty());
    EXPECT_TRUE(Run(1, "Loading dll file cgame. ").empty());
}

} // namespace
} // namespace moxtrel
