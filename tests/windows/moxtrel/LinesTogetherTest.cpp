// Lines that reach the console together (several in one print, several in one frame, a
// batch after a hang) and a game that hangs over Moxtrel's start: every answer the lines
// call for is typed once, in order. Judged by the commands the stand-in executed; the
// name query, asked at times of Moxtrel's own choosing, is left out of the comparison.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

class LinesTogetherTest : public EndToEndTest {
protected:
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> answers = Commands();
        answers.erase(std::remove(answers.begin(), answers.end(), "name"), answers.end());
        return answers;
    }
};

TEST_F(LinesTogetherTest, EveryLineOfABurstIsAnsweredInOrder)
{
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Bob has become engaged in a duel with Padawan!\nBob has defeated Padawan!")
        .Print(0, "Kyle has become engaged in a duel with Padawan!\nKyle: good luck to you too")
        .Print(0, "Padawan has become engaged in a duel with Jan!")
        .Print(0, "Padawan has defeated Jan!")
        .AwaitCommand(0, "say Good fight, Jan!")
        // The span is the point: an answer typed twice would follow within it.
        .Quit(2500);
    ASSERT_TRUE(StartConsole("lines-burst", script));
    Form1Driver form1 = StartMoxtrel("lines-burst");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");

    const std::vector<std::string> expected{
        "bow",
        "say Good luck, Bob.",
        "say Nice job, Bob!",
        "bow",
        "say Good luck, Kyle.",
        "bow",
        "say Good luck, Jan.",
        "say Good fight, Jan!",
    };
    EXPECT_EQ(Answers(), expected);
}

// A line answered in part when the game stops for three seconds (its bow typed, its wish
// waiting for the server's second after the answer before it), and the lines that fall
// due meanwhile, printed together when it goes on.
TEST_F(LinesTogetherTest, ALineJustBeforeAHangAndTheLinesAfterItAreEachAnsweredOnce)
{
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
    ASSERT_TRUE(StartConsole("lines-hang", script));
    Form1Driver form1 = StartMoxtrel("lines-hang");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");

    const std::vector<std::string> expected{
        "say Nice job, Bob!",
        "bow",
        "say Good luck, Kyle.",
        "bow",
        "say Good luck, Jan.",
        "say Nice job, Jan!",
    };
    EXPECT_EQ(Answers(), expected);
}

// Moxtrel starts while the game does not answer: what the console held before its first
// answer is never answered; what comes after it is, once.
TEST_F(LinesTogetherTest, AHangOverTheStartAnswersNoBacklogAndEveryLineAfterIt)
{
    // The test starts Moxtrel once the hang has begun; Moxtrel asks the name once the game
    // answers, and the lines after that are new to it.
    ConsoleScript script;
    script.Print(0, "Kyle has become engaged in a duel with Padawan!")
        .Hang(1000, 5000)
        .AwaitName(0)
        .Print(0, "Bob has become engaged in a duel with Padawan!\nBob has defeated Padawan!")
        .AwaitCommand(0, "say Nice job, Bob!")
        // The span is the point: an answer typed twice would follow within it.
        .Quit(2500);
    ASSERT_TRUE(StartConsole("lines-start-hang", script));
    ASSERT_TRUE(WaitUntil(
        [] {
            const HWND pane = ConsolePane();
            return pane && !ConsoleAnswers(pane);
        },
        60000))
        << "the console never stopped answering";
    Form1Driver form1 = StartMoxtrel("lines-start-hang");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");

    const std::vector<std::string> expected{"bow", "say Good luck, Bob.", "say Nice job, Bob!"};
    EXPECT_EQ(Answers(), expected);
}

} // namespace
} // namespace moxtrel::testsupport
