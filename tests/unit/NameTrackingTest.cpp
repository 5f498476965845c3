#include "responder/NameTracking.h"
#include "ResponderFixture.h"

namespace moxtrel {
namespace {

struct NameCase {
    const char* before;
    const char* line;
    const char* after;
};

class TrackPlayerNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TrackPlayerNameTest, SetsUserNameFromTheLine)
{
    Form1Data data;
    data.UserName = GetParam().before;
    TrackPlayerName(data, GetParam().line);
    EXPECT_EQ(data.UserName, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Lines, TrackPlayerNameTest,
    ::testing::Values(NameCase{"Padawan", "\"name\" is:\"Bob\" default:\"Padawan\"", "Bob"},
        NameCase{"Padawan", "xx \"name\" is:\"Bob\" default:\"Padawan\"", "xx Bob"},
        NameCase{"Padawan", "\"name\" is:\"\" default:\"Padawan\"", ""},
        NameCase{"Padawan", "\"name\" is:\"Bobby default:\"Y\"", "Bobb"},
        NameCase{"Padawan", "Padawan renamed to Bob", "Bob"},
        NameCase{"Padawan", "xx Padawan renamed to Bob", "xx Bob"},
        NameCase{"Padawan", "padawan renamed to Bob", "Padawan"},
        NameCase{"", "Bob renamed to Joe", "BobJoe"},
        // Step 2 reads the name step 1 has just set.
        NameCase{"Padawan", "\"name\" is:\"Bob\" default:\"Bob renamed to X\"", "\"name\" is:\"Bob\" default:\"X\""},
        // Without the default marker, or with it first, the reply leaves the name alone.
        NameCase{"Padawan", "\"name\" is:\"Bob\"", "Padawan"},
        NameCase{"Padawan", " default:\"\"name\" is:\"Bob\"", "Padawan"},
        NameCase{"Padawan", "Bob: hello", "Padawan"}));

using NameTrackingHandlers = testing::ResponderTest;

TEST_F(NameTrackingHandlers, ThreeHandlersOneRenameRenameOnce)
{
    data.UserName = "Padawan";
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
