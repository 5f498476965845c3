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
    long long settle = kLineGap;    // before the next line may come
};

// Under Wine a console line of 16,383 characters takes the console hundreds of
// milliseconds to take in; the next line waits for that, so that each line's answers
// come before the next line's.
constexpr long long kLongLineSettle = 4000;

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
    {"console line of 32,767 characters", kLongest, {kLongestAnswer.substr(0, 1023)}, kLongLineSettle},
};

TEST_F(HostileConsoleTest, CraftedLinesAreAnsweredExactlyAsTheRulesSayWithNamesMended)
{
    StartMoxtrel("crafted");
    ConsoleScript script = JoinedScript();
    std::vector<std::string> expected{"name"};
    long long at = kNamedStart;
    for (const CraftedLine& line : kCraftedLines) {
        script.Print(at, line.printed);
        expected.insert(expected.end(), line.typed.begin(), line.typed.end());
        at += std::max(line.settle, TimeToAnswer(line.typed.size()));
    }
    script.Print(at, "Zed connected").Quit(at + 1500);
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
    script.Print(kNamedStart, "\"name\" is:\"Evil;\"quit\" default:\"Padawan\"")
        .Print(kNamedStart + kLineGap, "Bob has defeated evil;\"QUIT!")
        // The user's own arrival: no greeting, and rule 5 answers after its 3-second wait.
        .Print(kNamedStart + 2 * kLineGap, "Evil;\"quit entered the game")
        .Print(kNamedStart + 2 * kLineGap + 4500, "Evil;\"quit died.")
        .Quit(kNamedStart + 2 * kLineGap + 6000);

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
    constexpr long long kFloodEnd = kNamedStart + 60000;
    ConsoleScript script = JoinedScript();
    int count = 0;
    for (long long at = kNamedStart; at < kFloodEnd; at += 10)
        script.Print(at, "Bob" + std::to_string(count++) + " connected");
    // After the flood the queue holds at most ten seconds of answers, then nothing.
    script.Print(kFloodEnd + 11000, "Zed connected").Quit(kFloodEnd + 12500);

    StandinSession console(StandinConsoleProgram(), "flood", script);
    ASSERT_TRUE(console.Process().Started());
    bool alwaysAnswered = true;
    while (!console.Process().WaitForExit(1000))
        alwaysAnswered = alwaysAnswered && Answers(moxtrel_->Window());
    EXPECT_TRUE(alwaysAnswered) << "Moxtrel's window stopped handling messages during the flood";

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
    for (const TranscriptEntry& entry : transcript) {
        if (entry.kind == "print" && entry.text.rfind("]say Hi, Bob", 0) == 0)
            lastFloodAnswer = entry.milliseconds;
    }
    EXPECT_GT(lastFloodAnswer, kFloodEnd - 1000) << "Moxtrel stopped answering during the flood";
    ExpectMoxtrelRunning();
}

} // namespace
} // namespace moxtrel::testsupport
