/*
 * Feeds OwnOutput the commands that were typed and then console lines, and checks whether each
 * line is put down to Moxtrel, the player or someone else. NoteTyped has to come before the lines
 * it explains, and Classify uses up what it matches, so the order of the lines matters. The table
 * covers the forms a line can take; the single tests cover expiry and the player's name.
 */
#include "outgoing/OwnOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moxtrel {
namespace {

// A command typed at 100 s, then console lines, each with where it must come from.
struct OriginCase {
    const char* name;
    std::string typed;
    std::vector<std::string> lines;
    std::vector<LineOrigin> origins;
};

class OwnOutputTable : public ::testing::TestWithParam<OriginCase> {};

TEST_P(OwnOutputTable, TellsEachLinesOrigin)
{
    OwnOutput own;
    own.NoteTyped(GetParam().typed, 100.0);
    // Stops the test here on a table row with unequal lists, before the loop could read past the
    // end of origins.
    ASSERT_EQ(GetParam().lines.size(), GetParam().origins.size());
    for (std::size_t i = 0; i < GetParam().lines.size(); ++i)
        EXPECT_EQ(own.Classify(GetParam().lines[i], "Kyle", 100.5), GetParam().origins[i]) << GetParam().lines[i];
}

// A line in Kyle's name, or an echo, that matches no typed command is the player's. Kyle connected
// has no chat form and counts as Other.
constexpr LineOrigin M = LineOrigin::Moxtrel;
constexpr LineOrigin P = LineOrigin::Player;
constexpr LineOrigin O = LineOrigin::Other;

// Longer than the 143 characters that the cut case expects to see of it.
const std::string kLong(160, 'x');

// In SplitAtSemicolonsAndUnquoted the echo is the whole typed line, while the chat line comes from
// its second command: the quoted semicolon does not split, and the quotes go, leaving a;b c.
INSTANTIATE_TEST_SUITE_P(Lines, OwnOutputTable,
    ::testing::Values(OriginCase{"EchoThenChat", "say Welcome Bob, glad you connected!",
                          {"]say Welcome Bob, glad you connected!", "Kyle: Welcome Bob, glad you connected!"}, {M, M}},
        // Each typed command matches one echo and one chat line; another copy is the
        // player's own, or someone else's.
        OriginCase{
            "OneMatchEach", "say hi", {"]say hi", "]say hi", "Kyle: hi", "Kyle: hi", "Bob: hi"}, {M, P, M, P, O}},
        OriginCase{"ChatWithoutItsEcho", "say hi", {"Kyle: hi"}, {M}},
        OriginCase{"ColourCodesAsTheConsoleShowsThem", "say ^1Welcome ^2Bob^7, glad you connected!",
            {"]say Welcome Bob, glad you connected!", "Kyle: Welcome Bob, glad you connected!"}, {M, M}},
        OriginCase{"NeverTheTypedTextItself", "say ^1hi", {"]say ^1hi", "Kyle: ^1hi"}, {P, P}},
        OriginCase{"HighDigitsStay", "say ^9hi^8", {"]say ^9hi^8", "Kyle: ^9hi^8"}, {M, M}},
        OriginCase{"SplitAtSemicolonsAndUnquoted", "\\bow;say \"a;b\" c; kill",
            {"]\\bow;say \"a;b\" c; kill", "Kyle: a;b c"}, {M, M}},
        OriginCase{"SecondSayOfALine", "\\bow;say Good luck, Bob.", {"Kyle: Good luck, Bob."}, {M}},
        OriginCase{"TeamForm", "say_team hold here", {"(Kyle): hold here", "Kyle: hold here"}, {M, P}},
        OriginCase{"TeamFormOfASayIsNotIt", "say hold", {"(Kyle): hold"}, {P}},
        OriginCase{"CutWhereTheServerCuts", "say " + kLong, {"Kyle: " + kLong.substr(0, 143)}, {M}},
        OriginCase{"ACutColourCodeLeavesItsCaret", "say " + kLong.substr(0, 140) + "^1abcdef",
            {"Kyle: " + kLong.substr(0, 140) + "^"}, {M}},
        OriginCase{"AShortBeginningIsNotACut", "say hello there", {"Kyle: hello"}, {P}},
        OriginCase{"OtherPlayersLines", "say hi", {"Bob connected", "Bob: Kyle: hi", "[Kyle]: psst", "Kyle connected"},
            {O, O, P, O}},
        OriginCase{"NotAChatCommand", "sayx hi", {"]sayx hi", "Kyle: hi"}, {M, P}}),
    [](const ::testing::TestParamInfo<OriginCase>& info) { return std::string(info.param.name); });

TEST(OwnOutput, ForgetsWhatItTypedAfterTenSeconds)
{
    OwnOutput own;
    own.NoteTyped("say hi", 100.0);
    own.NoteTyped("say ho", 105.0);
    // Exactly ten seconds old still matches. The echo of the same command was never seen, so at
    // 110.5 only its age makes it the player's. Each command ages by itself: say ho is 9.9 seconds
    // old at 114.9.
    EXPECT_EQ(own.Classify("Kyle: hi", "Kyle", 110.0), LineOrigin::Moxtrel);
    EXPECT_EQ(own.Classify("]say hi", "Kyle", 110.5), LineOrigin::Player);
    EXPECT_EQ(own.Classify("]say ho", "Kyle", 114.9), LineOrigin::Moxtrel);
}

TEST(OwnOutput, WithoutANameOnlyEchoesAreKnown)
{
    OwnOutput own;
    own.NoteTyped("say hi", 100.0);
    // An empty name would make any line starting with a colon look like the player's chat. A name
    // of colour codes only shows as empty too. Neither line uses up the command, whose echo
    // carries no name and still matches.
    EXPECT_EQ(own.Classify(": hi", "", 100.1), LineOrigin::Other);
    EXPECT_EQ(own.Classify("Padawan: hi", "^1", 100.1), LineOrigin::Other);
    EXPECT_EQ(own.Classify("]say hi", "", 100.2), LineOrigin::Moxtrel);
}

TEST(OwnOutput, TheNameIsComparedAsShown)
{
    OwnOutput own;
    own.NoteTyped("say hi", 100.0);
    // Without its colour codes the name reads Kyle, as it does in the console line.
    EXPECT_EQ(own.Classify("Kyle: hi", "^1Ky^7le", 100.1), LineOrigin::Moxtrel);
}

} // namespace
} // namespace moxtrel
