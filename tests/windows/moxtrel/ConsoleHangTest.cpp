// A game that stops answering (a map load, a hang) for five seconds: Moxtrel's window goes
// on handling what the user does, closes on "X" with its settings saved, and afterwards
// answers the next trigger once and nothing twice.
//
// Only posted messages probe Moxtrel here: a thread blocked in its own SendMessage still
// answers messages sent to it, so a sent message would pass even while it froze.

#include "EndToEndFixture.h"

#include <iostream>

namespace moxtrel::testsupport {
namespace {

constexpr long long kHangMilliseconds = 5000;
// Posted messages must be handled within this while the game does not answer.
constexpr DWORD kActWithinMilliseconds = 1000;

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
    // reopened would answer it again after the hang, before the next trigger comes.
    ConsoleScript script;
    script.Print(6000, "Bob has become engaged in a duel with Padawan!")
        .Hang(7000, kHangMilliseconds)
        .Print(7000 + kHangMilliseconds + 1500, "Bob has defeated Padawan!")
        .Print(7000 + kHangMilliseconds + 3000, "Kyle has defeated Padawan!")
        .Quit(7000 + kHangMilliseconds + 5000);
    ASSERT_TRUE(StartConsole("hang-session", script));
    Form1Driver form1 = StartMoxtrel("hang-session");
    ASSERT_TRUE(form1.Window());
    const int narrow = form1.WidthPixels();

    const HWND pane = WaitForTheHang();
    ASSERT_TRUE(pane) << "the console never stopped answering";
    const DWORD hangSeen = GetTickCount();
    // Opening and closing the console panel by clicks, from the hang's start until a
    // second before its end: each is handled while the game still does not answer.
    std::vector<DWORD> latencies;
    bool wide = false;
    while (GetTickCount() - hangSeen < kHangMilliseconds - kActWithinMilliseconds) {
        wide = !wide;
        const DWORD posted = GetTickCount();
        form1.ClickLabel(wide ? Form1Control::ConsoleLabel : Form1Control::ClosePanelLabel);
        ASSERT_TRUE(WaitUntil([&] { return (form1.WidthPixels() > narrow) == wide; }, 20000));
        latencies.push_back(GetTickCount() - posted);
        EXPECT_LT(latencies.back(), kActWithinMilliseconds) << "click " << latencies.size();
        EXPECT_FALSE(ConsoleAnswers(pane)) << "the hang was over before click " << latencies.size() << " was handled";
    }
    EXPECT_GE(latencies.size(), 3u);
    std::cout << "clicks handled during the hang, in ms:";
    for (DWORD latency : latencies)
        std::cout << ' ' << latency;
    std::cout << std::endl;

    ASSERT_TRUE(console_->Process().WaitForExit(60000));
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
    script.Hang(4000, kHangMilliseconds).Quit(4000 + kHangMilliseconds + 2000);
    ASSERT_TRUE(StartConsole(std::string("hang-close-") + GetParam().name, script));
    Form1Driver form1 = StartMoxtrel(std::string("hang-close-") + GetParam().name);
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(form1.SetRuleSwitch(3, false));

    const HWND pane = WaitForTheHang();
    ASSERT_TRUE(pane) << "the console never stopped answering";
    ASSERT_TRUE(ResetMoxtrelSettings()); // what the close writes now is all the store holds
    const DWORD posted = GetTickCount();
    if (GetParam().byLabel)
        form1.ClickLabel(Form1Control::ExitLabel);
    else
        PostMessageA(form1.Window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitForMoxtrelExit());
    const DWORD latency = GetTickCount() - posted;
    std::cout << "closed " << latency << " ms after the close was posted" << std::endl;
    EXPECT_LT(latency, kActWithinMilliseconds);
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
