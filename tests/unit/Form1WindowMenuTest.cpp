// The main window controller: the window menu and the pause.
#include "Form1Fixture.h"
#include "mainwindow/WindowTexts.h"

namespace moxtrel::form1_test {
namespace {

// ---- the window menu and the pause

TEST_F(Form1Test, TheWindowMenuOpensUnderTheTitleStripFromTheKeysAndAtThePointerOnTheStrip)
{
    Start();
    // The view's lengths are 15 units to a pixel and the menu's position is in pixels. 300 * 15
    // and 200 * 15 put the window at 300,200, and the key opens the menu 16 pixels further down,
    // at 300,216.
    view.left = 300 * 15;
    view.top = 200 * 15;
    // The pointer is already in screen pixels and is used as it stands. Both right clicks on the
    // strip give 350,205 although their own coordinates differ.
    view.cursor = ScreenPoint{350, 205};
    controller.WindowMenuKey();
    controller.RightButtonUp(750, 120);  // on the title
    controller.RightButtonUp(2500, 240); // on the strip's line, over "_"
    // 240 units are 16 pixels and still count as the strip; 255 are 17 and do not. The last two
    // clicks therefore leave no entry, and five calls give three menus.
    controller.RightButtonUp(750, 255);  // below the strip
    controller.RightButtonUp(750, 1200);
    EXPECT_EQ(EntriesStartingWith("Menu"),
        (std::vector<std::string>{"Menu at 300,216", "Menu at 350,205", "Menu at 350,205"}));
    EXPECT_TRUE(view.trayCalls.empty()) << "nothing chosen, nothing done";
}

TEST_F(Form1Test, EachWindowMenuItemDoesWhatItsLabelDoes)
{
    struct Case {
        WindowMenuItem item;
        const char* expected; // the first entry of what it does
    };
    // Close has to come last because it ends the program. The pause is still on when its turn
    // comes.
    const Case cases[] = {
        {WindowMenuItem::Help, "Message Commands|Use %n for the other persons name and %s for your own name.|64"},
        {WindowMenuItem::ToTray, "Show"},
        {WindowMenuItem::PauseAnswers, "LabelText TitleStrip Moxtrel (paused)"},
        {WindowMenuItem::Close, "write enabled1"},
    };
    Start();
    for (const Case& c : cases) {
        view.menuChoice = c.item;
        // With the journal emptied, entry 0 is the menu opening and entry 1 is the first thing the
        // chosen item did. The size is asserted first so that reading entry 1 stays in range.
        journal.clear();
        controller.WindowMenuKey();
        ASSERT_GE(journal.size(), 2u);
        // The item's value is its index into kWindowMenu, so the failure message names the right
        // label only while the table and the enum keep the same order.
        EXPECT_EQ(journal[1], c.expected) << kWindowMenu[static_cast<std::size_t>(c.item)].text;
        // The window went to the tray, so it is brought back for the next item to start from a
        // shown window.
        if (c.item == WindowMenuItem::ToTray)
            controller.BringBack();
    }
    EXPECT_TRUE(view.ended) << "Close ends the program";
    EXPECT_EQ(settings.store.ReadSetting("moxtrel", "save", "enabled1"), "true") << "and saves first";
}

TEST_F(Form1Test, PauseStopsEveryAnswerButNeitherTheNameQueryNorTheCommandLine)
{
    // A line for each rule that answers it while its switch is on.
    const std::vector<std::pair<int, std::string>> lines{
        {2, "Bob has become engaged in a duel with Padawan!"},
        {2, "Padawan has become engaged in a duel with Bob!"},
        {6, "Padawan has defeated Bob!"},
        {6, "Bob has defeated Padawan!"},
        {2, "Bob entered the game"},
        {2, "Padawan died."},
        {5, "Padawan entered the game"},
    };
    // Captures by reference and runs twice, once paused and once not, so both halves of the test
    // see the same seven lines.
    const auto replay = [&] {
        for (const auto& [scanner, line] : lines) {
            Scan(scanner, line);
            Deliver(0); // what is due at once leaves before the next line
        }
    };
    // Every switch is on, so a silent replay can only come from the pause and not from a rule that
    // is off.
    for (int rule = 1; rule <= 7; ++rule)
        Given("enabled" + std::to_string(rule), "true");
    Start();
    Scan(1, kNameReply);
    view.menuChoice = WindowMenuItem::PauseAnswers;
    controller.WindowMenuKey();
    ASSERT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel (paused)");

    replay();
    // The map load and the rename both call for the name, yet a single "name" is typed. The third
    // line is the game's reply, and that is what moves the name to Kyle.
    Scan(1, "Loading dll file cgame.");
    Scan(1, "Padawan renamed to Kyle");
    Scan(1, "\"name\" is:\"Kyle\" default:\"Padawan\"");
    view.Type(Form1TextBox::CommandLine, "status");
    controller.SendClick();
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"name", "status"}));
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Kyle") << "the name is still followed";
    for (int rule = 1; rule <= 7; ++rule) {
        // Cleared before each click so that a true left by the previous rule cannot pass for this
        // one. Rules count from 1 and list rows from 0.
        view.checked = false;
        controller.RuleListClick(rule - 1);
        EXPECT_TRUE(view.checked) << "switch " << rule << " untouched";
    }

    controller.TrayClick();
    ASSERT_FALSE(view.trayCalls.empty());
    EXPECT_STREQ(view.trayCalls.back().second.tip.data(), (std::string(kTrayTip) + " (paused)").c_str());
    controller.BringBack();

    // Unpaused, the same lines are answered again, and the texts are their own. (A minute
    // on: the map load's announcements are over.)
    clock.now += 60;
    // The replayed lines speak of Padawan, so the player has to be Padawan again or the rules
    // would not know the lines as the player's.
    Scan(1, "Kyle renamed to Padawan");
    Scan(1, kNameReply);
    // Lets the name query that the rename caused go out before the list is cleared; otherwise it
    // would be counted among the answers below.
    Deliver();
    console.typed.clear();
    // The menu choice is still PauseAnswers, so this key lifts the pause. The menu was drawn
    // before the choice took effect, which is why its entry still shows the check mark.
    controller.WindowMenuKey();
    EXPECT_EQ(EntriesStartingWith("Menu").back(), "Menu at 0,16 checked");
    EXPECT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel - JK3/JA - Qyx");
    // Without this the next opening would choose PauseAnswers again and switch the pause back on.
    view.menuChoice = std::nullopt;
    controller.WindowMenuKey();
    EXPECT_EQ(EntriesStartingWith("Menu").back(), "Menu at 0,16") << "the check mark gone";
    replay();
    Deliver();
    // Two duel starts at two commands each make 4, and the five other lines at one each make 9 in
    // all.
    EXPECT_EQ(console.typed.size(), 9u) << "a bow and a say for each duel start, a say for the others";
    controller.TrayClick();
    EXPECT_STREQ(view.trayCalls.back().second.tip.data(), kTrayTip);
}

TEST_F(Form1Test, APauseKeepsWaitingAnswersUnsentTheArrivalGreetingIncluded)
{
    Given("enabled5", "true");
    Start();
    Scan(1, kNameReply);
    Scan(5, "Padawan entered the game");
    Scan(2, "Bob has become engaged in a duel with Padawan!");
    Scan(6, "Padawan has defeated Bob!");
    // Half a second is enough for the bow and the good-luck line, but not for the answers to the
    // other lines. Those are still queued when the pause comes, and the later delivery must add
    // nothing.
    Deliver(0.5);
    const std::vector<std::string> typed{"\\bow", "say Good luck, Bob."};
    EXPECT_EQ(console.typed, typed);
    controller.PauseAnswersClick();
    Deliver();
    EXPECT_EQ(console.typed, typed);
}

TEST(WindowStatus, TheTitleKeepsTheNameAndTheTipItsTextBeforeWhatTheyAdd)
{
    struct Case {
        WindowStatus status;
        const char* title;
        const char* tip;
    };
    // The first flag is the pause, the second the missing game. Either one makes the title drop
    // what follows "Moxtrel", while the tip keeps its whole text. With both set, the game's note
    // stands before the pause's.
    const Case cases[] = {
        {{false, false}, "Moxtrel - JK3/JA - Qyx", "Moxtrel v1.0 -Qyx"},
        {{true, false}, "Moxtrel (paused)", "Moxtrel v1.0 -Qyx (paused)"},
        {{false, true}, "Moxtrel (no game)", "Moxtrel v1.0 -Qyx (game not found)"},
        {{true, true}, "Moxtrel (no game) (paused)", "Moxtrel v1.0 -Qyx (game not found) (paused)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleStripText(c.status), c.title);
        EXPECT_EQ(TrayTipText(c.status), c.tip);
    }
}

// While no game console is found the title strip and the tip say so, from the start on,
// in the tray too; the console coming back takes it away again.
TEST_F(Form1Test, WhileNoGameIsFoundTheTitleStripAndTheTipSaySo)
{
    // Closed before Start, so the first title is already the one for a missing game.
    console.Close();
    Start();
    EXPECT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel (no game)") << "before the window shows";
    controller.TrayClick();
    EXPECT_STREQ(view.trayCalls.back().second.tip.data(), "Moxtrel v1.0 -Qyx (game not found)");

    journal.clear();
    controller.GameWatchTick();
    EXPECT_TRUE(journal.empty()) << "nothing new, nothing said";
    console.Open();
    // The window is in the tray here, so one tick has to change both the title and the icon's tip.
    controller.GameWatchTick();
    EXPECT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel - JK3/JA - Qyx");
    EXPECT_EQ(view.trayCalls.back().first, TrayCommand::Modify);
    EXPECT_STREQ(view.trayCalls.back().second.tip.data(), "Moxtrel v1.0 -Qyx");

    controller.BringBack();
    controller.PauseAnswersClick();
    console.Close();
    // Only what the next tick does may be in the journal, as it is compared whole. A shown window
    // has no tray icon, so the title is the only entry.
    journal.clear();
    controller.GameWatchTick();
    EXPECT_EQ(journal, Journal{"LabelText TitleStrip Moxtrel (no game) (paused)"}) << "no icon to modify";
    controller.TrayClick();
    EXPECT_STREQ(view.trayCalls.back().second.tip.data(), "Moxtrel v1.0 -Qyx (game not found) (paused)");
}

// The scanners' shared reading tells it too, with no lookup of the window's own.
TEST_F(Form1Test, TheScannersReadingTellsWhetherTheGameIsThere)
{
    Start();
    // A reading left at its defaults names no window and counts as no game.
    JAConsole::PaneReading none;
    controller.ConsoleRead(none);
    EXPECT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel (no game)");
    JAConsole::PaneReading found;
    found.answered = true;
    found.window = JAConsole::FindConsoleWindow(desktop);
    // Taken after the test's own lookup of the window, which would otherwise count as a call made
    // by the controller.
    const int callsBefore = desktop.calls;
    controller.ConsoleRead(found);
    EXPECT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel - JK3/JA - Qyx");
    EXPECT_EQ(desktop.calls, callsBefore) << "the reading is all it takes";
}

TEST_F(Form1Test, ThePauseIsNotSaved)
{
    Start();
    controller.PauseAnswersClick();
    controller.LabelClick(Form1Control::ExitLabel);
    for (const std::string& entry : EntriesStartingWith("write"))
        EXPECT_TRUE(entry.rfind("write enabled", 0) == 0 || entry.rfind("write txt", 0) == 0) << entry;

    // A second controller on the same settings stands for the next run of the program. It has its
    // own journal and view, so nothing the first one showed can be mistaken for its doing.
    Journal nextJournal;
    FakeView nextView{nextJournal};
    Form1Controller next{desktop, settings, nextView, clock};
    nextView.controller = &next;
    next.Load();
    // The title is set only when it differs from the layout's, so a loaded pause would show up as
    // an entry here.
    EXPECT_TRUE(nextView.labelTexts.empty()) << "the title as the layout has it";
    next.WindowMenuKey();
    ASSERT_FALSE(nextJournal.empty());
    EXPECT_EQ(nextJournal.back().rfind("Menu at", 0), 0u);
    EXPECT_EQ(nextJournal.back().find("checked"), std::string::npos) << "no check mark in the menu";
}

} // namespace
} // namespace moxtrel::form1_test
