#include "ChatScan/win32/ChatScanTickSource.h"
#include "tests/windows/scopewell/PaneQueries.h"
#include "tests/windows/scopewell/RecordingSink.h"
#include "tests/windows/scopewell/ScopewellLibrary.h"

#include "tools/standin/win32/StandinConsole.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <ocidl.h>
#include <olectl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace moxtrel::scopewell::test {
namespace {

using moxtrel::testsupport::WaitUntil;
using standin::StandinConsole;
using win32::ComPtr;
using win32::ScopedBstr;

// Enough queries for a poll that found a change to have raised its event, and one more.
constexpr int kAFewPolls = 4;

// The members are destroyed in reverse order: control, console, library, then the apartment. COM
// objects are therefore released while the library and the apartment they depend on still exist.
class ChatScanEventsTest : public ::testing::Test {
protected:
    // The console comes first, so the control starts with a console already open. A failed
    // creation ends the set-up fatally, and the test body is then not run.
    void SetUp() override
    {
        console_ = std::make_unique<StandinConsole>();
        control_ = library_.CreateChatScan();
        ASSERT_TRUE(control_);
    }
    // The control goes before the console, so it is not there to report the closing. Both resets
    // also do for a test that has already emptied one of the pointers.
    void TearDown() override
    {
        control_.reset();
        console_.reset();
    }

    // Asks whatever control_ holds at the moment, so a test that replaces the control must call
    // this afterwards. The checks are EXPECTs because a fatal assertion cannot be used in a
    // function that returns a value.
    ComPtr<IConnectionPoint> Point()
    {
        ComPtr<IConnectionPointContainer> container;
        EXPECT_EQ(S_OK, control_.As(container, IID_IConnectionPointContainer));
        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(S_OK, container->FindConnectionPoint(kDiidChatScan, point.put()));
        return point;
    }

    // Looks the name up and invokes it as a scripting host would. An unknown name returns early
    // with the lookup's error and leaves textAfter untouched.
    HRESULT CallByName(const wchar_t* name, const wchar_t* text, std::wstring* textAfter)
    {
        ComPtr<IDispatch> dispatch;
        EXPECT_EQ(S_OK, control_.As(dispatch, IID_IDispatch));
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        HRESULT hr = dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        if (FAILED(hr))
            return hr;
        ScopedBstr argument(text);
        // The argument is passed by reference, so the method could put another string in this
        // variable. Reading it back after the call is what shows whether the text was changed.
        BSTR byReference = argument.get();
        VARIANTARG arg;
        VariantInit(&arg);
        arg.vt = VT_BSTR | VT_BYREF;
        arg.pbstrVal = &byReference;
        // One positional argument and no named ones.
        DISPPARAMS params{&arg, nullptr, 1, 0};
        hr = dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
        *textAfter = byReference;
        return hr;
    }

    OleApartment apartment_;
    ScopewellLibrary library_;
    std::unique_ptr<StandinConsole> console_;
    ComPtr<IUnknown> control_;
};

TEST_F(ChatScanEventsTest, LateBoundMethodsTypeIntoTheConsole)
{
    struct Case {
        const wchar_t* method;
        const wchar_t* text;
        const char* echo; // the console echoes what was typed into its input line
    };
    // Say puts "say " before the text and Send types it as it stands: "Hi" echoes as "]say Hi",
    // "\bow" as "]\bow". The third case checks the conversion to the Windows-1252 code page, where
    // the euro sign U+20AC becomes the single byte 80.
    for (const Case& c : {Case{L"Say", L"Hi", "]say Hi\r\n"}, Case{L"Send", L"\\bow", "]\\bow\r\n"},
             Case{L"Say", L"\u00e9 \u00f6 \u20ac", "]say \xE9 \xF6 \x80\r\n"}}) {
        console_->Clear();
        std::wstring after;
        ASSERT_EQ(S_OK, CallByName(c.method, c.text, &after));
        EXPECT_EQ(c.text, after) << "Text is left unchanged";
        // The echo must stand at the very start of the pane, which was cleared for this case, so
        // text left by the case before cannot satisfy it.
        EXPECT_TRUE(WaitUntil([&] { return console_->PaneText().find(c.echo) == 0; })) << console_->PaneText();
    }
    std::wstring after;
    EXPECT_EQ(DISP_E_UNKNOWNNAME, CallByName(L"Shout", L"x", &after));

    // A command the game would get with characters replaced is not typed.
    console_->Clear();
    for (const wchar_t* method : {L"Say", L"Send"})
        EXPECT_TRUE(FAILED(CallByName(method, L"\u041f\u0440\u0438\u0432\u0435\u0442", &after))) << method;
    // This accepted command marks the end of the refused ones: its echo can only be at position 0
    // if neither of them put anything in the pane before it.
    ASSERT_EQ(S_OK, CallByName(L"Send", L"echo after", &after));
    EXPECT_TRUE(WaitUntil([&] { return console_->PaneText().find("]echo after\r\n") == 0; })) << console_->PaneText();
}

TEST_F(ChatScanEventsTest, AdvisedSinkHearsEachChange)
{
    RecordingSink sink;
    ComPtr<IConnectionPoint> point = Point();
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
    EXPECT_EQ(1, sink.References()) << "the point holds one reference";
    // Silence cannot be waited for directly. Counting queries of the pane shows that the control
    // had the chance to raise something, and only then does an empty list mean anything.
    PaneQueries polls(console_->OutputPane());

    ASSERT_TRUE(polls.WaitForQueries(kAFewPolls));
    EXPECT_TRUE(sink.calls.empty()) << "nothing printed, nothing raised";

    console_->PrintLine("Bob has defeated Padawan!");
    ASSERT_TRUE(WaitUntil([&] { return !sink.calls.empty(); }));
    // The first event has arrived; a repeat of it would come with the next polls and make the
    // count below 2.
    ASSERT_TRUE(polls.WaitForQueries(kAFewPolls));
    ASSERT_EQ(1u, sink.calls.size());
    EXPECT_EQ(1, sink.calls[0].member);
    EXPECT_EQ(L"Bob has defeated Padawan!", sink.calls[0].chatLine);

    // Lines printed together: one event each, in order.
    sink.calls.clear();
    console_->Print("A\nB\n");
    console_->PrintLine("C");
    ASSERT_TRUE(WaitUntil([&] { return sink.calls.size() >= 3; }));
    ASSERT_TRUE(polls.WaitForQueries(kAFewPolls));
    ASSERT_EQ(3u, sink.calls.size());
    EXPECT_EQ(L"A", sink.calls[0].chatLine);
    EXPECT_EQ(L"B", sink.calls[1].chatLine);
    EXPECT_EQ(L"C", sink.calls[2].chatLine);
    EXPECT_EQ(0, sink.References() - 1) << "no reference kept from the delivery";

    // The cookie is good for one Unadvise: this one drops the sink's reference from 1 to 0, and
    // the second one below is answered with CONNECT_E_NOCONNECTION.
    ASSERT_EQ(S_OK, point->Unadvise(cookie));
    EXPECT_EQ(0, sink.References());
    sink.calls.clear();
    console_->PrintLine("Carol connected");
    ASSERT_TRUE(polls.WaitForQueries(kAFewPolls));
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(cookie));
}

TEST_F(ChatScanEventsTest, ConsoleClosingAndOpeningRaiseOneEventEach)
{
    console_->PrintLine("Bob connected");
    control_ = library_.CreateChatScan(); // its snapshots hold the printed line
    RecordingSink sink;
    DWORD cookie = 0;
    // Taken only now, since a point from before the replacement would belong to the old control.
    ComPtr<IConnectionPoint> point = Point();
    ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));

    // A second event for the closing would be the first one heard after the reopening.
    console_.reset();
    // The closing is told as an event whose chat line is empty.
    ASSERT_TRUE(WaitUntil([&] { return !sink.calls.empty(); }));
    ASSERT_EQ(1u, sink.calls.size());
    EXPECT_EQ(L"", sink.calls[0].chatLine);

    sink.calls.clear();
    console_ = std::make_unique<StandinConsole>();
    // The reopened console has an output pane of its own, so the queries are counted on the new
    // one.
    PaneQueries polls(console_->OutputPane());
    console_->PrintLine("Loading dll file cgame.");
    ASSERT_TRUE(WaitUntil([&] { return !sink.calls.empty(); }));
    ASSERT_TRUE(polls.WaitForQueries(kAFewPolls));
    ASSERT_EQ(1u, sink.calls.size());
    EXPECT_EQ(L"Loading dll file cgame.", sink.calls[0].chatLine);
    // The sink is destroyed at the end of this body, before TearDown releases the control, so the
    // control must let go of it here.
    point->Unadvise(cookie);
}

TEST_F(ChatScanEventsTest, EverySinkHearsTheEventAndOneMayLetGoOfTheControl)
{
    RecordingSink first;
    RecordingSink second;
    ComPtr<IConnectionPoint> point = Point();
    DWORD cookies[2] = {};
    ASSERT_EQ(S_OK, point->Advise(&first, &cookies[0]));
    ASSERT_EQ(S_OK, point->Advise(&second, &cookies[1]));
    // The first sink drops the host's last reference while the event is delivered.
    IConnectionPoint* raw = point.detach();
    // Both references have to go, the point's and the control's, or the control would outlive the
    // event. The point was detached so that its ComPtr does not release it again. Only one line is
    // printed, because a second run of this handler would release the raw pointer twice.
    first.onCall = [this, raw](const RecordingSink::Call&) {
        raw->Release();
        control_.reset();
    };

    console_->PrintLine("Bob entered the game");
    // The second sink is served after the first has dropped the control, so the delivery itself
    // has to keep the control alive until it is done.
    ASSERT_TRUE(WaitUntil([&] { return !first.calls.empty() && !second.calls.empty(); }));
    ASSERT_EQ(1u, first.calls.size());
    ASSERT_EQ(1u, second.calls.size());
    EXPECT_EQ(L"Bob entered the game", second.calls[0].chatLine);
    EXPECT_EQ(0, first.References()) << "the ended control let go of its sinks";
    EXPECT_EQ(0, second.References());
    // With the point and the control both gone, no object is left to keep the library loaded.
    EXPECT_EQ(S_OK, library_.CanUnloadNow());
}

// Six controls of one thread are fed from one shared tick in creation order: each line
// reaches all of them before the next reaches any, and what one sink's command makes the
// console print is the others' line, never its own.
TEST_F(ChatScanEventsTest, SixControlsHearEachLineInCreationOrderAndAnEarlierOnesAnswer)
{
    constexpr int kControls = 6;
    std::vector<ComPtr<IUnknown>> controls;
    std::vector<std::unique_ptr<RecordingSink>> sinks;
    std::vector<std::pair<int, std::wstring>> heard;
    // The fixture's own control exists as well but gets no sink, so the numbers 0 to 5 stand for
    // these six alone.
    for (int i = 0; i < kControls; ++i) {
        controls.push_back(library_.CreateChatScan());
        ASSERT_TRUE(controls.back());
        sinks.push_back(std::make_unique<RecordingSink>());
        sinks.back()->onCall = [&heard, i](const RecordingSink::Call& call) { heard.emplace_back(i, call.chatLine); };
        ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(S_OK, controls.back().As(container, IID_IConnectionPointContainer));
        ComPtr<IConnectionPoint> point;
        ASSERT_EQ(S_OK, container->FindConnectionPoint(kDiidChatScan, point.put()));
        DWORD cookie = 0;
        ASSERT_EQ(S_OK, point->Advise(sinks.back().get(), &cookie));
    }
    ComPtr<IChatScan> first;
    ASSERT_EQ(S_OK, controls.front().As(first, kIidChatScan));
    // This replaces the recording handler set in the loop, so it must record the line itself. It
    // answers one particular line only; the echo and the chat line that follow do not set off
    // another answer.
    sinks.front()->onCall = [&](const RecordingSink::Call& call) {
        heard.emplace_back(0, call.chatLine);
        if (call.chatLine == L"Bob connected") {
            ScopedBstr text(L"Hi");
            BSTR byReference = text.get();
            first->Say(&byReference);
        }
    };

    PaneQueries polls(console_->OutputPane());
    console_->Print("Bob connected\nBob: hello\n");
    // With six controls this is 12 + 5 + 6 = 23: two printed lines for each control, the echo
    // "]say Hi" for the five that did not type it, and the resulting chat line "Padawan: Hi" for
    // all six.
    constexpr std::size_t kHeard = 2 * kControls + (kControls - 1) + kControls;
    ASSERT_TRUE(moxtrel::testsupport::WaitUntil([&] { return heard.size() >= kHeard; }, 10000)) << heard.size();
    // Reaching the count is not enough, as a 24th event could still follow; the comparison below
    // would then fail.
    ASSERT_TRUE(polls.WaitForQueries(kAFewPolls));
    std::vector<std::pair<int, std::wstring>> expected;
    for (const wchar_t* line : {L"Bob connected", L"Bob: hello"}) {
        for (int i = 0; i < kControls; ++i)
            expected.emplace_back(i, line);
    }
    for (int i = 1; i < kControls; ++i)
        expected.emplace_back(i, L"]say Hi");
    for (int i = 0; i < kControls; ++i)
        expected.emplace_back(i, L"Padawan: Hi");
    EXPECT_EQ(expected, heard);
    // The sinks were declared after the controls and would be destroyed before them. The controls
    // are therefore released here, together with the extra reference to the first one.
    first.reset();
    controls.clear();
}

// A host whose handler runs its own message loop (a modal wait, say) meets the tick inside
// it: the other control hears what comes meanwhile, the waiting one hears it once it
// returns, and nobody hears a line twice or out of order.
TEST_F(ChatScanEventsTest, AHandlerThatRunsAMessageLoopHearsEachLineOnceInOrder)
{
    ComPtr<IUnknown> second = library_.CreateChatScan();
    ASSERT_TRUE(second);
    RecordingSink waiting;
    RecordingSink other;
    DWORD cookies[2] = {};
    ASSERT_EQ(S_OK, Point()->Advise(&waiting, &cookies[0]));
    {
        ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(S_OK, second.As(container, IID_IConnectionPointContainer));
        ComPtr<IConnectionPoint> point;
        ASSERT_EQ(S_OK, container->FindConnectionPoint(kDiidChatScan, point.put()));
        ASSERT_EQ(S_OK, point->Advise(&other, &cookies[1]));
    }
    bool waited = false;
    waiting.onCall = [&](const RecordingSink::Call& call) {
        // The line printed below comes back to this same handler. Without this check each return
        // would print another line and start another wait.
        if (call.chatLine != L"trigger")
            return;
        console_->PrintLine("during the wait");
        // The other control gets "trigger", "same print" and "during the wait" inside this wait,
        // which makes three, while this handler has not yet returned from "trigger".
        waited = WaitUntil([&] { return other.calls.size() >= 3; });
    };

    PaneQueries polls(console_->OutputPane());
    console_->Print("trigger\nsame print\n");
    ASSERT_TRUE(WaitUntil([&] { return waiting.calls.size() >= 3 && other.calls.size() >= 3; }));
    ASSERT_TRUE(polls.WaitForQueries(kAFewPolls));
    EXPECT_TRUE(waited) << "the other control heard the lines during the wait";
    const std::vector<std::wstring> expected{L"trigger", L"same print", L"during the wait"};
    for (const RecordingSink* sink : {&waiting, &other}) {
        std::vector<std::wstring> lines;
        for (const RecordingSink::Call& call : sink->calls)
            lines.push_back(call.chatLine);
        EXPECT_EQ(expected, lines);
    }
    // The connection point was released at the end of its block, so this is the last reference to
    // the second control, and its sink is let go before it leaves scope.
    second.reset();
    EXPECT_EQ(S_OK, Point()->Unadvise(cookies[0]));
}

// A host in the control's process watching the thread's tick: each reading comes after
// the events of its lines, with the whole text every time while the host wants it.
class RecordingTickWatcher final : public IChatScanTickWatcher {
public:
    explicit RecordingTickWatcher(const RecordingSink& sink)
        : sink_(sink)
    {
    }
    BOOL STDMETHODCALLTYPE WantsEveryText() override { return wantsEveryText; }
    void STDMETHODCALLTYPE TickRead(const ConsoleTickReading* reading) override
    {
        // Noting how many events the sink has had by now is what lets a test check the order of
        // events and readings later.
        Seen seen{reading->answered != FALSE, reading->window != 0, reading->pane, sink_.calls.size(), std::nullopt};
        // The text is null when the pane was not read on this tick. It is copied by its length, so
        // the reading can be examined after the call.
        if (reading->text)
            seen.text.emplace(reading->text, reading->textBytes);
        readings.push_back(std::move(seen));
    }
    void STDMETHODCALLTYPE LineInHand(ULONGLONG line) override { lineInHand = line; }

    struct Seen {
        bool answered;
        bool consoleFound;
        UINT_PTR pane;
        std::size_t eventsBefore; // the sink's events when this reading was told
        std::optional<std::string> text;
    };
    BOOL wantsEveryText = FALSE;
    std::vector<Seen> readings;
    ULONGLONG lineInHand = 0;

private:
    // Held by reference, so the sink must be declared before the watcher.
    const RecordingSink& sink_;
};

TEST_F(ChatScanEventsTest, AWatcherOfTheTickHearsEachReadingAfterItsEvents)
{
    RecordingSink sink;
    ComPtr<IConnectionPoint> point = Point();
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
    ComPtr<IChatScanTickSource> source;
    ASSERT_EQ(S_OK, control_.As(source, kIidTickSource));
    RecordingTickWatcher watcher(sink);
    ASSERT_EQ(S_OK, source->WatchTick(&watcher));
    std::vector<ULONGLONG> eventLines; // the line in hand at each event
    // Works only because the line's number is told to the watcher before the event is raised;
    // otherwise the number of the previous line would be noted.
    sink.onCall = [&](const RecordingSink::Call&) { eventLines.push_back(watcher.lineInHand); };

    console_->Print("A\nB\n");
    ASSERT_TRUE(WaitUntil([&] {
        return std::any_of(watcher.readings.begin(), watcher.readings.end(), [](const auto& r) { return r.text; });
    }));
    const auto read =
        std::find_if(watcher.readings.begin(), watcher.readings.end(), [](const auto& r) { return r.text; });
    EXPECT_EQ(read->eventsBefore, 2u) << "both lines' events first";
    EXPECT_TRUE(read->consoleFound);
    EXPECT_EQ(read->pane, reinterpret_cast<UINT_PTR>(console_->OutputPane()));
    // The line feeds printed as "A\nB\n" stand in the pane as CR LF pairs.
    EXPECT_NE(read->text->find("A\r\nB\r\n"), std::string::npos);
    ASSERT_EQ(eventLines.size(), 2u);
    EXPECT_NE(eventLines[0], 0u) << "each event comes with its line's number";
    EXPECT_EQ(eventLines[1], eventLines[0] + 1);

    const std::size_t before = watcher.readings.size();
    ASSERT_TRUE(WaitUntil([&] { return watcher.readings.size() >= before + 2; }));
    EXPECT_FALSE(watcher.readings.back().text) << "unchanged: the text is not read";
    watcher.wantsEveryText = TRUE;
    // Counting starts after the flag is set, so readings made without it do not satisfy the wait.
    const std::size_t wanting = watcher.readings.size();
    ASSERT_TRUE(WaitUntil([&] { return watcher.readings.size() >= wanting + 2; }));
    EXPECT_TRUE(watcher.readings.back().text) << "read every time while wanted";
    EXPECT_EQ(sink.calls.size(), 2u) << "and no event for an unchanged text";

    // A null watcher ends the watch. It is needed before the watcher leaves scope, as the control
    // lives on until TearDown.
    ASSERT_EQ(S_OK, source->WatchTick(nullptr));
    const std::size_t after = watcher.readings.size();
    console_->PrintLine("C");
    ASSERT_TRUE(WaitUntil([&] { return sink.calls.size() == 3u; }));
    EXPECT_EQ(watcher.readings.size(), after);
    ASSERT_EQ(S_OK, point->Unadvise(cookie));
}

TEST_F(ChatScanEventsTest, SinkWithoutTheEventInterfaceIsRefused)
{
    // Answers for IUnknown alone, so a query for the event interface fails with E_NOINTERFACE and
    // Advise has to refuse it. It lives on the stack, so the reference counts are fixed numbers
    // and nothing is ever freed.
    struct NotASink final : IUnknown {
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
        {
            *out = IsEqualIID(iid, IID_IUnknown) ? this : nullptr;
            return *out ? S_OK : E_NOINTERFACE;
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
    } notASink;
    DWORD cookie = 0;
    EXPECT_EQ(CONNECT_E_CANNOTCONNECT, Point()->Advise(&notASink, &cookie));
}

} // namespace
} // namespace moxtrel::scopewell::test
