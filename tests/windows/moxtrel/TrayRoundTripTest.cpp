// "_" sends the window to the notification area; a left-button release over the icon
// brings it back, a right-button release opens the window menu there; the rules answer
// meanwhile. The shell's side is read from the log the program
// writes when MOXTREL_TRAY_LOG names a file: Wine under Xvfb has no notification area a
// test could look into.

#include "EndToEndFixture.h"
#include "RealInput.h"
#include "TrayLog.h"

#include "mainwindow/Form1Layout.h"

namespace moxtrel::testsupport {
namespace {

// The record as the platform takes it in this build: 88 bytes in 32-bit, 104 in 64-bit.
std::string RecordSize()
{
    return sizeof(void*) == 4 ? "88" : "104";
}

// The open popup menu: Windows' menu window class.
HWND ShownMenu()
{
    HWND menu = FindWindowA("#32768", nullptr);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}

class TrayRoundTripTest : public EndToEndTest {
protected:
    std::vector<std::string> Log() const { return trayLog_.Lines(); }

    TrayLog trayLog_;
};

TEST_F(TrayRoundTripTest, HideAnswerAndRestoreOnALeftReleaseOnly)
{
    // The game reports a duel won, each against another player, as soon as the last one
    // is answered, for longer than the test runs: the answers go on whenever the window is
    // hidden.
    ConsoleScript script;
    script.AwaitName(0);
    for (int duel = 0; duel < 200; ++duel) {
        const std::string loser = "Bob" + std::to_string(duel);
        script.Print(0, "Kyle has defeated " + loser + "!").AwaitCommand(0, "say Good fight, " + loser + "!");
    }
    ASSERT_TRUE(StartConsole("tray", script, "Kyle"));
    Form1Driver form1 = StartMoxtrel("tray");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(WaitUntil([&] { return form1.Text(Form1Control::UserName) == "Kyle"; }));

    form1.ClickLabel(Form1Control::TrayLabel);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1.Window()); }));
    ASSERT_TRUE(WaitUntil([&] { return !Log().empty(); }));
    const std::string added = Log().front();
    EXPECT_TRUE(StartsWith(added, "add answer=1 ")) << added; // Wine's shell took the icon
    const std::string fields = "size=" + RecordSize() + " id=1 flags=7 callback=512 icon=1 tip=Moxtrel v1.0 -Qyx";
    EXPECT_NE(added.find(fields), std::string::npos) << added;

    // While hidden, the rules answer the game's lines.
    const auto answers = [&] {
        const std::vector<std::string> commands = Commands();
        return std::count_if(commands.begin(), commands.end(),
            [](const std::string& command) { return command.rfind("say Good fight, Bob", 0) == 0; });
    };
    const auto answeredBefore = answers();
    EXPECT_TRUE(WaitUntil([&] { return answers() > answeredBefore; }));
    EXPECT_FALSE(IsWindowVisible(form1.Window()));

    // Moves, presses and double clicks over the icon leave the window in the tray.
    for (LPARAM mouseMessage : {512, 513, 515, 516, 518}) {
        SendMessageA(form1.Window(), WM_MOUSEMOVE, 0, mouseMessage);
        EXPECT_FALSE(IsWindowVisible(form1.Window())) << "mouse message " << mouseMessage;
    }
    EXPECT_EQ(Log().size(), 1u);

    // A left release brings it back.
    SendMessageA(form1.Window(), WM_MOUSEMOVE, 0, kTrayLeftButtonUp);
    EXPECT_TRUE(IsWindowVisible(form1.Window()));
    EXPECT_TRUE(StartsWith(Log().back(), "delete answer=1 ")) << Log().back();
    EXPECT_NE(Log().back().find(fields), std::string::npos) << Log().back();
    const std::size_t logged = Log().size();
    form1.ClickLabel(Form1Control::TrayLabel);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1.Window()) && Log().size() == logged + 1; }));
    EXPECT_TRUE(StartsWith(Log().back(), "add answer=1 ")) << Log().back();

    // A right release opens the window menu at the pointer; a click elsewhere closes it,
    // and the window stays in the tray. (Posted: the menu holds the handler until it closes.)
    const POINT pointer{400, 300};
    ASSERT_TRUE(SetCursorPos(pointer.x, pointer.y));
    ASSERT_TRUE(WaitUntil([&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == pointer.x && at.y == pointer.y;
    }));
    PostMessageA(form1.Window(), WM_MOUSEMOVE, 0, kTrayRightButtonUp);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = ShownMenu()) != nullptr; })) << "the window menu";
    RECT area{};
    GetWindowRect(menu, &area);
    EXPECT_EQ(area.left, pointer.x);
    EXPECT_EQ(area.top, pointer.y);
    EXPECT_FALSE(IsWindowVisible(form1.Window()));
    ASSERT_TRUE(ClickAt(POINT{area.right + 100, area.bottom + 100}));
    EXPECT_TRUE(WaitUntil([] { return ShownMenu() == nullptr; })) << "closed once it lost the focus";
    EXPECT_FALSE(IsWindowVisible(form1.Window()));
    EXPECT_EQ(Log().size(), logged + 1) << "the icon stays";

    // Closing while in the tray removes the icon too.
    const std::size_t before = Log().size();
    ASSERT_TRUE(CloseMoxtrel());
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_TRUE(StartsWith(log.back(), "delete answer=1 ")) << log.back();
}

// What a line says of the record, without the shell's answer.
std::string RecordOf(const std::string& line)
{
    const std::size_t size = line.find(" size=");
    return size == std::string::npos ? std::string() : line.substr(size);
}

// Explorer, restarted, tells every top-level window that the taskbar is new and holds no
// icon: a window hidden in the notification area adds its icon again.
TEST_F(TrayRoundTripTest, ANewTaskbarGetsTheIconAgainAndAClickOnItRestores)
{
    Form1Driver form1 = StartMoxtrel("taskbar");
    ASSERT_TRUE(form1.Window());
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    ASSERT_NE(taskbarCreated, 0u);

    SendMessageA(form1.Window(), taskbarCreated, 0, 0);
    EXPECT_TRUE(Log().empty()) << "a shown window has no icon to add";

    form1.ClickLabel(Form1Control::TrayLabel);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1.Window()) && Log().size() == 1; }));
    SendNotifyMessageA(HWND_BROADCAST, taskbarCreated, 0, 0); // as the shell announces it
    ASSERT_TRUE(WaitUntil([&] { return Log().size() == 2; }));
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(StartsWith(log[1], "add ")) << log[1];
    EXPECT_EQ(RecordOf(log[1]), RecordOf(log[0])); // the same record
    EXPECT_FALSE(RecordOf(log[1]).empty());
    EXPECT_FALSE(IsWindowVisible(form1.Window()));

    SendMessageA(form1.Window(), WM_MOUSEMOVE, 0, 514); // a left release over the icon
    EXPECT_TRUE(IsWindowVisible(form1.Window()));
    ASSERT_EQ(Log().size(), 3u);
    EXPECT_TRUE(StartsWith(Log().back(), "delete answer=1 ")) << Log().back();

    SendMessageA(form1.Window(), taskbarCreated, 0, 0);
    EXPECT_EQ(Log().size(), 3u) << "restored, the window has no icon to add";
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(TrayRoundTripTest, CloseWithoutTheTrayDeletesAnAllZeroRecord)
{
    Form1Driver form1 = StartMoxtrel("tray-never");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(CloseMoxtrel());
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(StartsWith(log[0], "delete answer=0 ")) << log[0]; // the shell knows no such icon
    EXPECT_NE(log[0].find("size=0 id=0 flags=0 callback=0 icon=0 tip="), std::string::npos) << log[0];
}

} // namespace
} // namespace moxtrel::testsupport
