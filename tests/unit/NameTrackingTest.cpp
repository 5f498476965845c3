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
        NameCase{"Kyle", true, "Kyle renamed to Bob", "Bob", true},
        NameCase{"Kyle", true, "kyle renamed to Bob", "Kyle", true},
        // The start-up name is the game's default, which other players carry too.
        NameCase{"Padawan", false, "Padawan renamed to Bob", "Padawan", false},
        // An empty name, or one of colour codes only, is no name to follow.
        NameCase{"", true, "Bob renamed to Joe", "", false}, NameCase{"^1", true, "^1 renamed to Joe", "^1", false},
        // Only the game's own lines: its marker, or the tracked name, starts the line.
        NameCase{"Kyle", true, "xx Kyle renamed to Bob", "Kyle", true},
        NameCase{"Kyle", true, "Mallory: Kyle renamed to Bob", "Kyle", true},
        NameCase{"Kyle", true, "(Mallory): Kyle renamed to Bob", "Kyle", true},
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

using NameTrackingHandlers = testsupport::ResponderTest;

TEST_F(NameTrackingHandlers, ThreeHandlersOneRenameRenameOnce)
{
    for (Handler handler : {&Responder::OnChatScan1, &Responder::OnChatScan3, &Responder::OnChatScan4})
        Run(handler, "Padawan renamed to Bob");
    EXPECT_EQ(data.UserName, "Bob");
}

TEST_F(NameTrackingHandlers, OnlyTheFirstScannerAsksAgainOnTheExactReloadLine)
{
    EXPECT_EQ(Run(&Responder::OnChatScan1, "Loading dll file cgame."), std::vector<std::string>{"name"});
    EXPECT_TRUE(Run(&Responder::OnChatScan3, "Loading dll file cgame.").empty());
    EXPECT_TRUE(Run(&Responder::OnChatScan4, "Loading dll file cgame.").empty());
    EXPECT_TRUE(Run(&Responder::OnChatScan1, "loading dll file cgame.").empty());
    EXPECT_TRUE(Run(&Responder::OnChatScan1, "Loading dll file cgame. ").empty());
}

} // namespace
} // namespace moxtrel
