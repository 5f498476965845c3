// The main window controller: the notification area.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- tray

TEST_F(Form1Test, SendingToTheTrayShowsRefreshesFillsHidesThenAdds)
{
    Start();
    controller.TrayClick();
    // Start leaves the journal empty, so this is everything the click does. The icon is added
    // last, once the window is hidden.
    EXPECT_EQ(journal, (Journal{"Show", "Refresh", "Hide", "NIM_ADD"}));
    ASSERT_EQ(view.trayCalls.size(), 1u);
    const TrayIcon& icon = view.trayCalls[0].second;
    EXPECT_EQ(icon.recordSize, 88u);
    EXPECT_EQ(icon.window, 0x00A1B2C4u);
    EXPECT_EQ(icon.id, 1u);
    EXPECT_EQ(icon.flags, 7u);
    // 512 is the Windows mouse-move message, so what the shell reports over the icon arrives in
    // FormMouseMove, with the actual event in x.
    EXPECT_EQ(icon.callbackMessage, 512u);
    EXPECT_EQ(icon.windowIcon, 0x00050D17u);
    EXPECT_EQ(std::string(icon.tip.data()), kTrayTip);
    EXPECT_FALSE(view.visible);
}

// Over the icon a left-button release restores the window and a right-button release
// opens the window menu at the pointer, as a tray program's menu; nothing else does
// anything.
TEST_F(Form1Test, OverTheIconALeftReleaseRestoresAndARightReleaseOpensTheWindowMenu)
{
    enum class Does { Nothing, Restore, Menu };
    struct Case {
        float twipsPerPixel;
        Twips x;
        Does does;
    };
    // x is the mouse message times the twips per pixel, and the division back rounds to the
    // nearest whole number. At 15 twips 514 becomes 7710: 7717 / 15 is 514.47 and still restores,
    // while 7718 / 15 is 514.53, counts as 515 and does nothing. At 12 twips the same 7710 gives
    // 642.5, which is neither release.
    const Case cases[] = {
        {15, 512 * 15, Does::Nothing},
        {15, 513 * 15, Does::Nothing},
        {15, 514 * 15, Does::Restore},
        {15, 515 * 15, Does::Nothing},
        {15, 516 * 15, Does::Nothing},
        {15, 517 * 15, Does::Menu},
        {15, 518 * 15, Does::Nothing},
        {12, 514 * 12, Does::Restore},
        {12, 517 * 12, Does::Menu},
        {12, 514 * 15, Does::Nothing},
        {15, 514 * 15 + 7, Does::Restore},
        {15, 514 * 15 + 8, Does::Nothing},
        {7.5f, 517 * 7.5f, Does::Menu},
    };
    Start();
    view.cursor = ScreenPoint{1200, 1000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        view.twipsPerPixel = c.twipsPerPixel;
        controller.TrayClick();
        // Set by hand so that a restore has a minimised state to undo and the other cases can show
        // that they leave it alone.
        view.minimised = true;
        journal.clear();
        controller.FormMouseMove(c.x, 0);
        // A move first resets the hover colours, which takes seven journal entries. If that reset
        // ever writes more or fewer, this offset has to change with it.
        const Journal afterReset(journal.begin() + 7, journal.end());
        const Journal restore{"RestoreNormal", "SetForegroundWindow", "Show", "NIM_DELETE"};
        const Journal menu{"CursorPos", "Menu at 1200,1000 in tray"};
        EXPECT_EQ(afterReset, c.does == Does::Restore ? restore : c.does == Does::Menu ? menu : Journal{});
        EXPECT_EQ(view.visible, c.does == Does::Restore);
        EXPECT_EQ(view.minimised, c.does != Does::Restore);
        if (view.visible)
            continue;
        // After a case that did nothing or opened the menu the window is still in the tray. A left
        // release brings it back, so the next TrayClick starts from a shown window.
        controller.FormMouseMove(514 * c.twipsPerPixel, 0);
        ASSERT_TRUE(view.visible);
    }
}

// The menu opened from the icon does what it does from the title strip; the window stays
// in the notification area meanwhile, and its tip follows the pause at once.
TEST_F(Form1Test, TheIconsMenuPausesHelpsAndClosesWhileTheWindowStaysInTheTray)
{
    Start();
    controller.TrayClick();
    view.menuChoice = WindowMenuItem::PauseAnswers;
    journal.clear();
    controller.FormMouseMove(517 * 15, 0);
    EXPECT_FALSE(view.visible);
    ASSERT_EQ(view.trayCalls.back().first, TrayCommand::Modify);
    EXPECT_STREQ(view.trayCalls.back().second.tip.data(), "Moxtrel v1.0 -Qyx (paused)");
    // The shell finds an icon by its window and id, so Modify has to carry the same pair as the
    // Add.
    EXPECT_EQ(view.trayCalls.back().second.window, view.trayCalls.front().second.window);
    EXPECT_EQ(view.trayCalls.back().second.id, 1u);

    view.menuChoice = WindowMenuItem::Help;
    controller.FormMouseMove(517 * 15, 0);
    EXPECT_EQ(EntriesStartingWith("Message ").size(), 1u);
    EXPECT_FALSE(view.visible);

    view.menuChoice = WindowMenuItem::Close;
    controller.FormMouseMove(517 * 15, 0);
    EXPECT_TRUE(view.ended);
    EXPECT_EQ(view.trayCalls.back().first, TrayCommand::Delete);
}

TEST_F(Form1Test, RestoreComesAfterTheHoverResetAndBeforeTheDragStep)
{
    Start();
    controller.FormMouseDown(5, 5);
    journal.clear();
    controller.FormMouseMove(517 * 15, 0);
    EXPECT_EQ(journal[6], "Colour EnableBox normal");
    EXPECT_EQ(journal[7], "RestoreNormal");
    EXPECT_EQ(journal[10], "NIM_DELETE");
    EXPECT_EQ(journal[11], "CursorPos");
}

TEST_F(Form1Test, CloseWithoutTheTrayDeletesWithAnAllZeroRecord)
{
    Start();
    controller.Close();
    ASSERT_EQ(view.trayCalls.size(), 1u);
    EXPECT_EQ(view.trayCalls[0].first, TrayCommand::Delete);
    // The record is filled only on the way to the tray, but the close sends its Delete regardless,
    // here with the record as constructed, size field included.
    EXPECT_EQ(SerialiseTrayIcon(view.trayCalls[0].second), (std::array<std::uint8_t, 88>{}));
}

TEST_F(Form1Test, CloseAfterARestoreDeletesAgainWithTheSameRecord)
{
    Start();
    controller.TrayClick();
    controller.FormMouseMove(514 * 15, 0);
    controller.LabelClick(Form1Control::ExitLabel);
    // The calls are the Add, the restore's Delete and the exit's Delete. Restoring keeps the
    // record, so a filled record alone does not mean that an icon is showing.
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
    // Windows announces a new taskbar when the shell has restarted and the old icons are gone.
    // False says the window is not shown; the response is a bare Add, without the Show, Refresh
    // and Hide of a TrayClick.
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
    // An icon is added again only for a hidden window with a filled record in a program that has
    // not ended. The second case lacks just the record, the third just the hiding, and the fourth
    // has both but has ended.
    const Case cases[] = {
        {"never sent to the tray, shown", [](Form1Controller&) {}, true},
        {"never sent to the tray, not yet shown", [](Form1Controller&) {}, false},
        {"restored from the tray",
            [](Form1Controller& c) {
                c.TrayClick();
                c.FormMouseMove(514 * 15, 0);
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
        // A controller of its own for each case, since the last one ends its program.
        StartedForm1 local(desktop, clock);
        c.before(local.controller);
        // By now the cases have made 0, 0, 2 and 2 tray calls, the pairs being an Add and a
        // Delete, so only the change from here counts.
        const std::size_t calls = local.view.trayCalls.size();
        local.view.Hand([&] { local.controller.TaskbarCreated(c.windowShown); });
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
    // The same four steps as a left release over the icon, but without the hover reset, as no
    // mouse move is involved.
    EXPECT_EQ(journal, (Journal{"RestoreNormal", "SetForegroundWindow", "Show", "NIM_DELETE"}));
    EXPECT_TRUE(view.visible);
    EXPECT_FALSE(view.minimised);
    EXPECT_TRUE(console.typed.empty()); // nothing typed into the game for it
    controller.LabelClick(Form1Control::ExitLabel);
    journal.clear();
    view.Hand([this] { controller.BringBack(); });
    EXPECT_TRUE(journal.empty());
}

TEST_F(Form1Test, RulesGoOnWhileInTheTray)
{
    Start();
    // The rules need the player's name from the game before they can tell that the duel line below
    // is about the player.
    Scan(1, kNameReply);
    controller.TrayClick();
    console.PrintLine("Padawan has defeated Bob!");
    Scan(6, "Padawan has defeated Bob!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Good fight, Bob!"});
    EXPECT_FALSE(view.visible);
}

} // namespace
} // namespace moxtrel::form1_test
