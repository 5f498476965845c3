// The main window controller: the notification area.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- tray

TEST_F(Form1Test, SendingToTheTrayShowsRefreshesFillsHidesThenAdds)
{
    Start();
    controller.TrayClick();
    // The window is shown and refreshed before it is hidden, and the icon is added last.
    EXPECT_EQ(journal, (Journal{"Show", "Refresh", "Hide", "NIM_ADD"}));
    ASSERT_EQ(view.trayCalls.size(), 1u);
    const TrayIcon& icon = view.trayCalls[0].second;
    EXPECT_EQ(icon.cbSize, 88u);
    EXPECT_EQ(icon.hWnd, 0x00A1B2C4u);
    EXPECT_EQ(icon.uID, 1u);
    // 7 is the message, icon and tip flags together, so the shell reads all three fields.
    EXPECT_EQ(icon.uFlags, 7u);
    // 512 is WM_MOUSEMOVE, so the shell's icon events arrive as mouse moves on the window, with
    // the event number in the place of the x position. That is why the tests below restore the
    // window through FormMouseMove.
    EXPECT_EQ(icon.uCallbackMessage, 512u);
    EXPECT_EQ(icon.hIcon, 0x00050D17u);
    EXPECT_EQ(std::string(icon.szTip.data()), kTrayTip);
    EXPECT_FALSE(view.visible);
}

TEST_F(Form1Test, OnlyAButtonReleaseOverTheIconRestores)
{
    struct Case {
        float twipsPerPixel;
        Twips x;
        bool restores;
    };
    // The event number is x divided by the twips per pixel, rounded; 514 and 517, the left and
    // right button releases, restore. At 15, an x of 514 * 15 + 7 still rounds to 514, while + 8
    // rounds to 515 and does nothing. At 12, 514 * 15 gives 642.5, which is no release.
    const Case cases[] = {
        {15, 512 * 15, false},
        {15, 513 * 15, false},
        {15, 514 * 15, true},
        {15, 515 * 15, false},
        {15, 516 * 15, false},
        {15, 517 * 15, true},
        {15, 518 * 15, false},
        {12, 514 * 12, true},
        {12, 517 * 12, true},
        {12, 514 * 15, false},
        {15, 514 * 15 + 7, true},
        {15, 514 * 15 + 8, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        view.twipsPerPixel = c.twipsPerPixel;
        // Each case hides the window again, whether or not the case before it restored the window.
        controller.TrayClick();
        view.minimised = true;
        journal.clear();
        controller.FormMouseMove(c.x, 0);
        EXPECT_EQ(view.visible, c.restores);
        // A mouse move first resets the hover colours, which takes seven entries; what follows
        // them is the restore. The journal must hold at least those seven for this range to be
        // valid.
        const Journal afterReset(journal.begin() + 7, journal.end());
        const Journal restore{"RestoreNormal", "SetForegroundWindow", "Show", "NIM_DELETE"};
        EXPECT_EQ(afterReset, c.restores ? restore : Journal{});
        EXPECT_EQ(view.minimised, !c.restores);
    }
}

TEST_F(Form1Test, RestoreComesAfterTheHoverResetAndBeforeTheDragStep)
{
    Start();
    // The press starts a drag, so the move that restores the window also has a drag step to run.
    controller.FormMouseDown(5, 5);
    journal.clear();
    controller.FormMouseMove(517 * 15, 0);
    // Entries 0 to 6 are the hover reset, 7 to 10 the restore and 11 the first entry of the drag
    // step.
    EXPECT_EQ(journal[6], "Colour EnableBox normal");
    EXPECT_EQ(journal[7], "RestoreNormal");
    EXPECT_EQ(journal[10], "NIM_DELETE");
    EXPECT_EQ(journal[11], "CursorPos");
}

TEST_F(Form1Test, CloseWithoutTheTrayDeletesWithAnAllZeroRecord)
{
    Start();
    controller.Close();
    // The icon was never added, yet the close still sends one delete, with the record in its
    // unused state.
    ASSERT_EQ(view.trayCalls.size(), 1u);
    EXPECT_EQ(view.trayCalls[0].first, TrayCommand::Delete);
    EXPECT_EQ(SerialiseTrayIcon(view.trayCalls[0].second), (std::array<std::uint8_t, 88>{}));
}

TEST_F(Form1Test, CloseAfterARestoreDeletesAgainWithTheSameRecord)
{
    Start();
    controller.TrayClick();
    controller.FormMouseMove(514 * 15, 0);
    controller.LabelClick(Form1Control::ExitLabel);
    // The calls are the add, the delete on restore and the delete on exit. The restore leaves the
    // record filled, so the last delete carries the same bytes as the add.
    ASSERT_EQ(view.trayCalls.size(), 3u);
    EXPECT_EQ(view.trayCalls[1].first, TrayCommand::Delete);
    EXPECT_EQ(view.trayCalls[2].first, TrayCommand::Delete);
    EXPECT_EQ(SerialiseTrayIcon(view.trayCalls[2].second), SerialiseTrayIcon(view.trayCalls[0].second));
}

TEST_F(Form1Test, ANewTaskbarGetsTheHiddenWindowsIconAgainFromTheSameRecord)
{
    Start();
    controller.TrayClick();
    journal.clear();
    // The argument tells whether the window is shown. When the taskbar is created anew its icons
    // are gone, so a hidden window would have no way back without a new add.
    controller.TaskbarCreated(false);
    EXPECT_EQ(journal, (Journal{"NIM_ADD"}));
    ASSERT_EQ(view.trayCalls.size(), 2u);
    EXPECT_EQ(view.trayCalls[1].first, TrayCommand::Add);
    EXPECT_EQ(SerialiseTrayIcon(view.trayCalls[1].second), SerialiseTrayIcon(view.trayCalls[0].second));
    EXPECT_FALSE(view.visible);
    // The icon so added is the one a release over it restores.
    controller.FormMouseMove(514 * 15, 0);
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.trayCalls.back().first, TrayCommand::Delete);
}

TEST_F(Form1Test, ANewTaskbarAddsNothingForAShownWindowOrAnUnusedRecord)
{
    struct Case {
        const char* name;
        std::function<void(Form1Controller&)> before;
        bool windowShown;
    };
    // The icon is added again only for a hidden window with a filled record while the program
    // runs. The second case is hidden but has no record, and the last has a record but has ended.
    const Case cases[] = {
        {"never sent to the tray, shown", [](Form1Controller&) {}, true},
        {"never sent to the tray, not yet shown", [](Form1Controller&) {}, false},
        {"restored from the tray",
            [](Form1Controller& c) {
                c.TrayClick();
                c.FormMouseMove(517 * 15, 0);
            },
            true},
        {"ended while in the tray",
            [](Form1Controller& c) {
                c.TrayClick();
                c.LabelClick(Form1Control::ExitLabel);
            },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedForm1 local(desktop, clock);
        c.before(local.controller);
        // Counted after the preparation, because the tray click, the restore and the exit make
        // tray calls of their own.
        const std::size_t calls = local.view.trayCalls.size();
        local.controller.TaskbarCreated(c.windowShown);
        EXPECT_EQ(local.view.trayCalls.size(), calls);
    }
}

TEST_F(Form1Test, ASecondStartBringsTheWindowBackOutOfTheTray)
{
    Start();
    controller.TrayClick();
    view.minimised = true;
    journal.clear();
    controller.BringBack();
    // The same four steps as a release over the icon, but without the hover reset, since no mouse
    // move is involved.
    EXPECT_EQ(journal, (Journal{"RestoreNormal", "SetForegroundWindow", "Show", "NIM_DELETE"}));
    EXPECT_TRUE(view.visible);
    EXPECT_FALSE(view.minimised);
    EXPECT_TRUE(console.typed.empty()); // nothing typed into the game for it
    controller.LabelClick(Form1Control::ExitLabel);
    journal.clear();
    // After the end a second start must not bring back a window whose icon is already deleted.
    controller.BringBack();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Form1Test, RulesGoOnWhileInTheTray)
{
    Start();
    // The name has to be known first: until the game or the player gives one, duel lines are not
    // answered.
    controller.ChatScanEvent(1, kNameReply);
    controller.TrayClick();
    console.PrintLine("Padawan has defeated Bob!");
    controller.ChatScanEvent(6, "Padawan has defeated Bob!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Good fight, Bob!"});
    EXPECT_FALSE(view.visible);
}

} // namespace
} // namespace moxtrel::form1_test
