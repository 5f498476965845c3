#include "ChatScan/ChatScanner.h"
#include "ChatScan/PollGroup.h"
#include "platform/WindowMessages.h"
#include "LineInHandWatcher.h"
#include "SimConsole.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace moxtrel {
namespace {

using testsupport::SimConsole;

// Must stay above 4, since tests below have instances 1 and 4 type commands.
constexpr int kInstances = 6;

struct Report {
    int instance;
    std::string line;
    bool operator==(const Report& other) const { return instance == other.instance && line == other.line; }
};

std::ostream& operator<<(std::ostream& out, const Report& report)
{
    return out << "instance " << report.instance << ": '" << report.line << "'";
}

// Messages of the kind sent to the window, or to any window.
std::size_t CountSent(const SimDesktop& desktop, unsigned message, WindowHandle to = 0)
{
    std::size_t count = 0;
    // The && binds tighter than the conditional, so the whole test picks 1 or 0.
    for (const auto& sent : desktop.Log())
        count += sent.message == message && (to == 0 || sent.window == to) ? 1 : 0;
    return count;
}

// Scanners of one thread, fed from one shared tick, each recording what it hears; a
// handler set for an instance runs after its record.
class SharedTick : public ::testing::Test {
protected:
    // Tests keep the returned reference while later calls grow the vector, even from inside a
    // handler. Holding the scanners by pointer keeps them in place then.
    ChatScanner& Add()
    {
        scanners.push_back(std::make_unique<ChatScanner>(desktop));
        const int index = static_cast<int>(scanners.size()) - 1;
        // The report goes in before the callback, so whatever a nested tick delivers stands after
        // the line that caused it.
        scanners.back()->SetChatScanHandler([this, index](const std::string& line) {
            reports.push_back({index, line});
            if (onEvent)
                onEvent(index, line);
        });
        // Joined last, so the handler is in place before the group can hand this scanner a line.
        group.Join(*scanners.back());
        return *scanners.back();
    }
    void AddAll()
    {
        for (int i = 0; i < kInstances; ++i)
            Add();
    }
    // Every instance's report of each line, line after line.
    static std::vector<Report> EachToAll(const std::vector<std::string>& lines)
    {
        // Two lines a and b give twelve reports: a for instances 0 to 5, then b for 0 to 5.
        std::vector<Report> expected;
        for (const std::string& line : lines) {
            for (int i = 0; i < kInstances; ++i)
                expected.push_back({i, line});
        }
        return expected;
    }

    // Comes first because the console and the group are built from it, and members are built in
    // the order they are declared.
    SimDesktop desktop;
    SimConsole console{desktop};
    PollGroup group{desktop};
    std::vector<std::unique_ptr<ChatScanner>> scanners;
    std::vector<Report> reports;
    std::function<void(int instance, const std::string& line)> onEvent;
};

TEST_F(SharedTick, EachLineReachesEveryInstanceBeforeTheNextReachesAny)
{
    AddAll();
    console.Print("Padawan renamed to Bob\r\nCarol has become engaged in a duel with Bob!\r\nCarol: hi\r\n");
    // The first tick delivers all eighteen reports; the second finds nothing new and must not
    // repeat them.
    group.Tick();
    group.Tick();
    EXPECT_EQ(
        reports, EachToAll({"Padawan renamed to Bob", "Carol has become engaged in a duel with Bob!", "Carol: hi"}));
}

// A command a handler types is not its own instance's line, and the game's answer to it
// is read with the next change like any other line.
TEST_F(SharedTick, AHandlersAnswerIsTheOtherInstancesLineButNeverItsOwn)
{
    AddAll();
    onEvent = [this](int instance, const std::string& line) {
        if (instance == 1 && line == "Bob connected")
            scanners[1]->Say("Welcome");
    };
    console.PrintLine("Bob connected");
    // The first tick delivers the line, the second the echo of the typed command, and the third
    // shows that neither comes again. That makes six reports plus five, as instance 1 does not
    // hear the echo.
    group.Tick();
    group.Tick();
    group.Tick();
    std::vector<Report> expected = EachToAll({"Bob connected"});
    for (int i = 0; i < kInstances; ++i) {
        if (i != 1)
            expected.push_back({i, "]say Welcome"});
    }
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Welcome"});
}

// What a pause that runs the host's message loop does: the tick runs inside the handler.
// The others hear what came meanwhile; the waiting one hears it, in order, once it
// returns; nobody hears anything twice.
TEST_F(SharedTick, ATickInsideAHandlerHandsOnLinesButNotToTheWaitingOne)
{
    for (int i = 0; i < 3; ++i)
        Add();
    // The filter keeps the handler from printing and ticking again when the inner ticks report
    // lines to 0 and 2. Instance 1 is still inside its handler then, so its three remaining lines
    // come last.
    onEvent = [this](int instance, const std::string& line) {
        if (instance != 1 || line != "trigger")
            return;
        console.Print("during the wait\r\nand more\r\n");
        group.Tick();
        group.Tick();
        EXPECT_TRUE(group.Ticking());
    };
    console.Print("trigger\r\nsame change\r\n");
    group.Tick();
    group.Tick();
    const std::vector<Report> expected{{0, "trigger"}, {1, "trigger"}, {2, "trigger"}, {0, "same change"},
        {2, "same change"}, {0, "during the wait"}, {2, "during the wait"}, {0, "and more"}, {2, "and more"},
        {1, "same change"}, {1, "during the wait"}, {1, "and more"}};
    EXPECT_EQ(reports, expected);
    EXPECT_FALSE(group.Ticking());
}

// Lines of one text are told apart by their numbers, and an event inside a tick that a
// handler's message loop ran, or after it returned, is about its own line: the waiting
// handler's later lines come after the others have heard them, and a return to it tells
// its line again.
TEST_F(SharedTick, EachEventIsAboutTheLineOfItsNumberAlsoAcrossATickInsideAHandler)
{
    for (int i = 0; i < 3; ++i)
        Add();
    testsupport::LineInHandWatcher watcher;
    group.Watch(&watcher);
    std::vector<std::pair<std::string, LineNumber>> events;
    std::vector<LineNumber> afterTheWait;
    onEvent = [&](int instance, const std::string& line) {
        events.emplace_back(std::to_string(instance) + " " + line, watcher.inHand);
        if (instance != 1 || line != "trigger")
            return;
        console.Print("same\r\n");
        group.Tick();
        afterTheWait.push_back(watcher.inHand);
    };
    console.Print("same\r\ntrigger\r\n");
    group.Tick();
    ASSERT_FALSE(events.empty());
    const LineNumber first = events.front().second;
    EXPECT_NE(first, 0u);
    const std::vector<std::pair<std::string, LineNumber>> expected{{"0 same", first}, {"1 same", first},
        {"2 same", first}, {"0 trigger", first + 1}, {"1 trigger", first + 1}, {"2 trigger", first + 1},
        {"0 same", first + 2}, {"2 same", first + 2}, {"1 same", first + 2}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(afterTheWait, std::vector<LineNumber>{first + 1});
}

TEST_F(SharedTick, OneThatLeavesDuringATickHearsNothingMoreAndOneThatJoinsHearsWhatComesAfter)
{
    Add();
    ChatScanner& leaving = Add();
    onEvent = [&](int instance, const std::string& line) {
        if (instance == 0 && line == "first") {
            // Instance 1 leaves before its turn and misses even the line being handed out.
            // Instance 2 joins when both lines already stand in the console, so it starts with
            // "third".
            group.Leave(leaving);
            Add();
        }
    };
    console.Print("first\r\nsecond\r\n");
    group.Tick();
    console.PrintLine("third");
    group.Tick();
    EXPECT_EQ(reports, (std::vector<Report>{{0, "first"}, {0, "second"}, {0, "third"}, {2, "third"}}));
    EXPECT_FALSE(group.Empty());
}

TEST_F(SharedTick, AnInstanceJoiningLaterHearsOnlyWhatComesAfterIt)
{
    Add();
    // No tick has read this line when the second scanner joins, yet it must still reach the first
    // and stay hidden from the second.
    console.PrintLine("before the second");
    Add();
    console.PrintLine("after both");
    group.Tick();
    EXPECT_EQ(reports, (std::vector<Report>{{0, "before the second"}, {0, "after both"}, {1, "after both"}}));
}

TEST_F(SharedTick, AllLeftIsEmptyAndReadsNothing)
{
    ChatScanner& first = Add();
    ChatScanner& second = Add();
    group.Leave(first);
    EXPECT_FALSE(group.Empty());
    group.Leave(second);
    EXPECT_TRUE(group.Empty());
    desktop.ClearLog();
    console.PrintLine("unheard");
    group.Tick();
    EXPECT_TRUE(reports.empty());
}

TEST_F(SharedTick, IdleItAsksTheLengthOncePerTickAndNeverReadsTheText)
{
    // Printed before anyone joins, so the long text is news to nobody.
    console.Print(std::string(32000, 'x') + "\r\n");
    AddAll();
    desktop.ClearLog();
    for (int tick = 0; tick < 10; ++tick)
        group.Tick();
    // One length query a tick serves the whole group: ten, not sixty. The equal log size rules out
    // messages of any other kind.
    EXPECT_EQ(CountSent(desktop, msg::kGetTextLength), 10u);
    EXPECT_EQ(desktop.Log().size(), 10u);
}

// A burst read in one piece, answered by a handler: one whole-text read for the change,
// none for the events or the command, and the echo's change read once on the next tick.
TEST_F(SharedTick, ABurstIsReadOnceWhateverItsHandlersDo)
{
    console.Print(std::string(32000, 'x') + "\r\n");
    AddAll();
    onEvent = [this](int instance, const std::string& line) {
        if (instance == 4 && line.find(" engaged in a duel with ") != std::string::npos)
            scanners[4]->Send("\\bow");
    };
    desktop.ClearLog();
    console.Print("Bob connected\r\nBob has become engaged in a duel with Padawan!\r\nBob: hi\r\nCarol connected\r\n");
    group.Tick();
    EXPECT_EQ(reports.size(), 4u * kInstances);
    EXPECT_EQ(CountSent(desktop, msg::kGetText, console.pane), 1u);
    EXPECT_EQ(CountSent(desktop, msg::kGetTextLength, console.pane), 1u);
    group.Tick();
    group.Tick();
    // Two ticks later there are three length queries but two text reads, as the last tick finds no
    // change. The echo adds five reports to the twenty-four.
    EXPECT_EQ(CountSent(desktop, msg::kGetText, console.pane), 2u);
    EXPECT_EQ(CountSent(desktop, msg::kGetTextLength, console.pane), 3u);
    EXPECT_EQ(reports.size(), 4u * kInstances + kInstances - 1);
}

// A host watching the tick: told of each reading after its lines reached every instance.
class RecordingWatcher final : public PollWatcher {
public:
    explicit RecordingWatcher(const std::vector<Report>& reports)
        : reports_(reports)
    {
    }
    bool WantsEveryText() override { return wantsEveryText; }
    void TickRead(const JAConsole::PaneReading& reading) override
    {
        readings.push_back(reading);
        reportsBefore.push_back(reports_.size());
    }
    void LineInHand(LineNumber) override {}

    bool wantsEveryText = false;
    std::vector<JAConsole::PaneReading> readings;
    std::vector<std::size_t> reportsBefore; // the instances' reports when each reading was told

private:
    const std::vector<Report>& reports_;
};

TEST_F(SharedTick, AWatcherHearsEachReadingAfterItsLinesReachedEveryInstance)
{
    console.PrintLine("start");
    AddAll();
    RecordingWatcher watcher(reports);
    group.Watch(&watcher);
    console.PrintLine("Bob connected");
    console.PrintLine("Carol connected");
    group.Tick();
    ASSERT_EQ(watcher.readings.size(), 1u);
    EXPECT_EQ(watcher.reportsBefore[0], 2u * kInstances);
    EXPECT_EQ(watcher.readings[0].text, desktop.TextOf(console.pane));
    EXPECT_EQ(watcher.readings[0].window, console.window);

    desktop.ClearLog();
    group.Tick();
    EXPECT_FALSE(watcher.readings[1].text) << "unchanged: the length alone";
    EXPECT_EQ(desktop.Log().size(), 1u);

    // A host showing the console has the text on every tick, and a text replaced at the same
    // length reaches it, yet raises no event: only the length tells a change.
    watcher.wantsEveryText = true;
    std::string same = desktop.TextOf(console.pane);
    same[0] = 'S';
    desktop.SetText(console.pane, same);
    group.Tick();
    EXPECT_EQ(watcher.readings[2].text, same);
    group.Tick();
    EXPECT_EQ(watcher.readings[3].text, same);
    EXPECT_EQ(reports, EachToAll({"Bob connected", "Carol connected"}));

    console.Close();
    group.Watch(nullptr);
    group.Tick();
    EXPECT_EQ(watcher.readings.size(), 4u);
}

TEST_F(SharedTick, AConsoleThatDoesNotAnswerIsWaitedForOncePerTick)
{
    AddAll();
    console.PrintLine("Bob connected");
    desktop.SetAnswering(console.window, false);
    desktop.ClearLog();
    group.Tick();
    // One unanswered query ends the tick for the whole group, so six scanners do not add up to six
    // waits.
    EXPECT_EQ(desktop.Log().size(), 1u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SharedTick, OneJoiningWhileTheConsoleDoesNotAnswerStartsWhereItAnswers)
{
    Add();
    desktop.SetAnswering(console.window, false);
    // Has no starting point while the console hangs. It gets one at the first answered tick, which
    // delivers the line printed meanwhile to instance 0 alone.
    Add();
    console.PrintLine("during the hang");
    group.Tick();
    desktop.SetAnswering(console.window, true);
    group.Tick();
    console.PrintLine("after");
    group.Tick();
    EXPECT_EQ(reports, (std::vector<Report>{{0, "during the hang"}, {0, "after"}, {1, "after"}}));
}

TEST_F(SharedTick, InstancesJoiningWhileTheConsoleDoesNotAnswerWaitForItOnce)
{
    desktop.SetAnswering(console.window, false);
    desktop.ClearLog();
    AddAll();
    EXPECT_EQ(desktop.Log().size(), 1u);
    // No scanner has a starting point from before the hang, so nobody hears this line.
    console.PrintLine("before the first answer");
    desktop.SetAnswering(console.window, true);
    group.Tick();
    console.PrintLine("after");
    group.Tick();
    EXPECT_EQ(reports, EachToAll({"after"}));
}

} // namespace
} // namespace moxtrel
