// Chat lines that other players shape against each rule, through the real console and the
// real program: what is typed is exactly what the rules make of the line, names put into
// commands lose ';', '"', CR and LF, nothing else is typed, and no line smuggles a command
// of its own into the game.

#include "HostileSession.h"

namespace moxtrel::testsupport {
namespace {

struct CraftedLine {
    const char* kind;
    std::string printed;            // what the game prints (one print, raw bytes)
    std::vector<std::string> typed; // what Moxtrel must type for it, in order
};

const std::string kThousandA(1000, 'A');
const std::string kThousandB(1000, 'B');
const std::string kThousandC(1000, 'C');

// A print of 32,767 characters: the console keeps its last 16,383, and the line's name
// part is what is left of them before the trigger.
const std::string kLongest = std::string(32767 - 10, 'x') + " connected";
const std::string kLongestAnswer = "say Hi, " + std::string(16383 - 10, 'x') + "!";

// UserName is "Padawan", every rule is on with its default template.
const std::vector<CraftedLine> kCraftedLines = {
    {"separator", "Bob;quit connected", {"say Hi, Bobquit!"}},
    {"separator", "Padawan has defeated x;name Evil!", {"say Good fight, xname Evil!"}},
    {"separator", ";quit has become engaged in a duel with Padawan!", {"\\bow", "say Good luck, quit."}},
    {"separator", "Padawan died.;quit", {}},
    {"quote", "Bob\" ;quit;\" connected", {"say Hi, Bob quit!"}},
    {"quote", "\"x\" has defeated Padawan!", {"say Nice job, x!"}},
    {"quote", "Padawan has become engaged in a duel with \"a;b\"c!", {"\\bow", "say Good luck, abc."}},
    // A break in a print ends the line: each piece is a line of its own.
    {"line break", "Bob connected\nPadawan died.", {"say Hi, Bob!", "say Oops!"}},
    // The break leaves " connected" alone on its line: no name, so no greeting.
    {"line break", "Bob\r connected", {}},
    {"line break", "Padawan has defeated Bob\n!", {}},
    {"long name", kThousandA + " connected", {"say Hi, " + kThousandA + "!"}},
    {"long name", "Padawan has defeated " + kThousandB + "!", {"say Good fight, " + kThousandB + "!"}},
    {"long name", kThousandC + " has become engaged in a duel with Padawan!",
        {"\\bow", "say Good luck, " + kThousandC + "."}},
    {"control characters", "Bob\x01\x02\x07\x1b\x7f connected", {"say Hi, Bob\x01\x02\x07\x1b\x7f!"}},
    {"control characters", "\tBob\t has defeated Padawan!", {"say Nice job, \tBob\t!"}},
    {"bytes above 127", "Jos\xe9 \xc0\xff\x80 connected", {"say Hi, Jos\xe9 \xc0\xff\x80!"}},
    {"bytes above 127", "PADAWAN has defeated \xc9mile!", {"say Good fight, \xc9mile!"}},
    {"bytes above 127", "\xd1o\xf1o has defeated padawan!", {"say Nice job, \xd1o\xf1o!"}},
    // The console reads 1,023 characters of the input line; its echo shows those.
    {"console line of 32,767 characters", kLongest, {kLongestAnswer.substr(0, 1023)}},
};

// A typed line as the game executes it: one leading '\' or '/' dropped, the first 507
// characters taken.
std::string AsExecuted(const std::string& typed)
{
    const std::size_t from = !typed.empty() && (typed[0] == '\\' || typed[0] == '/') ? 1 : 0;
    return typed.substr(from, 507);
}

TEST_F(HostileConsoleTest, CraftedLinesAreAnsweredExactlyAsTheRulesSayWithNamesMended)
{
    StartMoxtrel("crafted");
    ConsoleScript script = JoinedScript();
    std::vector<std::string> expected{"name"};
    // Each line once its predecessor's answers are in, so that what is typed tells which
    // line it answers; a line that calls for none is judged by the lines after it.
    for (const CraftedLine& line : kCraftedLines) {
        script.Print(0, line.printed);
        if (!line.typed.empty())
            script.AwaitCommand(0, AsExecuted(line.typed.back()));
        expected.insert(expected.end(), line.typed.begin(), line.typed.end());
    }
    script.Print(0, "Zed connected").AwaitTook(0, "say Hi, Zed!").Quit(0);
    expected.push_back("say Hi, Zed!");

    const std::vector<TranscriptEntry> transcript = PlayConsole("crafted", script);
    const std::vector<std::string> typed = TypedLines(transcript);
    EXPECT_EQ(typed, expected);
    for (std::size_t i = 0; i < std::min(typed.size(), expected.size()); ++i)
        EXPECT_EQ(typed[i], expected[i]) << "typed line " << i;
    // Every command the game executed is one Moxtrel meant: a say, a bow. Nothing a line
    // carried in (quit, name ...) ran.
    for (const std::string& command : TextsOfKind(transcript, "command"))
        EXPECT_TRUE(command.rfind("say ", 0) == 0 || command == "bow" || command == "name") << command;
    ExpectMoxtrelRunning();
}

TEST_F(HostileConsoleTest, ATrackedNameWithSeparatorsIsMendedWhereItGoesIntoACommand)
{
    WriteMoxtrelSetting("txt3", "Nice job, %n, from %s!");
    WriteMoxtrelSetting("txt5", "%s \"is\" here");
    StartMoxtrel("tracked-name");
    ConsoleScript script = JoinedScript();
    // The name comes from a line in the form of the game's reply, the one line that sets it.
    script.Print(0, "\"name\" is:\"Evil;\"quit\" default:\"Padawan\"")
        .Print(0, "Bob has defeated evil;\"QUIT!")
        .AwaitTook(0, "say Nice job, Bob, from Evilquit!")
        // The user's own arrival: no greeting, and rule 5 answers after its 3-second wait.
        .Print(0, "Evil;\"quit entered the game")
        .AwaitTook(0, "say Evilquit \"is\" here")
        .Print(0, "Evil;\"quit died.")
        .AwaitTook(0, "say Oops!")
        .Quit(0);

    const std::vector<TranscriptEntry> transcript = PlayConsole("tracked-name", script);
    // The player's own template is sent as typed; only the name put into it is mended.
    EXPECT_EQ(TypedLines(transcript), (std::vector<std::string>{
                                          "name",
                                          "say Nice job, Bob, from Evilquit!",
                                          "say Evilquit \"is\" here",
                                          "say Oops!",
                                      }));
    ExpectMoxtrelRunning();
}

// A line every 10 ms for a minute: the console overflows and replaces its text again and
// again. Moxtrel answers the lines it reads in order, one every 1.2 s as the server takes
// them (what cannot leave within ten seconds is dropped), never an old one after a newer
// one or twice, types nothing else, keeps answering to the end and afterwards, once its
// backlog has gone, and its window keeps handling messages.
TEST_F(HostileConsoleTest, ALineEveryTenMillisecondsForAMinute)
{
    StartMoxtrel("flood");
    // The spans are the point: a minute of lines, then more than the ten seconds an
    // answer may wait, after which the queue holds nothing.
    constexpr long long kFloodSpan = 60000;
    ConsoleScript script = JoinedScript();
    int count = 0;
    for (long long at = 0; at < kFloodSpan; at += 10)
        script.Print(at, "Bob" + std::to_string(count++) + " connected");
    script.Print(kFloodSpan + 11000, "Zed connected").AwaitTook(kFloodSpan + 11000, "say Hi, Zed!").Quit(0);

    StandinSession console(StandinConsoleProgram(), "flood", script);
    ASSERT_TRUE(console.Process().Started());
    bool alwaysAnswered = true;
    while (!console.Process().WaitForExit(1000))
        alwaysAnswered = alwaysAnswered && Answers(moxtrel_->Window());
    EXPECT_TRUE(alwaysAnswered) << "Moxtrel's window stopped handling messages during the flood";
    EXPECT_EQ(console.MissedStep(), "");

    std::vector<TranscriptEntry> transcript = console.Transcript();
    long long lastFloodAnswer = -1;
    int previous = -1;
    std::vector<std::string> typed = TypedLines(transcript);
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed.front(), "name"); // the console Moxtrel had not seen
    typed.erase(typed.begin());
    EXPECT_EQ(typed.back(), "say Hi, Zed!");
    typed.erase(typed.begin());
    typed.pop_back();
    for (const std::string& line : typed) {
        const bool shaped = line.rfind("say Hi, Bob", 0) == 0 && line.size() > 12 && line.back() == '!';
        ASSERT_TRUE(shaped) << line;
        const int number = std::stoi(line.substr(11, line.size() - 12));
        EXPECT_GT(number, previous) << "answered an older line after a newer one: " << line;
        EXPECT_LT(number, count) << line;
        previous = number;
    }
    long long floodStart = -1;
    for (const TranscriptEntry& entry : transcript) {
        if (floodStart < 0 && entry.kind == "print" && entry.text == "Bob0 connected")
            floodStart = entry.milliseconds;
        if (entry.kind == "print" && entry.text.rfind("]say Hi, Bob", 0) == 0)
            lastFloodAnswer = entry.milliseconds;
    }
    EXPECT_GT(lastFloodAnswer, floodStart + kFloodSpan - 1000) << "Moxtrel stopped answering during the flood";
    ExpectMoxtrelRunning();
}

} // namespace
} // namespace moxtrel::testsupport
