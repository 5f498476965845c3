// A game that stops answering (a map load, a hang): Moxtrel's window goes on handling
// what the user does while it hangs, closes on "X" with its settings saved, and afterwards
// answers the next trigger once and nothing twice. How fast it acts is the bench's to
// measure; here each click must be handled while the game still hangs.
//
// Only posted messages probe Moxtrel here: a thread blocked in its own SendMessage still
// answers messages sent to it, so a sent message would pass even while it froze.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

// Long enough that the clicks and the close fall inside it on a loaded machine.
constexpr long long kHangMilliseconds = 15000;
constexpr int kClicksDuringTheHang = 3;

class ConsoleHangTest : public EndToEndTest {
protected:
    // Waits until the stand-in has stopped answering; its pane, or null when it never did.
    HWND WaitForTheHang()
    {
        HWND pane = nullptr;
        const bool hung = WaitUntil(
            [&] {
                pane = ConsolePane();
                return pane && !ConsoleAnswers(pane);
            },
            60000);
        return hung ? pane : nullptr;
    }
};

TEST_F(ConsoleHangTest, TheWindowActsThroughoutAndTheNextTriggerIsAnsweredOnce)
{
    // Moxtrel answers the duel's start before the hang; a console taken for closed and
    // reopened would answer it again after the hang, before the next trigger's answer.
    ConsoleScript script;
    script.AwaitName(0)
        .Print(0, "Bob has become engaged in a duel with Padawan!")
        .AwaitTook(0, "say Good luck, Bob.")
        .Hang(0, kHangMilliseconds)
        .Print(0, "Bob has defeated Padawan!")
        .AwaitTook(0, "say Nice job, Bob!")
        .Print(0, "Kyle has defeated Padawan!")
        .AwaitTook(0, "say Nice job, Kyle!")
        .Quit(0);
    ASSERT_TRUE(StartConsole("hang-session", script));
    Form1Driver form1 = StartMoxtrel("hang-session");
    ASSERT_TRUE(form1.Window());
    const int narrow = form1.WidthPixels();

    const HWND pane = WaitForTheHang();
    ASSERT_TRUE(pane) << "the console never stopped answering";
    // Opening and closing the console panel by clicks: each is handled while the game
    // still does not answer.
    bool wide = false;
    for (int click = 1; click <= kClicksDuringTheHang; ++click) {
        wide = !wide;
        form1.ClickLabel(wide ? Form1Control::ConsoleLabel : Form1Control::ClosePanelLabel);
        ASSERT_TRUE(WaitUntil([&] { return (form1.WidthPixels() > narrow) == wide; }, 60000))
            << "click " << click << " was never handled";
        EXPECT_FALSE(ConsoleAnswers(pane)) << "the hang was over before click " << click << " was handled";
    }

    ASSERT_TRUE(console_->Process().WaitForExit(120000));
    EXPECT_EQ(console_->MissedStep(), "");
    const std::vector<std::string> expected{
        "name", "bow", "say Good luck, Bob.", "say Nice job, Bob!", "say Nice job, Kyle!"};
    EXPECT_EQ(Commands(), expected);
}

struct CloseCase {
    const char* name;
    bool byLabel; // "X", or WM_CLOSE from the system
};

class ConsoleHangCloseTest : public ConsoleHangTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ConsoleHangCloseTest, ClosesAtOnceWithItsSettingsSaved)
{
    ConsoleScript script;
    script.AwaitName(0).Hang(0, kHangMilliseconds).Quit(2000);
    ASSERT_TRUE(StartConsole(std::string("hang-close-") + GetParam().name, script));
    Form1Driver form1 = StartMoxtrel(std::string("hang-close-") + GetParam().name);
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(form1.SetRuleSwitch(3, false));

    const HWND pane = WaitForTheHang();
    ASSERT_TRUE(pane) << "the console never stopped answering";
    ASSERT_TRUE(ResetMoxtrelSettings()); // what the close writes now is all the store holds
    if (GetParam().byLabel)
        form1.ClickLabel(Form1Control::ExitLabel);
    else
        PostMessageA(form1.Window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitForMoxtrelExit());
    EXPECT_FALSE(ConsoleAnswers(pane)) << "Moxtrel ended only after the hang";
    EXPECT_EQ(ReadMoxtrelSetting("enabled3"), "false");
    EXPECT_EQ(ReadMoxtrelSetting("enabled1"), "true");
    EXPECT_EQ(ReadMoxtrelSetting("txt1"), "Good luck, %n.");
}

INSTANTIATE_TEST_SUITE_P(Closes, ConsoleHangCloseTest,
    ::testing::Values(CloseCase{"X", true}, CloseCase{"WM_CLOSE", false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) {
        return std::string(info.param.byLabel ? "ByTheXLabel" : "ByWmClose");
    });

} // namespace
} // namespace moxtrel::testsupport
