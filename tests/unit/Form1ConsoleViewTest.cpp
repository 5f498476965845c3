// The main window controller: the console view.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- console view

TEST_F(Form1Test, GameNotRunningAtStart)
{
    // Without a console window the two fills differ: the first fill writes an empty text and moves
    // the caret, while the tick that ConsoleClick runs writes the not-found message and leaves the
    // caret alone.
    console.Close();
    Start();
    controller.FirstFillTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "");
    EXPECT_FALSE(controller.FirstFillPending());
    controller.ConsoleClick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "Jedi Academy not found.");
    EXPECT_EQ(view.caretMoves, 1); // FirstFillTimer's only
}

TEST_F(Form1Test, FirstFillTicksOnceAndALateTickEmptiesTheViewUntilTheViewTimerAgain)
{
    console.Close();
    Start();
    // Opening the panel runs a tick at once, so the not-found message is already in the view when
    // the late first fill empties it.
    controller.ConsoleClick();
    controller.FirstFillTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "");
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "Jedi Academy not found.");

    // The first fill is no longer pending after it has run, so a second tick of it must leave no
    // trace in the journal.
    journal.clear();
    controller.FirstFillTick();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Form1Test, FirstFillTimerFillsTheViewAndPutsTheCaretAtTheEnd)
{
    console.PrintLine("line one");
    Start();
    controller.FirstFillTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "line one\r\n");
    // The caret counts the line end as two characters: 8 for "line one" plus 2 makes 10.
    EXPECT_EQ(view.caret, 10u);
}

TEST_F(Form1Test, CaretFollowsChangesOfLengthOnly)
{
    console.PrintLine("first");
    Start();
    controller.ConsoleClick(); // nothing new since start
    EXPECT_EQ(view.caretMoves, 0);
    const auto tick = [this] {
        const int before = view.caretMoves;
        controller.ViewTick();
        EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], sim.TextOf(console.pane));
        return view.caretMoves > before;
    };
    console.PrintLine("second");
    EXPECT_TRUE(tick());
    EXPECT_EQ(view.caret, sim.TextOf(console.pane).size());
    EXPECT_FALSE(tick());
    sim.SetText(console.pane, "FIRST\r\nSECOND\r\n"); // same length
    EXPECT_FALSE(tick());
    sim.SetText(console.pane, "]clear\r\n"); // shorter
    EXPECT_TRUE(tick());
    EXPECT_EQ(view.caret, 8u);
    EXPECT_FALSE(tick()) << "the shorter text is the one the next tick compares with";
}

TEST_F(Form1Test, GameExitsAndReturns)
{
    console.PrintLine("before");
    Start();
    controller.ConsoleClick();
    console.Close();
    controller.ViewTick();
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "Jedi Academy not found.");
    EXPECT_EQ(view.caretMoves, 0);

    // The game's last text is kept while it is gone: the empty pane it comes back with
    // differs from it in length.
    console.Open();
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "");
    EXPECT_EQ(view.caretMoves, 1);
    console.PrintLine("after");
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "after\r\n");
    EXPECT_EQ(view.caretMoves, 2);
}

TEST_F(Form1Test, AConsoleThatStopsAnsweringLeavesTheViewAsItWas)
{
    console.PrintLine("before");
    Start();
    controller.FirstFillTick();
    controller.ConsoleClick();
    const int caretMoves = view.caretMoves;
    sim.SetAnswering(console.window, false);
    console.PrintLine("printed as it stopped");
    controller.ViewTick();
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "before\r\n");
    EXPECT_EQ(view.caretMoves, caretMoves);

    sim.SetAnswering(console.window, true);
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "before\r\nprinted as it stopped\r\n");
    EXPECT_EQ(view.caretMoves, caretMoves + 1);
}

TEST_F(Form1Test, ALinePrintedDuringATickBringsTheViewToTheEndOnTheNext)
{
    console.PrintLine("a");
    Start();
    controller.ConsoleClick();
    // The game prints right after the tick's read: the view and both snapshots hold that
    // read, and the next tick sees the change of length.
    bool printed = false;
    desktop.afterRead = [&](int) {
        if (!printed) {
            printed = true;
            console.PrintLine("x");
        }
    };
    console.PrintLine("b");
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "a\r\nb\r\n");
    EXPECT_EQ(view.caret, 6u);

    const int caretMoves = view.caretMoves;
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "a\r\nb\r\nx\r\n");
    EXPECT_EQ(view.caretMoves, caretMoves + 1);
    EXPECT_EQ(view.caret, 9u);
}

// As a terminal does: the view follows the console's end while the player leaves it there;
// scrolled up, it keeps the place through every change, until the player is back at the end.
TEST_F(Form1Test, TheViewFollowsTheEndOnlyWhileThePlayerLeavesItThere)
{
    console.PrintLine("start");
    Start();
    controller.ConsoleClick();
    struct Step {
        const char* name;
        bool playerAtEnd; // where the player left the view before the console changed
        std::function<void()> console;
        const char* put; // the journal's entry for the view's text
        bool caretToEnd;
    };
    const Step steps[] = {
        {"a line, at the end", true, [this] { console.PrintLine("one"); }, "Append ConsoleView", true},
        {"a line, scrolled up", false, [this] { console.PrintLine("two"); }, "InPlace ConsoleView 12 two", false},
        {"more lines, still up", false,
            [this] {
                console.PrintLine("three");
                console.PrintLine("four");
            },
            "InPlace ConsoleView 17 three", false},
        {"same length, other text, still up", false,
            [this] { sim.SetText(console.pane, "START\r\nONE\r\nTWO\r\nTHREE\r\nFOUR\r\n"); },
            "InPlace ConsoleView 0 START", false},
        {"back at the end, a line", true, [this] { console.PrintLine("five"); }, "Append ConsoleView", true},
        {"scrolled up, cleared", false, [this] { sim.SetText(console.pane, ""); }, "InPlace ConsoleView 0 ", false},
        {"an empty view is at its end", true, [this] { console.PrintLine("six"); }, "Append ConsoleView", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        view.consoleViewAtEnd = step.playerAtEnd;
        const std::size_t caretBefore = view.caret;
        step.console();
        journal.clear();
        const int caretMoves = view.caretMoves;
        controller.ViewTick();
        EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], sim.TextOf(console.pane));
        ASSERT_FALSE(EntriesStartingWith(step.put).empty()) << (journal.empty() ? "" : journal.front());
        EXPECT_EQ(view.caretMoves > caretMoves, step.caretToEnd);
        if (step.caretToEnd)
            EXPECT_EQ(view.caret, sim.TextOf(console.pane).size());
        else
            EXPECT_EQ(view.caret, std::min(caretBefore, sim.TextOf(console.pane).size()));
    }
    // Back at the end with nothing new: nothing to follow until the console changes.
    view.consoleViewAtEnd = true;
    journal.clear();
    controller.ViewTick();
    for (const char* put : {"Append", "InPlace", "SetText ConsoleView", "Caret"})
        EXPECT_TRUE(EntriesStartingWith(put).empty()) << put;
}

// Seen, the view takes its text from the scanners' reading of the tick, as it would have
// read it, and asks the console nothing itself.
TEST_F(Form1Test, SeenTheViewTakesTheScannersReadingAndReadsNothingItself)
{
    console.PrintLine("a");
    Start();
    controller.ConsoleClick();
    const auto scannersRead = [this](const std::function<void(JAConsole::PaneReading&)>& change) {
        JAConsole::PaneReading reading = JAConsole::ReadConsolePane(sim);
        change(reading);
        desktop.calls = 0;
        const int caretMoves = view.caretMoves;
        controller.ConsoleRead(reading);
        EXPECT_EQ(desktop.calls, 0);
        return view.caretMoves > caretMoves;
    };
    const auto asRead = [](JAConsole::PaneReading&) {};

    console.PrintLine("b");
    EXPECT_TRUE(scannersRead(asRead));
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "a\r\nb\r\n");
    EXPECT_EQ(view.caret, 6u);
    sim.SetText(console.pane, "A\r\nB\r\n"); // same length
    EXPECT_FALSE(scannersRead(asRead));
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "A\r\nB\r\n");

    console.PrintLine("c");
    EXPECT_FALSE(scannersRead([](JAConsole::PaneReading& r) { r.answered = false; })) << "no answer";
    EXPECT_FALSE(scannersRead([](JAConsole::PaneReading& r) { r.text.reset(); })) << "read before the view was seen";
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "A\r\nB\r\n");
    EXPECT_TRUE(scannersRead(asRead));
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "A\r\nB\r\nc\r\n");

    console.Close();
    EXPECT_FALSE(scannersRead(asRead));
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "Jedi Academy not found.");

    console.Open();
    console.PrintLine("back");
    controller.ClosePanelClick();
    journal.clear();
    EXPECT_FALSE(scannersRead(asRead)) << "unseen";
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "Jedi Academy not found.");
    // Only the status follows the game's return; the unseen view is left alone.
    EXPECT_EQ(journal, Journal{"LabelText TitleStrip Moxtrel - JK3/JA - Qyx"});
}

// Ways of putting the view out of sight, and back.
struct SightCase {
    const char* name;
    // The way out of sight is a controller method and the way back a plain function, as some ways
    // back need an argument. Lambdas without captures convert to that function pointer.
    void (Form1Controller::*hide)();
    void (*show)(Form1Controller&);
};
// The 514 is an x in pixels that the controller takes for a button release over the tray icon;
// times 15 it is in twips, the unit FormMouseMove receives.
const SightCase kSightCases[] = {
    {"panel closed", &Form1Controller::ClosePanelClick, [](Form1Controller& c) { c.ConsoleClick(); }},
    {"in the tray", &Form1Controller::TrayClick, [](Form1Controller& c) { c.FormMouseMove(514 * 15, 0); }},
    {"in the tray, brought back by a second start", &Form1Controller::TrayClick,
        [](Form1Controller& c) { c.BringBack(); }},
};

TEST_F(Form1Test, UnseenTheViewNeitherReadsNorWritesAndTheViewTimerStops)
{
    // The ways share one controller and console, so each round ends by emptying the pane and
    // closing the panel for the next.
    for (const SightCase& sight : kSightCases) {
        SCOPED_TRACE(sight.name);
        Start();
        controller.ConsoleClick();
        EXPECT_TRUE(view.viewTimerEnabled);
        (controller.*sight.hide)();
        EXPECT_FALSE(view.viewTimerEnabled);
        EXPECT_FALSE(controller.ConsoleViewSeen());

        journal.clear();
        desktop.calls = 0;
        for (int tick = 0; tick < 3; ++tick) {
            console.PrintLine("unseen " + std::to_string(tick));
            controller.ViewTick(); // a tick already queued when the timer stopped
        }
        EXPECT_EQ(desktop.calls, 0);
        // The streamed text is evaluated only when the check fails, so front is not called on an
        // empty journal.
        EXPECT_TRUE(journal.empty()) << journal.front();
        sight.show(controller);
        EXPECT_TRUE(view.viewTimerEnabled);
        EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], sim.TextOf(console.pane));
        sim.SetText(console.pane, "");
        controller.ClosePanelClick();
    }
}

TEST_F(Form1Test, TheViewInTheTrayWithThePanelClosedWaitsForBoth)
{
    Start();
    controller.TrayClick();
    controller.FormMouseMove(514 * 15, 0);
    EXPECT_FALSE(view.viewTimerEnabled);
    controller.TrayClick();
    // Opening the panel while the window is in the tray changes the panel but starts no timer; the
    // view counts as seen once the window is back as well.
    controller.ConsoleClick(); // possible only from a program, yet still unseen
    EXPECT_FALSE(view.viewTimerEnabled);
    console.PrintLine("now");
    controller.FormMouseMove(514 * 15, 0);
    EXPECT_TRUE(view.viewTimerEnabled);
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "now\r\n");
}

// Coming into sight, one tick runs at once, compared with the last tick that was seen.
TEST_F(Form1Test, ComingIntoSightCatchesUpAndMovesTheCaretExactlyWhenTheLengthDiffers)
{
    // The caret column depends on lengths alone. "start" and "START" with their line ends are both
    // 7 characters, so a replaced text is shown without moving the caret, while two added lines or
    // a cleared pane move it.
    struct Case {
        const char* name;
        std::function<void(SimConsole&, SimDesktop&)> whileUnseen;
        bool caretMoves;
    };
    const Case cases[] = {
        {"nothing printed", [](SimConsole&, SimDesktop&) {}, false},
        {"lines printed",
            [](SimConsole& c, SimDesktop&) {
                c.PrintLine("one");
                c.PrintLine("two");
            },
            true},
        {"replaced by a text of the same length", [](SimConsole& c, SimDesktop& d) { d.SetText(c.pane, "START\r\n"); },
            false},
        {"printed, then cleared back to the same length",
            [](SimConsole& c, SimDesktop& d) {
                c.PrintLine("gone");
                d.SetText(c.pane, "start\r\n");
            },
            false},
        {"cleared", [](SimConsole& c, SimDesktop& d) { d.SetText(c.pane, ""); }, true},
    };
    for (const SightCase& sight : kSightCases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sight.name) + ", " + c.name);
            sim.SetText(console.pane, "start\r\n");
            Start();
            controller.ConsoleClick();
            controller.ViewTick();
            (controller.*sight.hide)();
            c.whileUnseen(console, sim);
            const int before = view.caretMoves;
            sight.show(controller);
            EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], sim.TextOf(console.pane));
            EXPECT_EQ(view.caretMoves > before, c.caretMoves);
            if (c.caretMoves) {
                EXPECT_EQ(view.caret, sim.TextOf(console.pane).size());
            }
            // Closes the panel and makes sure the window is out of the tray, so the next way of
            // hiding starts from the same state.
            controller.ClosePanelClick();
            controller.FormMouseMove(514 * 15, 0);
        }
    }
}

// Each step: what the console does, then how the next tick must put it into the view.
TEST_F(Form1Test, ATextThatGoesOnIsAppendedAnyOtherIsSetInFull)
{
    enum class Put { Nothing, Append, Whole };
    struct Step {
        const char* name;
        std::function<void()> console;
        Put put;
    };
    const Step steps[] = {
        {"a line", [this] { console.PrintLine("one"); }, Put::Append},
        {"nothing new", [] {}, Put::Nothing},
        {"two lines",
            [this] {
                console.PrintLine("two");
                console.PrintLine("three");
            },
            Put::Append},
        {"same length, other text", [this] { sim.SetText(console.pane, "ONE\r\nTWO\r\nTHREE\r\n"); }, Put::Whole},
        {"more after that", [this] { console.PrintLine("four"); }, Put::Append},
        {"trimmed at the top", [this] { sim.SetText(console.pane, "TWO\r\nTHREE\r\nfour\r\nfive\r\n"); }, Put::Whole},
        {"cleared", [this] { sim.SetText(console.pane, ""); }, Put::Whole},
        {"a line after the clear", [this] { console.PrintLine("six"); }, Put::Append},
        {"replaced by a longer text", [this] { sim.SetText(console.pane, "s\r\nix and more\r\n"); }, Put::Whole},
        {"the game gone", [this] { console.Close(); }, Put::Whole},
        {"the game back with its text",
            [this] {
                console.Open();
                console.PrintLine("back");
            },
            Put::Whole},
    };
    Start();
    controller.ConsoleClick();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.console();
        journal.clear();
        controller.ViewTick();
        const bool appended = !EntriesStartingWith("Append ConsoleView").empty();
        const bool set = !EntriesStartingWith("SetText ConsoleView").empty();
        EXPECT_EQ(appended, step.put == Put::Append);
        EXPECT_EQ(set, step.put == Put::Whole);
        EXPECT_EQ(view.texts[Form1TextBox::ConsoleView],
            sim.Exists(console.window) ? sim.TextOf(console.pane) : "Jedi Academy not found.");
    }
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "back\r\n");
    EXPECT_EQ(view.consoleViewReads, 0); // the controller's own snapshot serves, never the box
}

// An appended text ends with the caret at the end; only a tick that moves the caret there
// may append. When the game printed between two reads of the tick before, the text goes on
// but its length is the compared snapshot's: that tick sets it in full, as it always did.
TEST_F(Form1Test, ALinePrintedDuringATickIsAppendedOnTheNext)
{
    console.PrintLine("a");
    Start();
    controller.ConsoleClick();
    bool printed = false;
    desktop.afterRead = [this, &printed](int) {
        // exchange returns the old flag and sets it in one step, so the first read prints x and
        // later reads print nothing.
        if (!std::exchange(printed, true))
            console.PrintLine("x");
    };
    console.PrintLine("b");
    controller.ViewTick(); // shows a, b and compares with them
    desktop.afterRead = [](int) {};
    journal.clear();
    controller.ViewTick(); // x goes on from what the view shows, and the caret follows
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "a\r\nb\r\nx\r\n");
    EXPECT_TRUE(EntriesStartingWith("SetText ConsoleView").empty());
    EXPECT_EQ(EntriesStartingWith("Append").size(), 1u);
    // One tick makes both entries: the added text and one caret move.
    EXPECT_EQ(EntriesStartingWith("Caret").size(), 1u);
}

} // namespace
} // namespace moxtrel::form1_test
