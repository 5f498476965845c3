// The main window controller: start-up and the close.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- start-up

TEST_F(Form1Test, StartUpReadsSettingsThenSnapshotsThenSelectsRuleOneThenAsksForTheName)
{
    console.PrintLine("hello");
    controller.Load();
    EXPECT_TRUE(EntriesStartingWith("console type").empty()) << "typed by the send timer, not inside the load";
    Deliver();

    // Settings, console and view all write to one journal, so comparing positions in it proves the
    // order across the three.
    const std::size_t lastRead = IndexOf("read txt7");
    const std::size_t firstConsoleRead = IndexOf("console read");
    const std::size_t select = IndexOf("SelectListIndex 0");
    const std::size_t showTemplate = IndexOf("SetText TemplateBox Good luck, %n.");
    const std::size_t name = IndexOf("console type name");
    EXPECT_EQ(IndexOf("read enabled1"), 0u);
    EXPECT_LT(lastRead, firstConsoleRead);
    // The two console snapshots have to be neighbours, both taken before the list selection.
    EXPECT_EQ(journal[firstConsoleRead + 1], "console read");
    EXPECT_LT(firstConsoleRead + 1, select);
    EXPECT_LT(select, showTemplate);
    EXPECT_LT(showTemplate, name);
    EXPECT_EQ(journal.back(), "console type name");

    EXPECT_EQ(view.listIndex, 0);
    EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], "Good luck, %n.");
    EXPECT_TRUE(view.checked);
    EXPECT_EQ(console.typed, std::vector<std::string>{"name"});
    // A start without stored settings must not save the defaults; the first write belongs to the
    // close.
    EXPECT_TRUE(EntriesStartingWith("write").empty());
    // The template box edits rule one.
    view.Type(Form1TextBox::TemplateBox, "Hi, %n");
    // Leaving rule one and coming back refills the box from the rules, so the text checked below
    // proves that the edit was stored and not merely left standing in the box.
    controller.RuleListClick(2);
    controller.RuleListClick(0);
    EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], "Hi, %n");
}

TEST_F(Form1Test, StartUpWithoutTheGameSendsNothing)
{
    console.Close();
    controller.Load();
    EXPECT_TRUE(EntriesStartingWith("console type").empty());
    EXPECT_EQ(view.texts[Form1TextBox::TemplateBox], "Good luck, %n.");
}

// Started while the game does not answer, with the scanners handing their readings over:
// the name is asked only once they have read the console, so its reply is new to them
// and not part of the text they start from.
TEST_F(Form1Test, StartedWhileTheGameHangsTheNameIsAskedOnceTheScannersHaveReadIt)
{
    controller.ScannersHandOverReadings();
    sim.SetAnswering(console.window, false);
    controller.Load();
    // The console answers again before the send timer runs, which leaves the missing scanner
    // reading as the only thing that can hold the question back.
    sim.SetAnswering(console.window, true);
    Deliver(5);
    EXPECT_TRUE(console.typed.empty()) << "the console answers, but the scanners have not read it yet";

    // A reading with the right window but otherwise as constructed stands for a console that did
    // not answer; it must not count as the scanners' first reading.
    JAConsole::PaneReading unanswered;
    unanswered.window = console.window;
    controller.ConsoleRead(unanswered);
    Deliver(5);
    EXPECT_TRUE(console.typed.empty());

    // No Deliver follows, because this reading itself has to release the question.
    controller.ConsoleRead(JAConsole::ReadConsolePane(sim));
    EXPECT_EQ(console.typed, std::vector<std::string>{"name"}) << "at the reading that started them";
}

TEST_F(Form1Test, RuleOneWithAnOddSwitchShowsUncheckedAfterStartUp)
{
    // Only the exact text "true" switches a rule on; a capital, another word or a leading blank
    // leaves it off. With no stored setting at all, rule one shows checked.
    for (const char* odd : {"True", "yes", " true"}) {
        SCOPED_TRACE(odd);
        Journal j;
        JournalledStore store{j};
        store.store.WriteSetting("moxtrel", "save", "enabled1", odd);
        FakeView v{j};
        Form1Controller c{desktop, store, v, clock};
        v.controller = &c;
        c.Load();
        EXPECT_FALSE(v.checked);
        c.Close();
        // The close saves the settings, so this catches a save that would turn the odd text into a
        // plain true or false.
        EXPECT_EQ(SavedRuleTable(store.store)["enabled1"], odd) << "kept as it was";
    }
}

// ---- close

TEST_F(Form1Test, ExitWritesTheSettingsOnceThenRemovesTheIconThenEnds)
{
    Start();
    // List rows count from zero: row 4 is rule five, and the click below turns enabled5 on.
    controller.RuleListClick(4);
    view.ClickCheckBox();
    controller.LabelClick(Form1Control::ExitLabel);
    view.Hand([this] { controller.Close(); }); // a window being torn down after the end
    view.Hand([this] { controller.LabelClick(Form1Control::ExitLabel); });

    const auto writes = EntriesStartingWith("write");
    // Seven rules with a switch and a template each make 14 writes. The close was asked for three
    // times above, so a save per request would show as 42.
    ASSERT_EQ(writes.size(), 14u);
    EXPECT_EQ(writes.front(), "write enabled1");
    EXPECT_EQ(writes.back(), "write txt7");
    EXPECT_EQ(settings.store.ReadSetting("moxtrel", "save", "enabled5"), "true");
    EXPECT_LT(IndexOf("write txt7"), IndexOf("NIM_DELETE"));
    EXPECT_EQ(journal.back(), "EndProgram");
    EXPECT_EQ(EntriesStartingWith("NIM_DELETE").size(), 1u);
    EXPECT_TRUE(view.ended);
}

TEST_F(Form1Test, UnloadWritesTheSettingsOnceThenRemovesTheIconThenEnds)
{
    Start();
    controller.Close();
    EXPECT_EQ(EntriesStartingWith("write").size(), 14u);
    // Counting from the back leaves no room for an entry between the icon's removal and the end.
    EXPECT_EQ(journal.end()[-2], "NIM_DELETE");
    EXPECT_EQ(journal.back(), "EndProgram");
}

TEST_F(Form1Test, NothingRunsAfterTheEnd)
{
    Start();
    // Filled before the end so that SendClick and the Enter key (13) below would have something to
    // type.
    view.Type(Form1TextBox::CommandLine, "quit");
    controller.LabelClick(Form1Control::ExitLabel);
    journal.clear();

    view.Hand([this] {
        controller.ViewTick();
        controller.FirstFillTick();
        controller.FormMouseMove(514 * 15, 0);
        controller.ConsoleClick();
        controller.HelpClick();
        controller.TrayClick();
        controller.SendClick();
        Scan(2, "Padawan died.");
        Scan(1, "Loading dll file cgame.");
        controller.Load();
        controller.CommandLineKeyPress(13);
    });
    view.Type(Form1TextBox::CommandLine, "say late");
    view.ClickCheckBox();
    Deliver();
    EXPECT_EQ(journal, Journal{}) << "nothing handled";
    EXPECT_TRUE(console.typed.empty()) << "nothing typed";
}

TEST_F(Form1Test, ExitBeforeTheArrivalGreetingFallsDueMeansItIsNeverSent)
{
    Given("enabled5", "true");
    Start();
    // Without the game's name reply the arrival line would match no player, nothing would be
    // waiting, and the test would pass without testing the exit.
    Scan(1, kNameReply);
    Scan(5, "Padawan entered the game");
    // Stops short of the greeting's due time, so the exit finds it still waiting.
    Deliver(2.5);
    controller.LabelClick(Form1Control::ExitLabel);
    Deliver();
    EXPECT_TRUE(console.typed.empty());
    EXPECT_FALSE(view.sendTimer);
    EXPECT_EQ(EntriesStartingWith("write").size(), 14u);
}

} // namespace
} // namespace moxtrel::form1_test
