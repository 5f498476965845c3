// The console view works only while it can be seen: with the panel closed it leaves its
// box as it was while the rules go on answering; opening the panel shows the console at
// once, and from then on the view follows it.

#include "EndToEndFixture.h"

namespace moxtrel::testsupport {
namespace {

class ConsoleViewSightTest : public EndToEndTest {
protected:
    // The game says a duel was won; once rule 2 has answered, every scanner has seen the
    // line, and so would a view that refreshed every tick.
    void WinADuelAgainst(const std::string& name)
    {
        PrintIntoGame("Kyle has defeated " + name + "!");
        ASSERT_TRUE(WaitUntil([&] {
            const std::vector<std::string> commands = Commands();
            return std::any_of(commands.begin(), commands.end(), [&](const std::string& command) {
                return command.rfind("say Good fight, ", 0) == 0 && command.find(name) != std::string::npos;
            });
        }));
    }
};

TEST_F(ConsoleViewSightTest, ClosedTheViewRestsOpenedItCatchesUpAndFollows)
{
    ASSERT_TRUE(StartConsole("view-sight", ConsoleScript().FloodGuard(0, 0), "Kyle"));
    Form1Driver form1 = StartMoxtrel("view-sight");
    ASSERT_TRUE(form1.Window());
    // The rules answer once the game's name reply is in.
    ASSERT_TRUE(WaitUntil([&] { return form1.Text(Form1Control::UserName) == "Kyle"; }));
    WinADuelAgainst("Bob"); // the start's one fill of the view is long done by now
    const std::string resting = form1.Text(Form1Control::ConsoleView);

    WinADuelAgainst("Kyle");
    WinADuelAgainst("Jan");
    EXPECT_EQ(form1.Text(Form1Control::ConsoleView), resting);
    EXPECT_EQ(ConsolePaneText().find(resting), 0u); // what it shows is an older state of the console

    form1.ClickLabel(Form1Control::ConsoleLabel);
    EXPECT_TRUE(WaitUntil([&] { return form1.Text(Form1Control::ConsoleView) == ConsolePaneText(); }));
    EXPECT_NE(form1.Text(Form1Control::ConsoleView).find("Jan"), std::string::npos);

    TypeIntoGame("say still watching");
    EXPECT_TRUE(WaitUntil(
        [&] { return form1.Text(Form1Control::ConsoleView).find("Kyle: still watching") != std::string::npos; }));

    form1.ClickLabel(Form1Control::ClosePanelLabel);
    ASSERT_TRUE(WaitUntil([&] { return form1.WidthPixels() == 193; }));
    const std::string closed = form1.Text(Form1Control::ConsoleView);
    WinADuelAgainst("Rosh");
    WinADuelAgainst("Tavion");
    EXPECT_EQ(form1.Text(Form1Control::ConsoleView), closed);
}

} // namespace
} // namespace moxtrel::testsupport
