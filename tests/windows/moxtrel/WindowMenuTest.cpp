// The window menu on Alt+Space and on a right click on the title strip, its pause of all
// answers, and the window kept on its screen when the console panel opens.

#include "EndToEndFixture.h"
#include "RealInput.h"
#include "Screenshot.h"
#include "TrayLog.h"

#include "mainwindow/Form1Layout.h"
#include "mainwindow/WindowMenu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace moxtrel::testsupport {
namespace {

// The open popup menu: Windows' menu window class.
HWND ShownMenu()
{
    HWND menu = FindWindowA("#32768", nullptr);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}

RECT WindowArea(HWND window)
{
    RECT area{};
    GetWindowRect(window, &area);
    return area;
}

RECT WorkArea()
{
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

class WindowMenuTest : public EndToEndTest {
protected:
    bool Start(const std::string& tag) { return StartInFront(tag, form1_); }

    // Alt+Space; the menu's window once it shows.
    HWND OpenFromTheKeys() const
    {
        PressWith(VK_MENU, VK_SPACE);
        HWND menu = nullptr;
        WaitUntil([&] { return (menu = ShownMenu()) != nullptr; });
        return menu;
    }
    // Clicks an item of the open menu, by its place: the items are of one height.
    static bool Choose(int position)
    {
        HWND menu = ShownMenu();
        if (!menu)
            return false;
        const RECT area = WindowArea(menu);
        const int itemHeight = (area.bottom - area.top) / static_cast<int>(kWindowMenu.size());
        if (!ClickAt(POINT{(area.left + area.right) / 2, area.top + itemHeight * position + itemHeight / 2}))
            return false;
        return WaitUntil([] { return ShownMenu() == nullptr; });
    }
    // The title strip's text as drawn: " (paused)" takes the place of the title's tail.
    std::vector<COLORREF> TitleStrip() const
    {
        const Screenshot shot = Screenshot::OfWindow(form1_.Window());
        std::vector<COLORREF> pixels;
        for (int y = 2; y < 16 && !shot.Empty(); ++y)
            for (int x = 13; x < 134; ++x)
                pixels.push_back(shot.At(x, y));
        return pixels;
    }

    TrayLog trayLog_; // before Moxtrel starts, which takes the log's place from the environment
    Form1Driver form1_{nullptr};
};

TEST_F(WindowMenuTest, OpensUnderTheTitleStripFromTheKeysAtThePointerOnTheStripAndClosesWhenLeft)
{
    ASSERT_TRUE(Start("menu-open"));
    const RECT window = WindowArea(form1_.Window());

    HWND menu = OpenFromTheKeys();
    ASSERT_TRUE(menu) << "Alt+Space";
    EXPECT_EQ(WindowArea(menu).left, window.left);
    EXPECT_EQ(WindowArea(menu).top, window.top + 16) << "under the title strip";
    Press(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([] { return ShownMenu() == nullptr; }));

    const POINT title = form1_.LabelCentre(Form1Control::TitleStrip);
    const POINT onTitle{window.left + title.x, window.top + title.y};
    ASSERT_TRUE(ClickAt(onTitle, true));
    ASSERT_TRUE(WaitUntil([&] { return (menu = ShownMenu()) != nullptr; })) << "a right click on the title";
    EXPECT_EQ(WindowArea(menu).left, onTitle.x);
    EXPECT_EQ(WindowArea(menu).top, onTitle.y);

    // A click elsewhere takes the focus from the menu, which closes without a choice.
    ASSERT_TRUE(ClickAt(POINT{window.left + 60, window.bottom + 200}));
    EXPECT_TRUE(WaitUntil([] { return ShownMenu() == nullptr; }));
    EXPECT_TRUE(IsWindowVisible(form1_.Window()));

    // Lower down the window a right click opens nothing.
    ASSERT_TRUE(ClickAt(POINT{window.left + 60, window.top + 100}, true));
    ASSERT_TRUE(ClickAt(POINT{window.left + 60, window.top + 100}));
    EXPECT_EQ(ShownMenu(), nullptr);
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(WindowMenuTest, PauseStopsTheAnswersButNotTheCommandLineAndSaysSoInTheTitleStripAndTheTip)
{
    ASSERT_TRUE(Start("menu-pause"));
    std::vector<COLORREF> ownTitle;
    ASSERT_TRUE(WaitUntil([&] { return !(ownTitle = TitleStrip()).empty(); }));
    ASSERT_TRUE(OpenFromTheKeys());
    ASSERT_TRUE(Choose(0)); // "Pause answers"
    ASSERT_TRUE(WaitUntil([&] { return TitleStrip() != ownTitle; }));
    const Screenshot paused = Screenshot::OfWindow(form1_.Window());
    paused.SaveBmp(ScreenshotPath("paused-title"));
    EXPECT_FALSE(paused.Contains(RECT{13, 17, 120, 22}, kNormalColour)) << "the title stays in the strip";
    EXPECT_FALSE(paused.Contains(RECT{134, 2, 144, 16}, kNormalColour)) << "and in its box";

    // The command line still sends; a duel won, which the game prints, gets no answer from
    // the rule, which is on. A rename well after it is followed: once the name box shows
    // it, the scanners have read both lines, all while the pause held.
    form1_.Type(Form1Control::CommandLine, "say hello\r");
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("say hello"); })) << "the command line sends";
    PrintIntoGame("Padawan has defeated Bob!");

    // Meanwhile the notification area's tip says it too.
    ASSERT_TRUE(OpenFromTheKeys());
    ASSERT_TRUE(Choose(2)); // "To the notification area"
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1_.Window()); }));
    std::vector<std::string> log;
    ASSERT_TRUE(WaitUntil([&] { return !(log = trayLog_.Lines()).empty(); })) << "the icon is added after the hide";
    EXPECT_TRUE(StartsWith(log.back(), "add ")) << log.back();
    EXPECT_NE(log.back().find("tip=Moxtrel v1.0 -Qyx (paused)"), std::string::npos) << log.back();
    PostMessageA(form1_.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(kTrayLeftButtonUp, 0)); // the icon's release
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(form1_.Window()) != FALSE; }));
    SetForegroundWindow(form1_.Window());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == form1_.Window(); }));

    form1_.Type(Form1Control::CommandLine, "name Kyle\r");
    ASSERT_TRUE(WaitUntil([&] { return form1_.Text(Form1Control::UserName) == "Kyle"; })) << "the name is followed";

    ASSERT_TRUE(OpenFromTheKeys());
    ASSERT_TRUE(Choose(0));
    ASSERT_TRUE(WaitUntil([&] { return TitleStrip() == ownTitle; }));
    PrintIntoGame("Kyle has defeated Jan!");
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("say Good fight, Jan!"); })) << "answering again";
    // The rename is the game's to tell: Moxtrel asks it again.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"name", "say hello", "name Kyle", "name", "say Good fight, Jan!"}));
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(WindowMenuTest, HelpToTheNotificationAreaAndCloseDoWhatTheirLabelsDo)
{
    ASSERT_TRUE(Start("menu-items"));
    ASSERT_TRUE(OpenFromTheKeys());
    ASSERT_TRUE(Choose(1)); // "Help"
    HWND help = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (help = FindWindowA("#32770", kHelpTitle)) != nullptr; }));
    EXPECT_EQ(GetWindow(help, GW_OWNER), form1_.Window());
    PostMessageA(help, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return FindWindowA("#32770", kHelpTitle) == nullptr; }));

    SetForegroundWindow(form1_.Window());
    ASSERT_TRUE(OpenFromTheKeys());
    ASSERT_TRUE(Choose(2)); // "To the notification area"
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1_.Window()); }));
    PostMessageA(form1_.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(kTrayLeftButtonUp, 0)); // the icon's release
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(form1_.Window()) != FALSE; }));

    SetForegroundWindow(form1_.Window());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == form1_.Window(); }));
    ASSERT_TRUE(OpenFromTheKeys());
    ASSERT_TRUE(Choose(3)); // "Close"
    EXPECT_TRUE(WaitForMoxtrelExit());
}

struct EdgeCase {
    const char* name;
    int fromRight; // the narrow window's left, in pixels left of the work area's right edge
};

class PanelOnScreenTest : public WindowMenuTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PanelOnScreenTest, OpeningThePanelMovesTheWindowLeftJustAsFarAsItNeeds)
{
    ASSERT_TRUE(Start(std::string("edge-") + GetParam().name));
    HWND window = form1_.Window();
    const RECT work = WorkArea();
    const int left = work.right - GetParam().fromRight;
    const RECT start = WindowArea(window);
    ASSERT_TRUE(SetWindowPos(window, nullptr, left, start.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(WaitUntil([&] { return WindowArea(window).left == left; }));

    const int expectedLeft = std::min<int>(left, work.right - 450);
    form1_.ClickLabel(Form1Control::ConsoleLabel); // "Console"
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));
    ASSERT_TRUE(WaitUntil([&] { return WindowArea(window).left == expectedLeft; }))
        << "left at " << WindowArea(window).left;
    EXPECT_EQ(WindowArea(window).top, start.top);

    form1_.ClickLabel(Form1Control::ClosePanelLabel); // "Close"
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 193; }));
    EXPECT_EQ(WindowArea(window).left, expectedLeft) << "closing the panel leaves the window there";
    EXPECT_TRUE(CloseMoxtrel());
}

INSTANTIATE_TEST_SUITE_P(Edges, PanelOnScreenTest,
    ::testing::Values(EdgeCase{"flush", 193}, EdgeCase{"near", 300}, EdgeCase{"just-room", 450}, EdgeCase{"far", 900}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

} // namespace
} // namespace moxtrel::testsupport
