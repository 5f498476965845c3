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

    // Whether Moxtrel had asked the game for the name before the script's first print.
    bool UpBefore(const std::string& firstPrint) const
    {
        const std::vector<TranscriptEntry> transcript = console_->Transcript();
        const auto print = std::find_if(transcript.begin(), transcript.end(),
            [&](const TranscriptEntry& entry) { return entry.kind == "print" && entry.text == firstPrint; });
        const auto query = std::find_if(transcript.begin(), transcript.end(),
            [](const TranscriptEntry& entry) { return entry.kind == "command" && entry.text == "name"; });
        return query < print;
    }
};

TEST_F(LinesTogetherTest, EveryLineOfABurstIsAnsweredInOrder)
{
    ConsoleScript script;
    script.Print(6000, "Bob has become engaged in a duel with Padawan!\nBob has defeated Padawan!")
        .Print(7500, "Kyle has become engaged in a duel with Padawan!\nKyle: good luck to you too")
        .Print(9000, "Padawan has become engaged in a duel with Jan!")
        .Print(9000, "Padawan has defeated Jan!")
        .Quit(17000); // eight answers, one every 1.2 s
    ASSERT_TRUE(StartConsole("lines-burst", script));
    Form1Driver form1 = StartMoxtrel("lines-burst");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(console_->Process().WaitForExit(60000));
    ASSERT_TRUE(UpBefore("Bob has become engaged in a duel with Padawan!"))
        << "Moxtrel was not up before the script began; nothing to judge";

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

// A line printed 40 ms before the game stops for three seconds, and the lines that fall
// due meanwhile, printed together when it goes on.
TEST_F(LinesTogetherTest, ALineJustBeforeAHangAndTheLinesAfterItAreEachAnsweredOnce)
{
    ConsoleScript script;
    script.Print(6000, "Bob has become engaged in a duel with Padawan!")
        .Hang(6040, 3000)
        .Print(7000, "Kyle has become engaged in a duel with Padawan!")
        .Print(8000, "Jan connected")
        .Print(8000, "Kyle has defeated Padawan!")
        .Quit(16500); // five answers from the end of the hang, one every 1.2 s
    ASSERT_TRUE(StartConsole("lines-hang", script));
    Form1Driver form1 = StartMoxtrel("lines-hang");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(console_->Process().WaitForExit(60000));
    ASSERT_TRUE(UpBefore("Bob has become engaged in a duel with Padawan!"))
        << "Moxtrel was not up before the script began; nothing to judge";

    const std::vector<std::string> expected{
        "bow",
        "say Good luck, Bob.",
        "bow",
        "say Good luck, Kyle.",
        "say Nice job, Kyle!",
    };
    EXPECT_EQ(Answers(), expected);
}

// Moxtrel starts while the game does not answer: what the console held before its first
// answer is never answered; what comes after it is, once.
TEST_F(LinesTogetherTest, AHangOverTheStartAnswersNoBacklogAndEveryLineAfterIt)
{
    ConsoleScript script;
    script.Print(500, "Kyle has become engaged in a duel with Padawan!")
        .Hang(1500, 5000)
        .Type(7500, "name")
        .Print(9000, "Bob has become engaged in a duel with Padawan!\nBob has defeated Padawan!")
        .Quit(13500); // three answers, one every 1.2 s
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
    ASSERT_TRUE(console_->Process().WaitForExit(60000));

    const std::vector<std::string> expected{"bow", "say Good luck, Bob.", "say Nice job, Bob!"};
    EXPECT_EQ(Answers(), expected);
}

} // namespace
} // namespace moxtrel::testsupport
