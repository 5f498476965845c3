// A second start while Moxtrel runs finds the first copy, shows its window out of the
// notification area and in front, and ends without touching the settings or the game.

#include "EndToEndFixture.h"
#include "TrayLog.h"

#include <psapi.h>

#include <cctype>

namespace moxtrel::testsupport {
namespace {

// How many processes run a program named Moxtrel.exe.
int MoxtrelProcesses()
{
    DWORD ids[1024];
    DWORD bytes = 0;
    if (!EnumProcesses(ids, sizeof ids, &bytes))
        return -1;
    int count = 0;
    for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
        win32::ScopedHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i]));
        char name[MAX_PATH] = {};
        if (!process || GetModuleBaseNameA(process.get(), nullptr, name, MAX_PATH) == 0)
            continue;
        std::string lower(name);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        count += lower == "moxtrel.exe" ? 1 : 0;
    }
    return count;
}

class SecondCopyTest : public EndToEndTest {
protected:
    TrayLog trayLog_;
};

TEST_F(SecondCopyTest, ASecondStartShowsTheFirstAndEndsWithoutATrace)
{
    ASSERT_TRUE(StartConsole("second-copy", ConsoleScript()));
    Form1Driver form1 = StartMoxtrel("second-copy");
    ASSERT_TRUE(form1.Window());
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("name"); }));
    form1.Type(Form1Control::TemplateBox, "Well ");
    const std::string edited = form1.Text(Form1Control::TemplateBox);
    form1.ClickLabel(Form1Control::TrayLabel);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1.Window()) && trayLog_.Lines().size() == 1; }));

    // The same program from the same folder, as a player starts it again.
    ChildProcess second(moxtrel_->Folder() + "\\Moxtrel.exe", {});
    ASSERT_TRUE(second.Started());
    ASSERT_TRUE(second.WaitForExit(30000));
    EXPECT_EQ(second.ExitCode(), 0u);

    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(form1.Window()) != FALSE; }));
    EXPECT_EQ(GetForegroundWindow(), form1.Window());
    const std::vector<std::string> trayCalls = trayLog_.Lines();
    ASSERT_EQ(trayCalls.size(), 2u);
    EXPECT_TRUE(StartsWith(trayCalls[1], "delete answer=1 ")) << trayCalls[1]; // out of the tray
    EXPECT_EQ(MoxtrelProcesses(), 1);
    EXPECT_EQ(Commands(), std::vector<std::string>{"name"}); // the second asked the game nothing
    EXPECT_FALSE(HasMoxtrelSetting("txt1"));                 // nor wrote any setting

    // The first copy goes on as before and saves what it holds.
    EXPECT_EQ(form1.Text(Form1Control::TemplateBox), edited);
    ASSERT_TRUE(CloseMoxtrel());
    EXPECT_EQ(ReadMoxtrelSetting("txt1"), edited);
    EXPECT_EQ(ReadMoxtrelSetting("enabled1"), "true");
}

} // namespace
} // namespace moxtrel::testsupport
