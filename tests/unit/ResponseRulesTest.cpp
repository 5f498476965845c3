#include "platform/MemorySettingsStore.h"
#include "responder/Responder.h"
#include "responder/RuleTableStore.h"
#include "ResponderFixture.h"

#include <ostream>
#include <string>

namespace moxtrel {
namespace {

constexpr WindowHandle kNewConsole = 0x5C0;

using testsupport::ResponderTest;
using Commands = std::vector<std::string>;

// A line and the commands expected from handlers 2, 5 and 6 together, in that order; an empty list
// means the responder must stay silent.
struct ExampleRow {
    const char* line;
    Commands commands;
};

// Each row gets its own fixture and so a responder that has greeted nobody. That is why "Bob
// entered the game" and "Bob connected" can both expect a greeting here, although one responder
// greets an arrival once.
class ExampleTable : public ResponderTest, public ::testing::WithParamInterface<ExampleRow> {};

// The line reaches the three scanners that run rules.
TEST_P(ExampleTable, AnswersAsTheRuleTableSays)
{
    Commands all;
    for (int scanner : {2, 5, 6}) {
        const Commands commands = Run(scanner, GetParam().line);
        all.insert(all.end(), commands.begin(), commands.end());
    }
    EXPECT_EQ(all, GetParam().commands);
}

// A duel start gives two commands, the bow and then the chat line. The player's own arrival is
// passed over by handler 2 and answered by handler 5, so it gives one command and not two.
INSTANTIATE_TEST_SUITE_P(AllRulesOn, ExampleTable,
    ::testing::Values(ExampleRow{"Padawan has become engaged in a duel with Bob!", {"\\bow", "say Good luck, Bob."}},
        ExampleRow{"Bob has become engaged in a duel with Padawan!", {"\\bow", "say Good luck, Bob."}},
        ExampleRow{"Padawan has defeated Bob!", {"say Good fight, Bob!"}},
        ExampleRow{"Bob has defeated Padawan!", {"say Nice job, Bob!"}},
        ExampleRow{"Bob entered the game", {"say Hi, Bob!"}}, ExampleRow{"Bob connected", {"say Hi, Bob!"}},
        ExampleRow{"Padawan entered the game", {"say Hey Everyone!"}}, ExampleRow{"Padawan died.", {"say Oops!"}},
        ExampleRow{"Bob: hello there", {}}));

// A first run, from an empty store: each rule, by the label the list shows for it, is on
// or off as it comes, and its line gets its template as it comes (an off rule's once the
// player switches it on).
struct FirstRunRow {
    int rule;
    const char* label;
    bool on;
    const char* line;
    Commands answer;
};

void PrintTo(const FirstRunRow& row, std::ostream* out)
{
    *out << row.label;
}

class FirstRunTable : public ResponderTest, public ::testing::WithParamInterface<FirstRunRow> {
protected:
    Commands ToAllRules(const std::string& line)
    {
        Commands all;
        for (int scanner : {2, 5, 6}) {
            const Commands commands = Run(scanner, line);
            all.insert(all.end(), commands.begin(), commands.end());
        }
        return all;
    }
};

TEST_P(FirstRunTable, EachRuleComesWithItsLabelSwitchAndTemplate)
{
    const FirstRunRow& row = GetParam();
    MemorySettingsStore empty;
    LoadRuleTable(empty, data);
    EXPECT_STREQ(kRuleTable.at(row.rule - 1).label, row.label);
    EXPECT_EQ(data.SwitchOf(row.rule), row.on ? "true" : "false") << row.label;
    EXPECT_EQ(ToAllRules(row.line), row.on ? row.answer : Commands{}) << row.label;
    if (!row.on) {
        data.SwitchOf(row.rule) = "true";
        EXPECT_EQ(ToAllRules(row.line), row.answer) << row.label << " switched on";
    }
}

INSTANTIATE_TEST_SUITE_P(ListOrder, FirstRunTable,
    ::testing::Values(FirstRunRow{kStartOfDuel, "Start of Duel", true, "Padawan has become engaged in a duel with Bob!",
                          {"\\bow", "say Good luck, Bob."}},
        FirstRunRow{kDuelWon, "Duel Ended (won)", true, "Padawan has defeated Bob!", {"say Good fight, Bob!"}},
        FirstRunRow{kDuelLost, "Duel Ended (lost)", true, "Bob has defeated Padawan!", {"say Nice job, Bob!"}},
        FirstRunRow{kGreeting, "Greeting", false, "Bob connected", {"say Hi, Bob!"}},
        FirstRunRow{kSelfEntered, "Self Entered Game", false, "Padawan entered the game", {"say Hey Everyone!"}},
        FirstRunRow{kGameOver, "Game Over", true, "Timelimit hit.", {"say Good Game!"}},
        FirstRunRow{kSelfDeath, "Self Death", false, "Padawan died.", {"say Oops!"}}),
    [](const ::testing::TestParamInfo<FirstRunRow>& info) { return "Rule" + std::to_string(info.param.rule); });

// Lines any player can chat, and lines without the other player's name: none is the
// game's own event, and none may make the player say anything.
INSTANTIATE_TEST_SUITE_P(ChatAndEmptyNames, ExampleTable,
    ::testing::Values(ExampleRow{"Joe: you are all noobs entered the game", {}}, ExampleRow{"Joe: Bob connected", {}},
        ExampleRow{"(Joe): Bob connected", {}}, ExampleRow{"[Joe]: Bob connected", {}},
        ExampleRow{"Joe: connected", {}}, ExampleRow{"Joe: Padawan has become engaged in a duel with Bob!", {}},
        ExampleRow{"(Joe): Bob has become engaged in a duel with Padawan!", {}},
        ExampleRow{"Joe: Padawan has defeated Bob!", {}}, ExampleRow{"[Joe]: Bob has defeated Padawan!", {}},
        ExampleRow{"Joe: Padawan died.", {}}, ExampleRow{"Joe: Padawan entered the game", {}},
        ExampleRow{"Padawan has become engaged in a duel with !", {}},
        ExampleRow{"Padawan has become engaged in a duel with ^1 !", {}},
        ExampleRow{" has become engaged in a duel with Padawan!", {}}, ExampleRow{"Padawan has defeated !", {}},
        ExampleRow{" has defeated Padawan!", {}}, ExampleRow{" connected", {}}, ExampleRow{"^1^7 entered the game", {}},
        // The game's own lines may hold ": " after the trigger, in the other name.
        ExampleRow{"Padawan has defeated Joe: x!", {"say Good fight, Joe: x!"}}));

// Until the game or the player gave a name, and whenever it shows nothing, no rule that
// concerns the player answers and no rename is followed; only the name query runs.
struct UnknownName {
    // The name is tried both as the stored user name and as part of the lines; given tells whether
    // it counts as known.
    const char* name;
    bool given;
};

class NoNameNoAnswers : public ResponderTest, public ::testing::WithParamInterface<UnknownName> {};

TEST_P(NoNameNoAnswers, OnlyTheNameQueryRuns)
{
    player.Typed(GetParam().name);
    if (!GetParam().given)
        player.FollowConsole(kNewConsole); // leaves the name not given until the console tells it
    const std::string name = GetParam().name;
    const int scanners[] = {1, 2, 3, 4, 5, 6};
    const std::vector<std::string> lines{name + " has become engaged in a duel with Bob!",
        "Bob has become engaged in a duel with " + name + "!", name + " has defeated Bob!",
        "Bob has defeated " + name + "!", "Bob connected", "Bob entered the game", name + " entered the game",
        name + " died.", std::string(" died."), name + " renamed to Mallory"};
    for (const std::string& line : lines) {
        for (int scanner : scanners)
            EXPECT_TRUE(Run(scanner, line).empty()) << line;
    }
    EXPECT_EQ(player.Name(), name);
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(Run(1, "Loading dll file cgame."), Commands{"name"});
}

// One name that was not given, then four that were given but show nothing: empty, colour codes,
// spaces, and a code with a space.
INSTANTIATE_TEST_SUITE_P(Names, NoNameNoAnswers,
    ::testing::Values(UnknownName{"Padawan", false}, UnknownName{"", true}, UnknownName{"^1^7", true},
        UnknownName{"  ", true}, UnknownName{"^3 ", true}));

// One line, one event: a line that reads both ways is one duel's end, the player's win,
// and one duel's start, the player first.
TEST_F(ResponderTest, ALineOfTwoReadingsIsOneEvent)
{
    EXPECT_EQ(Run(6, "Padawan has defeated Padawan!"), Commands{"say Good fight, Padawan!"});
    EXPECT_EQ(
        Run(2, "Padawan has become engaged in a duel with Padawan!"), (Commands{"\\bow", "say Good luck, Padawan."}));
    EXPECT_EQ(Run(2, "Padawan has become engaged in a duel with Bob has become engaged in a duel with Padawan!"),
        (Commands{"\\bow", "say Good luck, Bob has become engaged in a duel with Padawan."}));
}

TEST_F(ResponderTest, OnlyTheExactLowerCaseTrueSwitchesARuleOn)
{
    for (const char* value : {"True", "TRUE", "", "yes", "true "}) {
        data.SwitchOf(7) = value;
        EXPECT_TRUE(Run(2, "Padawan died.").empty()) << value;
    }
}

TEST_F(ResponderTest, TheOwnArrivalIsNeverGreeted)
{
    // The name is the whole of the line before its trigger.
    player.Typed("Bob connected");
    EXPECT_TRUE(Run(2, "Bob connected entered the game").empty());

    player.Typed("Padawan");
    EXPECT_TRUE(Run(2, "Padawan entered the game").empty());
    EXPECT_EQ(Run(5, "Padawan entered the game"), Commands{"say Hey Everyone!"});
}

// While the outbox takes no answers (the player paused them) no rule answers, and none
// counts a line as answered: an arrival that came meanwhile is greeted at its next line.
TEST_F(ResponderTest, NoRuleAnswersOrCountsALineAnsweredWhileTheOutboxRefusesAnswers)
{
    outbox.takesAnswers = false;
    for (const char* line : {"Bob connected", "Padawan has defeated Bob!", "Padawan died.", "Timelimit hit."})
        EXPECT_TRUE(Run(2, line).empty() && Run(5, line).empty() && Run(6, line).empty()) << line;
    EXPECT_TRUE(outbox.late.empty());
    outbox.takesAnswers = true;
    EXPECT_EQ(Run(2, "Bob entered the game"), Commands{"say Hi, Bob!"});
}

TEST_F(ResponderTest, GreetingTakesTheTriggerOutWhereverItStandsOutsideChat)
{
    EXPECT_EQ(Run(2, "xx Bob entered the game"), Commands{"say Hi, xx Bob!"});
    EXPECT_TRUE(Run(2, "Joe: Bob entered the game").empty());
}

TEST_F(ResponderTest, PlaceholdersAreReplacedOnlyWhereARuleSaysSo)
{
    data.TemplateOf(7) = "Bye %n and %s";
    EXPECT_EQ(Run(2, "Padawan died."), Commands{"say Bye %n and %s"});
    data.TemplateOf(5) = "Hi all, %s here, %n";
    EXPECT_EQ(Run(5, "Padawan entered the game"), Commands{"say Hi all, Padawan here, %n"});
    data.TemplateOf(2) = "";
    EXPECT_TRUE(Run(6, "Padawan has defeated Bob!").empty()) << "no bare \"say \"";
}

TEST(FillTemplate, FillsInOnePass)
{
    // The second argument replaces %n and the third %s. Text that was inserted is not scanned
    // again, so a player called "Bob%s" keeps the %s in the answer.
    EXPECT_EQ(FillTemplate("%n vs %s", "Bob%s", "Padawan"), "Bob%s vs Padawan");
    EXPECT_EQ(FillTemplate("%s vs %n", "Bob", "Pad%nawan"), "Pad%nawan vs Bob");
    // The first % is followed by another % and is copied; the second forms %n and becomes "x"; the
    // next "n" is plain text; the % at the end has no letter after it and stays.
    EXPECT_EQ(FillTemplate("%%nn %s%", "x", "y"), "%xn y%");
    EXPECT_EQ(FillTemplate("no placeholders", "x", "y"), "no placeholders");
}

TEST_F(ResponderTest, DuelEndRulesIgnoreCaseInTestAndRemoval)
{
    EXPECT_EQ(Run(6, "PADAWAN has defeated Bob!"), Commands{"say Good fight, Bob!"});
    EXPECT_EQ(Run(6, "Bob HAS DEFEATED padawan!"), Commands{"say Nice job, Bob!"});
    // The other name is all that stands in its place in the line.
    EXPECT_EQ(Run(6, "Padawan has defeated Bob! Again!"), Commands{"say Good fight, Bob! Again!"});
}

TEST_F(ResponderTest, DuelStartDoesNotIgnoreCase)
{
    EXPECT_TRUE(Run(2, "padawan has become engaged in a duel with Bob!").empty());
}

TEST_F(ResponderTest, UnsettledLinesSendNothing)
{
    // Pattern A with nothing left of the line, rule 2 without a "!" to cut at.
    data.SwitchOf(4) = "false";
    EXPECT_TRUE(Run(2, "Padawan has become engaged in a duel with ").empty());
    EXPECT_TRUE(Run(6, "Padawan has defeated Bob").empty());
}

// One arrival, two lines, one greeting; the map change's announcements greet nobody.
TEST_F(ResponderTest, AnArrivalIsGreetedOnceAndAMapChangeGreetsNobody)
{
    EXPECT_EQ(Run(2, "Bob connected"), Commands{"say Hi, Bob!"});
    clock.now = 5;
    EXPECT_TRUE(Run(2, "Bob entered the game").empty());
    clock.now = 300;
    EXPECT_EQ(Run(1, "Loading dll file cgame."), Commands{"name"});
    clock.now = 310;
    EXPECT_TRUE(Run(2, "Ann entered the game").empty());
    EXPECT_TRUE(Run(5, "Padawan entered the game").size() == 1);
}

TEST_F(ResponderTest, SwitchesAreTestedRuleByRule)
{
    data.SwitchOf(1) = "false";
    data.SwitchOf(3) = "false";
    EXPECT_TRUE(Run(2, "Bob has become engaged in a duel with Padawan!").empty());
    EXPECT_TRUE(Run(6, "Bob has defeated Padawan!").empty());
    EXPECT_EQ(Run(6, "Padawan has defeated Bob!"), Commands{"say Good fight, Bob!"});
}

TEST_F(ResponderTest, SelfEnteredWaitsThreeSecondsThenReadsTemplateAndName)
{
    duringPause = [this] {
        data.SwitchOf(5) = "false"; // not tested again after the wait
        data.TemplateOf(5) = "Back as %s";
        player.Typed("Renamed");
    };
    EXPECT_EQ(Run(5, "Padawan entered the game"), Commands{"say Back as Renamed"});
    EXPECT_EQ(pauses, std::vector<double>{3.0});
}

TEST_F(ResponderTest, SelfEnteredNeedsTheWholeLine)
{
    EXPECT_TRUE(Run(5, "Joe: Padawan entered the game").empty());
    EXPECT_TRUE(pauses.empty());
}

// Lines other players can shape, each aimed at making the game run a second command.
// The game splits its input at ';' outside quotes and at every line break; "//" only
// ends arguments. Each must give one command per answer, with nothing of the line that
// could split it.
struct HostileRow {
    const char* line;
    int scanner;
    Commands commands;
};

class HostileInput : public ResponderTest, public ::testing::WithParamInterface<HostileRow> {};

TEST_P(HostileInput, NamesFromTheLineCannotSplitTheCommand)
{
    data.TemplateOf(5) = "Hello from %s";
    const Commands commands = Run(GetParam().scanner, GetParam().line);
    EXPECT_EQ(commands, GetParam().commands);
    for (const std::string& command : commands)
        EXPECT_EQ(command.find_first_of(";\"\r\n"), std::string::npos) << command;
}

INSTANTIATE_TEST_SUITE_P(CraftedLines, HostileInput,
    ::testing::Values(HostileRow{"x;disconnect; entered the game", 2, {"say Hi, xdisconnect!"}},
        HostileRow{"\";quit;\" connected", 2, {"say Hi, quit!"}},
        HostileRow{"Bob%s has defeated Padawan!", 6, {"say Nice job, Bob%s!"}},
        HostileRow{"Joe\r\nquit connected", 2, {"say Hi, Joequit!"}},
        HostileRow{"x\nrcon kick all has become engaged in a duel with Padawan!", 2,
            {"\\bow", "say Good luck, xrcon kick all."}},
        HostileRow{"Padawan has become engaged in a duel with \"; vstr x;!", 2, {"\\bow", "say Good luck,  vstr x."}},
        HostileRow{"Padawan has defeated ;bind q quit;!", 6, {"say Good fight, bind q quit!"}},
        HostileRow{"a;b\"c\rd\ne has defeated Padawan!", 6, {"say Nice job, abcde!"}}));

TEST_F(ResponderTest, OwnNameIsCleanedWhereRulesInsertIt)
{
    player.Typed("Pad;awan");
    data.TemplateOf(5) = "I am %s";
    EXPECT_EQ(Run(5, "Pad;awan entered the game"), Commands{"say I am Padawan"});
    data.TemplateOf(2) = "%n lost to %s";
    EXPECT_EQ(Run(6, "Pad;awan has defeated Bob!"), Commands{"say Bob lost to Padawan"});
    EXPECT_EQ(player.Name(), "Pad;awan"); // matching and the field itself stay as they are
}

TEST_F(ResponderTest, TheUsersOwnTemplateIsSentAsTyped)
{
    data.TemplateOf(7) = "gg; kill";
    EXPECT_EQ(Run(2, "Padawan died."), Commands{"say gg; kill"});
}

} // namespace
} // namespace moxtrel
