// The server behind the stand-in console on a clock the test gives: which commands its
// flood guard takes, and which chat lines come back when.

#include "tools/standin/PrintFormat.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moxtrel::standin {
namespace {

// How something reaches the server. Command, Chat and TeamChat are judged by the guard; Userinfo
// gets through in any case but still affects what comes after it.
enum class Sent { Command, Chat, TeamChat, Userinfo };

// The time is in milliseconds on the test's own clock, so no case has to wait. The text is not
// used for Userinfo.
struct Arrival {
    long long at;
    Sent how;
    const char* text;
};

// The entries of taken match arrivals by position, and the arrivals of a case are listed in order
// of time.
struct GuardCase {
    const char* name;
    long long spacing;
    std::vector<Arrival> arrivals;
    std::vector<bool> taken; // one per arrival
};

// The spacing is counted from the last command that met the guard, taken or not, and its end is
// inclusive: 1000 after it is taken, 999 is not. In the "ignored command" case b at 600 is
// ignored, c at 1200 comes only 600 after b and is ignored too, and d at 2200 is exactly 1000
// after c. In the rename case b at 1100 is 800 after the rename, so it is ignored although a was
// 1100 earlier.
const GuardCase GuardCases[] = {
    {"one a second is taken", 1000, {{0, Sent::Command, "say a"}, {1000, Sent::Command, "say b"}}, {true, true}},
    {"the bow rides in the movement: the wish right after it is taken", 1000,
        {{0, Sent::Command, "bow"}, {15, Sent::Command, "say Good luck, Bob."}}, {true, true}},
    {"an emote within the second is taken and starts nothing again", 1000,
        {{0, Sent::Command, "say a"}, {300, Sent::Command, "taunt"}, {600, Sent::Command, "meditate"},
            {700, Sent::Command, "flourish"}, {800, Sent::Command, "gloat"}, {1000, Sent::Command, "say b"}},
        {true, true, true, true, true, true}},
    {"two says in one go lose the second", 1000,
        {{0, Sent::Command, "say Good luck, Bob."}, {15, Sent::Command, "say Nice job, Bob!"}}, {true, false}},
    {"an ignored command starts the second again", 1000,
        {{0, Sent::Command, "say a"}, {600, Sent::Command, "say b"}, {1200, Sent::Command, "say c"},
            {2200, Sent::Command, "say d"}},
        {true, false, false, true}},
    {"a rename passes but starts the second again", 1000,
        {{0, Sent::Command, "say a"}, {300, Sent::Userinfo, ""}, {1100, Sent::Command, "say b"},
            {2100, Sent::Command, "say c"}},
        {true, true, false, true}},
    {"the chat box goes through the same guard", 1000,
        {{0, Sent::Chat, "hi all"}, {230, Sent::Command, "say Hi, Ann!"}, {1230, Sent::TeamChat, "go"}},
        {true, false, true}},
    {"every command counts, not only says", 1000, {{0, Sent::Command, "kill"}, {999, Sent::Command, "team spectator"}},
        {true, false}},
    {"the first command is taken whenever it comes", 1000, {{5, Sent::Command, "say a"}}, {true}},
    {"another spacing", 200,
        {{0, Sent::Command, "say a"}, {150, Sent::Command, "say b"}, {350, Sent::Command, "say c"}},
        {true, false, true}},
    {"no guard takes everything", 0, {{0, Sent::Command, "bow"}, {0, Sent::Command, "say a"}, {1, Sent::Chat, "b"}},
        {true, true, true}},
};

bool Deliver(StandinServer& server, const Arrival& arrival)
{
    switch (arrival.how) {
    case Sent::Command:
        return server.Command(arrival.text, "Padawan", arrival.at);
    case Sent::Chat:
        return server.Chat(arrival.text, ChatChannel::Everyone, "Padawan", arrival.at);
    case Sent::TeamChat:
        return server.Chat(arrival.text, ChatChannel::Team, "Padawan", arrival.at);
    case Sent::Userinfo:
        // Userinfo gives no verdict, so true is reported for it; what it did to the guard shows in
        // the verdict on the next command.
        server.Userinfo(arrival.at);
        return true;
    }
    // The switch handles every value of Sent; this is only for a value outside the enum.
    return false;
}

TEST(StandinServer, TheFloodGuardTakesACommandOnlyASpacingAfterTheLastOne)
{
    for (const GuardCase& guardCase : GuardCases) {
        SCOPED_TRACE(guardCase.name);
        // The guard remembers when the last command came, so each case needs a server of its own.
        StandinServer server;
        server.SetRules({guardCase.spacing, DefaultRoundTrip});
        std::vector<bool> taken;
        for (const Arrival& arrival : guardCase.arrivals)
            taken.push_back(Deliver(server, arrival));
        EXPECT_EQ(taken, guardCase.taken);
    }
}

TEST(StandinServer, ADedicatedServersGuardIsOnByDefault)
{
    // SetRules is deliberately not called: the rules a new server starts with are what is checked,
    // and 15 ms is well inside their spacing.
    StandinServer server;
    EXPECT_EQ(server.Rules().floodSpacing, 1000);
    EXPECT_TRUE(server.Command("say Good luck, Bob.", "Padawan", 0));
    EXPECT_FALSE(server.Command("say Nice job, Bob!", "Padawan", 15));
}

// What the pane shows of what came back.
std::vector<std::string> Shown(const std::vector<std::string>& prints)
{
    std::vector<std::string> shown;
    for (const std::string& print : prints)
        shown.push_back(FormatPrint(print));
    return shown;
}

// With a round trip of 40 the say taken at 100 is due at 140, not at 139. The ignored say at 110
// starts the second again, so 1110 is the earliest time for the next command. The team line taken
// at 2200 is due at 2240; the empty result at 2239 also shows that the bare say brought nothing
// back. A line is handed out once: the call at 5000 takes it, and the one at 9000 finds nothing.
TEST(StandinServer, ATakenSayComesBackOneRoundTripLaterAndAnIgnoredOneNever)
{
    StandinServer server;
    server.SetRules({1000, 40});
    ASSERT_TRUE(server.Command("say Good luck, Bob.", "Kyle", 100));
    ASSERT_FALSE(server.Command("say lost", "Kyle", 110));
    ASSERT_TRUE(server.Command("say", "Kyle", 1110)); // nothing to say: taken, nothing comes back
    ASSERT_TRUE(server.Chat("gg", ChatChannel::Team, "^1Kyle", 2200));
    EXPECT_TRUE(server.TakeArrived(139).empty());
    EXPECT_EQ(Shown(server.TakeArrived(140)), std::vector<std::string>{"Kyle: Good luck, Bob.\r\n"});
    EXPECT_TRUE(server.TakeArrived(2239).empty());
    EXPECT_EQ(Shown(server.TakeArrived(5000)), std::vector<std::string>{"(Kyle): gg\r\n"});
    EXPECT_TRUE(server.TakeArrived(9000).empty());
}

TEST(StandinServer, ChatLinesComeBackInTheOrderTheyWereTaken)
{
    StandinServer server;
    server.SetRules({0, 500});
    ASSERT_TRUE(server.Command("say first", "Padawan", 0));
    // The shorter round trip applies to the second say only, which would be due at 10 by itself.
    // It is held behind the first, due at 500, so both come out together then. The spacing of 0
    // lets two says 10 ms apart through.
    server.SetRules({0, 0});
    ASSERT_TRUE(server.Command("say second", "Padawan", 10));
    EXPECT_TRUE(server.TakeArrived(10).empty());
    EXPECT_EQ(Shown(server.TakeArrived(500)), (std::vector<std::string>{"Padawan: first\r\n", "Padawan: second\r\n"}));
}

// The framing and the name come out of the same 149 bytes as the text: with "Padawan" 149 - 14
// leaves 135 characters for everyone and 149 - 18 leaves 131 for the team. A longer name leaves
// less room for the text, and colour codes in it take up bytes though they are not shown.
struct ChatCase {
    const char* name;
    std::string speaker;
    std::string text;
    ChatChannel channel;
    std::string shown;
};

// The server keeps 149 bytes of "<name>^7<escape>: ^2<text>"; for the team the name is
// framed "<escape>(<name>^7<escape>)<escape>: ^5": 14 and 18 bytes around "Padawan".
const ChatCase ChatCases[] = {
    {"to everyone", "Padawan", "Good luck, Bob.", ChatChannel::Everyone, "Padawan: Good luck, Bob.\r\n"},
    {"to the team", "Padawan", "cover me", ChatChannel::Team, "(Padawan): cover me\r\n"},
    {"a coloured name", "^1Da^3rth", "hi", ChatChannel::Everyone, "Darth: hi\r\n"},
    {"a name that starts with a star keeps it", "*Star", "hi", ChatChannel::Everyone, "*Star: hi\r\n"},
    {"a line just short of the cut", "Padawan", std::string(135, 'x'), ChatChannel::Everyone,
        "Padawan: " + std::string(135, 'x') + "\r\n"},
    {"a longer line is cut", "Padawan", std::string(300, 'x'), ChatChannel::Everyone,
        "Padawan: " + std::string(135, 'x') + "\r\n"},
    {"a longer team line is cut", "Padawan", std::string(300, 'x'), ChatChannel::Team,
        "(Padawan): " + std::string(131, 'x') + "\r\n"},
};

TEST(StandinServer, AChatLineIsTheSpeakerAndTheTextCutToWhatTheGameKeeps)
{
    for (const ChatCase& chat : ChatCases) {
        SCOPED_TRACE(chat.name);
        EXPECT_EQ(FormatPrint(ChatPrint(chat.speaker, chat.text, chat.channel)), chat.shown);
    }
}

} // namespace
} // namespace moxtrel::standin
