// How the console executes its pending text: splitting, quoting, comments, and what the
// few commands it knows print.

#include "StandinTestSupport.h"

#include <gtest/gtest.h>

namespace moxtrel::standin {
namespace {

using namespace support;
using Lines = std::vector<std::string>;

// One typed line with the commands it splits into and the output that follows its echo. Commands
// hold the text as executed, so comments and quotes can still be in them although the printed
// reply leaves the comment out.
struct ExecutionCase {
    const char* typed;
    Lines commands;             // as executed
    Lines printed;              // after the echo
    const char* echo = nullptr; // when not "]" and the typed line
};

// Semicolons split outside quotes: say "a;b";bow gives two commands, not three. One leading slash
// or backslash is dropped, so //bow runs as /bow, and blank pieces run nothing. An unquoted name
// ends at a space or a comment, so Bob Smith and Bob//Smith both give Bob. In the ^1Bob row the
// command keeps the ^1, while the echo and the reply don't show it.
const ExecutionCase ExecutionCases[] = {
    {"bow", {"bow"}, {}},
    {"\\bow", {"bow"}, {}},
    {"/bow", {"bow"}, {}},
    {"\\\\bow", {"\\bow"}, {}},
    {"say a;\\bow", {"say a", "bow"}, {"Padawan: a"}},
    {"bow;;  ;", {"bow"}, {}},
    {"say \"a;b\";bow", {"say \"a;b\"", "bow"}, {"Padawan: \"a;b\""}},
    {"say \"x\" y;bow", {"say \"x\" y", "bow"}, {"Padawan: \"x\" y"}},
    {"say   Good luck, Bob.  ", {"say   Good luck, Bob.  "}, {"Padawan: Good luck, Bob."}},
    {"say hi // not said", {"say hi // not said"}, {"Padawan: hi"}},
    {"say \"a // b\"", {"say \"a // b\""}, {"Padawan: \"a // b\""}},
    {"say", {"say"}, {}},
    {"say a; // a comment", {"say a"}, {"Padawan: a"}},
    {"//bow", {"/bow"}, {}},
    {"name", {"name"}, {"\"name\" is:\"Padawan\" default:\"Padawan\""}},
    {"name // Bob", {"name // Bob"}, {"\"name\" is:\"Padawan\" default:\"Padawan\""}},
    {"name Bob", {"name Bob"}, {"Padawan renamed to Bob"}},
    {"name \"Bob Smith\"", {"name \"Bob Smith\""}, {"Padawan renamed to Bob Smith"}},
    {"name Bob Smith", {"name Bob Smith"}, {"Padawan renamed to Bob"}},
    {"name Bob//Smith", {"name Bob//Smith"}, {"Padawan renamed to Bob"}},
    {"name Padawan", {"name Padawan"}, {}},
    {"name ^1Bob", {"name ^1Bob"}, {"Padawan renamed to Bob"}, "]name Bob"},
    {"name Bob;name;say hi", {"name Bob", "name", "say hi"},
        {"Padawan renamed to Bob", "\"name\" is:\"Bob\" default:\"Padawan\"", "Bob: hi"}},
};

TEST(StandinCommands, TypedLinesAreSplitAndExecutedAsTheGameDoes)
{
    for (const ExecutionCase& execution : ExecutionCases) {
        SCOPED_TRACE(execution.typed);
        // A new console for each row, since a rename would otherwise change the speaker in the
        // rows after it.
        StandinConsole console("Padawan", true);
        // The chat lines are expected right after a single RunFrame, so the rules must bring them
        // back within that frame.
        console.SetServerRules(ListenServer);
        TypeLine(console, execution.typed);
        console.RunFrame();
        EXPECT_EQ(Commands(console), execution.commands);
        Lines printed = Prints(console);
        // Must hold before front() and erase() may touch the first line, the echo, which is
        // compared apart from the replies.
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed.front(), execution.echo ? execution.echo : std::string("]") + execution.typed);
        printed.erase(printed.begin());
        EXPECT_EQ(printed, execution.printed);
    }
}

TEST(StandinCommands, TheNameCarriesOverToLaterRepliesAndChat)
{
    // Starts with a name other than Padawan to show that the reported default doesn't follow the
    // starting name.
    StandinConsole console("Kyle", true);
    console.SetServerRules(ListenServer);
    EXPECT_EQ(console.PlayerName(), "Kyle");
    TypeLine(console, "name");
    console.RunFrame();
    TypeLine(console, "name Bob");
    console.RunFrame();
    EXPECT_EQ(console.PlayerName(), "Bob");
    // Two lines typed before one frame: the echo appears on typing and the reply on execution, so
    // both echoes come before both replies in the pane.
    TypeLine(console, "name");
    TypeLine(console, "say Good luck, Padawan.");
    console.RunFrame();
    EXPECT_EQ(console.PaneText(), "]name\r\n"
                                  "\"name\" is:\"Kyle\" default:\"Padawan\"\r\n"
                                  "]name Bob\r\n"
                                  "Kyle renamed to Bob\r\n"
                                  "]name\r\n"
                                  "]say Good luck, Padawan.\r\n"
                                  "\"name\" is:\"Bob\" default:\"Padawan\"\r\n"
                                  "Bob: Good luck, Padawan.\r\n");
}

TEST(StandinCommands, EventsKeepTheOrderOfWhatHappenedOnAMonotonicClock)
{
    StandinConsole console("Padawan", true);
    console.SetServerRules(ListenServer);
    console.PrintLine("Bob connected");
    TypeLine(console, "say hi;bow");
    console.RunFrame();
    const std::vector<ConsoleEvent>& events = console.Events();
    // The echo comes first, then each command runs to its end before the next: executed, taken by
    // the server, and its chat line printed, if it has one.
    const std::vector<std::pair<std::string, std::string>> expected = {{"print", "Bob connected"},
        {"print", "]say hi;bow"}, {"command", "say hi"}, {"took", "say hi"}, {"print", "Padawan: hi"},
        {"command", "bow"}, {"took", "bow"}};
    // Equal sizes are required before the loop indexes both lists together.
    ASSERT_EQ(events.size(), expected.size());
    long long previous = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].first);
        EXPECT_EQ(events[i].text, expected[i].second);
        // Equal times are allowed, since events of one frame can fall in the same millisecond;
        // just a step backwards fails.
        EXPECT_GE(events[i].milliseconds, previous);
        previous = events[i].milliseconds;
    }
}

} // namespace
} // namespace moxtrel::standin
