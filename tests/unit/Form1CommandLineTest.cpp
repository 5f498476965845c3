// The main window controller: the player's command line and the outgoing queue.
#include "Form1Fixture.h"

namespace moxtrel::form1_test {
namespace {

// ---- command line

TEST_F(Form1Test, EnterSendsTheLineAndNeverReachesTheBox)
{
    Start();
    view.Type(Form1TextBox::CommandLine, "bind x \"say hi\"");
    EXPECT_EQ(controller.CommandLineKeyPress(13), 0);
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"bind x \"say hi\""});
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");

    EXPECT_EQ(controller.CommandLineKeyPress(13), 0);
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"bind x \"say hi\"", ""}));
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");

    for (int code : {int{'a'}, int{' '}, 10, 27, 8, 255}) {
        EXPECT_EQ(controller.CommandLineKeyPress(code), code);
    }
    EXPECT_EQ(console.typed.size(), 2u);
}

// ---- characters the game cannot show

// The command line takes no such character, as the other boxes: a tip says why, and no
// box waits for an answer.
TEST_F(Form1Test, TheCommandLineRefusesACharacterTheGameCannotShowWithATip)
{
    Start();
    view.Type(Form1TextBox::CommandLine, "say \xE9 \xF6 \x80"); // é ö € of code page 1252: all there
    view.TypeUnshowable(Form1TextBox::CommandLine, "say \xE9 \xF6 \x80?");
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "say \xE9 \xF6 \x80") << "the line goes back";
    EXPECT_TRUE(view.TextFitsCodePage(Form1TextBox::CommandLine));
    EXPECT_EQ(EntriesStartingWith("Refuse "),
        std::vector<std::string>{std::string("Refuse CommandLine Moxtrel|") + kUnshowableEdit});
    EXPECT_TRUE(EntriesStartingWith("Message ").empty());

    controller.CommandLineKeyPress(kEnterCharacter);
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say \xE9 \xF6 \x80"});
    // Emptied once typed, the line goes back to nothing after a refusal.
    view.TypeUnshowable(Form1TextBox::CommandLine, "?");
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");
}

TEST_F(Form1Test, SendSendsWhatEnterWouldAndClearsTheLine)
{
    Start();
    view.Type(Form1TextBox::CommandLine, "  /kill ");
    controller.SendClick();
    Deliver();
    view.Type(Form1TextBox::CommandLine, "  /kill ");
    controller.CommandLineKeyPress(13);
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"  /kill ", "  /kill "}));
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");
}

// The line empties only once its command is typed into the game; while it waits (the
// server's second after an answer) it shows so and Enter adds nothing; a command the game
// did not take stays for the player to send again.
TEST_F(Form1Test, TheCommandLineKeepsItsCommandUntilTheGameTakesIt)
{
    Start();
    Scan(1, kNameReply); // the game told the name
    Scan(6, "Bob has defeated Padawan!");
    view.Type(Form1TextBox::CommandLine, "kill");
    controller.SendClick();
    Deliver(0.5);
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"});
    EXPECT_TRUE(view.commandLineWaiting);
    EXPECT_EQ(controller.CommandLineKeyPress(kEnterCharacter), 0);
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"say Nice job, Bob!", "kill"}));
    EXPECT_FALSE(view.commandLineWaiting);
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");

    // Each says what happened: a game not running is no game that was too slow.
    struct Case {
        const char* name;
        std::function<void()> game;
        const char* notice;
    };
    const Case cases[] = {
        {"absent", [this] { console.Close(); }, kCommandNoGame},
        {"stopped while typing",
            [this] {
                sim.BeforeEachMessage([this](unsigned message) {
                    if (message == msg::kSetText)
                        sim.SetAnswering(sim.FindTopLevelWindow(JAConsole::kConsoleClass), false);
                });
            },
            kCommandNotTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.game();
        journal.clear();
        view.Type(Form1TextBox::CommandLine, "status");
        controller.SendClick();
        Deliver();
        EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "status");
        EXPECT_FALSE(view.commandLineWaiting);
        EXPECT_EQ(EntriesStartingWith("Message "),
            std::vector<std::string>{std::string("Message Moxtrel|") + c.notice + "|48"});
        console.Open();
        sim.BeforeEachMessage({});
    }
}

// Nothing is typed inside a handler: the send timer types it, at once when nothing waits.
TEST_F(Form1Test, AnswersAreTypedByTheSendTimerNotInsideTheEvent)
{
    Start();
    Scan(1, kNameReply); // the game told the name
    Scan(2, "Bob has become engaged in a duel with Padawan!");
    EXPECT_TRUE(console.typed.empty());
    EXPECT_EQ(view.sendTimer, 0);
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"\\bow", "say Good luck, Bob."}));
    EXPECT_DOUBLE_EQ(clock.now, 0) << "the bow takes no place in the server's second";
    EXPECT_FALSE(view.sendTimer) << "an empty queue keeps no timer";
}

// The send timer is set or stopped only when what is due changes: a line that leaves the
// queue as it was touches no timer, on any scanner.
TEST_F(Form1Test, TheSendTimerChangesOnlyWithWhatIsDue)
{
    Start();
    const auto allScanners = [this](const std::string& line) { ToAllScanners(line); };
    const auto settingsAfter = [&](const std::function<void()>& act) {
        const int before = view.sendTimerSettings;
        act();
        return view.sendTimerSettings - before;
    };
    allScanners(kNameReply);
    Deliver();
    EXPECT_FALSE(view.sendTimer);
    EXPECT_EQ(settingsAfter([&] { allScanners("Kyle: nothing to answer"); }), 0) << "nothing due";

    EXPECT_EQ(settingsAfter([&] { allScanners("Bob has defeated Padawan!"); }), 1);
    EXPECT_EQ(view.sendTimer, 0) << "the first answer, at once";
    RunSendTimer(controller, view, clock, 0);
    EXPECT_EQ(console.typed.back(), "say Nice job, Bob!");
    EXPECT_FALSE(view.sendTimer);
    EXPECT_EQ(settingsAfter([&] { allScanners("Padawan has defeated Bob!"); }), 1);
    ASSERT_TRUE(view.sendTimer);
    const double secondDue = view.sendTimerSetAt + *view.sendTimer / 1000.0;
    EXPECT_NEAR(secondDue, clock.now + kServerCommandSpacing, 0.001);

    clock.now += 0.4;
    EXPECT_EQ(settingsAfter([&] {
        for (int line = 0; line < 5; ++line)
            allScanners("Kyle: chat line " + std::to_string(line));
    }),
        0)
        << "the second answer still due at the same time";

    // The player's own chat starts the server's second again: the answer's time moves.
    EXPECT_EQ(settingsAfter([&] { allScanners("Padawan: hello"); }), 1);
    EXPECT_NEAR(view.sendTimerSetAt + *view.sendTimer / 1000.0, clock.now + kServerCommandSpacing, 0.001);

    Deliver();
    EXPECT_EQ(console.typed.back(), "say Good fight, Bob!");
    EXPECT_FALSE(view.sendTimer);
    EXPECT_EQ(settingsAfter([&] { allScanners("Kyle: after the answers"); }), 0) << "the timer stays stopped";
}

// A game started again (a console not seen before) is asked for the name, and so is one
// that answers again after a query it could not take.
TEST_F(Form1Test, TheNameIsAskedOfEveryNewConsole)
{
    console.Close();
    controller.Load();
    Deliver();
    EXPECT_TRUE(console.typed.empty());
    console.Open();
    console.PrintLine("Jedi Academy starts");
    Scan(1, "Jedi Academy starts");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"name"});
    Scan(2, "more");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"name"}) << "asked once";
}

} // namespace
} // namespace moxtrel::form1_test
