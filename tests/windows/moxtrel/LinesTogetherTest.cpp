// Lines that reach the console together (several in one print, several in one frame, a
// batch after a hang) and a game that hangs over Moxtrel's start: every answer the lines
// call for is typed once, in order. Judged by the commands the stand-in executed; the
// name query, asked at times of Moxtrel's own choosing, is left out of the comparison.

#include "EndToEndFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace moxtrel::testsupport {
namespace {

struct LinesTogetherCase {
    const char* name; // the case's name, and the tag of its session's files
    ConsoleScript (*script)();
    // Moxtrel starts only once the console has stopped answering, so that what the
    // console held before its first answer is a backlog Moxtrel never saw come in.
    bool startDuringHang;
    std::vector<std::string> answers; // what the stand-in executed, the name query left out
};

std::ostream& operator<<(std::ostream& out, const LinesTogetherCase& row)
{
    return out << row.name;
}

const LinesTogetherCase kCases[] = {
    {"Burst",
        [] {
            ConsoleScript script;
            script.AwaitName(0)
                .Print(0, "Bob has become engaged in a duel with Padawan!\nBob has defeated Padawan!")
                .Print(0, "Kyle has become engaged in a duel with Padawan!\nKyle: good luck to you too")
                .Print(0, "Padawan has become engaged in a duel with Jan!")
                .Print(0, "Padawan has defeated Jan!")
                .AwaitCommand(0, "say Good fight, Jan!")
                // The span is the point: an answer typed twice would follow within it.
                .Quit(2500);
            return script;
        },
        false,
        {"bow", "say Good luck, Bob.", "say Nice job, Bob!", "bow", "say Good luck, Kyle.", "bow",
            "say Good luck, Jan.", "say Good fight, Jan!"}},
    // A line answered in part when the game stops for three seconds (its bow typed, its
    // wish waiting for the server's second after the answer before it), and the lines that
    // fall due meanwhile, printed together when it goes on.
    {"LineBeforeAHang",
        [] {
            ConsoleScript script;
            script.AwaitName(0)
                .Print(0, "Bob has defeated Padawan!")
                .AwaitCommand(0, "say Nice job, Bob!")
                .Print(0, "Kyle has become engaged in a duel with Padawan!")
                .AwaitCommand(0, "bow")
                .Hang(0, 3000)
                .Print(0, "Jan has become engaged in a duel with Padawan!")
                .Print(0, "Jan connected")
                .Print(0, "Jan has defeated Padawan!")
                .AwaitCommand(0, "say Nice job, Jan!")
                // The span is the point: an answer typed twice would follow within it.
                .Quit(2500);
            return script;
        },
        false,
        {"say Nice job, Bob!", "bow", "say Good luck, Kyle.", "bow", "say Good luck, Jan.", "say Nice job, Jan!"}},
    // Moxtrel starts while the game does not answer: what the console held before its
    // first answer is never answered; what comes after it is, once. Moxtrel asks the name
    // once the game answers, and the lines after that are new to it.
    {"HangOverTheStart",
        [] {
            ConsoleScript script;
            script.Print(0, "Kyle has become engaged in a duel with Padawan!")
                .Hang(1000, 5000)
                .AwaitName(0)
                .Print(0, "Bob has become engaged in a duel with Padawan!\nBob has defeated Padawan!")
                .AwaitCommand(0, "say Nice job, Bob!")
                // The span is the point: an answer typed twice would follow within it.
                .Quit(2500);
            return script;
        },
        true, {"bow", "say Good luck, Bob.", "say Nice job, Bob!"}},
};

class LinesTogetherTest : public EndToEndTest, public ::testing::WithParamInterface<LinesTogetherCase> {
protected:
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> answers = Commands();
        answers.erase(std::remove(answers.begin(), answers.end(), "name"), answers.end());
        return answers;
    }
};

TEST_P(LinesTogetherTest, EveryAnswerIsTypedOnceInOrder)
{
    const LinesTogetherCase& row = GetParam();
    const std::string tag = std::string("lines-") + row.name;
    ASSERT_TRUE(StartConsole(tag, row.script())) << row.name;
    if (row.startDuringHang) {
        ASSERT_TRUE(WaitUntil(
            [] {
                const HWND pane = ConsolePane();
                return pane && !ConsoleAnswers(pane);
            },
            60000))
            << row.name << ": the console never stopped answering";
    }
    Form1Driver form1 = StartMoxtrel(tag);
    ASSERT_TRUE(form1.Window()) << row.name;
    ASSERT_TRUE(console_->Process().WaitForExit(120000)) << row.name;
    EXPECT_EQ(console_->MissedStep(), "") << row.name;
    EXPECT_EQ(Answers(), row.answers) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, LinesTogetherTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<LinesTogetherCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace moxtrel::testsupport
