// The rules against the lines the game really prints: each line answered in its own
// shape with the names whole, and every line that only looks like one answered by
// nothing. All seven rules are on with their default templates; the line reaches the
// six scanners in their order.
#include "responder/Responder.h"
#include "ResponderFixture.h"

#include <string>

namespace moxtrel {
namespace {

using testsupport::ResponderTest;
using Commands = std::vector<std::string>;

struct GameLineRow {
    const char* userName;
    std::string line;
    Commands commands;
};

void PrintTo(const GameLineRow& row, std::ostream* out)
{
    *out << row.userName << " / " << row.line;
}

class GameLines : public ResponderTest, public ::testing::WithParamInterface<GameLineRow> {
protected:
    Commands ToAllScanners(const std::string& line)
    {
        Commands all;
        for (int scanner = 1; scanner <= kChatScannerCount; ++scanner) {
            const Commands commands = Run(scanner, line);
            all.insert(all.end(), commands.begin(), commands.end());
        }
        return all;
    }
};

TEST_P(GameLines, TypeWhatTheirShapeCallsForAndNothingElse)
{
    player.Typed(GetParam().userName);
    EXPECT_EQ(ToAllScanners(GetParam().line), GetParam().commands);
    EXPECT_EQ(player.Name(), GetParam().userName) << "only the game's reply moves the name";
}

const Commands kBowAndLuck(const std::string& other)
{
    return {"\\bow", "say Good luck, " + other + "."};
}

// Other players' lines that hold the player's name, or a trigger, in another place.
INSTANTIATE_TEST_SUITE_P(NotThePlayers, GameLines,
    ::testing::Values(GameLineRow{"Bob", "Jim has become engaged in a duel with Bobby!", {}},
        GameLineRow{"Bob", "JimBob has become engaged in a duel with Ann!", {}},
        GameLineRow{"Bob", "Bob has become engaged in a duel with Ann", {}},
        GameLineRow{"Bob", "Bobby has become engaged in a duel with Ann!", {}},
        GameLineRow{"Bob", "Ann has become engaged in a duel with Bob! x", {}},
        GameLineRow{"Bob", "JimBob has defeated Ann!", {}}, GameLineRow{"Bob", "Ann has defeated JimBob!", {}},
        GameLineRow{"Bob", "Bob has defeated Ann", {}}, GameLineRow{"Rey", "Grey has defeated Bob!", {}},
        GameLineRow{"Rey", "Bob has become engaged in a duel with Reyna!", {}},
        GameLineRow{"Kyle", "BigKyle has become engaged in a duel with Bob!", {}},
        GameLineRow{"Bob", "Not connected to a server.", {}}, GameLineRow{"Bob", "Cal connected to the server", {}},
        GameLineRow{"Bob", "Cal entered the game twice", {}}, GameLineRow{"Bob", "Bobby died.", {}},
        GameLineRow{"Bob", "JimBob died.", {}}, GameLineRow{"Bob", "Bob died. ", {}},
        GameLineRow{"Bob", "Bob entered the game.", {}}, GameLineRow{"Bob", "Timelimit hit", {}},
        GameLineRow{"Bob", " hit the win limit.", {}}, GameLineRow{"Bob", "Joe: Dan hit the win limit.", {}},
        GameLineRow{"Bob", "Joe: Timelimit hit.", {}}, GameLineRow{"Bob", "Red hit the kill limit!", {}},
        GameLineRow{"Bob", "Dan hit the win limit. gg", {}}));

// The player's own lines, the other name taken whole from its place.
INSTANTIATE_TEST_SUITE_P(ThePlayers, GameLines,
    ::testing::Values(GameLineRow{"Bob", "Ann has become engaged in a duel with Bob!", kBowAndLuck("Ann")},
        GameLineRow{"Bob", "Bob has become engaged in a duel with Ann!", kBowAndLuck("Ann")},
        GameLineRow{"Bob", "Bob has become engaged in a duel with Bob Jr!", kBowAndLuck("Bob Jr")},
        GameLineRow{"Bob", "Big Bob has become engaged in a duel with Bob!", kBowAndLuck("Big Bob")},
        GameLineRow{"Bob", "Bob has defeated Ann!", {"say Good fight, Ann!"}},
        GameLineRow{"Bob", "Ann has defeated Bob!", {"say Nice job, Ann!"}},
        GameLineRow{"Bob", "BOB has defeated Ann!", {"say Good fight, Ann!"}},
        GameLineRow{"Rey", "Grey has defeated Rey!", {"say Nice job, Grey!"}},
        GameLineRow{"Bob", "Bob died.", {"say Oops!"}}, GameLineRow{"Bob", "Cal connected", {"say Hi, Cal!"}},
        GameLineRow{"Bob", "Cal entered the game", {"say Hi, Cal!"}},
        GameLineRow{"Bob", "Bob entered the game", {"say Hey Everyone!"}},
        // One line, one arrival, whatever the name holds.
        GameLineRow{"Bob", "Gil connected connected", {"say Hi, Gil connected!"}},
        GameLineRow{"Bob", "Gil connected entered the game", {"say Hi, Gil connected!"}},
        GameLineRow{"Bob", "Gil entered the game connected", {"say Hi, Gil entered the game!"}}));

// A name the player typed with colour codes matches as the console shows it, and the
// death line cuts the name where the game does, counting the codes.
INSTANTIATE_TEST_SUITE_P(ColourCodes, GameLines,
    ::testing::Values(GameLineRow{"^1Bob^7", "Ann has become engaged in a duel with Bob!", kBowAndLuck("Ann")},
        GameLineRow{"^1Bob^7", "Bob has defeated Ann!", {"say Good fight, Ann!"}},
        GameLineRow{"^1Bob^7", "Ann has defeated Bob!", {"say Nice job, Ann!"}},
        GameLineRow{"^1Bob^7", "Bob died.", {"say Oops!"}},
        GameLineRow{"^1Bob^7", "Bob entered the game", {"say Hey Everyone!"}},
        GameLineRow{"^1Bob^7", "^1Bob^7 died.", {}},
        GameLineRow{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", "ABCDEFGHIJKLMNOPQRSTUVWXYZabc died.", {"say Oops!"}},
        GameLineRow{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef died.", {}},
        GameLineRow{"^1ABCDEFGHIJKLMNOPQRSTUVWXYZa^7bc", "ABCDEFGHIJKLMNOPQRSTUVWXYZa died.", {"say Oops!"}},
        GameLineRow{"^1ABCDEFGHIJKLMNOPQRSTUVWXYZa^7bc", "ABCDEFGHIJKLMNOPQRSTUVWXYZabc died.", {}},
        // The cut splits a code: the '^' it leaves is shown.
        GameLineRow{"ABCDEFGHIJKLMNOPQRSTUVWXYZab^1c", "ABCDEFGHIJKLMNOPQRSTUVWXYZab^ died.", {"say Oops!"}},
        GameLineRow{"ABCDEFGHIJKLMNOPQRSTUVWXYZabc", "ABCDEFGHIJKLMNOPQRSTUVWXYZabc died.", {"say Oops!"}}));

// The end of a match, from every line of the table; a chat line is none.
INSTANTIATE_TEST_SUITE_P(MatchEnds, GameLines,
    ::testing::Values(GameLineRow{"Bob", "Dan hit the win limit.", {"say Good Game!"}},
        GameLineRow{"Bob", "Bob hit the win limit.", {"say Good Game!"}},
        GameLineRow{"Bob", "Timelimit hit.", {"say Good Game!"}},
        GameLineRow{"Bob", "Ann hit the kill limit.", {"say Good Game!"}},
        GameLineRow{"Bob", "Red hit the kill limit", {"say Good Game!"}},
        GameLineRow{"Bob", "Blue hit the kill limit", {"say Good Game!"}},
        GameLineRow{"Bob", "Red hit the capture limit.", {"say Good Game!"}},
        GameLineRow{"Bob", "(Joe): Red hit the capture limit.", {}}));

// The player's rename is the game's to tell: its line asks, and a crafted name that
// imitates one moves nothing.
INSTANTIATE_TEST_SUITE_P(Renames, GameLines,
    ::testing::Values(GameLineRow{"Bob", "Bob renamed to Rob", {"name"}},
        GameLineRow{"Bob", "Bob renamed to Evil renamed to Zed", {"name"}},
        GameLineRow{"^1Bob^7", "Bob renamed to Rob", {"name"}}, GameLineRow{"Bob", "Jim renamed to Bob", {}},
        GameLineRow{"Bob", "JimBob renamed to Rob", {}}, GameLineRow{"Bob", "Joe: Bob renamed to Rob", {}}));

using GameSession = GameLines;

TEST_F(GameSession, TheNameFollowsARenameOnlyWithTheGamesReply)
{
    player.Typed("Bob");
    EXPECT_EQ(ToAllScanners("Bob died."), Commands{"say Oops!"});
    // A player named "Bob renamed to Evil" renames: the game still says Bob.
    EXPECT_EQ(ToAllScanners("Bob renamed to Evil renamed to Zed"), Commands{"name"});
    ToAllScanners("\"name\" is:\"Bob\" default:\"Padawan\"");
    EXPECT_EQ(player.Name(), "Bob");
    EXPECT_TRUE(ToAllScanners("Evil renamed to Zed died.").empty());
    EXPECT_EQ(ToAllScanners("Bob died."), Commands{"say Oops!"});
    // The player's own rename.
    EXPECT_EQ(ToAllScanners("Bob renamed to Rob"), Commands{"name"});
    EXPECT_EQ(player.Name(), "Bob");
    ToAllScanners("\"name\" is:\"Rob\" default:\"Padawan\"");
    EXPECT_EQ(ToAllScanners("Rob died."), Commands{"say Oops!"});
    EXPECT_TRUE(ToAllScanners("Bob died.").empty());
}

// A player called "Gil connected" arrives: one greeting for the two lines.
TEST_F(GameSession, AnArrivalWhoseNameHoldsATriggerIsGreetedOnce)
{
    player.Typed("Bob");
    EXPECT_EQ(ToAllScanners("Gil connected connected"), Commands{"say Hi, Gil connected!"});
    clock.now = 4;
    EXPECT_TRUE(ToAllScanners("Gil connected entered the game").empty());
}

// On a server that prints no "entered the game", an arrival after the player's own map
// load is greeted at once; the map change's announcements still greet nobody.
TEST_F(GameSession, AMapLoadSilencesOnlyItsAnnouncements)
{
    player.Typed("Bob");
    EXPECT_EQ(ToAllScanners("Loading dll file cgame."), Commands{"name"});
    clock.now = 1;
    EXPECT_EQ(ToAllScanners("Cal connected"), Commands{"say Hi, Cal!"});
    EXPECT_TRUE(ToAllScanners("Ann entered the game").empty());
}

// The lines of one match's end come together and give one answer; the next match's end
// gives its own.
TEST_F(GameSession, OneMatchEndOneAnswer)
{
    player.Typed("Bob");
    data.TemplateOf(kGameOver) = "GG from %s, %n";
    EXPECT_EQ(ToAllScanners("Red hit the kill limit"), Commands{"say GG from Bob, %n"});
    clock.now = 0.5;
    EXPECT_TRUE(ToAllScanners("Ann hit the kill limit.").empty());
    EXPECT_TRUE(ToAllScanners("Timelimit hit.").empty());
    clock.now = 300;
    EXPECT_EQ(ToAllScanners("Timelimit hit."), Commands{"say GG from Bob, %n"});
    data.SwitchOf(kGameOver) = "false";
    clock.now = 600;
    EXPECT_TRUE(ToAllScanners("Timelimit hit.").empty());
}

} // namespace
} // namespace moxtrel
