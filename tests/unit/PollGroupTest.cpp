#include "ChatScan/ChatScanner.h"
#include "ChatScan/PollGroup.h"
#include "platform/WindowMessages.h"
#include "SimConsole.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace moxtrel {
namespace {

using testing::SimConsole;

constexpr int kInstances = 6;

struct Report {
    int tick;
    int instance;
    std::string line;
    bool operator==(const Report& other) const
    {
        return tick == other.tick && instance == other.instance && line == other.line;
    }
};

std::ostream& operator<<(std::ostream& out, const Report& report)
{
    return out << "tick " << report.tick << " instance " << report.instance << ": '" << report.line << "'";
}

// What the handlers of a host answer: the instance, a text its line contains, a command.
struct Answer {
    int instance;
    const char* trigger;
    const char* command;
};
constexpr Answer kAnswers[] = {
    {1, " connected", "say Welcome"},
    {4, " engaged in a duel with ", "\\bow"},
};

// Six scanners and a console on a desktop of their own, polled either from one shared
// tick or each on its own, one after another in creation order, as six timers started in
// that order fire.
class ScannerWorld {
public:
    explicit ScannerWorld(bool shared) : shared_(shared) {}

    void CreateScanners()
    {
        for (int i = 0; i < kInstances; ++i) {
            scanners_.push_back(std::make_unique<ChatScanner>(desktop));
            ChatScanner& scanner = *scanners_.back();
            scanner.SetChatScanHandler([this, i, &scanner](const std::string& line) {
                reports.push_back({tick_, i, line});
                for (const Answer& answer : kAnswers) {
                    if (answer.instance == i && line.find(answer.trigger) != std::string::npos)
                        scanner.Send(answer.command);
                }
            });
            group_.Join(scanner);
        }
    }

    void Tick()
    {
        ++tick_;
        if (shared_) {
            group_.Tick();
            return;
        }
        for (auto& scanner : scanners_)
            scanner->Poll();
    }

    std::vector<std::string> Snapshots() const
    {
        std::vector<std::string> texts;
        for (const auto& scanner : scanners_) {
            texts.push_back(scanner->ConsoleTxt());
            texts.push_back(scanner->NewTxt());
        }
        return texts;
    }

    SimDesktop desktop;
    SimConsole console{desktop};
    std::vector<Report> reports;

private:
    bool shared_;
    PollGroup group_{desktop};
    std::vector<std::unique_ptr<ChatScanner>> scanners_;
    int tick_ = 0;
};

enum class Step { Create, Tick, Print, Replace, Clear, Open, Close, Stop, Resume };

struct Session {
    const char* name;
    std::vector<std::pair<Step, std::string>> steps;
    int expectedReports;
};

void Apply(ScannerWorld& world, Step step, const std::string& text)
{
    switch (step) {
    case Step::Create: world.CreateScanners(); break;
    case Step::Tick: world.Tick(); break;
    case Step::Print: world.console.Print(text); break;
    case Step::Replace: world.desktop.SetText(world.console.pane, text); break;
    case Step::Clear: world.desktop.SetText(world.console.pane, ""); break;
    case Step::Open: world.console.Open(); break;
    case Step::Close: world.console.Close(); break;
    case Step::Stop: world.desktop.SetAnswering(world.console.window, false); break;
    case Step::Resume: world.desktop.SetAnswering(world.console.window, true); break;
    }
}

class SharedTickEquivalence : public ::testing::TestWithParam<Session> {};

TEST_P(SharedTickEquivalence, ReportsWhatSixTimersOfTheirOwnReport)
{
    ScannerWorld shared(true);
    ScannerWorld ownTimers(false);
    for (const auto& [step, text] : GetParam().steps) {
        Apply(shared, step, text);
        Apply(ownTimers, step, text);
        ASSERT_EQ(shared.reports, ownTimers.reports);
        ASSERT_EQ(shared.Snapshots(), ownTimers.Snapshots());
        ASSERT_EQ(shared.console.typed, ownTimers.console.typed);
    }
    EXPECT_EQ(static_cast<int>(shared.reports.size()), GetParam().expectedReports);
}

INSTANTIATE_TEST_SUITE_P(Sessions, SharedTickEquivalence,
    ::testing::Values(
        Session{"LineBeforeCreationThenOneNewLine",
            {{Step::Print, "old\r\n"}, {Step::Create, ""}, {Step::Tick, ""}, {Step::Print, "Bob has defeated Padawan!\r\n"},
                {Step::Tick, ""}, {Step::Tick, ""}},
            kInstances},
        // Instance 1 answers the arrival: the instances after it see the echo as their line.
        Session{"HandlersAnswer",
            {{Step::Create, ""}, {Step::Print, "Bob connected\r\n"}, {Step::Tick, ""}, {Step::Tick, ""},
                {Step::Print, "Bob has become engaged in a duel with Padawan!\r\n"}, {Step::Tick, ""},
                {Step::Print, "A\r\nB\r\n"}, {Step::Tick, ""}, {Step::Tick, ""}},
            3 * kInstances + 1},
        Session{"ConsoleOpensClosesAndIsCleared",
            {{Step::Close, ""}, {Step::Create, ""}, {Step::Tick, ""}, {Step::Open, ""}, {Step::Print, "first\r\n"},
                {Step::Print, "second\r\n"}, {Step::Tick, ""}, {Step::Tick, ""}, {Step::Clear, ""}, {Step::Tick, ""},
                {Step::Print, "after clearing\r\n"}, {Step::Tick, ""}, {Step::Close, ""}, {Step::Tick, ""},
                {Step::Tick, ""}, {Step::Open, ""}, {Step::Tick, ""}, {Step::Print, "reopened\r\n"}, {Step::Tick, ""}},
            5 * kInstances},
        // The game stops answering with a line not yet seen, and again right after the
        // answer to an arrival: nothing while it stops, each line once afterwards.
        Session{"ConsoleStopsAnswering",
            {{Step::Create, ""}, {Step::Print, "Bob has defeated Padawan!\r\n"}, {Step::Stop, ""}, {Step::Tick, ""},
                {Step::Tick, ""}, {Step::Resume, ""}, {Step::Tick, ""}, {Step::Tick, ""},
                {Step::Print, "Bob connected\r\n"}, {Step::Tick, ""}, {Step::Stop, ""}, {Step::Tick, ""},
                {Step::Print, "Carol connected\r\n"}, {Step::Tick, ""}, {Step::Resume, ""}, {Step::Tick, ""},
                {Step::Tick, ""}},
            3 * kInstances + 1},
        Session{"SameLengthChangeIsNoChange",
            {{Step::Print, "abc\r\n"}, {Step::Create, ""}, {Step::Replace, "xyz\r\n"}, {Step::Tick, ""},
                {Step::Replace, "xy\r\n"}, {Step::Tick, ""}},
            kInstances}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

std::size_t CountSent(const SimDesktop& desktop, unsigned message)
{
    std::size_t count = 0;
    for (const auto& sent : desktop.Log())
        count += sent.message == message ? 1 : 0;
    return count;
}

TEST(SharedTickMessages, SixIdleInstancesAskTheLengthOncePerTickAndNeverReadTheText)
{
    for (const bool shared : {true, false}) {
        ScannerWorld world(shared);
        world.console.Print(std::string(32000, 'x') + "\r\n");
        world.CreateScanners();
        world.desktop.ClearLog();
        for (int tick = 0; tick < 10; ++tick)
            world.Tick();
        EXPECT_EQ(CountSent(world.desktop, msg::kGetText), 0u);
        EXPECT_EQ(CountSent(world.desktop, msg::kGetTextLength), shared ? 10u : 60u);
        EXPECT_EQ(world.desktop.Log().size(), CountSent(world.desktop, msg::kGetTextLength));
    }
}

TEST(SharedTickMessages, AConsoleThatDoesNotAnswerIsWaitedForOncePerTick)
{
    ScannerWorld world(true);
    world.CreateScanners();
    world.console.PrintLine("Bob connected");
    world.desktop.SetAnswering(world.console.window, false);
    world.desktop.ClearLog();
    world.Tick();
    EXPECT_EQ(world.desktop.Log().size(), 1u);
    EXPECT_TRUE(world.reports.empty());
}

TEST(SharedTickMessages, ANewLineIsReadOnceAndAfreshAfterEachEvent)
{
    ScannerWorld world(true);
    world.CreateScanners();
    world.console.PrintLine("Bob has defeated Padawan!");
    world.desktop.ClearLog();
    world.Tick();
    EXPECT_EQ(world.reports.size(), static_cast<std::size_t>(kInstances));
    // One read shared by the first instance's comparison, then one fresh read after each
    // event, shared by the next instance's comparison: 7, where six timers read 12.
    EXPECT_EQ(CountSent(world.desktop, msg::kGetText), 1u + kInstances);
    EXPECT_EQ(CountSent(world.desktop, msg::kGetTextLength), 1u + kInstances);
}

// A member that types a command on every tick without raising an event.
class CommandingMember final : public PollMember {
public:
    explicit CommandingMember(Desktop& desktop) : desktop_(desktop) {}
    bool WantsWholeText(std::size_t) const override { return false; }
    void Poll(ConsoleReading& reading) override
    {
        reading.Current();
        JAConsole::SendConsoleCommand(desktop_, "name");
    }

private:
    Desktop& desktop_;
};

TEST(SharedTickCommands, ACommandSentDuringTheTickIsSeenByTheLaterInstances)
{
    SimDesktop desktop;
    SimConsole console(desktop);
    PollGroup group(desktop);
    ChatScanner before(desktop);
    CommandingMember commanding(desktop);
    ChatScanner after(desktop);
    std::vector<std::string> beforeLines, afterLines;
    before.SetChatScanHandler([&](const std::string& line) { beforeLines.push_back(line); });
    after.SetChatScanHandler([&](const std::string& line) { afterLines.push_back(line); });
    group.Join(before);
    group.Join(commanding);
    group.Join(after);

    group.Tick();
    EXPECT_TRUE(beforeLines.empty());
    EXPECT_EQ(afterLines, std::vector<std::string>{"]name"});
    group.Tick();
    EXPECT_EQ(beforeLines, std::vector<std::string>{"]name"});
    EXPECT_EQ(afterLines, (std::vector<std::string>{"]name", "]name"}));
}

TEST(SharedTickCommands, AHandlersAnswerIsTheLaterInstancesLineButNeverItsOwn)
{
    ScannerWorld world(true);
    world.CreateScanners();
    world.console.PrintLine("Bob connected");
    world.Tick();
    world.Tick();
    const std::vector<Report> expected{{1, 0, "Bob connected"}, {1, 1, "Bob connected"}, {1, 2, "]say Welcome"},
        {1, 3, "]say Welcome"}, {1, 4, "]say Welcome"}, {1, 5, "]say Welcome"}, {2, 0, "]say Welcome"}};
    EXPECT_EQ(world.reports, expected);
    EXPECT_EQ(world.console.typed, std::vector<std::string>{"say Welcome"});
}

class SharedTickMembers : public ::testing::Test {
protected:
    ChatScanner& Add()
    {
        scanners.push_back(std::make_unique<ChatScanner>(desktop));
        const int index = static_cast<int>(scanners.size()) - 1;
        scanners.back()->SetChatScanHandler([this, index](const std::string& line) {
            reports.push_back({0, index, line});
            if (onEvent)
                onEvent(index);
        });
        group.Join(*scanners.back());
        return *scanners.back();
    }

    SimDesktop desktop;
    SimConsole console{desktop};
    PollGroup group{desktop};
    std::vector<std::unique_ptr<ChatScanner>> scanners;
    std::vector<Report> reports;
    std::function<void(int instance)> onEvent;
};

TEST_F(SharedTickMembers, OneThatLeavesDuringATickIsNotPolledAndOneThatJoinsWaitsForTheNext)
{
    Add();
    ChatScanner& leaving = Add();
    onEvent = [&](int instance) {
        if (instance != 0)
            return;
        group.Leave(leaving);
        Add();
    };
    console.PrintLine("line");
    group.Tick();
    EXPECT_EQ(reports, (std::vector<Report>{{0, 0, "line"}}));
    EXPECT_FALSE(group.Empty());

    onEvent = nullptr;
    console.PrintLine("next");
    group.Tick();
    EXPECT_EQ(reports, (std::vector<Report>{{0, 0, "line"}, {0, 0, "next"}, {0, 2, "next"}}));
}

TEST_F(SharedTickMembers, ATickInsideAHandlersWaitPollsTheOthersAndNotTheWaitingOne)
{
    for (int i = 0; i < 3; ++i)
        Add();
    onEvent = [&](int instance) {
        if (instance != 1)
            return;
        // What the responder's pause does: events, and with them the tick, run inside it.
        console.PrintLine("during the wait");
        group.Tick();
    };
    console.PrintLine("trigger");
    group.Tick();
    EXPECT_EQ(reports, (std::vector<Report>{{0, 0, "trigger"}, {0, 1, "trigger"}, {0, 0, "during the wait"},
                           {0, 2, "during the wait"}}));
    EXPECT_FALSE(group.Ticking());
}

TEST_F(SharedTickMembers, AllLeftIsEmpty)
{
    ChatScanner& first = Add();
    ChatScanner& second = Add();
    group.Leave(first);
    EXPECT_FALSE(group.Empty());
    group.Leave(second);
    EXPECT_TRUE(group.Empty());
    desktop.ClearLog();
    group.Tick();
    EXPECT_TRUE(desktop.Log().empty());
}

} // namespace
} // namespace moxtrel
