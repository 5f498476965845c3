/*
 * Checks how a typed line falls apart into game commands, how a player's name is cleaned before it
 * goes into one, and how a chat line is told by its speaker's prefix. The splitter is tested first
 * and then serves as the measure for the cleaned names: whatever the name was, the line around it
 * must split into the expected number of commands. The tables are value-parameterized, and each
 * row's name becomes part of its test's name.
 */
#include "responder/ChatForm.h"
#include "responder/GameCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moxtrel {
namespace {

struct SplitCase {
    const char* name;
    std::string line;
    std::vector<std::string> commands;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, RunsTheCommandsTheGameRuns)
{
    EXPECT_EQ(SplitAsTheGameDoes(GetParam().line), GetParam().commands);
}

// Line breaks split even inside quotes, a semicolon only outside them. Each command then loses one
// leading slash or backslash: "a;" followed by two backslashes and "kill" leaves one backslash
// before "kill". An empty line still gives one command, the empty one.
INSTANTIATE_TEST_SUITE_P(Lines, SplitTable,
    ::testing::Values(SplitCase{"One", "say hi", {"say hi"}},
        SplitCase{"SemicolonOutsideQuotes", "say a;kill", {"say a", "kill"}},
        SplitCase{"SemicolonInsideQuotes", "say \"a;kill\"", {"say \"a;kill\""}},
        // An odd quote is closed by the end of its command, not carried to the next.
        SplitCase{"QuoteClosedAtCommandEnd", "say \"a\nsay b;kill", {"say \"a", "say b", "kill"}},
        SplitCase{"LineBreaksInsideQuotes", "say \"a\rkill\"\nquit", {"say \"a", "kill\"", "quit"}},
        SplitCase{"OneLeadingSlashDropped", "/say a;\\\\kill", {"say a", "\\kill"}}, SplitCase{"EmptyLine", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SafeNameCase {
    const char* name;
    std::string raw;
    std::string safe;
};

class SafeNameTable : public ::testing::TestWithParam<SafeNameCase> {};

// A cleaned name, put inside a typed command, never makes the game run a second one.
TEST_P(SafeNameTable, CannotStartASecondCommand)
{
    const std::string safe = CommandSafeName(GetParam().raw);
    EXPECT_EQ(safe, GetParam().safe);
    // The name stands outside quotes here, so a semicolon kept in it would split the line:
    // "Bob;quit" uncleaned would give two commands.
    EXPECT_EQ(SplitAsTheGameDoes("say hi " + safe + " there").size(), 1u);
    // Inside quotes the danger is the reverse. A quote kept from the name would leave the string
    // open, the semicolon before "kill" would count as quoted, and the line would be one command
    // instead of two.
    EXPECT_EQ(SplitAsTheGameDoes("say \"hi " + safe + "\";kill").size(), 2u);
}

// Only the semicolon, the quote and the two line break characters are taken out. Colour codes,
// brackets and slashes stay, so the name remains recognisable.
INSTANTIATE_TEST_SUITE_P(Names, SafeNameTable,
    ::testing::Values(SafeNameCase{"Plain", "^1Bob", "^1Bob"}, SafeNameCase{"Semicolon", "Bob;quit", "Bobquit"},
        SafeNameCase{"Quote", "Bob\"", "Bob"}, SafeNameCase{"LineBreaks", "Bob\r\nquit", "Bobquit"},
        SafeNameCase{"KeepsTheRest", "Bob: (x) [y] /\\", "Bob: (x) [y] /\\"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatForm, PrefixesEachForm)
{
    EXPECT_EQ(ChatPrefix(ChatForm::Public, "Bob"), "Bob: ");
    EXPECT_EQ(ChatPrefix(ChatForm::Team, "Bob"), "(Bob): ");
    EXPECT_EQ(ChatPrefix(ChatForm::Private, "Bob"), "[Bob]: ");
}

struct ChatOfCase {
    const char* name;
    std::string line;
    std::string shownName;
    bool chat;
};

class ChatOfTable : public ::testing::TestWithParam<ChatOfCase> {};

TEST_P(ChatOfTable, TellsTheSpeakersChat)
{
    EXPECT_EQ(IsChatOf(GetParam().line, GetParam().shownName), GetParam().chat);
}

// The whole prefix has to stand at the start of the line, with its brackets closed and the colon
// after it. "(Bob: x): hi" is therefore not Bob's, since his team prefix would be "(Bob): ".
INSTANTIATE_TEST_SUITE_P(Lines, ChatOfTable,
    ::testing::Values(ChatOfCase{"Public", "Bob: hi", "Bob", true}, ChatOfCase{"Team", "(Bob): hi", "Bob", true},
        ChatOfCase{"Private", "[Bob]: hi", "Bob", true}, ChatOfCase{"OtherSpeaker", "Bobby: hi", "Bob", false},
        ChatOfCase{"NameWithoutColon", "Bob was slain", "Bob", false},
        ChatOfCase{"UnclosedTeam", "(Bob: hi", "Bob", false},
        // A name holding ": " is matched whole, not at its first colon.
        ChatOfCase{"NameHoldingColon", "Bob: x: hi", "Bob: x", true},
        ChatOfCase{"ShorterNameOfColonName", "(Bob: x): hi", "Bob", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace moxtrel
