/*
 * Checks how console text is reduced to what the console displays, and how a typed line becomes
 * its echo. Two tables of cases drive the parameterised tests, and each case is one row with its
 * input and expected result. The echo tests build on the same colour code rules, adding a length
 * limit and a prefix, and every echo produced must also be recognised as one.
 */
#include "consolebridge/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>

namespace moxtrel {
namespace {

// A text and how the console shows it.
struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;
    // Kept apart from the shown text because blanks count as nothing: a space and a tab survive
    // the stripping, yet the line shows nothing.
    bool showsNothing;
};

class ShownTextTable : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTable, LosesTheColourCodesAsTheConsoleDoes)
{
    EXPECT_EQ(WithoutColourCodes(GetParam().text), GetParam().shown);
    EXPECT_EQ(ShowsNothing(GetParam().text), GetParam().showsNothing);
}

// A code is a caret followed by a digit from 0 to 7. In "^^1x^" the first caret is followed by
// another caret and stays, "^1" goes, and the last caret has no digit after it, which leaves
// "^x^".
INSTANTIATE_TEST_SUITE_P(Texts, ShownTextTable,
    ::testing::Values(ShownCase{"Plain", "Bob connected", "Bob connected", false},
        ShownCase{"CodesFromZeroToSeven", "^0B^1o^2b^3 ^4c^5a^6m^7e", "Bob came", false},
        ShownCase{"HighDigitsStay", "^8eight ^9nine", "^8eight ^9nine", false},
        ShownCase{"ACaretBeforeACode", "^^1x^", "^x^", false}, ShownCase{"ACaretAtTheEnd", "Bob^", "Bob^", false},
        ShownCase{"Empty", "", "", true}, ShownCase{"OnlyCodes", "^1^7", "", true},
        ShownCase{"BlanksAndCodes", "^1 \t^7", " \t", true}, ShownCase{"AHighDigitShows", "^8", "^8", false}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// A typed line and the echo the console prints for it.
struct EchoCase {
    const char* name;
    std::string typed;
    std::string echo;
};

class EchoTable : public ::testing::TestWithParam<EchoCase> {};

TEST_P(EchoTable, IsWhatTheConsoleReadOfTheLineAsItShowsIt)
{
    const std::string echo = EchoOf(GetParam().typed);
    EXPECT_EQ(echo, GetParam().echo);
    EXPECT_TRUE(IsEcho(echo));
}

// The limit is 1023 typed characters, and the prefix is added on top, so the longest echo is 1024.
// With "^1" in front of 1100 letters, the cut keeps the code and 1021 letters, and stripping the
// code then leaves 1021.
INSTANTIATE_TEST_SUITE_P(Lines, EchoTable,
    ::testing::Values(EchoCase{"Plain", "say hi", "]say hi"}, EchoCase{"Empty", "", "]"},
        EchoCase{"WithoutColourCodes", "say ^1Hi ^9Bob^7", "]say Hi ^9Bob"},
        EchoCase{"ExactlyTheInputLine", std::string(1023, 'x'), "]" + std::string(1023, 'x')},
        EchoCase{"CutToTheInputLine", std::string(1100, 'x'), "]" + std::string(1023, 'x')},
        // The cut comes first: a code it splits leaves its caret, which then shows.
        EchoCase{"ACutCodeLeavesItsCaret", std::string(1022, 'x') + "^1abc", "]" + std::string(1022, 'x') + "^"},
        EchoCase{"CodesPastTheCutTakeNothingFromIt", "^1" + std::string(1100, 'x'), "]" + std::string(1021, 'x')}),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return std::string(info.param.name); });

TEST(IsEcho, OnlyALineThatStartsWithThePrefix)
{
    EXPECT_TRUE(IsEcho("]say hi"));
    // An empty line has no first character to compare and must still be answered.
    EXPECT_FALSE(IsEcho(""));
    EXPECT_FALSE(IsEcho("Bob: ]say hi"));
    EXPECT_FALSE(IsEcho(" ]say hi"));
}

} // namespace
} // namespace moxtrel
