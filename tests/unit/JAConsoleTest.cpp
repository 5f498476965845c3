/*
 * Exercises the console bridge against a simulated desktop: finding the game's window and its
 * output pane, reading the text, and typing commands through window messages. The desktop logs
 * each message sent, so the tests check the order and number of messages as well as the resulting
 * text. Bare consoles with hand-made children test the walk alone, while SimConsole also takes
 * commands and echoes them. The later tests make the console stop answering at a chosen message,
 * and check what was typed and whether the player's line can be put right.
 */
#include "consolebridge/ConsoleWindowClass.h"
#include "consolebridge/JAConsole.h"
#include "consolebridge/JAConsoleParts.h"
#include "platform/WindowMessages.h"
#include "platform/sim/SimDesktop.h"
#include "SimConsole.h"

#include <gtest/gtest.h>

namespace moxtrel {
namespace {

using Kind = SimDesktop::Kind;
using testsupport::SimConsole;

TEST(ConsoleWindowAccess, AbsentGameGivesZeroAndEmptyText)
{
    SimDesktop desktop;
    EXPECT_EQ(JAConsole::FindConsoleWindow(desktop), 0u);
    EXPECT_EQ(JAConsole::FindConsoleOutputPane(desktop), 0u);
    // The text is present but empty: an absent game is an answer, unlike a console that does not
    // respond.
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, std::string());
}

TEST(ConsoleWindowAccess, PaneIsTheFifthChildByClassAlone)
{
    SimDesktop desktop;
    // A decoy created first, with the class name as its title and another class. A lookup that
    // went by title would return this window.
    desktop.CreateTopLevel("Other", JAConsole::kConsoleClass);
    SimConsole console(desktop);
    EXPECT_EQ(JAConsole::FindConsoleWindow(desktop), console.window);
    EXPECT_EQ(JAConsole::FindConsoleOutputPane(desktop), console.pane);

    console.Print("hello\r\n");
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, std::string("hello\r\n"));
}

TEST(ConsoleWindowAccess, FewerThanFiveChildrenGivesNoPane)
{
    SimDesktop desktop;
    const WindowHandle window = desktop.CreateTopLevel(JAConsole::kConsoleClass, "");
    // One child short of the pane's place, so the lookup has to give 0 and not the last child it
    // saw.
    for (int i = 0; i < 4; ++i)
        desktop.CreateChild(window, Kind::Button, "b");
    EXPECT_EQ(JAConsole::FindConsoleOutputPane(desktop), 0u);
}

TEST(ConsoleWindowAccess, ClosedAndReopenedConsoleIsFoundAfresh)
{
    SimDesktop desktop;
    SimConsole console(desktop);
    // The reopened console has new handles, so a pane remembered from before would be dead. The
    // bridge has to look it up for each read.
    const WindowHandle firstPane = console.pane;
    console.Close();
    EXPECT_EQ(JAConsole::FindConsoleOutputPane(desktop), 0u);
    console.Open();
    console.Print("again\r\n");
    EXPECT_NE(console.pane, firstPane);
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, std::string("again\r\n"));
}

TEST(ConsoleWindowAccess, WholeTextIsReadInOnePieceSizedByItsLength)
{
    SimDesktop desktop;
    SimConsole console(desktop);
    const std::string full(32767, 'x');
    console.Print(full);
    // Drops what Print left in the log, so that the two entries below are the read's own.
    desktop.ClearLog();
    EXPECT_EQ(JAConsole::ReadConsolePane(desktop).text, full);
    ASSERT_EQ(desktop.Log().size(), 2u);
    EXPECT_EQ(desktop.Log()[0].message, msg::kGetTextLength);
    EXPECT_EQ(desktop.Log()[1].message, msg::kGetText);
    // The buffer is the reported length plus one for the terminator: 32767 + 1. A buffer without
    // that extra place would lose the last character.
    EXPECT_EQ(desktop.Log()[1].wParam, 32768u);
}

struct LastLineCase {
    const char* text;
    std::string expected;
};

class GetLastLineTest : public ::testing::TestWithParam<LastLineCase> {};

TEST_P(GetLastLineTest, IsTheSecondToLastPieceBetweenLineBreaks)
{
    EXPECT_EQ(JAConsole::GetLastLine(GetParam().text), GetParam().expected);
}

// Only a carriage return with its line feed separates pieces. "a\r\nb\r\n" gives "a", "b" and "",
// so the answer is "b"; "a\r\nb" gives "a", because a line without its break is not finished. With
// a single piece there is no second to last, and the result is empty.
INSTANTIATE_TEST_SUITE_P(Texts, GetLastLineTest,
    ::testing::Values(LastLineCase{"a\r\nb\r\n", "b"}, LastLineCase{"a\r\nb", "a"}, LastLineCase{"a\r\n\r\n", ""},
        LastLineCase{"", ""}, LastLineCase{"single line", ""}, LastLineCase{"only\r\n", "only"},
        LastLineCase{"a\nb\r\n", "a\nb"}, LastLineCase{"x\r\r\ny\r\n", "y"}));

TEST(GetLastLine, KeepsALongLineWhole)
{
    // Longer than 255 characters, so a line cut to a short fixed buffer would show.
    const std::string line(300, 'q');
    EXPECT_EQ(JAConsole::GetLastLine("first\r\n" + line + "\r\n"), line);
}

TEST(StripAtNull, CutsAtTheFirstNul)
{
    // The length is given because a string built from the bare literal would already end at the
    // NUL and test nothing.
    EXPECT_EQ(JAConsole::StripAtNull(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(JAConsole::StripAtNull("abc"), "abc");
    EXPECT_EQ(JAConsole::StripAtNull(std::string("\0x", 2)), "");
}

TEST(ToAnsiBytes, AppendsTheTerminatorAndRefusesOverlongCommands)
{
    EXPECT_EQ(*JAConsole::ToAnsiBytes("abc"), (std::vector<char>{97, 98, 99, 0}));
    EXPECT_EQ(*JAConsole::ToAnsiBytes(""), (std::vector<char>{0}));
    // The limit counts the terminator: 32767 characters make 32768 bytes and pass, one character
    // more gives no value at all.
    EXPECT_EQ(JAConsole::ToAnsiBytes(std::string(32767, 'a'))->size(), 32768u);
    EXPECT_FALSE(JAConsole::ToAnsiBytes(std::string(32768, 'a')));
    // A byte above 127 has to come through unchanged as one byte. The cast is needed because char
    // may be signed, and the comparison would then see a negative number.
    EXPECT_EQ(static_cast<unsigned char>((*JAConsole::ToAnsiBytes("\xE9"))[0]), 0xE9);
}

// The walk over the console's children, on a console with the given children.
class CommandInjection : public ::testing::Test {
protected:
    // Children are walked in the order they are created, so the order of these calls is part of
    // each test.
    WindowHandle Child(Kind kind, const std::string& text) { return desktop.CreateChild(console, kind, text); }

    // Keeps the log's order and picks out one window's messages, so a test can tell what each
    // child received.
    std::vector<SimDesktop::SentMessage> SentTo(WindowHandle window) const
    {
        std::vector<SimDesktop::SentMessage> sent;
        for (const auto& m : desktop.Log()) {
            if (m.window == window)
                sent.push_back(m);
        }
        return sent;
    }

    SimDesktop desktop;
    // Has to stay below the desktop, which its initializer uses; members are initialized in the
    // order they are declared.
    WindowHandle console = desktop.CreateTopLevel(JAConsole::kConsoleClass, "");
};

TEST_F(CommandInjection, FirstEmptyChildIsReadThenGetsTheBytesThenEnterAndTheWalkStopsAtText)
{
    const WindowHandle input = Child(Kind::Edit, "");
    const WindowHandle copy = Child(Kind::Button, "Copy");
    // The walk carries the command in pending and empties it once it has been set into a child.
    // The caller can therefore see afterwards whether it was used.
    JAConsole::CommandWalk walk{"say Hi"};
    JAConsole::WalkConsoleChildren(desktop, console, walk);
    EXPECT_EQ(walk.outcome, JAConsole::SendOutcome::Typed);

    const auto sent = SentTo(input);
    // An empty line needs three messages: the length, the command and Enter. The length is 0, so
    // no text is read and none is set back afterwards.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].message, msg::kGetTextLength);
    EXPECT_EQ(sent[1].message, msg::kSetText);
    EXPECT_EQ(sent[1].text, "say Hi");
    EXPECT_EQ(sent[2].message, msg::kChar);
    EXPECT_EQ(sent[2].wParam, 13u);
    EXPECT_EQ(sent[2].lParam, 1);
    // The button's caption ends the walk, and the button itself is sent nothing.
    EXPECT_TRUE(SentTo(copy).empty());
    EXPECT_EQ(walk.pending, "");
}

TEST_F(CommandInjection, FurtherEmptyChildrenGetAnEmptyTextAndEnter)
{
    const WindowHandle first = Child(Kind::Edit, "");
    const WindowHandle second = Child(Kind::Edit, "");
    const WindowHandle third = Child(Kind::Edit, "");
    Child(Kind::Button, "Copy");
    const WindowHandle after = Child(Kind::Edit, "");
    // The first child uses up the command, so the second and third are set to an empty text, each
    // still followed by Enter. The last edit is empty too, but lies behind the button where the
    // walk has ended.
    JAConsole::SendConsoleCommand(desktop, "\\bow");

    EXPECT_EQ(desktop.TextOf(first), "\\bow");
    for (WindowHandle later : {second, third}) {
        const auto sent = SentTo(later);
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[1].message, msg::kSetText);
        EXPECT_EQ(sent[1].text, "");
        EXPECT_EQ(sent[2].message, msg::kChar);
    }
    EXPECT_TRUE(SentTo(after).empty());
}

TEST_F(CommandInjection, NothingIsTypedWhenTheFirstChildHasText)
{
    // The captioned button comes first, so the walk ends before it reaches the empty edit. The
    // command stays in pending and no message is sent.
    Child(Kind::Button, "Copy");
    Child(Kind::Edit, "");
    JAConsole::CommandWalk walk{"say Hi"};
    JAConsole::WalkConsoleChildren(desktop, console, walk);
    EXPECT_EQ(walk.outcome, JAConsole::SendOutcome::NoConsole);
    EXPECT_TRUE(desktop.Log().empty());
    EXPECT_EQ(walk.pending, "say Hi");
}

TEST_F(CommandInjection, EmptyCommandPressesEnterOnAnEmptyLine)
{
    const WindowHandle input = Child(Kind::Edit, "");
    Child(Kind::Button, "Copy");
    // An empty command is still sent: the text is set to nothing and Enter follows, as for any
    // other command.
    JAConsole::SendConsoleCommand(desktop, "");
    const auto sent = SentTo(input);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].message, msg::kSetText);
    EXPECT_EQ(sent[1].text, "");
    EXPECT_EQ(sent[2].wParam, 13u);
}

TEST_F(CommandInjection, OverlongCommandIsRefusedWithNothingTyped)
{
    Child(Kind::Edit, "");
    Child(Kind::Button, "Copy");
    // The length is checked before the first message, so the input line is not even asked for its
    // length.
    EXPECT_EQ(JAConsole::SendConsoleCommand(desktop, std::string(32768, 'a')), JAConsole::SendOutcome::Refused);
    EXPECT_TRUE(desktop.Log().empty());
}

TEST(CommandInjectionHang, ACommandTheConsoleDoesNotTakeIsDroppedWithoutEnter)
{
    SimDesktop desktop;
    SimConsole console(desktop);
    // The first message, the question for the length, already goes unanswered. The sending ends
    // there, before the line has been touched.
    desktop.SetAnswering(console.window, false);
    EXPECT_EQ(JAConsole::SendConsoleCommand(desktop, "say Hi"), JAConsole::SendOutcome::NotTaken);
    ASSERT_EQ(desktop.Log().size(), 1u);
    EXPECT_EQ(desktop.Log()[0].message, msg::kGetTextLength);
    EXPECT_EQ(desktop.TextOf(console.input), "");
    EXPECT_TRUE(console.typed.empty());

    desktop.SetAnswering(console.window, true);
    EXPECT_EQ(JAConsole::SendConsoleCommand(desktop, "say again"), JAConsole::SendOutcome::Typed);
    // Only the second command is there: the first was dropped, not kept for when the console
    // answers again.
    EXPECT_EQ(console.typed, std::vector<std::string>{"say again"});
}

// The player's half-typed line in the game's input line, and the console stopping at one
// of the messages of the typing (counted from 1: the length and the text of the line read,
// the command set, Enter, the player's text set back, the caret; an empty line is not read
// beyond its length) and answering again
// later. Windows handles the message it stopped on, and those sent after it, when it wakes;
// Wine withdraws them. Either way, once it answers, the line is put right before anything
// else is typed: the player's text back, the command typed at most once and never left in
// the line.
struct HeldLineCase {
    const char* name;
    const char* held;
    unsigned stopsAt; // 0: answers throughout
    bool late;        // the unanswered message is handled when the console wakes
    JAConsole::SendOutcome outcome;
    std::vector<std::string> typed; // what the game took, once it woke
    bool interrupted;               // the line is to be put right afterwards
};

class CommandInjectionHeldLine : public ::testing::TestWithParam<HeldLineCase> {};

TEST_P(CommandInjectionHeldLine, ThePlayersTypingIsBackWithTheCaretAtItsEnd)
{
    const HeldLineCase& held = GetParam();
    SimDesktop desktop;
    SimConsole console(desktop);
    desktop.SetText(console.input, held.held);
    // Decides what happens to the unanswered message at waking: handled late when true, withdrawn
    // when false.
    desktop.SetLateDelivery(console.window, held.late);
    unsigned sent = 0;
    // Runs before the message is handled, so the console stops on message number stopsAt itself.
    // With 0 the counter never matches, as it is raised to 1 before the first comparison.
    desktop.BeforeEachMessage([&](unsigned) {
        if (++sent == held.stopsAt)
            desktop.SetAnswering(console.window, false);
    });

    std::optional<JAConsole::InterruptedTyping> interrupted;
    EXPECT_EQ(JAConsole::SendConsoleCommand(desktop, "say Hi", &interrupted), held.outcome);
    EXPECT_EQ(interrupted.has_value(), held.interrupted);
    if (held.stopsAt != 0) {
        EXPECT_EQ(desktop.Log().size(), held.stopsAt) << "a message was sent after the one the console stopped on";
    }
    if (interrupted) {
        // A failed attempt leaves the record usable, so the same one is tried again once the
        // console answers.
        EXPECT_FALSE(JAConsole::PutBackInputLine(desktop, *interrupted)) << "put right while the console is stopped";
        desktop.SetAnswering(console.window, true);
        EXPECT_TRUE(JAConsole::PutBackInputLine(desktop, *interrupted));
    }
    // Wakes the console in the cases with nothing to put right, where the block above was skipped.
    // A late message is handled at this point, so the checks have to come after it.
    desktop.SetAnswering(console.window, true);
    EXPECT_EQ(console.typed, held.typed);
    const std::string line = held.held;
    EXPECT_EQ(desktop.TextOf(console.input), line);
    // The caret is a selection of no width at the end of the text: 8,8 for "say half" and 0,0 for
    // an empty line.
    EXPECT_EQ(desktop.SelectionOf(console.input), (SimDesktop::Selection{line.size(), line.size()}));
}

using JAConsole::SendOutcome;
// Enter is message 4 for "say half" but 3 for an empty line, whose text is not read. Stopping
// there gives NotTaken either way, though the late console does take the command when it wakes.
// Stopping at 5 is still Typed, since Enter was answered, but the player's text is not yet back.
INSTANTIATE_TEST_SUITE_P(Lines, CommandInjectionHeldLine,
    ::testing::Values(HeldLineCase{"Answering", "say half", 0, false, SendOutcome::Typed, {"say Hi"}, false},
        HeldLineCase{"AnsweringEmpty", "", 0, false, SendOutcome::Typed, {"say Hi"}, false},
        HeldLineCase{"StopsAtTheLength", "say half", 1, true, SendOutcome::NotTaken, {}, false},
        HeldLineCase{"StopsAtTheRead", "say half", 2, true, SendOutcome::NotTaken, {}, false},
        HeldLineCase{"StopsAtTheCommandWithdrawn", "say half", 3, false, SendOutcome::NotTaken, {}, true},
        HeldLineCase{"StopsAtTheCommandLate", "say half", 3, true, SendOutcome::NotTaken, {}, true},
        HeldLineCase{"StopsAtEnterWithdrawn", "say half", 4, false, SendOutcome::NotTaken, {}, true},
        HeldLineCase{"StopsAtEnterLate", "say half", 4, true, SendOutcome::NotTaken, {"say Hi"}, true},
        HeldLineCase{"StopsAtEnterWithdrawnEmpty", "", 3, false, SendOutcome::NotTaken, {}, true},
        HeldLineCase{"StopsAtEnterLateEmpty", "", 3, true, SendOutcome::NotTaken, {"say Hi"}, true},
        HeldLineCase{"StopsAtTheLineBackWithdrawn", "say half", 5, false, SendOutcome::Typed, {"say Hi"}, true},
        HeldLineCase{"StopsAtTheLineBackLate", "say half", 5, true, SendOutcome::Typed, {"say Hi"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What the player types once the console answers again is theirs: the line is not put back
// over it.
TEST(CommandInjectionHeldLine, ALineThePlayerTypedIntoSinceIsLeftAlone)
{
    for (const bool late : {false, true}) {
        SimDesktop desktop;
        SimConsole console(desktop);
        desktop.SetText(console.input, "say half");
        desktop.SetLateDelivery(console.window, late);
        // Stops the console at Enter, when the player's text has been replaced by the command and
        // not yet set back.
        desktop.BeforeEachMessage([&](unsigned message) {
            if (message == msg::kChar)
                desktop.SetAnswering(console.window, false);
        });
        std::optional<JAConsole::InterruptedTyping> interrupted;
        JAConsole::SendConsoleCommand(desktop, "say Hi", &interrupted);
        ASSERT_TRUE(interrupted);
        desktop.SetAnswering(console.window, true);
        desktop.SetText(console.input, "say mine");
        // True means that nothing is left to do, not that the text was set: the line no longer
        // holds what the typing left there.
        EXPECT_TRUE(JAConsole::PutBackInputLine(desktop, *interrupted));
        EXPECT_EQ(desktop.TextOf(console.input), "say mine") << (late ? "late" : "withdrawn");
    }
}

TEST(CommandInjectionCaret, AGameThatMovesNoCaretInTimeStillGetsTheLineBack)
{
    SimDesktop desktop;
    SimConsole console(desktop);
    desktop.SetText(console.input, "say half");
    // Answering is set anew before each message, so only the one that moves the caret goes
    // unanswered. The outcome is still Typed, and the text, set back before the caret, stays.
    desktop.BeforeEachMessage(
        [&](unsigned message) { desktop.SetAnswering(console.window, message != msg::kSetSelection); });
    EXPECT_EQ(JAConsole::SendConsoleCommand(desktop, "bow"), JAConsole::SendOutcome::Typed);
    EXPECT_EQ(console.typed, std::vector<std::string>{"bow"});
    EXPECT_EQ(desktop.TextOf(console.input), "say half");
}

TEST(ConsoleWindowAccessHang, AConsoleThatDoesNotAnswerIsNotAnEmptyOne)
{
    SimDesktop desktop;
    SimConsole console(desktop);
    console.PrintLine("text");
    desktop.SetAnswering(console.window, false);
    const JAConsole::PaneReading reading = JAConsole::ReadConsolePane(desktop);
    // A hung console gives no text at all, so a caller can tell it from an empty pane and need not
    // take the old lines for gone.
    EXPECT_FALSE(reading.answered);
    EXPECT_FALSE(reading.text);

    console.Close();
    const JAConsole::PaneReading absent = JAConsole::ReadConsolePane(desktop);
    // A closed console counts as answered: pane 0 and an empty text are the known state, not a
    // failed read.
    EXPECT_TRUE(absent.answered);
    EXPECT_EQ(absent.pane, 0u);
    EXPECT_EQ(absent.text, std::string());
}

TEST(CommandInjectionAbsent, NoConsoleStartsNoWalk)
{
    SimDesktop desktop;
    EXPECT_EQ(JAConsole::SendConsoleCommand(desktop, "say Hi"), JAConsole::SendOutcome::NoConsole);
    EXPECT_TRUE(desktop.Log().empty());
}

TEST(CommandInjectionConsole, TheGameSeesTheCommandAndEchoesIt)
{
    SimDesktop desktop;
    SimConsole console(desktop);
    JAConsole::SendConsoleCommand(desktop, "say Hi");
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Hi"});
    // The simulated game echoes the command behind a "]" and clears its input line on Enter. The
    // line was empty before, so it is empty again.
    EXPECT_EQ(desktop.TextOf(console.pane), "]say Hi\r\n");
    EXPECT_EQ(desktop.TextOf(console.input), "");
}

} // namespace
} // namespace moxtrel
