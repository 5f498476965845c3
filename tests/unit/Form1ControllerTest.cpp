/*
 * Drives the main window controller through its handlers and checks the outcome on fakes for the
 * window, the settings and the desktop, with a clock the tests move. The fakes write into one
 * shared journal, so a test can compare orders across them, such as settings saved before the tray
 * icon goes. Most tests call Start, act, and then call Deliver, which advances the clock and runs
 * the send timer, since commands are typed there and not inside the handlers. LoopTest adds a
 * small model of the game that feeds typed commands back as echo and chat, to show that an answer
 * sets off no further answers.
 */
#include "mainwindow/core/Form1Controller.h"
#include "mainwindow/core/Form1Layout.h"
#include "platform/MemorySettingsStore.h"
#include "platform/WindowMessages.h"
#include "platform/sim/SimDesktop.h"
#include "responder/RuleTableStore.h"
#include "FakeClock.h"
#include "SimConsole.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace moxtrel {
namespace {

using testing::FakeClock;
using testing::SimConsole;

// The game's answer to the name query: the name the rules may act on.
constexpr char kNameReply[] = "\"name\" is:\"Padawan\" default:\"Padawan\"";

// Searches the layout table for the control's name, which the journal entries and failure messages
// use. A control without a row gives "?", so a missing row shows up as an odd entry and not as a
// crash.
const char* NameOf(Form1Control control)
{
    for (const ControlRow& row : kForm1Controls)
        if (row.id == control)
            return row.name;
    return "?";
}

const char* NameOf(Form1TextBox box)
{
    switch (box) {
    case Form1TextBox::UserName: return "UserName";
    case Form1TextBox::MessageEditor: return "MessageEditor";
    case Form1TextBox::ConsoleView: return "ConsoleView";
    case Form1TextBox::CommandLine: return "CommandLine";
    }
    return "?";
}

// One record of everything the controller does, across the view, the settings and the
// game console, so that orders spanning them can be checked.
using Journal = std::vector<std::string>;

// A window that behaves like the real one where it matters: widths come back in whole
// pixels of the screen scale, and program changes of MessageEditor, UserName and EnableBox raise
// their events before the call returns.
class FakeView final : public Form1View {
public:
    // The journal is held by reference and shared with the other fakes, so it must outlive the
    // view.
    explicit FakeView(Journal& journal)
        : journal_(journal)
    {
    }

    // The controller takes the view in its constructor, so this pointer can be set only
    // afterwards. Until then a change of MessageEditor, UserName or the check box would call
    // through a null pointer.
    Form1Controller* controller = nullptr;
    // The screen scale. Tests change it to see which calculations follow the screen and which keep
    // to a fixed 15.
    float twipsPerPixel = 15;
    Twips width = kNarrowWidth;
    Twips left = 0, top = 0;
    bool minimised = false;
    bool visible = true;
    std::map<Form1Control, Colour> colours;
    std::map<PanelLine, bool> lines;
    // The name box starts filled, as the controller's own name field does; the other boxes come
    // into being empty when first used.
    std::map<Form1TextBox, std::string> texts{{Form1TextBox::UserName, "Padawan"}};
    std::size_t caret = 0;
    int caretMoves = 0;
    int appends = 0;
    // Counts the times the controller asks for the console text back, so a test can show that it
    // works from its own snapshot.
    int consoleViewReads = 0;
    bool viewTimerEnabled = false;
    // Empty means no timer is running, while 0 means it is due at once. There is a single timer,
    // so setting it again replaces the earlier time.
    std::optional<int> sendTimer;
    bool commandLineWaiting = false;
    bool checked = false;
    int listIndex = -1;
    std::optional<Form1Control> focus;
    ScreenPoint cursor;
    bool ended = false;
    // Each call keeps its own copy of the record, so an add and a later delete can be compared
    // even if the controller changes its record in between.
    std::vector<std::pair<TrayCommand, TrayIcon>> trayCalls;

    // The user's own typing, which raises the same events as a program change.
    void Type(Form1TextBox box, const std::string& text) { Store(box, text); }
    // Typing that includes a character the ANSI code page has no byte for: the box shows
    // it, its ANSI text has '?' in its place.
    void TypeUnshowable(Form1TextBox box, const std::string& ansiText)
    {
        // The mark is set before Store, because Store raises the change event and the handler must
        // already find that the text does not fit.
        unshowable.insert(box);
        Store(box, ansiText);
    }
    // Boxes whose shown text has no full ANSI form. SetText and RefuseEdit take the mark away, but
    // Type does not, so a test that goes on typing in such a box has to clear it.
    std::set<Form1TextBox> unshowable;
    void ClickCheckBox()
    {
        // The box flips before its event is raised, so the handler reads the new state, just as
        // after SetChecked.
        checked = !checked;
        controller->EnableBoxClick();
    }

    Twips Width() override { return width; }
    void SetWidth(Twips twips) override
    {
        // The stored width is what a screen of whole pixels can show, while the journal keeps the
        // width asked for. At 12 twips per pixel 6750 is 562.5 pixels, rounded to 563, and reads
        // back as 6756; at 15 it is 450 pixels and reads back unchanged.
        width = std::round(twips / twipsPerPixel) * twipsPerPixel;
        Note("SetWidth " + Num(twips));
    }
    void SetLeft(Twips twips) override
    {
        left = twips;
        Note("SetLeft " + Num(twips));
    }
    void SetTop(Twips twips) override
    {
        top = twips;
        Note("SetTop " + Num(twips));
    }
    float TwipsPerPixelX() override { return twipsPerPixel; }
    bool IsMinimised() override { return minimised; }
    void RestoreNormal() override
    {
        minimised = false;
        Note("RestoreNormal");
    }
    void Show() override
    {
        visible = true;
        Note("Show");
    }
    void Hide() override
    {
        visible = false;
        Note("Hide");
    }
    void Refresh() override { Note("Refresh"); }
    void SetTextColour(Form1Control control, Colour colour) override
    {
        colours[control] = colour;
        // The entry says normal for every colour other than the highlight, so a test that needs
        // the exact colour looks in the map.
        Note(std::string("Colour ") + NameOf(control) + (colour == kHighlightColour ? " highlight" : " normal"));
    }
    void SetLineVisible(PanelLine line, bool shown) override
    {
        lines[line] = shown;
        Note(std::string(line == PanelLine::PanelBottomEdge ? "PanelBottomEdge " : "PanelTopEdge ") + (shown ? "shown" : "hidden"));
    }
    std::string Text(Form1TextBox box) override
    {
        // The comparison adds 1 for the console view and 0 for the other boxes.
        consoleViewReads += box == Form1TextBox::ConsoleView;
        return texts[box];
    }
    bool TextFitsCodePage(Form1TextBox box) override { return unshowable.count(box) == 0; }
    void SetText(Form1TextBox box, const std::string& text) override
    {
        // The entry is written before Store raises the change event, so whatever the handler
        // journals in response stands after the change that caused it.
        Note(std::string("SetText ") + NameOf(box) + " " + text);
        unshowable.erase(box); // the program's text is all ANSI
        Store(box, text);
    }
    void SetConsoleViewCaret(std::size_t position) override
    {
        caret = position;
        ++caretMoves;
        Note("Caret " + std::to_string(position));
    }
    void AppendToConsoleView(std::size_t end, const std::string& text) override
    {
        std::string& shown = texts[Form1TextBox::ConsoleView];
        // Appending is right only when the controller's idea of the length matches the box, so
        // each append in each test is checked here and not just the resulting text.
        EXPECT_EQ(end, shown.size()) << "appended elsewhere than at the end";
        shown += text;
        // The caret ends up behind the added text, but caretMoves is not raised; that counter
        // belongs to SetConsoleViewCaret, so an append followed by a caret move counts as one.
        caret = shown.size();
        ++appends;
        Note("Append ConsoleView " + text);
    }
    void SetViewTimerEnabled(bool enabled) override
    {
        viewTimerEnabled = enabled;
        Note(std::string("ViewTimer ") + (enabled ? "on" : "off"));
    }
    // Not journalled, so tests that compare the whole journal need no timer entries; they look at
    // the field.
    void SetSendTimer(std::optional<int> milliseconds) override { sendTimer = milliseconds; }
    void SetCommandLineWaiting(bool waiting) override
    {
        commandLineWaiting = waiting;
        Note(std::string("CommandLine ") + (waiting ? "waiting" : "ready"));
    }
    bool IsChecked() override { return checked; }
    void SetChecked(bool state) override
    {
        Note(std::string("SetChecked ") + (state ? "1" : "0"));
        // Setting the state the box already has is journalled but raises no event, so selecting a
        // rule that agrees with the box does not run the click handler.
        if (state == checked)
            return;
        checked = state;
        controller->EnableBoxClick();
    }
    void SelectListIndex(int index) override
    {
        // Records the selection without raising a list click, so the controller has to show the
        // selected rule by itself after this call.
        listIndex = index;
        Note("SelectListIndex " + std::to_string(index));
    }
    void SetFocus(Form1Control control) override
    {
        focus = control;
        Note(std::string("Focus ") + NameOf(control));
        // The controller learns the focus from this report, so setting it through the view in a
        // test also updates what the controller remembers.
        controller->FocusChanged(control); // the window reports the focus it gave
    }
    void ShowMessage(const std::string& text, const std::string& title, unsigned style) override
    {
        // Title, text and style are joined with bars, so one string comparison covers all three.
        Note("Message " + title + "|" + text + "|" + std::to_string(style));
    }
    ScreenPoint CursorPos() override
    {
        Note("CursorPos");
        return cursor;
    }
    void SetForegroundWindow() override { Note("SetForegroundWindow"); }
    // Any two different values would do; they let the tray test tell the window handle from the
    // icon handle in the record.
    NativeHandle WindowHandle() override { return 0x00A1B2C4; }
    NativeHandle IconHandle() override { return 0x00050D17; }
    void NotifyIcon(TrayCommand command, const TrayIcon& icon) override
    {
        trayCalls.emplace_back(command, icon);
        Note(command == TrayCommand::Add ? "NIM_ADD" : "NIM_DELETE");
    }
    void EndProgram() override
    {
        // Only records the end and returns, which lets tests go on calling handlers to see that
        // they have become inert.
        ended = true;
        Note("EndProgram");
    }
    // The window's place in pixels follows its left, top and width in twips.
    ScreenRect WindowRect() override
    {
        // Each edge is rounded by itself from its twips. With left at 0, a width of 2895 twips at
        // 15 per pixel puts the right edge at pixel 193.
        const auto px = [this](Twips t) { return static_cast<std::int32_t>(std::lround(t / twipsPerPixel)); };
        return ScreenRect{px(left), px(top), px(left + width), px(top + kForm1Height)};
    }
    ScreenPoint ScreenPointOf(Twips x, Twips y) override
    {
        const auto px = [this](Twips t) { return static_cast<std::int32_t>(std::lround(t / twipsPerPixel)); };
        return ScreenPoint{px(left + x), px(top + y)};
    }
    ScreenRect WorkArea() override { return workArea; }
    void MoveTo(ScreenPoint topLeft) override
    {
        // The way back from pixels uses the same scale as WindowRect, so a position set here reads
        // back as the same pixel.
        left = topLeft.x * twipsPerPixel;
        top = topLeft.y * twipsPerPixel;
        Note("MoveTo " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y));
    }
    std::optional<WindowMenuItem> TrackWindowMenu(ScreenPoint at, bool answersPaused) override
    {
        Note("Menu at " + std::to_string(at.x) + "," + std::to_string(at.y) + (answersPaused ? " checked" : ""));
        // The choice stays until the test changes it, so opening the menu twice picks the same
        // item twice. Empty means the menu was closed without a choice.
        return menuChoice;
    }
    void SetLabelText(Form1Control label, const std::string& text) override
    {
        labelTexts[label] = text;
        Note(std::string("LabelText ") + NameOf(label) + " " + text);
    }
    void RefuseEdit(Form1TextBox box, const std::string& kept, const std::string& text,
        const std::string& title) override
    {
        Note(std::string("Refuse ") + NameOf(box) + " " + title + "|" + text);
        // The mark goes before the kept text is stored, because Store raises the change event
        // again; with the mark still there the handler would refuse the kept text as well and call
        // back here without end.
        unshowable.erase(box);
        Store(box, kept);
    }
    void SelectAll(Form1TextBox box) override { Note(std::string("SelectAll ") + NameOf(box)); }

    ScreenRect workArea{0, 0, 1280, 1024};
    std::optional<WindowMenuItem> menuChoice;
    std::map<Form1Control, std::string> labelTexts;

private:
    // Rounds to whole twips, so entries read "SetWidth 2895" with no decimals and can be compared
    // as text.
    static std::string Num(Twips value) { return std::to_string(static_cast<long>(std::lround(value))); }
    void Note(const std::string& entry) { journal_.push_back(entry); }
    void Store(Form1TextBox box, const std::string& text)
    {
        // The text is in place before the event, since the handlers read the box to learn the new
        // text. The console view and the command line raise no event.
        texts[box] = text;
        if (box == Form1TextBox::MessageEditor)
            controller->MessageChange();
        if (box == Form1TextBox::UserName)
            controller->UserNameChange();
    }

    Journal& journal_;
};

// Settings that journal each access by key.
class JournalledStore final : public SettingsStore {
public:
    explicit JournalledStore(Journal& journal)
        : journal_(journal)
    {
    }
    std::string ReadSetting(const std::string& a, const std::string& s, const std::string& key) override
    {
        // The key alone is journalled, without application, section or value; tests that need the
        // value ask the inner store.
        journal_.push_back("read " + key);
        return store.ReadSetting(a, s, key);
    }
    void WriteSetting(const std::string& a, const std::string& s, const std::string& key,
        const std::string& value) override
    {
        journal_.push_back("write " + key);
        store.WriteSetting(a, s, key, value);
    }
    // Public so that tests can prepare and inspect settings directly, without adding entries to
    // the journal whose order they check.
    MemorySettingsStore store;

private:
    Journal& journal_;
};

// The simulated desktop, journalling every text read and every command typed. A hook
// runs after each read, so a test can change the console between two reads.
class JournalledDesktop final : public Desktop {
public:
    // Every call is passed on to the simulated desktop. Reading the pane and typing text also
    // leave a journal entry; the other calls are just counted.
    JournalledDesktop(SimDesktop& sim, Journal& journal)
        : sim_(sim)
        , journal_(journal)
    {
    }
    // The default does nothing instead of being empty, because SendGetText calls it without a
    // check and an empty std::function would throw. A test that takes its hook off must likewise
    // put in a function that does nothing.
    std::function<void(int readNumber)> afterRead = [](int) {};
    int calls = 0; // every call through the seam

    WindowHandle FindTopLevelWindow(const std::string& className) override
    {
        ++calls;
        return sim_.FindTopLevelWindow(className);
    }
    WindowHandle FirstChild(WindowHandle w) override
    {
        ++calls;
        return sim_.FirstChild(w);
    }
    WindowHandle NextSibling(WindowHandle w) override
    {
        ++calls;
        return sim_.NextSibling(w);
    }
    void EnumChildWindows(WindowHandle p, const std::function<bool(WindowHandle)>& visit) override
    {
        ++calls;
        sim_.EnumChildWindows(p, visit);
    }
    void ReadWindowText(WindowHandle w, std::string& buffer) override
    {
        ++calls;
        sim_.ReadWindowText(w, buffer);
    }
    std::optional<std::intptr_t> SendGetTextLength(WindowHandle w) override
    {
        ++calls;
        return sim_.SendGetTextLength(w);
    }
    bool SendGetText(WindowHandle w, std::string& buffer) override
    {
        ++calls;
        const bool answered = sim_.SendGetText(w, buffer);
        journal_.push_back("console read");
        // Runs after the buffer is filled, so what the hook prints is missing from this read and
        // first appears in the next. The number is raised before the call, so the first read is
        // number 1.
        afterRead(++reads_);
        return answered;
    }
    bool SendSetText(WindowHandle w, const char* bytes) override
    {
        ++calls;
        // Journalled before the console gets the text, so the entry shows an attempt; whether the
        // game took the command is seen in the console's typed list.
        journal_.push_back(std::string("console type ") + bytes);
        return sim_.SendSetText(w, bytes);
    }
    bool SendChar(WindowHandle w, unsigned code, std::intptr_t keyData) override
    {
        ++calls;
        return sim_.SendChar(w, code, keyData);
    }
    bool SendNull(WindowHandle w) override
    {
        ++calls;
        return sim_.SendNull(w);
    }
    bool SendSetSelection(WindowHandle w, std::intptr_t start, std::intptr_t end) override
    {
        ++calls;
        return sim_.SendSetSelection(w, start, end);
    }

private:
    SimDesktop& sim_;
    Journal& journal_;
    int reads_ = 0;
};

// Wires the fakes to one controller. Members are built in the order they are declared, so the
// journal and the simulated desktop come before the fakes that refer to them and the controller
// comes last.
class Form1Test : public ::testing::Test {
protected:
    Form1Test()
    {
        // The view and the controller need each other. The controller got the view when it was
        // built, and here the view gets the controller, before any handler runs.
        view.controller = &controller;
        console.echo = false; // keeps the pane to what a test prints
    }

    // Starts the program and forgets what start-up did.
    void Start()
    {
        controller.Load();
        Deliver();
        // Load queues the name query and Deliver types it, so both records are emptied here. Tests
        // that check start-up itself call Load directly.
        console.typed.clear();
        journal.clear();
    }

    // Lets the send timer run, the clock moving on to each of its times, until the queue
    // has nothing left or the time is up.
    void Deliver(double forSeconds = 60)
    {
        // The limit is fixed once at entry. A timer due later than that stays set, and the clock
        // stays at the last tick that ran and not at the limit.
        const double until = clock.now + forSeconds;
        while (view.sendTimer && clock.now + *view.sendTimer / 1000.0 <= until) {
            // The timer is taken out before SendTick, because the tick may set it again for the
            // next command; clearing it afterwards would lose that and leave the queue stuck.
            clock.now += *std::exchange(view.sendTimer, std::nullopt) / 1000.0;
            controller.SendTick();
        }
    }

    std::vector<std::string> EntriesStartingWith(const std::string& prefix) const
    {
        // rfind from position 0 matches at the very start or not at all, so it serves as a test
        // for the prefix. The copies keep the journal's order.
        std::vector<std::string> found;
        for (const std::string& entry : journal)
            if (entry.rfind(prefix, 0) == 0)
                found.push_back(entry);
        return found;
    }

    std::size_t IndexOf(const std::string& entry) const
    {
        for (std::size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == entry)
                return i;
        // An entry that is absent fails the test but does not stop it. The returned size lies past
        // the last entry, so comparisons still work, while using it as an index would not.
        ADD_FAILURE() << "no journal entry " << entry;
        return journal.size();
    }

    Journal journal;
    SimDesktop sim;
    SimConsole console{sim};
    JournalledDesktop desktop{sim, journal};
    JournalledStore settings{journal};
    FakeView view{journal};
    FakeClock clock;
    Form1Controller controller{desktop, settings, view, clock};
};

// ---- start-up

TEST_F(Form1Test, StartUpReadsSettingsThenSnapshotsThenSelectsRuleOneThenAsksForTheName)
{
    console.PrintLine("hello");
    controller.Load();
    EXPECT_TRUE(EntriesStartingWith("console type").empty()) << "typed by the send timer, not inside the load";
    Deliver();

    // Each position is the first match, so the comparisons below set the last setting read against
    // the first console read.
    const std::size_t lastRead = IndexOf("read txt7");
    const std::size_t firstConsoleRead = IndexOf("console read");
    const std::size_t select = IndexOf("SelectListIndex 0");
    const std::size_t showTemplate = IndexOf("SetText MessageEditor Good luck, %n.");
    const std::size_t name = IndexOf("console type name");
    EXPECT_EQ(IndexOf("read enabled1"), 0u);
    EXPECT_LT(lastRead, firstConsoleRead);
    // The two snapshots come from two reads with nothing between them; only after both is rule one
    // selected and shown, and the name query leaves last.
    EXPECT_EQ(journal[firstConsoleRead + 1], "console read");
    EXPECT_LT(firstConsoleRead + 1, select);
    EXPECT_LT(select, showTemplate);
    EXPECT_LT(showTemplate, name);
    EXPECT_EQ(journal.back(), "console type name");

    EXPECT_EQ(controller.ConsoleTxt(), "hello\r\n");
    EXPECT_EQ(controller.NewTxt(), "hello\r\n");
    EXPECT_EQ(controller.SelectionIndex(), 0);
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Good luck, %n.");
    EXPECT_TRUE(view.checked);
    EXPECT_EQ(console.typed, std::vector<std::string>{"name"});
    // Start-up must not save, although selecting rule one changes the message box and the check
    // box and so raises their events.
    EXPECT_TRUE(EntriesStartingWith("write").empty());
}

TEST_F(Form1Test, StartUpWithoutTheGameTakesEmptySnapshotsAndSendsNothing)
{
    // A missing window leaves both snapshots empty, but the rest of the start goes on: rule one is
    // still selected and its template shown.
    console.Close();
    controller.Load();
    EXPECT_EQ(controller.ConsoleTxt(), "");
    EXPECT_EQ(controller.NewTxt(), "");
    EXPECT_TRUE(EntriesStartingWith("console type").empty());
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Good luck, %n.");
}

TEST_F(Form1Test, RuleOneWithAnOddSwitchShowsUncheckedAfterStartUp)
{
    for (const char* odd : {"True", "yes", " true"}) {
        SCOPED_TRACE(odd);
        // Each text needs a start of its own, so a fresh journal, store, view and controller are
        // made for it; the desktop and the clock can be shared.
        Journal j;
        JournalledStore store{j};
        store.store.WriteSetting("moxtrel", "save", "enabled1", odd);
        FakeView v{j};
        Form1Controller c{desktop, store, v, clock};
        v.controller = &c;
        c.Load();
        // The box begins unchecked and such a text does not move it, so it stays as it was. The
        // switch keeps its exact text and is not turned into false.
        EXPECT_FALSE(v.checked);
        EXPECT_EQ(c.Data().EnabledOf(1), odd);
    }
}

// ---- message editor

TEST_F(Form1Test, SelectionShowsTheRuleAndTheCascadeChangesNoField)
{
    // The capital T and the outer spaces in the next line are details that a careless write-back
    // through the box or the editor would lose.
    settings.store.WriteSetting("moxtrel", "save", "enabled4", "True");
    settings.store.WriteSetting("moxtrel", "save", "txt2", " spaced ");
    Start();
    const Form1Data before = controller.Data();

    // An index is one less than its rule number, so 6 is rule 7. Coming back to 3 at the end shows
    // rule 4 again after the other rules have set the box and the editor.
    for (int index : {6, 5, 4, 3, 2, 1, 0, 3}) {
        view.listIndex = index;
        controller.AnswerListClick(index);
        EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], before.txtToSend[index]);
    }
    EXPECT_EQ(controller.Data().Enabled, before.Enabled);
    EXPECT_EQ(controller.Data().txtToSend, before.txtToSend);
    EXPECT_EQ(controller.Data().UserName, before.UserName);
}

TEST_F(Form1Test, SelectionSetsTheBoxOnlyForExactlyTrueOrFalse)
{
    struct Case {
        bool checkedBefore;
        const char* switchText;
        bool checkedAfter;
    };
    // The pairs for True differ only in the earlier state and end differently, which shows that
    // such a text leaves the box alone instead of counting as true or as false.
    const Case cases[] = {
        {true, "false", false},
        {false, "true", true},
        {true, "true", true},
        {false, "false", false},
        {true, "True", true},
        {false, "True", false},
        {true, "yes", true},
        {false, "", false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchText);
        controller.Data().EnabledOf(2) = c.switchText;
        // Assigning the field raises no click event; going through SetChecked would let the
        // handler overwrite the switch of whichever rule is selected.
        view.checked = c.checkedBefore;
        controller.AnswerListClick(1);
        EXPECT_EQ(view.checked, c.checkedAfter);
        EXPECT_EQ(controller.Data().EnabledOf(2), c.switchText);
    }
}

TEST_F(Form1Test, ClickingTheBoxAfterAnOddSwitchOverwritesIt)
{
    // Rule 4 inherits the check mark of rule 1, since True does not move the box. The first click
    // then writes false and the second true, while rule 1 is left alone.
    settings.store.WriteSetting("moxtrel", "save", "enabled4", "True");
    Start();
    ASSERT_TRUE(view.checked); // rule 1 is on by default
    controller.AnswerListClick(3);
    ASSERT_TRUE(view.checked);
    view.ClickCheckBox();
    EXPECT_EQ(controller.Data().EnabledOf(4), "false");
    view.ClickCheckBox();
    EXPECT_EQ(controller.Data().EnabledOf(4), "true");
    EXPECT_EQ(controller.Data().EnabledOf(1), "true");
}

TEST_F(Form1Test, TypingEditsTheSelectedTemplateAtOnce)
{
    Start();
    controller.AnswerListClick(2);
    view.Type(Form1TextBox::MessageEditor, "Well played, %n");
    EXPECT_EQ(controller.Data().TemplateOf(3), "Well played, %n");
    controller.AnswerListClick(0);
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Good luck, %n.");
    controller.AnswerListClick(2);
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Well played, %n");

    // Clearing the editor stores an empty template. Rule 5 is visited in between to show that the
    // empty text comes from the table and not from what was left in the box.
    view.Type(Form1TextBox::MessageEditor, "");
    EXPECT_EQ(controller.Data().TemplateOf(3), "");
    controller.AnswerListClick(4);
    controller.AnswerListClick(2);
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "");
}

TEST_F(Form1Test, NoRuleSelectedMeansEditsAndClicksChangeNothing)
{
    // Fills the table without Load, so no rule is selected. The typing and the click still raise
    // their events, and the handlers must find no rule to write to.
    LoadRuleTable(settings.store, controller.Data());
    const Form1Data before = controller.Data();
    view.Type(Form1TextBox::MessageEditor, "stray");
    view.ClickCheckBox();
    EXPECT_EQ(controller.Data().Enabled, before.Enabled);
    EXPECT_EQ(controller.Data().txtToSend, before.txtToSend);
}

TEST_F(Form1Test, UserNameBoxAndFieldFollowEachOther)
{
    Start();
    view.Type(Form1TextBox::UserName, "Kyle");
    EXPECT_EQ(controller.Data().UserName, "Kyle");

    // The name reply changes the field and then the box, whose event leads back to the field; both
    // have to end on the same name.
    controller.ChatScan3Event("\"name\" is:\"Jan\" default:\"Padawan\"");
    EXPECT_EQ(controller.Data().UserName, "Jan");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Jan");

    // The rules see the typed name at once.
    view.Type(Form1TextBox::UserName, "Rosh");
    controller.ChatScan6Event("Bob has defeated Rosh!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"});
}

// ---- command line

TEST_F(Form1Test, EnterSendsTheLineAndNeverReachesTheBox)
{
    Start();
    view.Type(Form1TextBox::CommandLine, "bind x \"say hi\"");
    // A result of 0 swallows the key, so the box does not get it.
    EXPECT_EQ(controller.CommandLineKeyPress(13), 0);
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"bind x \"say hi\""});
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");

    // The line is empty by now, and Enter still sends it: an empty command is a command and is
    // typed as one.
    EXPECT_EQ(controller.CommandLineKeyPress(13), 0);
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"bind x \"say hi\"", ""}));
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");

    // The braces make ints of the characters, because the list needs a single element type. Other
    // keys come back unchanged and send nothing, 10 among them, since just 13 counts as Enter.
    for (int code : {int{'a'}, int{' '}, 10, 27, 8, 255}) {
        EXPECT_EQ(controller.CommandLineKeyPress(code), code);
    }
    EXPECT_EQ(console.typed.size(), 2u);
}

// ---- the keyboard

TEST_F(Form1Test, TabGoesRoundTheInputControlsAndKeyboardLabelsInTableOrder)
{
    using C = Form1Control;
    // Each list begins and ends on AnswerList, so one run covers the whole ring including the step
    // round the end. With the panel closed, its three stops drop out.
    struct Case {
        bool panelOpen;
        bool shift;
        std::vector<C> stops; // from AnswerList on, back to AnswerList
    };
    // "?" and "_" in the title strip, "Console" beside the name, "Close" in the panel.
    const Case cases[] = {
        {false, false, {C::AnswerList, C::UserName, C::ConsoleLabel, C::EnableBox, C::MessageEditor, C::HelpLabel, C::TrayLabel, C::AnswerList}},
        {false, true, {C::AnswerList, C::TrayLabel, C::HelpLabel, C::MessageEditor, C::EnableBox, C::ConsoleLabel, C::UserName, C::AnswerList}},
        {true, false,
            {C::AnswerList, C::UserName, C::ConsoleLabel, C::EnableBox, C::MessageEditor, C::ConsoleView, C::ClosePanelLabel, C::CommandLine, C::HelpLabel,
                C::TrayLabel, C::AnswerList}},
        {true, true,
            {C::AnswerList, C::TrayLabel, C::HelpLabel, C::CommandLine, C::ClosePanelLabel, C::ConsoleView, C::MessageEditor, C::EnableBox, C::ConsoleLabel,
                C::UserName, C::AnswerList}},
    };
    Start();
    for (const Case& c : cases) {
        if (c.panelOpen)
            controller.ConsoleClick();
        else
            controller.ClosePanelClick();
        // The view reports this focus to the controller, so each ring starts from the same known
        // place.
        view.SetFocus(C::AnswerList);
        for (std::size_t i = 1; i < c.stops.size(); ++i) {
            // The key is given to whichever control got the focus in the step before, so the first
            // wrong stop puts the following ones off as well. True means the key was used up.
            EXPECT_TRUE(controller.KeyDown(*view.focus, kTabKey, c.shift));
            EXPECT_EQ(view.focus, c.stops[i]) << "stop " << i << (c.panelOpen ? " open" : " closed")
                                              << (c.shift ? " backward" : "");
        }
    }
    EXPECT_FALSE(controller.KeyDown(C::AnswerList, 40 /* down arrow: the list's own */, false));
}

TEST_F(Form1Test, FocusStartsOnTheListAndComesBackWhereItWas)
{
    Start();
    controller.FormGotFocus(); // the window shown and activated
    EXPECT_EQ(view.focus, Form1Control::AnswerList);
    view.SetFocus(Form1Control::MessageEditor);
    // Empties the view's record alone. The controller still remembers MessageEditor from the
    // earlier report and must give the focus back to it.
    view.focus.reset(); // another program was active meanwhile
    controller.FormGotFocus();
    EXPECT_EQ(view.focus, Form1Control::MessageEditor);
}

TEST_F(Form1Test, AFocusInsideThePanelLeavesItWhenThePanelCannotBeSeen)
{
    Start();
    controller.ConsoleClick();
    view.SetFocus(Form1Control::CommandLine);
    // Closing the panel would leave the focus on a control that can no longer be seen, so it goes
    // to the list, and the controller's own record follows.
    controller.ClosePanelClick();
    EXPECT_EQ(view.focus, Form1Control::AnswerList);
    EXPECT_EQ(controller.Focus(), Form1Control::AnswerList);

    controller.ConsoleClick();
    view.SetFocus(Form1Control::ConsoleView);
    // The first part already left a "Focus AnswerList" entry, and IndexOf finds the first match,
    // so without this the order check would compare the wrong one.
    journal.clear();
    controller.TrayClick();
    EXPECT_EQ(view.focus, Form1Control::AnswerList);
    EXPECT_LT(IndexOf("Focus AnswerList"), IndexOf("Hide")) << "moved while it could still be given";

    // A focus outside the panel stays where it is.
    view.SetFocus(Form1Control::MessageEditor);
    controller.ClosePanelClick();
    EXPECT_EQ(view.focus, Form1Control::MessageEditor);
}

TEST_F(Form1Test, EnterOutsideTheCommandLineDoesNothingAndTabIsNoCharacter)
{
    Start();
    controller.ConsoleClick();
    view.Type(Form1TextBox::CommandLine, "status");
    for (Form1Control control : {Form1Control::AnswerList, Form1Control::UserName, Form1Control::EnableBox,
             Form1Control::MessageEditor, Form1Control::ConsoleView}) {
        // Enter is swallowed so that it has no effect in these controls, and the waiting command
        // stays unsent. Tab is swallowed too, because KeyDown has already handled it.
        EXPECT_EQ(controller.KeyPress(control, kEnterCharacter), 0) << NameOf(control);
        EXPECT_EQ(controller.KeyPress(control, kTabKey), 0) << NameOf(control);
        EXPECT_EQ(controller.KeyPress(control, 'a'), 'a') << NameOf(control);
    }
    EXPECT_TRUE(console.typed.empty());
    EXPECT_EQ(controller.KeyPress(Form1Control::CommandLine, kTabKey), 0);
    EXPECT_EQ(controller.KeyPress(Form1Control::CommandLine, kEnterCharacter), 0);
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"status"});
}

// ---- characters the game cannot show

TEST_F(Form1Test, CommandWithACharacterTheGameCannotShowIsKeptUnsentAndExplained)
{
    Start();
    // The question marks are what the ANSI text of the box holds; the mark in the view, and not
    // the marks in the text, tells the controller that the line does not fit.
    view.TypeUnshowable(Form1TextBox::CommandLine, "say ??????");
    EXPECT_EQ(controller.CommandLineKeyPress(kEnterCharacter), 0);
    controller.SendClick();
    EXPECT_TRUE(console.typed.empty());
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "say ??????") << "the line keeps it";
    // One message for Enter and one for the Send label: both take the same path, and neither
    // queues the command or clears the line.
    EXPECT_EQ(EntriesStartingWith("Message ").size(), 2u);
    EXPECT_EQ(EntriesStartingWith("Message ")[0],
        std::string("Message Moxtrel|") + kUnshowableCommand + "|48");

    // Type leaves the mark in place, so the test takes it away before typing a line that fits.
    view.unshowable.clear();
    view.Type(Form1TextBox::CommandLine, "say \xE9 \xF6 \x80"); // é ö € of code page 1252: all there
    controller.CommandLineKeyPress(kEnterCharacter);
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say \xE9 \xF6 \x80"});
}

TEST_F(Form1Test, TemplateAndNameBoxesRefuseACharacterTheGameCannotShowWithATip)
{
    Start();
    view.Type(Form1TextBox::MessageEditor, "Hi \xE9");
    view.TypeUnshowable(Form1TextBox::MessageEditor, "Hi \xE9?");
    // The accepted edit has replaced the loaded template, so the refused one falls back to it. The
    // question mark of the refused text reaches neither the template nor the box.
    EXPECT_EQ(controller.Data().TemplateOf(1), "Hi \xE9");
    EXPECT_EQ(view.texts[Form1TextBox::MessageEditor], "Hi \xE9") << "the box goes back to the template";
    EXPECT_TRUE(view.TextFitsCodePage(Form1TextBox::MessageEditor));

    view.TypeUnshowable(Form1TextBox::UserName, "Pad?");
    EXPECT_EQ(controller.Data().UserName, "Padawan");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Padawan");
    // The prefix ends in a space and the refusals are a kind of their own; that no "Message "
    // entry exists shows that the edit was explained without ShowMessage.
    EXPECT_EQ(EntriesStartingWith("Refuse "), (std::vector<std::string>{
        std::string("Refuse MessageEditor Moxtrel|") + kUnshowableEdit, std::string("Refuse UserName Moxtrel|") + kUnshowableEdit}));
    EXPECT_TRUE(EntriesStartingWith("Message ").empty()) << "no box that waits for an answer";
}

TEST_F(Form1Test, SendSendsWhatEnterWouldAndClearsTheLine)
{
    Start();
    // The spaces and the slash have to arrive unchanged from both ways of sending, as the line is
    // passed on without trimming.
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
    controller.ChatScan1Event(kNameReply); // the game told the name
    controller.ChatScan6Event("Bob has defeated Padawan!");
    view.Type(Form1TextBox::CommandLine, "kill");
    controller.SendClick();
    // The answer leaves at once and the next command must keep its distance from it, so half a
    // second is enough for the answer but not for "kill".
    Deliver(0.5);
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Nice job, Bob!"});
    EXPECT_TRUE(view.commandLineWaiting);
    // The key is swallowed as usual but adds no second command: after the full delivery "kill"
    // stands in the list once.
    EXPECT_EQ(controller.CommandLineKeyPress(kEnterCharacter), 0);
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"say Nice job, Bob!", "kill"}));
    EXPECT_FALSE(view.commandLineWaiting);
    EXPECT_EQ(view.texts[Form1TextBox::CommandLine], "");

    struct Case {
        const char* name;
        std::function<void()> game;
    };
    // The two cases fail at different points. In the first there is no window to find; in the
    // second the window is found and stops answering as the text arrives, so the command was
    // started but not taken.
    const Case cases[] = {
        {"absent", [this] { console.Close(); }},
        {"stopped while typing", [this] { sim.BeforeEachMessage([this](unsigned message) {
             if (message == msg::kSetText)
                 sim.SetAnswering(sim.FindTopLevelWindow(JAConsole::kConsoleClass), false);
         }); }},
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
        EXPECT_EQ(EntriesStartingWith("Message "), std::vector<std::string>{std::string("Message Moxtrel|") + kCommandNotTaken + "|48"});
        // Puts a working console back and removes the hook, so the failure of one case does not
        // reach into the next.
        console.Open();
        sim.BeforeEachMessage({});
    }
}

// Nothing is typed inside a handler: the send timer types it, at once when nothing waits.
TEST_F(Form1Test, AnswersAreTypedByTheSendTimerNotInsideTheEvent)
{
    Start();
    controller.ChatScan1Event(kNameReply); // the game told the name
    controller.ChatScan2Event("Bob has become engaged in a duel with Padawan!");
    EXPECT_TRUE(console.typed.empty());
    // An optional compared with 0 is equal only if it holds a 0; a timer that is not set would
    // fail here.
    EXPECT_EQ(view.sendTimer, 0);
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"\\bow", "say Good luck, Bob."}));
    // The clock started at 0 and moved by one spacing: the bow left at once and the say after the
    // gap.
    EXPECT_DOUBLE_EQ(clock.now, kServerCommandSpacing);
    EXPECT_FALSE(view.sendTimer) << "an empty queue keeps no timer";
}

// A game started again (a console not seen before) is asked for the name, and so is one
// that answers again after a query it could not take.
TEST_F(Form1Test, TheNameIsAskedOfEveryNewConsole)
{
    console.Close();
    // Load is called without the help of Start, because the point is a start at which no console
    // exists to be asked.
    controller.Load();
    Deliver();
    EXPECT_TRUE(console.typed.empty());
    console.Open();
    console.PrintLine("Jedi Academy starts");
    // The first line from the new console is what makes the controller ask. The line itself
    // matters to no rule, and a later one brings no second query.
    controller.ChatScan1Event("Jedi Academy starts");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"name"});
    controller.ChatScan2Event("more");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"name"}) << "asked once";
}

// ---- close

TEST_F(Form1Test, ExitWritesTheSettingsOnceThenRemovesTheIconThenEnds)
{
    Start();
    // Index 4 is rule 5. Its box is unchecked, so one click turns it on, and the saved "true"
    // below shows that the edit reached the settings.
    controller.AnswerListClick(4);
    view.ClickCheckBox();
    controller.ExitClick();
    controller.Unload(); // a window being torn down after the end
    controller.ExitClick();

    const auto writes = EntriesStartingWith("write");
    // Seven switches and seven templates make 14 writes. A second save by one of the later calls
    // would double the number.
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
    controller.Unload();
    EXPECT_EQ(EntriesStartingWith("write").size(), 14u);
    // Closing the window takes the same path as the exit label: save, remove the icon, end, with
    // nothing between the last two.
    EXPECT_EQ(journal.end()[-2], "NIM_DELETE");
    EXPECT_EQ(journal.back(), "EndProgram");
}

TEST_F(Form1Test, NothingRunsAfterTheEnd)
{
    Start();
    // A command is left in the line so that the later Send would have something to send if it
    // still worked.
    view.Type(Form1TextBox::CommandLine, "quit");
    controller.ExitClick();
    journal.clear();

    controller.ViewTick();
    controller.FirstFillTick();
    controller.FormMouseMove(514 * 15, 0);
    controller.ConsoleClick();
    controller.HelpClick();
    controller.TrayClick();
    controller.SendClick();
    controller.ChatScan2Event("Padawan died.");
    controller.ChatScan1Event("Loading dll file cgame.");
    controller.Load();
    // After the end the key is handed back as it came, where it would otherwise have been
    // swallowed as 0.
    EXPECT_EQ(controller.CommandLineKeyPress(13), 13);
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(Form1Test, ExitBeforeTheArrivalGreetingFallsDueMeansItIsNeverSent)
{
    Start();
    controller.ChatScan1Event(kNameReply);
    controller.Data().EnabledOf(5) = "true";
    controller.ChatScan5Event("Padawan entered the game");
    // The greeting is held back longer than 2.5 seconds, so the exit comes while it is still
    // waiting. The exit must also stop the timer, or a later tick could type it.
    Deliver(2.5);
    controller.ExitClick();
    Deliver();
    EXPECT_TRUE(console.typed.empty());
    EXPECT_FALSE(view.sendTimer);
    EXPECT_EQ(EntriesStartingWith("write").size(), 14u);
}

// ---- hover highlights

TEST_F(Form1Test, BackgroundMoveResetsInItsOrder)
{
    Start();
    controller.FormMouseMove(100, 100);
    // Other tests count on these seven entries: they skip them or use fixed positions behind them
    // to find what a mouse move did next. A new label in the reset moves those positions.
    EXPECT_EQ(journal, (Journal{"Colour TrayLabel normal", "Colour HelpLabel normal", "Colour ClosePanelLabel normal",
                           "Colour SendLabel normal", "Colour ExitLabel normal", "Colour ConsoleLabel normal",
                           "Colour EnableBox normal"}));
}

TEST_F(Form1Test, ALabelStaysLitUntilThePointerCrossesTheBackground)
{
    Start();
    // The highlights add up, since moving onto one label does not put out another; only the
    // background resets them.
    for (Form1Control control : {Form1Control::ExitLabel, Form1Control::TrayLabel, Form1Control::HelpLabel,
             Form1Control::ConsoleLabel, Form1Control::SendLabel, Form1Control::ClosePanelLabel, Form1Control::EnableBox}) {
        controller.HighlightMouseMove(control);
        EXPECT_EQ(view.colours[control], kHighlightColour);
    }
    // Leaving "X" off the window's edge crosses no background.
    EXPECT_EQ(view.colours[Form1Control::ExitLabel], kHighlightColour);
    journal.clear();
    // These controls take no highlight, and entering them does not reset the lit ones, so nothing
    // at all is journalled.
    for (Form1Control control : {Form1Control::TitleStrip, Form1Control::AnswerList, Form1Control::UserName,
             Form1Control::MessageEditor, Form1Control::ConsoleView, Form1Control::CommandLine})
        controller.HighlightMouseMove(control);
    EXPECT_TRUE(journal.empty());

    controller.FormMouseMove(100, 100);
    for (auto& [control, colour] : view.colours)
        EXPECT_EQ(colour, kNormalColour) << NameOf(control);
}

TEST_F(Form1Test, ConsoleStaysLitOnlyAtExactlyTheWideWidth)
{
    struct Case {
        float twipsPerPixel;
        bool open;
        Colour label5;
    };
    // The width read back is compared with the wide width of 6750. At 15 and 9 twips per pixel it
    // is a whole number of pixels; at 12 it reads back as 6756 and at 14 as 6748, so the open
    // panel goes unrecognised and the label loses its light.
    const Case cases[] = {
        {15, true, kHighlightColour},
        {15, false, kNormalColour},
        {9, true, kHighlightColour},  // 750 pixels: exact
        {12, true, kNormalColour},    // 562.5 pixels: the width read back differs
        {14, true, kNormalColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twipsPerPixel);
        view.twipsPerPixel = c.twipsPerPixel;
        if (c.open)
            controller.ConsoleClick();
        else
            controller.ClosePanelClick();
        controller.HighlightMouseMove(Form1Control::ConsoleLabel);
        controller.FormMouseMove(100, 100);
        EXPECT_EQ(view.colours[Form1Control::ConsoleLabel], c.label5);
    }
}

TEST_F(Form1Test, PanelClicksSetTheirValuesAgainEachTime)
{
    Start();
    controller.ConsoleClick();
    // The second click on an open panel does not close it: the label opens and is no toggle.
    controller.ConsoleClick();
    EXPECT_EQ(view.width, kWideWidth);
    EXPECT_TRUE(view.lines[PanelLine::PanelBottomEdge]);
    EXPECT_TRUE(view.lines[PanelLine::PanelTopEdge]);

    controller.HighlightMouseMove(Form1Control::ConsoleLabel);
    controller.ClosePanelClick();
    EXPECT_EQ(view.width, kNarrowWidth);
    EXPECT_EQ(view.colours[Form1Control::ConsoleLabel], kNormalColour);
    EXPECT_FALSE(view.lines[PanelLine::PanelBottomEdge]);
    EXPECT_FALSE(view.lines[PanelLine::PanelTopEdge]);

    // With the panel already closed the four settings are made again, none skipped for being in
    // place.
    journal.clear();
    controller.ClosePanelClick();
    EXPECT_EQ(journal, (Journal{"SetWidth 2895", "Colour ConsoleLabel normal", "PanelBottomEdge hidden", "PanelTopEdge hidden"}));
}

TEST_F(Form1Test, HelpBoxShowsItsTextAndTitle)
{
    Start();
    controller.HelpClick();
    // The fake puts "Message " before the title, which is "Commands"; the text and the style
    // follow behind bars.
    EXPECT_EQ(journal,
        Journal{"Message Commands|Use %n for the other persons name and %s for your own name.|64"});
}

TEST_F(Form1Test, OpeningThePanelMovesTheWindowLeftJustAsFarAsThePanelNeeds)
{
    struct Case {
        const char* what;
        ScreenRect workArea;
        std::int32_t left;         // pixels, narrow
        std::int32_t expectedLeft; // once the panel is open, and after it closed again
    };
    // At 15 twips per pixel the narrow window is 193 pixels wide, the wide one 450.
    const Case cases[] = {
        {"far from the edge", {0, 0, 1280, 1024}, 400, 400},
        {"ending just at the edge", {0, 0, 1280, 1024}, 830, 830},
        {"near the edge", {0, 0, 1280, 1024}, 1000, 830},
        {"flush with the edge", {0, 0, 1280, 1024}, 1087, 830},
        {"on a second monitor", {1280, 0, 2560, 1024}, 2300, 2110},
        {"wider than a small work area", {0, 0, 400, 300}, 100, 0},
        {"beside a taskbar on the left", {60, 0, 400, 300}, 150, 60},
    };
    Start();
    for (const Case& c : cases) {
        view.workArea = c.workArea;
        // The table is in pixels and the view keeps twips, so the place is converted; WindowRect
        // turns it back for the check.
        view.left = static_cast<Twips>(c.left) * view.twipsPerPixel;
        view.top = 1500;
        controller.ConsoleClick();
        EXPECT_EQ(view.WindowRect().left, c.expectedLeft) << c.what;
        EXPECT_EQ(view.top, 1500) << c.what << ": only sideways";
        controller.ClosePanelClick();
        // The earlier place is not restored when the panel closes, so opening it again needs no
        // second move.
        EXPECT_EQ(view.WindowRect().left, c.expectedLeft) << c.what << ": closing leaves it there";
    }
}

// ---- the window menu and the pause

TEST_F(Form1Test, TheWindowMenuOpensUnderTheTitleStripFromTheKeysAndAtThePointerOnTheStrip)
{
    Start();
    view.left = 300 * 15;
    view.top = 200 * 15;
    view.cursor = ScreenPoint{350, 205};
    // The key opens the menu below the strip: the strip is 240 twips high, 16 pixels, so a window
    // at 300,200 gives 300,216. A right click uses the pointer's place on the screen.
    controller.WindowMenuKey();
    controller.RightButtonUp(750, 120); // on the title
    controller.RightButtonUp(2500, 240); // on the strip's line, over "_"
    controller.RightButtonUp(750, 255); // below the strip
    controller.RightButtonUp(750, 1200);
    // Two of the four clicks count. The strip's lower edge at 240 still belongs to it, while 255
    // and 1200 lie below it and open nothing.
    EXPECT_EQ(EntriesStartingWith("Menu"), (std::vector<std::string>{"Menu at 300,216", "Menu at 350,205", "Menu at 350,205"}));
    EXPECT_TRUE(view.trayCalls.empty()) << "nothing chosen, nothing done";
}

TEST_F(Form1Test, EachWindowMenuItemDoesWhatItsLabelDoes)
{
    struct Case {
        WindowMenuItem item;
        const char* expected; // the first entry of what it does
    };
    // Close has to come last, as the controller does nothing more after the end.
    const Case cases[] = {
        {WindowMenuItem::Help, "Message Commands|Use %n for the other persons name and %s for your own name.|64"},
        {WindowMenuItem::ToTray, "Show"},
        {WindowMenuItem::PauseAnswers, "LabelText TitleStrip Moxtrel - JK3/JA - Qyx (paused)"},
        {WindowMenuItem::Close, "write enabled1"},
    };
    Start();
    for (const Case& c : cases) {
        view.menuChoice = c.item;
        journal.clear();
        controller.WindowMenuKey();
        // The first entry is the menu itself, so what the item does begins at position 1. The
        // check stops the test before it would read past the end.
        ASSERT_GE(journal.size(), 2u);
        EXPECT_EQ(journal[1], c.expected) << kWindowMenu[static_cast<std::size_t>(c.item)].text;
        // Brings the window back so that the next item is chosen from a shown window, as it would
        // be in use.
        if (c.item == WindowMenuItem::ToTray)
            controller.BringBack();
    }
    EXPECT_TRUE(view.ended) << "Close ends the program";
    EXPECT_EQ(settings.store.ReadSetting("moxtrel", "save", "enabled1"), "true") << "and saves first";
}

TEST_F(Form1Test, PauseStopsEveryAnswerButNeitherTheNameQueryNorTheCommandLine)
{
    // A line for each rule that answers it while its switch is on.
    const std::vector<std::pair<void (Form1Controller::*)(const std::string&), std::string>> lines{
        {&Form1Controller::ChatScan2Event, "Bob has become engaged in a duel with Padawan!"},
        {&Form1Controller::ChatScan2Event, "Padawan has become engaged in a duel with Bob!"},
        {&Form1Controller::ChatScan6Event, "Padawan has defeated Bob!"},
        {&Form1Controller::ChatScan6Event, "Bob has defeated Padawan!"},
        {&Form1Controller::ChatScan2Event, "Bob entered the game"},
        {&Form1Controller::ChatScan2Event, "Padawan died."},
        {&Form1Controller::ChatScan5Event, "Padawan entered the game"},
    };
    const auto replay = [&] {
        for (const auto& [event, line] : lines) {
            (controller.*event)(line);
            Deliver(0); // what is due at once leaves before the next line
        }
    };
    Start();
    // Without a name from the game the rules would stay silent anyway, and the pause would prove
    // nothing.
    controller.ChatScan1Event(kNameReply);
    for (int rule = 1; rule <= 7; ++rule)
        controller.Data().EnabledOf(rule) = "true";
    view.menuChoice = WindowMenuItem::PauseAnswers;
    controller.WindowMenuKey();
    // Stops here if the menu choice did not pause, since the silence that follows would have
    // another cause.
    ASSERT_TRUE(controller.AnswersPaused());
    EXPECT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel - JK3/JA - Qyx (paused)");

    replay();
    // A loading map makes the controller ask for the name, and the pause must let that query
    // through, since it is no answer.
    controller.ChatScan1Event("Loading dll file cgame.");
    controller.ChatScan4Event("Padawan renamed to Kyle");
    view.Type(Form1TextBox::CommandLine, "status");
    controller.SendClick();
    Deliver();
    EXPECT_EQ(console.typed, (std::vector<std::string>{"name", "status"}));
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Kyle") << "the name is still followed";
    for (int rule = 1; rule <= 7; ++rule)
        EXPECT_EQ(controller.Data().EnabledOf(rule), "true") << "switch " << rule << " untouched";

    controller.TrayClick();
    ASSERT_FALSE(view.trayCalls.empty());
    EXPECT_STREQ(view.trayCalls.back().second.szTip.data(), "Moxtrel v1.0 -Qyx (paused)");
    controller.BringBack();

    // Unpaused, the same lines are answered again, and the texts are their own. (A minute
    // on: the map load's announcements are over.)
    clock.now += 60;
    console.typed.clear();
    // The replayed lines speak of Padawan, so the name has to be changed back before they can
    // match again.
    controller.ChatScan4Event("Kyle renamed to Padawan");
    // The menu choice is still the pause item, and choosing it again ends the pause. The entry
    // says checked because the menu was opened while the pause was on.
    controller.WindowMenuKey();
    EXPECT_EQ(EntriesStartingWith("Menu").back(), "Menu at 0,16 checked");
    EXPECT_FALSE(controller.AnswersPaused());
    EXPECT_EQ(view.labelTexts[Form1Control::TitleStrip], "Moxtrel - JK3/JA - Qyx");
    replay();
    Deliver();
    // Two duel lines give two commands each and the other five lines one each: 4 and 5 make 9.
    EXPECT_EQ(console.typed.size(), 9u) << "a bow and a say for each duel start, a say for the others";
    controller.TrayClick();
    EXPECT_STREQ(view.trayCalls.back().second.szTip.data(), "Moxtrel v1.0 -Qyx");
}

TEST_F(Form1Test, APauseKeepsWaitingAnswersUnsentTheArrivalGreetingIncluded)
{
    Start();
    controller.ChatScan1Event(kNameReply);
    controller.Data().EnabledOf(5) = "true";
    controller.ChatScan5Event("Padawan entered the game");
    controller.ChatScan2Event("Bob has become engaged in a duel with Padawan!");
    // After half a second only the bow has left; the say of the duel and the arrival greeting are
    // still in the queue when the pause begins.
    Deliver(0.5);
    EXPECT_EQ(console.typed, std::vector<std::string>{"\\bow"});
    controller.PauseAnswersClick();
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"\\bow"});
}

TEST_F(Form1Test, ThePauseIsNotSaved)
{
    Start();
    controller.PauseAnswersClick();
    controller.ExitClick();
    // The prefixes cover all that may be saved, so a pause setting written under any other key
    // would fail here.
    for (const std::string& entry : EntriesStartingWith("write"))
        EXPECT_TRUE(entry.rfind("write enabled", 0) == 0 || entry.rfind("write txt", 0) == 0) << entry;

    Journal nextJournal;
    FakeView nextView{nextJournal};
    // A second controller on the same settings acts as the next start of the program; had the
    // pause been saved, it would begin paused.
    Form1Controller next{desktop, settings, nextView, clock};
    nextView.controller = &next;
    next.Load();
    EXPECT_FALSE(next.AnswersPaused());
    EXPECT_TRUE(nextView.labelTexts.empty()) << "the title as the layout has it";
}

// ---- keys beyond Tab

TEST_F(Form1Test, EnterAndSpaceActOnAKeyboardLabelAndNothingElseDoes)
{
    struct Case {
        Form1Control label;
        int key;
        const char* firstEntry; // what the label's click does first
    };
    // The order keeps the cases apart: the panel is opened before the case that closes it, and the
    // label that hides the window comes last.
    const Case cases[] = {
        {Form1Control::HelpLabel, kEnterCharacter, "Message Commands|Use %n for the other persons name and %s for your own name.|64"},
        {Form1Control::HelpLabel, kSpaceCharacter, "Message Commands|Use %n for the other persons name and %s for your own name.|64"},
        {Form1Control::ConsoleLabel, kSpaceCharacter, "SetWidth 6750"},
        {Form1Control::ClosePanelLabel, kEnterCharacter, "SetWidth 2895"},
        {Form1Control::TrayLabel, kEnterCharacter, "Show"},
    };
    Start();
    for (const Case& c : cases) {
        view.SetFocus(c.label);
        journal.clear();
        // A letter is swallowed without effect, because a label has no text to put it in; Enter
        // and space act like a click on it.
        EXPECT_EQ(controller.KeyPress(c.label, 'x'), 0) << NameOf(c.label) << " types nothing";
        EXPECT_TRUE(journal.empty()) << NameOf(c.label);
        EXPECT_EQ(controller.KeyPress(c.label, c.key), 0);
        ASSERT_FALSE(journal.empty()) << NameOf(c.label);
        EXPECT_EQ(journal.front(), c.firstEntry) << NameOf(c.label) << " on " << c.key;
    }
    EXPECT_FALSE(view.visible) << "\"_\" sent the window to the notification area";
    EXPECT_EQ(controller.Focus(), Form1Control::TrayLabel) << "and keeps the focus for its return";
}

TEST_F(Form1Test, F1OpensTheHelpFromEveryControl)
{
    Start();
    // A selection of boxes, the list and a label: the key is handled before it matters which
    // control has the focus, so each gives exactly one help message.
    for (Form1Control control : {Form1Control::AnswerList, Form1Control::UserName, Form1Control::EnableBox,
             Form1Control::MessageEditor, Form1Control::CommandLine, Form1Control::ConsoleLabel}) {
        journal.clear();
        EXPECT_TRUE(controller.KeyDown(control, kF1Key, false)) << NameOf(control);
        EXPECT_EQ(EntriesStartingWith("Message Commands").size(), 1u) << NameOf(control);
    }
}

TEST_F(Form1Test, CtrlASelectsTheWholeTextOfATextBoxOnly)
{
    Start();
    const std::pair<Form1Control, const char*> boxes[] = {{Form1Control::UserName, "SelectAll UserName"},
        {Form1Control::MessageEditor, "SelectAll MessageEditor"}, {Form1Control::ConsoleView, "SelectAll ConsoleView"},
        {Form1Control::CommandLine, "SelectAll CommandLine"}};
    for (const auto& [control, entry] : boxes) {
        journal.clear();
        // The character is swallowed here, so the box does not take it as typing. The list and the
        // check box below have no text to select and get it back unchanged.
        EXPECT_EQ(controller.KeyPress(control, kSelectAllCharacter), 0) << NameOf(control);
        EXPECT_EQ(journal, Journal{entry});
    }
    journal.clear();
    EXPECT_EQ(controller.KeyPress(Form1Control::AnswerList, kSelectAllCharacter), kSelectAllCharacter);
    EXPECT_EQ(controller.KeyPress(Form1Control::EnableBox, kSelectAllCharacter), kSelectAllCharacter);
    EXPECT_TRUE(journal.empty());
}

// ---- dragging

TEST_F(Form1Test, DragFromTheBackgroundKeepsTheGrabbedPointUnderThePointer)
{
    Start();
    view.left = 1500; // 100 pixels
    view.top = 3000;  // 200 pixels
    controller.FormMouseDown(300, 450);
    // The window goes to the pointer's place times 15 less the grabbed point. For the last pointer
    // that is 90 * 15 - 300 = 1050 from the left and 400 * 15 - 450 = 5550 from the top. The first
    // pointer lies on the grabbed point, so the window stays put.
    for (ScreenPoint pointer : {ScreenPoint{120, 230}, ScreenPoint{127, 233}, ScreenPoint{90, 400}}) {
        view.cursor = pointer;
        controller.FormMouseMove(300, 450);
        EXPECT_EQ(view.left + 300, pointer.x * 15);
        EXPECT_EQ(view.top + 450, pointer.y * 15);
    }
    EXPECT_EQ(journal.end()[-2], "SetTop 5550");
    EXPECT_EQ(journal.end()[-1], "SetLeft 1050");

    controller.FormMouseUp(300, 450);
    EXPECT_EQ(controller.Dragging(), 0);
    journal.clear();
    view.cursor = {0, 0};
    controller.FormMouseMove(10, 10);
    // The prefix covers SetTop and SetLeft alike; the hover reset still journals its colours, so
    // the journal as a whole is not empty.
    EXPECT_TRUE(EntriesStartingWith("Set").empty());
}

TEST_F(Form1Test, DragFromTheTitleShiftsByTheLabelsOffsetFirstThenFollows)
{
    Start();
    view.left = 1300;
    view.top = 3000;
    // 150, 90 within the label, which sits at 200, 30 within the window.
    view.cursor = {(1300 + 200 + 150) / 15, (3000 + 30 + 90) / 15};
    // The grabbed point is given within the label but is used as if it were within the window, so
    // the first move adds the label's own offset of 200 and 30. The pointer is at 110,208 pixels:
    // 110 * 15 - 150 = 1500 and 208 * 15 - 90 = 3030.
    controller.TitleStripMouseDown(150, 90);
    controller.TitleStripMouseMove(150, 90);
    EXPECT_EQ(view.left, 1300 + 200);
    EXPECT_EQ(view.top, 3000 + 30);

    view.cursor.x += 10;
    view.cursor.y -= 4;
    // From here on the window keeps step with the pointer: 10 pixels right are 150 twips and 4 up
    // are 60.
    controller.TitleStripMouseMove(150, 90);
    EXPECT_EQ(view.left, 1500 + 150);
    EXPECT_EQ(view.top, 3030 - 60);

    controller.TitleStripMouseUp(150, 90);
    EXPECT_EQ(controller.Dragging(), 0);
}

TEST_F(Form1Test, DragUsesFifteenTwipsPerPixelWhateverTheScreen)
{
    Start();
    // The dragging code does not ask the view for this scale: 100 pixels become 1500 twips at the
    // fixed 15, where the screen's 12 would give 1200.
    view.twipsPerPixel = 12;
    view.cursor = {100, 100};
    controller.FormMouseDown(0, 0);
    controller.FormMouseMove(0, 0);
    // 1500 twips are 125 pixels here: the window lands off the pointer.
    EXPECT_EQ(view.left, 1500);
    EXPECT_EQ(view.top, 1500);
}

TEST_F(Form1Test, MinimisedWindowIgnoresTheBackgroundButNotTheTitle)
{
    Start();
    view.minimised = true;
    controller.FormMouseDown(10, 20);
    EXPECT_EQ(controller.Dragging(), 0);

    // The title takes the grab even on a minimised window, which leaves the drag on for the checks
    // that follow.
    controller.TitleStripMouseDown(10, 20);
    EXPECT_EQ(controller.Dragging(), 1);
    EXPECT_EQ(controller.GrabX(), 10);
    EXPECT_EQ(controller.GrabY(), 20);

    journal.clear();
    controller.FormMouseMove(10, 20);
    // The pointer's place is read only by a drag step, so a missing entry shows that the
    // background move made none although a drag is on.
    EXPECT_TRUE(EntriesStartingWith("CursorPos").empty());
    controller.TitleStripMouseMove(10, 20);
    EXPECT_EQ(EntriesStartingWith("CursorPos").size(), 1u);

    // The background ignores the release too, so the drag begun on the title lasts until the title
    // itself gets the button up.
    controller.FormMouseUp(10, 20);
    EXPECT_EQ(controller.Dragging(), 1);
    controller.TitleStripMouseUp(10, 20);
    EXPECT_EQ(controller.Dragging(), 0);
}

// ---- tray

TEST_F(Form1Test, SendingToTheTrayShowsRefreshesFillsHidesThenAdds)
{
    Start();
    controller.TrayClick();
    // The window is hidden before the icon is added, and it is shown and redrawn before that.
    EXPECT_EQ(journal, (Journal{"Show", "Refresh", "Hide", "NIM_ADD"}));
    ASSERT_EQ(view.trayCalls.size(), 1u);
    const TrayIcon& icon = view.trayCalls[0].second;
    // The same 88 is the length of the byte array that SerialiseTrayIcon returns in the tests
    // below.
    EXPECT_EQ(icon.cbSize, 88u);
    EXPECT_EQ(icon.hWnd, 0x00A1B2C4u);
    EXPECT_EQ(icon.uID, 1u);
    EXPECT_EQ(icon.uFlags, 7u);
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
    // The x is divided by the screen's scale and rounded, and just 514 and 517 restore. At 15, an
    // extra 7 twips still round to 514 while 8 reach 515; at 12, the x of 514 * 15 comes to 642.5
    // and matches neither.
    const Case cases[] = {
        {15, 512 * 15, false}, {15, 513 * 15, false}, {15, 514 * 15, true}, {15, 515 * 15, false},
        {15, 516 * 15, false}, {15, 517 * 15, true}, {15, 518 * 15, false}, {12, 514 * 12, true},
        {12, 517 * 12, true}, {12, 514 * 15, false}, {15, 514 * 15 + 7, true}, {15, 514 * 15 + 8, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        view.twipsPerPixel = c.twipsPerPixel;
        // Each case goes to the tray anew, so one that does not restore leaves nothing behind that
        // the next depends on.
        controller.TrayClick();
        view.minimised = true;
        journal.clear();
        controller.FormMouseMove(c.x, 0);
        EXPECT_EQ(view.visible, c.restores);
        // The first seven entries are the hover reset that each background move makes; what is
        // left is the restore or nothing.
        const Journal afterReset(journal.begin() + 7, journal.end());
        const Journal restore{"RestoreNormal", "SetForegroundWindow", "Show", "NIM_DELETE"};
        EXPECT_EQ(afterReset, c.restores ? restore : Journal{});
        EXPECT_EQ(view.minimised, !c.restores);
    }
}

TEST_F(Form1Test, RestoreComesAfterTheHoverResetAndBeforeTheDragStep)
{
    Start();
    controller.FormMouseDown(5, 5);
    journal.clear();
    // The window was never sent to the tray, and the move restores it all the same: the x alone
    // decides.
    controller.FormMouseMove(517 * 15, 0);
    EXPECT_EQ(journal[6], "Colour EnableBox normal");
    EXPECT_EQ(journal[7], "RestoreNormal");
    // Positions 8 and 9 hold the foreground and show steps. The icon is deleted before the drag
    // step reads the pointer, so the drag works on a window that is back in place.
    EXPECT_EQ(journal[10], "NIM_DELETE");
    EXPECT_EQ(journal[11], "CursorPos");
}

TEST_F(Form1Test, CloseWithoutTheTrayDeletesWithAnAllZeroRecord)
{
    Start();
    controller.Unload();
    ASSERT_EQ(view.trayCalls.size(), 1u);
    EXPECT_EQ(view.trayCalls[0].first, TrayCommand::Delete);
    // The delete is sent whether or not an icon was ever added. The record is filled on the way to
    // the tray, so here it still has 88 zero bytes.
    EXPECT_EQ(SerialiseTrayIcon(view.trayCalls[0].second), (std::array<std::uint8_t, 88>{}));
}

TEST_F(Form1Test, CloseAfterARestoreDeletesAgainWithTheSameRecord)
{
    Start();
    controller.TrayClick();
    controller.FormMouseMove(514 * 15, 0);
    controller.ExitClick();
    // One add and two deletes, the first from the restore and the second from the exit. The record
    // is kept after the restore, so all of them name the same icon.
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
    // The argument says whether the window is shown. A hidden window can be reached through its
    // icon alone, so a taskbar that has lost it must get it again.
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
    // An icon is added again only if the window is hidden, the record has been filled and the
    // program has not ended; each case lacks at least one of these.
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
                c.ExitClick();
            },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal localJournal;
        FakeView localView(localJournal);
        MemorySettingsStore localStore;
        Form1Controller local(desktop, localStore, localView, clock);
        localView.controller = &local;
        local.Load();
        c.before(local);
        // Counted after the preparation, which may have made tray calls of its own, so the check
        // covers the new taskbar alone.
        const std::size_t calls = localView.trayCalls.size();
        local.TaskbarCreated(c.windowShown);
        EXPECT_EQ(localView.trayCalls.size(), calls);
    }
}

TEST_F(Form1Test, ASecondStartBringsTheWindowBackOutOfTheTray)
{
    Start();
    controller.TrayClick();
    view.minimised = true;
    journal.clear();
    controller.BringBack();
    // The same four steps as a release over the icon, but without the seven hover entries, as no
    // mouse move is involved.
    EXPECT_EQ(journal, (Journal{"RestoreNormal", "SetForegroundWindow", "Show", "NIM_DELETE"}));
    EXPECT_TRUE(view.visible);
    EXPECT_FALSE(view.minimised);
    EXPECT_TRUE(console.typed.empty()); // nothing typed into the game for it
    controller.ExitClick();
    journal.clear();
    controller.BringBack();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Form1Test, RulesGoOnWhileInTheTray)
{
    Start();
    controller.ChatScan1Event(kNameReply);
    controller.TrayClick();
    console.PrintLine("Padawan has defeated Bob!");
    // Hiding the window stops the console view, not the scanners: the line is answered as if the
    // window were shown.
    controller.ChatScan6Event("Padawan has defeated Bob!");
    Deliver();
    EXPECT_EQ(console.typed, std::vector<std::string>{"say Good fight, Bob!"});
    EXPECT_FALSE(view.visible);
}

// ---- console view

TEST_F(Form1Test, GameNotRunningAtStart)
{
    console.Close();
    Start();
    // The first fill empties the view for a missing game and counts as done; it does not wait for
    // the game to appear.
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
    controller.ConsoleClick();
    // Here the order is turned round: the panel's tick has already written the message, and the
    // late first fill replaces it with an empty text until the next view tick.
    controller.FirstFillTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "");
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "Jedi Academy not found.");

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
    EXPECT_EQ(view.caret, 10u);
}

TEST_F(Form1Test, CaretFollowsChangesOfLengthOnly)
{
    console.PrintLine("first");
    Start();
    // Start-up took the snapshot that this tick compares with, so an unchanged pane is shown
    // without a caret move.
    controller.ConsoleClick(); // nothing new since start
    EXPECT_EQ(view.caretMoves, 0);
    // The returned value tells whether this tick moved the caret; that the view matches the pane
    // is checked on each call.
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
    // The 8 characters are fewer than the 15 before. The caret follows a shrinking text as well as
    // a growing one.
    sim.SetText(console.pane, "]clear\r\n"); // shorter
    EXPECT_TRUE(tick());
    EXPECT_EQ(view.caret, 8u);
    EXPECT_EQ(controller.NewTxt(), "]clear\r\n");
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
    // The missing window changes the view but not the snapshots, so the return is compared with
    // the 8 characters read before the exit: an empty pane has 0, and the caret moves.
    EXPECT_EQ(controller.ConsoleTxt(), "before\r\n");
    EXPECT_EQ(controller.NewTxt(), "before\r\n");
    EXPECT_EQ(view.caretMoves, 0);

    console.Open();
    controller.ViewTick(); // empty pane: its length differs from the old text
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
    // The line below is printed into a console that does not answer, so neither tick may show it
    // or write the not-found message.
    sim.SetAnswering(console.window, false);
    console.PrintLine("printed as it stopped");
    controller.ViewTick();
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "before\r\n");
    EXPECT_EQ(controller.NewTxt(), "before\r\n");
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
    // Every read runs the hook, so the flag keeps it to one added line. That line misses the read
    // just made and belongs to the next tick.
    desktop.afterRead = [&](int) {
        if (!printed) {
            printed = true;
            console.PrintLine("x");
        }
    };
    console.PrintLine("b");
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "a\r\nb\r\n");
    EXPECT_EQ(controller.ConsoleTxt(), "a\r\nb\r\n");
    EXPECT_EQ(controller.NewTxt(), "a\r\nb\r\n");
    // The caret goes by the text that was read, 6 characters, and not by the pane, which is
    // already 9 long.
    EXPECT_EQ(view.caret, 6u);

    const int caretMoves = view.caretMoves;
    controller.ViewTick();
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "a\r\nb\r\nx\r\n");
    EXPECT_EQ(view.caretMoves, caretMoves + 1);
    EXPECT_EQ(view.caret, 9u);
}

// Ways of putting the view out of sight, and back.
struct SightCase {
    const char* name;
    // A method pointer for hiding and a plain function for showing let one loop body serve every
    // row, with arguments for the way back kept in the table.
    void (Form1Controller::*hide)();
    void (*show)(Form1Controller&);
};
const SightCase kSightCases[] = {
    {"panel closed", &Form1Controller::ClosePanelClick, [](Form1Controller& c) { c.ConsoleClick(); }},
    {"in the tray", &Form1Controller::TrayClick, [](Form1Controller& c) { c.FormMouseMove(514 * 15, 0); }},
    {"in the tray, brought back by a second start", &Form1Controller::TrayClick,
        [](Form1Controller& c) { c.BringBack(); }},
};

TEST_F(Form1Test, UnseenTheViewNeitherReadsNorWritesAndTheViewTimerStops)
{
    for (const SightCase& sight : kSightCases) {
        SCOPED_TRACE(sight.name);
        Start();
        controller.ConsoleClick();
        EXPECT_TRUE(view.viewTimerEnabled);
        (controller.*sight.hide)();
        EXPECT_FALSE(view.viewTimerEnabled);
        EXPECT_FALSE(controller.ConsoleViewSeen());

        journal.clear();
        // Set to 0 so that even looking for the console window would be noticed: an unseen view
        // must cost the game no message.
        desktop.calls = 0;
        for (int tick = 0; tick < 3; ++tick) {
            console.PrintLine("unseen " + std::to_string(tick));
            controller.ViewTick(); // a tick already queued when the timer stopped
        }
        EXPECT_EQ(desktop.calls, 0);
        EXPECT_TRUE(journal.empty()) << journal.front();
        sight.show(controller);
        EXPECT_TRUE(view.viewTimerEnabled);
        EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], sim.TextOf(console.pane));
        // The rounds use the same console, so the printed lines are removed and the panel is
        // closed before the next way is tried.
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
    // The panel is now open but the window hidden, so the timer stays off. The window's return
    // completes the pair, starts the timer and shows the line printed meanwhile.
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
    struct Case {
        const char* name;
        std::function<void(SimConsole&, SimDesktop&)> whileUnseen;
        bool caretMoves;
    };
    // Just the length before and after counts, not what happened between: a line printed and then
    // cleared ends at the same 7 characters and leaves the caret.
    const Case cases[] = {
        {"nothing printed", [](SimConsole&, SimDesktop&) {}, false},
        {"lines printed", [](SimConsole& c, SimDesktop&) { c.PrintLine("one"); c.PrintLine("two"); }, true},
        {"replaced by a text of the same length",
            [](SimConsole& c, SimDesktop& d) { d.SetText(c.pane, "START\r\n"); }, false},
        {"printed, then cleared back to the same length",
            [](SimConsole& c, SimDesktop& d) { c.PrintLine("gone"); d.SetText(c.pane, "start\r\n"); }, false},
        {"cleared", [](SimConsole& c, SimDesktop& d) { d.SetText(c.pane, ""); }, true},
    };
    for (const SightCase& sight : kSightCases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sight.name) + ", " + c.name);
            sim.SetText(console.pane, "start\r\n");
            Start();
            controller.ConsoleClick();
            // One more seen tick settles the snapshots on "start" before the view is hidden; the
            // return is compared with that state.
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
    // Each step builds on the text of the one before, so their order matters. The capitals keep
    // the length at 17 but change the text and are set whole; the fourth line then continues the
    // new text and is appended.
    const Step steps[] = {
        {"a line", [this] { console.PrintLine("one"); }, Put::Append},
        {"nothing new", [] {}, Put::Nothing},
        {"two lines", [this] { console.PrintLine("two"); console.PrintLine("three"); }, Put::Append},
        {"same length, other text", [this] { sim.SetText(console.pane, "ONE\r\nTWO\r\nTHREE\r\n"); }, Put::Whole},
        {"more after that", [this] { console.PrintLine("four"); }, Put::Append},
        {"trimmed at the top", [this] { sim.SetText(console.pane, "TWO\r\nTHREE\r\nfour\r\nfive\r\n"); }, Put::Whole},
        {"cleared", [this] { sim.SetText(console.pane, ""); }, Put::Whole},
        {"a line after the clear", [this] { console.PrintLine("six"); }, Put::Append},
        {"replaced by a longer text", [this] { sim.SetText(console.pane, "s\r\nix and more\r\n"); }, Put::Whole},
        {"the game gone", [this] { console.Close(); }, Put::Whole},
        {"the game back with its text", [this] { console.Open(); console.PrintLine("back"); }, Put::Whole},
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
        // The controller's record of what it showed has to match the box after every step, because
        // the next tick decides from that record whether to append.
        EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], controller.ViewTxt());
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
        if (!std::exchange(printed, true))
            console.PrintLine("x");
    };
    console.PrintLine("b");
    controller.ViewTick(); // shows a, b and compares with them
    // Replaced by a function that does nothing, as the desktop calls the hook without asking
    // whether it is set.
    desktop.afterRead = [](int) {};
    journal.clear();
    controller.ViewTick(); // x goes on from what the view shows, and the caret follows
    EXPECT_EQ(view.texts[Form1TextBox::ConsoleView], "a\r\nb\r\nx\r\n");
    EXPECT_TRUE(EntriesStartingWith("SetText ConsoleView").empty());
    EXPECT_EQ(EntriesStartingWith("Append").size(), 1u);
    // The second tick appends and then places the caret once; a caret entry without an append, or
    // the reverse, would mean that the two had come apart.
    EXPECT_EQ(EntriesStartingWith("Caret").size(), 1u);
}

// ---- scanners

TEST_F(Form1Test, ScannerEventsReachTheirRules)
{
    Start();
    controller.ChatScan1Event("Loading dll file cgame.");
    // The reply gives the name the following lines are matched against. After the rename the next
    // line must speak of Kyle to count as a defeat of the player.
    controller.ChatScan3Event(kNameReply);
    controller.ChatScan2Event("Bob has become engaged in a duel with Padawan!");
    controller.ChatScan4Event("Padawan renamed to Kyle");
    controller.ChatScan6Event("Bob has defeated Kyle!");
    controller.Data().EnabledOf(5) = "true";
    controller.ChatScan5Event("Kyle entered the game");
    Deliver();
    // The commands leave in the order of the events although they share one queue, and the
    // greeting, which has to wait, comes last.
    EXPECT_EQ(console.typed,
        (std::vector<std::string>{"name", "\\bow", "say Good luck, Bob.", "say Nice job, Bob!", "say Hey Everyone!"}));
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Kyle");
}

// ---- its own output, chat, and the name

// The game as far as the loop goes: each line reaches the six scanners in order, each
// command typed comes back as its echo and, for a "say", as the server's chat line, both
// as the console shows them (colour codes removed, the say's quotes dropped).
class LoopTest : public Form1Test {
protected:
    // Drops a caret together with the digit 0 to 7 behind it, and drops quotes. "^1Welcome
    // ^2Bob^7, glad" becomes "Welcome Bob, glad"; a caret before anything else stays as text.
    static std::string Shown(const std::string& text)
    {
        std::string shown;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7')
                ++i;
            else if (text[i] != '"')
                shown += text[i];
        }
        return shown;
    }

    // One call is one round: the same line goes to the scanners in their order, which is how the
    // controller can tell a repeated line from one line seen six times.
    void ToAllScanners(const std::string& line)
    {
        controller.ChatScan1Event(line);
        controller.ChatScan2Event(line);
        controller.ChatScan3Event(line);
        controller.ChatScan4Event(line);
        controller.ChatScan5Event(line);
        controller.ChatScan6Event(line);
    }

    // What the line makes Moxtrel type, following its own output for up to 40 lines.
    std::vector<std::string> Typed(const std::string& firstLine, const std::string& speaker = "Kyle")
    {
        std::vector<std::string> lines{firstLine};
        const std::size_t before = console.typed.size();
        // The list grows while it is walked, so it is indexed and not iterated. The limit of 40
        // ends the test if a message keeps answering itself; the result would then hold too many
        // commands and fail.
        for (std::size_t next = 0; next < lines.size() && next < 40; ++next) {
            const std::size_t seen = console.typed.size();
            // A little time passes between lines, so they do not all fall on the same moment.
            clock.now += 0.1;
            ToAllScanners(lines[next]);
            Deliver();
            for (std::size_t i = seen; i < console.typed.size(); ++i) {
                const std::string& command = console.typed[i];
                // The echo comes back for every command, and for a say the chat line follows under
                // the player's name. Both may hold a rule's trigger, and neither may be answered.
                lines.push_back("]" + Shown(command));
                if (command.rfind("say ", 0) == 0)
                    lines.push_back(speaker + ": " + Shown(command.substr(4)));
            }
        }
        // Returns what was typed since the call began, so one test can call this several times and
        // look at each line alone.
        return {console.typed.begin() + static_cast<std::ptrdiff_t>(before), console.typed.end()};
    }

    void StartAs(const std::string& name)
    {
        Start();
        // All rules are on, so a message that happens to hold another rule's trigger would be
        // answered too, not just its own.
        for (const RuleRow& row : kRuleTable)
            controller.Data().EnabledOf(row.number) = "true";
        // The name has to come as the game's reply, since the start-up name alone lets no rule
        // act.
        ToAllScanners("\"name\" is:\"" + name + "\" default:\"Padawan\"");
    }
};

struct LoopCase {
    int rule;
    // The message set for the rule before the line is played; %n in it is replaced by the other
    // player's name.
    const char* templ;
    const char* line;
    // All commands expected from the one line, in order, with the colour codes and quotes still in
    // place, since those disappear only on the way back from the console.
    std::vector<std::string> typed;
};

// LoopTest brings the fixture and the second base just the parameter, so the test class has a
// single fixture base.
class OwnOutputLoop : public LoopTest, public ::testing::WithParamInterface<LoopCase> {};

// A message holding its rule's trigger, or another rule's, answers its line once.
TEST_P(OwnOutputLoop, AMessageHoldingATriggerAnswersOnce)
{
    StartAs("Kyle");
    controller.Data().TemplateOf(GetParam().rule) = GetParam().templ;
    EXPECT_EQ(Typed(GetParam().line), GetParam().typed);
}

// The coloured variants matter because the console shows the message without its codes: what comes
// back differs from what was typed and must still be known as Moxtrel's own. The last row sets off
// rule 7 with a message that also holds the trigger of rule 4.
INSTANTIATE_TEST_SUITE_P(EachRule, OwnOutputLoop,
    ::testing::Values(LoopCase{4, "Welcome %n, glad you connected!", "Bob connected",
                          {"say Welcome Bob, glad you connected!"}},
        LoopCase{4, "^1Welcome ^2%n^7, glad you connected!", "Bob connected",
            {"say ^1Welcome ^2Bob^7, glad you connected!"}},
        LoopCase{4, "\"%n\" entered the game", "Bob entered the game", {"say \"Bob\" entered the game"}},
        LoopCase{5, "Hey, I entered the game", "Kyle entered the game", {"say Hey, I entered the game"}},
        LoopCase{5, "^5Hey, I ^3entered the game", "Kyle entered the game", {"say ^5Hey, I ^3entered the game"}},
        LoopCase{1, "Kyle has become engaged in a duel with %n!", "Bob has become engaged in a duel with Kyle!",
            {"\\bow", "say Kyle has become engaged in a duel with Bob!"}},
        LoopCase{1, "%n has become engaged in a duel with ^1Kyle!", "Kyle has become engaged in a duel with Bob!",
            {"\\bow", "say Bob has become engaged in a duel with ^1Kyle!"}},
        LoopCase{2, "Kyle has defeated %n!", "Kyle has defeated Bob!", {"say Kyle has defeated Bob!"}},
        LoopCase{2, "^2Kyle has defeated ^7%n!", "Kyle has defeated Bob!", {"say ^2Kyle has defeated ^7Bob!"}},
        LoopCase{3, "%n has defeated Kyle!", "Bob has defeated Kyle!", {"say Bob has defeated Kyle!"}},
        LoopCase{3, "%n has defeated ^3Kyle!", "Bob has defeated Kyle!", {"say Bob has defeated ^3Kyle!"}},
        LoopCase{7, "Kyle died.", "Kyle died.", {"say Kyle died."}},
        LoopCase{7, "I ^1died. Bob connected", "Kyle died.", {"say I ^1died. Bob connected"}}));

TEST_F(LoopTest, AnEmptiedNameBoxAnswersNothing)
{
    StartAs("Kyle");
    // An empty name is contained in any text, so matching against it could make every duel or
    // death the player's own. With no name the rules stay silent until one is typed again.
    view.Type(Form1TextBox::UserName, "");
    EXPECT_TRUE(Typed("Bob has become engaged in a duel with Joe!").empty());
    EXPECT_TRUE(Typed("Joe has defeated Bob!").empty());
    EXPECT_TRUE(Typed("Bob died.").empty());
    view.Type(Form1TextBox::UserName, "Kyle");
    EXPECT_EQ(Typed("Kyle has defeated Bob!"), std::vector<std::string>{"say Good fight, Bob!"});
}

TEST_F(LoopTest, TheStartUpNameAnswersNothingUntilTheGameOrThePlayerGivesOne)
{
    Start();
    controller.Data().EnabledOf(7) = "true";
    EXPECT_TRUE(Typed("Bob has become engaged in a duel with Padawan!").empty());
    EXPECT_TRUE(Typed("Padawan died.").empty());
    // Even a rename of the start-up name is not followed, because nothing has yet shown that this
    // name is the player's.
    ToAllScanners("Padawan renamed to Kyle");
    EXPECT_EQ(controller.Data().UserName, "Padawan");
    // Two edits that end on the same name still count as the player giving it; the controller goes
    // by the typing and not by a difference in the text.
    view.Type(Form1TextBox::UserName, "Padawa");
    view.Type(Form1TextBox::UserName, "Padawan");
    EXPECT_EQ(Typed("Padawan died."), std::vector<std::string>{"say Oops!"});
}

// The start's name reply may have been passed over for later lines: while no name was ever
// given, a line asks again, at most every two seconds; once given, never.
TEST_F(LoopTest, AMissedNameReplyIsAskedForAgain)
{
    Start();
    // The query sent at the start is still fresh, as only a tenth of a second has passed, so this
    // line brings no second one.
    EXPECT_TRUE(Typed("Bob connected").empty());
    clock.now += 2;
    EXPECT_EQ(Typed("Joe connected"), std::vector<std::string>{"name"});
    // A tenth of a second after the repeated query the waiting time has begun anew, and the line
    // passes without another.
    EXPECT_TRUE(Typed("Ann connected").empty());
    ToAllScanners("\"name\" is:\"Kyle\" default:\"Padawan\"");
    clock.now += 5;
    EXPECT_EQ(Typed("Kyle has defeated Bob!"), std::vector<std::string>{"say Good fight, Bob!"});
    // The player has emptied the name, which is not the same as never having had one, so no query
    // goes out even after five seconds.
    view.Type(Form1TextBox::UserName, "");
    clock.now += 5;
    EXPECT_TRUE(Typed("Kyle has defeated Joe!").empty());
}

TEST_F(LoopTest, ChatNeitherRenamesNorSpeaksThroughThePlayer)
{
    StartAs("Kyle");
    // The words of a rename stand behind a speaker here, so they are chat. The same words at the
    // start of a line rename the player at the end of this test.
    EXPECT_TRUE(Typed("Mallory: Kyle renamed to Bob").empty());
    EXPECT_TRUE(Typed("Mallory: \"name\" is:\"Bob\" default:\"Padawan\"").empty());
    EXPECT_EQ(controller.Data().UserName, "Kyle");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Kyle");
    EXPECT_TRUE(Typed("Joe: you are all noobs entered the game").empty());
    EXPECT_TRUE(Typed("Joe: Bob connected").empty());
    // Shows that the name and the rules still work after the chat, so the silence above was no
    // general one.
    EXPECT_EQ(Typed("Kyle died."), std::vector<std::string>{"say Oops!"});
    ToAllScanners("Kyle renamed to Bob");
    EXPECT_EQ(view.texts[Form1TextBox::UserName], "Bob");
}

TEST_F(LoopTest, ThePlayersOwnLinesAnswerNothing)
{
    StartAs("Kyle");
    // Three forms of the player's own words: the echo of a typed command, a chat line under the
    // player's name, and one with the name in brackets. Each holds a trigger.
    EXPECT_TRUE(Typed("]say Bob connected").empty());
    EXPECT_TRUE(Typed("Kyle: Bob connected").empty());
    EXPECT_TRUE(Typed("(Kyle): Kyle has defeated Bob!").empty());
}

// A line printed twice is two lines: each reaches the rules. Within one line's round the
// six scanners see one classification, so an echo is Moxtrel's for all of them.
TEST_F(LoopTest, EachLineIsClassifiedOncePerRound)
{
    StartAs("Kyle");
    controller.Data().EnabledOf(4) = "false";
    // The answer reads exactly like the line that sets it off, so the echo and the real line can
    // be told apart only by where they come from.
    controller.Data().TemplateOf(2) = "Kyle has defeated %n!";
    EXPECT_EQ(Typed("Kyle has defeated Bob!"), std::vector<std::string>{"say Kyle has defeated Bob!"});
    const std::size_t before = console.typed.size();
    // The line is given in two full rounds, and the second is a new event in the game, so both are
    // answered.
    ToAllScanners("Kyle has defeated Joe!");
    ToAllScanners("Kyle has defeated Joe!");
    Deliver();
    EXPECT_EQ(console.typed.size() - before, 2u);
    // Two scanners get this line within one round, so it counts once and adds a single command,
    // the third.
    controller.ChatScan2Event("Kyle has defeated Ann!");
    controller.ChatScan6Event("Kyle has defeated Ann!");
    Deliver();
    EXPECT_EQ(console.typed.size() - before, 3u);
}

} // namespace
} // namespace moxtrel
