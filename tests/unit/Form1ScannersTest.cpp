// The main window controller: the scanners' lines, its own output, chat and the name.
#include "ChatScan/ChatScanner.h"
#include "ChatScan/PollGroup.h"
#include "Form1Fixture.h"
#include "LineInHandWatcher.h"

#include <memory>

namespace moxtrel::form1_test {
namespace {

// ---- scanners

TEST_F(Form1Test, ScannerEventsReachTheirRules)
{
    Given("enabled5", "true");
    Start();
    Scan(1, "Loading dll file cgame.");
    Scan(3, kNameReply);
    Scan(2, "Bob has become engaged in a duel with Padawan!");
    Scan(1, "Padawan renamed to Kyle");
    Scan(4, "\"name\" is:\"Kyle\" default:\"Padawan\"");
    Scan(6, "Bob has defeated Kyle!");
    Scan(5, "Kyle entered the game");
    Deliver();
    EXPECT_EQ(console.typed,
        (std::vector<std::string>{"name", "\\bow", "say Good luck, Bob.", "say Nice job, Bob!", "say Hey Everyone!"}));
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Kyle");
}

// The scanner table and the responder agree: a line that calls for a rule is answered
// when it reaches a scanner whose row names that rule, and on no other scanner.
TEST_F(Form1Test, EachRuleAnswersOnTheScannersTheTableNamesForIt)
{
    const std::map<int, std::string> triggers{
        {kStartOfDuel, "Bob has become engaged in a duel with Padawan!"},
        {kDuelWon, "Padawan has defeated Bob!"},
        {kDuelLost, "Bob has defeated Padawan!"},
        {kGreeting, "Bob entered the game"},
        {kSelfEntered, "Padawan entered the game"},
        {kGameOver, "Timelimit hit."},
        {kSelfDeath, "Padawan died."},
    };
    for (const auto& [rule, line] : triggers) {
        for (int scanner = 1; scanner <= kChatScannerCount; ++scanner) {
            SCOPED_TRACE("rule " + std::to_string(rule) + ", scanner " + std::to_string(scanner));
            const auto& rules = kChatScanners[scanner - 1].rules;
            const bool named = std::find(rules.begin(), rules.end(), rule) != rules.end();

            StartedForm1 local(desktop, clock);
            local.Scan(1, kNameReply);
            for (int other = 1; other <= kRuleCount; ++other)
                SetSwitch(local.controller, local.view, other, other == rule);
            console.typed.clear();

            local.Scan(scanner, line);
            RunSendTimer(local.controller, local.view, clock, 10);
            const bool answered = std::any_of(console.typed.begin(), console.typed.end(),
                [](const std::string& command) { return command != kBareNameQuery; });
            EXPECT_EQ(answered, named);
        }
    }
}

// ---- its own output, chat, and the name

// The game as far as the loop goes: each line reaches the six scanners in order, each
// command typed comes back as its echo and, for a "say", as the server's chat line, both
// as the console shows them (colour codes removed, the say's quotes dropped).
class LoopTest : public Form1Test {
protected:
    static std::string Shown(const std::string& text)
    {
        std::string shown;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7')
                ++i;
            else if (text[i] != '"')
                shown += text[i];
        }
        return shown;
    }

    // What the line makes Moxtrel type, following its own output for up to 40 lines.
    std::vector<std::string> Typed(const std::string& firstLine, const std::string& speaker = "Kyle")
    {
        std::vector<std::string> lines{firstLine};
        const std::size_t before = console.typed.size();
        for (std::size_t next = 0; next < lines.size() && next < 40; ++next) {
            const std::size_t seen = console.typed.size();
            clock.now += 0.1;
            ToAllScanners(lines[next]);
            Deliver();
            for (std::size_t i = seen; i < console.typed.size(); ++i) {
                const std::string& command = console.typed[i];
                lines.push_back("]" + Shown(command));
                if (command.rfind("say ", 0) == 0)
                    lines.push_back(speaker + ": " + Shown(command.substr(4)));
            }
        }
        return {console.typed.begin() + static_cast<std::ptrdiff_t>(before), console.typed.end()};
    }

    void StartAs(const std::string& name)
    {
        for (const RuleRow& row : kRuleTable)
            Given("enabled" + std::to_string(row.number), kSwitchOn);
        Start();
        ToAllScanners("\"name\" is:\"" + name + "\" default:\"Padawan\"");
    }
};

struct LoopCase {
    int rule;
    const char* templ;
    const char* line;
    std::vector<std::string> typed;
};

class OwnOutputLoop : public LoopTest, public ::testing::WithParamInterface<LoopCase> {};

// A message holding its rule's trigger, or another rule's, answers its line once.
TEST_P(OwnOutputLoop, AMessageHoldingATriggerAnswersOnce)
{
    StartAs("Kyle");
    SetTemplate(controller, view, GetParam().rule, GetParam().templ);
    EXPECT_EQ(Typed(GetParam().line), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(EachRule, OwnOutputLoop,
    ::testing::Values(
        LoopCase{4, "Welcome %n, glad you connected!", "Bob connected", {"say Welcome Bob, glad you connected!"}},
        LoopCase{4, "^1Welcome ^2%n^7, glad you connected!", "Bob connected",
            {"say ^1Welcome ^2Bob^7, glad you connected!"}},
        LoopCase{4, "\"%n\" entered the game", "Bob entered the game", {"say \"Bob\" entered the game"}},
        LoopCase{5, "Hey, I entered the game", "Kyle entered the game", {"say Hey, I entered the game"}},
        LoopCase{5, "^5Hey, I ^3entered the game", "Kyle entered the game", {"say ^5Hey, I ^3entered the game"}},
        LoopCase{1, "Kyle has become engaged in a duel with %n!", "Bob has become engaged in a duel with Kyle!",
            {"\\bow", "say Kyle has become engaged in a duel with Bob!"}},
        LoopCase{1, "%n has become engaged in a duel with ^1Kyle!", "Kyle has become engaged in a duel with Bob!",
            {"\\bow", "say Bob has become engaged in a duel with ^1Kyle!"}},
        LoopCase{2, "Kyle has defeated %n!", "Kyle has defeated Bob!", {"say Kyle has defeated Bob!"}},
        LoopCase{2, "^2Kyle has defeated ^7%n!", "Kyle has defeated Bob!", {"say ^2Kyle has defeated ^7Bob!"}},
        LoopCase{3, "%n has defeated Kyle!", "Bob has defeated Kyle!", {"say Bob has defeated Kyle!"}},
        LoopCase{3, "%n has defeated ^3Kyle!", "Bob has defeated Kyle!", {"say Bob has defeated ^3Kyle!"}},
        LoopCase{7, "Kyle died.", "Kyle died.", {"say Kyle died."}},
        LoopCase{7, "I ^1died. Bob connected", "Kyle died.", {"say I ^1died. Bob connected"}}));

TEST_F(LoopTest, AnEmptiedNameBoxAnswersNothing)
{
    StartAs("Kyle");
    view.Type(Form1TextBox::UserName, "");
    EXPECT_TRUE(Typed("Bob has become engaged in a duel with Joe!").empty());
    EXPECT_TRUE(Typed("Joe has defeated Bob!").empty());
    EXPECT_TRUE(Typed("Bob died.").empty());
    view.Type(Form1TextBox::UserName, "Kyle");
    EXPECT_EQ(Typed("Kyle has defeated Bob!"), std::vector<std::string>{"say Good fight, Bob!"});
}

TEST_F(LoopTest, TheStartUpNameAnswersNothingUntilTheGameOrThePlayerGivesOne)
{
    Given("enabled7", "true");
    Start();
    EXPECT_TRUE(Typed("Bob has become engaged in a duel with Padawan!").empty());
    EXPECT_TRUE(Typed("Padawan died.").empty());
    ToAllScanners("Padawan renamed to Kyle");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Padawan") << "no name given yet";
    view.Type(Form1TextBox::UserName, "Padawa");
    view.Type(Form1TextBox::UserName, "Padawan");
    EXPECT_EQ(Typed("Padawan died."), std::vector<std::string>{"say Oops!"});
}

// The start's name reply may have been passed over for later lines: while no name was ever
// given, a line asks again, at most every two seconds; once given, never.
TEST_F(LoopTest, AMissedNameReplyIsAskedForAgain)
{
    Start();
    EXPECT_TRUE(Typed("Bob connected").empty());
    clock.now += 2;
    EXPECT_EQ(Typed("Joe connected"), std::vector<std::string>{"name"});
    EXPECT_TRUE(Typed("Ann connected").empty());
    ToAllScanners("\"name\" is:\"Kyle\" default:\"Padawan\"");
    clock.now += 5;
    EXPECT_EQ(Typed("Kyle has defeated Bob!"), std::vector<std::string>{"say Good fight, Bob!"});
    view.Type(Form1TextBox::UserName, "");
    clock.now += 5;
    EXPECT_TRUE(Typed("Kyle has defeated Joe!").empty());
}

TEST_F(LoopTest, ChatNeitherRenamesNorSpeaksThroughThePlayer)
{
    StartAs("Kyle");
    EXPECT_TRUE(Typed("Mallory: Kyle renamed to Bob").empty());
    EXPECT_TRUE(Typed("Mallory: \"name\" is:\"Bob\" default:\"Padawan\"").empty());
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Kyle");
    EXPECT_TRUE(Typed("Joe: you are all noobs entered the game").empty());
    EXPECT_TRUE(Typed("Joe: Bob connected").empty());
    EXPECT_EQ(Typed("Kyle died."), std::vector<std::string>{"say Oops!"});
    // The game's own rename line: the game is asked, and its reply moves the name.
    EXPECT_EQ(Typed("Kyle renamed to Bob"), std::vector<std::string>{"name"});
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Kyle");
    ToAllScanners("\"name\" is:\"Bob\" default:\"Padawan\"");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Bob");
}

// The game started again, perhaps under another name: until the new console tells the
// name, its lines are not matched against the old one.
TEST_F(LoopTest, ANewConsoleAnswersNothingAboutThePlayerUntilItTellsTheName)
{
    StartAs("Kyle");
    console.Close();
    console.Open();
    console.PrintLine("Bob has become engaged in a duel with Kyle!");
    EXPECT_EQ(Typed("Bob has become engaged in a duel with Kyle!"), std::vector<std::string>{"name"});
    EXPECT_TRUE(Typed("Kyle died.").empty());
    ToAllScanners("\"name\" is:\"Jan\" default:\"Padawan\"");
    EXPECT_TRUE(Typed("Kyle died.").empty());
    EXPECT_EQ(Typed("Jan died."), std::vector<std::string>{"say Oops!"});
}

TEST_F(LoopTest, ThePlayersOwnLinesAnswerNothing)
{
    StartAs("Kyle");
    EXPECT_TRUE(Typed("]say Bob connected").empty());
    EXPECT_TRUE(Typed("Kyle: Bob connected").empty());
    EXPECT_TRUE(Typed("(Kyle): Kyle has defeated Bob!").empty());
}

// The player's own command in the game's console starts the server's second again, but a
// bow the player typed never reached the server.
TEST_F(Form1Test, ThePlayersBowInTheGameHoldsNoAnswer)
{
    Start();
    Scan(1, kNameReply);
    Scan(1, "]\\bow");
    Scan(6, "Padawan has defeated Bob!");
    Deliver();
    EXPECT_DOUBLE_EQ(clock.now, 0);
    clock.now = 5;
    Scan(1, "]kill");
    Scan(6, "Padawan has defeated Ann!");
    Deliver();
    EXPECT_NEAR(clock.now, 5 + kServerCommandSpacing, 0.01);
    EXPECT_EQ(console.typed, (std::vector<std::string>{"say Good fight, Bob!", "say Good fight, Ann!"}));
}

// A line printed twice is two lines: each reaches the rules. Within one line's round the
// six scanners see one classification, so an echo is Moxtrel's for all of them.
TEST_F(LoopTest, EachLineIsClassifiedOncePerRound)
{
    StartAs("Kyle");
    SetSwitch(controller, view, 4, false);
    SetTemplate(controller, view, 2, "Kyle has defeated %n!");
    EXPECT_EQ(Typed("Kyle has defeated Bob!"), std::vector<std::string>{"say Kyle has defeated Bob!"});
    const std::size_t before = console.typed.size();
    ToAllScanners("Kyle has defeated Joe!");
    ToAllScanners("Kyle has defeated Joe!");
    Deliver();
    EXPECT_EQ(console.typed.size() - before, 2u);
    const LineNumber ann = ++lastLine;
    controller.ChatScanEvent(2, ann, "Kyle has defeated Ann!");
    controller.ChatScanEvent(6, ann, "Kyle has defeated Ann!");
    Deliver();
    EXPECT_EQ(console.typed.size() - before, 3u);
}

// The echo of an answer reaches the six scanners in one round: Moxtrel's own output for
// all of them. Were scanners 2 to 6 to classify it again, it would count as the player's
// command and hold the next answer back a server's second from the echo.
TEST_F(LoopTest, AnAnswersEchoDoesNotHoldUpTheNextAnswer)
{
    StartAs("Kyle");
    ToAllScanners("Bob connected");
    Deliver(0);
    ASSERT_EQ(console.typed, std::vector<std::string>{"say Hi, Bob!"});
    const double answeredAt = clock.now;
    clock.now = answeredAt + 0.1;
    ToAllScanners("]say Hi, Bob!");
    clock.now = answeredAt + 0.2;
    ToAllScanners("Ann connected");
    // The second greeting is due a server's second after the first: by answeredAt + 1.2.
    Deliver(1.05);
    EXPECT_EQ(console.typed, (std::vector<std::string>{"say Hi, Bob!", "say Hi, Ann!"}));
}

// The window's way of hosting the scanners, on the simulated desktop: six scanners fed
// from one shared tick, each event handed on with the number of the line in hand.
class HostedScannersTest : public Form1Test {
protected:
    HostedScannersTest()
    {
        group.Watch(&watcher);
        for (int scanner = 1; scanner <= kChatScannerCount; ++scanner) {
            scanners.push_back(std::make_unique<ChatScanner>(desktop));
            scanners.back()->SetChatScanHandler([this, scanner](const std::string& line) {
                controller.ChatScanEvent(scanner, watcher.inHand, line);
                if (afterEvent)
                    afterEvent(scanner, line);
            });
            group.Join(*scanners.back());
        }
    }
    ~HostedScannersTest() override
    {
        for (const auto& scanner : scanners)
            group.Leave(*scanner);
    }

    testsupport::LineInHandWatcher watcher;
    PollGroup group{desktop};
    std::vector<std::unique_ptr<ChatScanner>> scanners;
    std::function<void(int scanner, const std::string& line)> afterEvent;
};

// A handler's message loop runs a tick inside the tick: the echo of Moxtrel's answer
// reaches the scanners after the third before it reaches the third. Its round is one all
// the same, whatever order its reports come in: classified once, Moxtrel's own output to
// every scanner. Classified again at the third, it would count as the player's command and
// hold the next answer back a server's second.
TEST_F(HostedScannersTest, ALineWhoseRoundATickInsideAHandlerSplitsIsClassifiedOnce)
{
    settings.store.WriteSetting("moxtrel", "save", "enabled4", "true");
    Start();
    console.PrintLine("\"name\" is:\"Kyle\" default:\"Padawan\"");
    group.Tick();
    clock.now = 1;
    console.PrintLine("Bob connected");
    group.Tick();
    Deliver(0);
    ASSERT_EQ(console.typed, std::vector<std::string>{"say Hi, Bob!"});
    const double answeredAt = clock.now;

    clock.now = answeredAt + 0.1;
    afterEvent = [this](int scanner, const std::string& line) {
        if (scanner != 3 || line != "Bob: hello")
            return;
        console.PrintLine("]say Hi, Bob!");
        group.Tick();
    };
    console.PrintLine("Bob: hello");
    group.Tick();
    afterEvent = nullptr;
    clock.now = answeredAt + 0.2;
    console.PrintLine("Ann connected");
    group.Tick();
    // The second greeting is due a server's second after the first: by answeredAt + 1.2.
    Deliver(1.05);
    EXPECT_EQ(console.typed, (std::vector<std::string>{"say Hi, Bob!", "say Hi, Ann!"}));
}

} // namespace
} // namespace moxtrel::form1_test
