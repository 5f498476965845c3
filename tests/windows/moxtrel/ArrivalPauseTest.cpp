// Rule 5 waits about three seconds before it greets everyone: meanwhile the other
// scanners answer, its own scanner does not report the arrival again, and a close during
// the wait ends the program before the greeting is sent.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

class ArrivalPauseTest : public EndToEndTest {
protected:
    // Rule 5 switched on through the editor, kept by an orderly close.
    void SwitchRule5On()
    {
        Form1Driver form1 = StartMoxtrel("pause-editor");
        ASSERT_TRUE(form1.Window());
        ASSERT_TRUE(form1.SetRuleSwitch(5, true));
        ASSERT_TRUE(CloseMoxtrel());
    }

    bool Printed(const std::string& line) const
    {
        const std::vector<std::string> prints = TextsOfKind(console_->Transcript(), "print");
        return std::find(prints.begin(), prints.end(), line) != prints.end();
    }
};

TEST_F(ArrivalPauseTest, OtherRulesAnswerDuringTheWaitAndTheArrivalIsGreetedOnce)
{
    ASSERT_NO_FATAL_FAILURE(SwitchRule5On());
    ConsoleScript script;
    // The spans are the point: the duel's end comes within the greeting's three seconds,
    // and a second greeting would come within the four after the first.
    script.AwaitName(0)
        .Print(0, "Padawan entered the game")
        .Print(800, "Bob has defeated Padawan!")
        .AwaitTook(0, "say Hey Everyone!")
        .Quit(4000);
    ASSERT_TRUE(StartConsole("pause-answers", script));
    ASSERT_TRUE(StartMoxtrel("pause-answers").Window());
    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");

    const std::vector<std::string> expected{"name", "say Nice job, Bob!", "say Hey Everyone!"};
    EXPECT_EQ(Commands(), expected);
}

// A close request or the session's end during the wait.
class EndDuringTheWaitTest : public ArrivalPauseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndDuringTheWaitTest, SendsNoGreetingAndStillSaves)
{
    const bool sessionEnd = GetParam();
    ASSERT_NO_FATAL_FAILURE(SwitchRule5On());
    ConsoleScript script;
    // The span is the point: it ends long after the greeting would have been due.
    script.AwaitName(0).Print(0, "Padawan entered the game").Quit(8000);
    ASSERT_TRUE(StartConsole("pause-close", script));
    ASSERT_TRUE(StartMoxtrel("pause-close").Window());

    ASSERT_TRUE(WaitUntil([&] { return Printed("Padawan entered the game"); }));
    ASSERT_TRUE(ResetMoxtrelSettings()); // what the close writes now is all the store holds
    if (sessionEnd) {
        EXPECT_EQ(AnnounceSessionEnd(moxtrel_->Window(), true), TRUE);
        ASSERT_TRUE(WaitForMoxtrelExit());
    } else {
        ASSERT_TRUE(CloseMoxtrel());
    }
    EXPECT_EQ(ReadMoxtrelSetting("enabled5"), "true");
    ASSERT_TRUE(console_->Process().WaitForExit(60000));

    const std::vector<std::string> expected{"name"};
    EXPECT_EQ(Commands(), expected);
}

INSTANTIATE_TEST_SUITE_P(CloseOrSessionEnd, EndDuringTheWaitTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "SessionEnd" : "Close"; });

} // namespace
} // namespace moxtrel::testsupport
