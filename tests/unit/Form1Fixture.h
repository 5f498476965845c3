#pragma once

// The main window controller's test fixture: a fake window that journals what it is
// asked, settings and a simulated desktop that journal their accesses, and a clock.
#include "mainwindow/ChatScanners.h"
#include "mainwindow/Form1Controller.h"
#include "mainwindow/Form1Layout.h"
#include "platform/MemorySettingsStore.h"
#include "platform/WindowMessages.h"
#include "platform/sim/SimDesktop.h"
#include "responder/RuleTable.h"
#include "responder/RuleTableStore.h"
#include "FakeClock.h"
#include "SimConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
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

namespace moxtrel::form1_test {

using testsupport::FakeClock;
using testsupport::SimConsole;

// The game's answer to the name query: the name the rules may act on.
constexpr char kNameReply[] = "\"name\" is:\"Padawan\" default:\"Padawan\"";

inline const char* NameOf(Form1Control control)
{
    for (const ControlRow& row : kForm1Controls)
        if (row.id == control)
            return row.name;
    return "?";
}

inline const char* NameOf(Form1TextBox box)
{
    switch (box) {
    case Form1TextBox::UserName:
        return "UserName";
    case Form1TextBox::TemplateBox:
        return "TemplateBox";
    case Form1TextBox::ConsoleView:
        return "ConsoleView";
    case Form1TextBox::CommandLine:
        return "CommandLine";
    }
    return "?";
}

// One record of everything the controller does, across the view, the settings and the
// game console, so that orders spanning them can be checked.
using Journal = std::vector<std::string>;

// A window that behaves like the real one where it matters: widths come back in whole
// pixels of the screen scale, and program changes of TemplateBox, UserName and
// CommandLine raise their events before the call returns. Its calls are grouped by the
// parts' views they serve; a part with logic of its own also has a small fake of its view
// in its direct tests.
class FakeView final : public Form1View {
public:
    explicit FakeView(Journal& journal)
        : journal_(journal)
    {
    }

    Form1Controller* controller = nullptr;
    float twipsPerPixel = 15;
    Twips width = kNarrowWidth;
    Twips left = 0, top = 0;
    bool minimised = false;
    bool visible = true;
    std::map<Form1Control, Colour> colours;
    std::map<PanelLine, bool> lines;
    std::map<Form1TextBox, std::string> texts{{Form1TextBox::UserName, "Padawan"}};
    std::size_t caret = 0;
    int caretMoves = 0;
    int appends = 0;
    int consoleViewReads = 0;
    bool viewTimerEnabled = false;
    std::optional<int> sendTimer;
    Clock* clock = nullptr;    // the program's, for when the send timer was set
    double sendTimerSetAt = 0; // by that clock
    int sendTimerSettings = 0; // calls that set or stopped it
    bool commandLineWaiting = false;
    bool checked = false;
    int listIndex = -1;
    std::optional<Form1Control> focus;
    ScreenPoint cursor;
    bool ended = false;
    std::vector<std::pair<TrayCommand, TrayIcon>> trayCalls;

    // The window hands a message on to the controller. Once the program has ended there is
    // nothing to hand it on: the real window's process is gone.
    template <typename Handler>
    void Hand(Handler handler)
    {
        if (!ended)
            handler();
    }

    // The user's own typing, which raises the same events as a program change.
    void Type(Form1TextBox box, const std::string& text) { Store(box, text); }
    // Typing that includes a character the ANSI code page has no byte for: the box shows
    // it, its ANSI text has '?' in its place.
    void TypeUnshowable(Form1TextBox box, const std::string& ansiText)
    {
        unshowable.insert(box);
        Store(box, ansiText);
    }
    std::set<Form1TextBox> unshowable;
    void ClickCheckBox()
    {
        checked = !checked;
        Hand([this] { controller->EnableBoxClick(); });
    }

    // The window's place and width (WindowDragView, ConsolePanelView, HighlightView): its
    // place in pixels follows its left, top and width in twips.
    Twips Width() override { return width; }
    void SetWidth(Twips twips) override
    {
        width = std::round(twips / twipsPerPixel) * twipsPerPixel;
        Note("SetWidth " + Num(twips));
    }
    float TwipsPerPixelX() override { return twipsPerPixel; }
    bool IsMinimised() override { return minimised; }
    ScreenRect WindowRect() override
    {
        const auto px = [this](Twips t) { return static_cast<std::int32_t>(std::lround(t / twipsPerPixel)); };
        return ScreenRect{px(left), px(top), px(left + width), px(top + kForm1Height)};
    }
    ScreenPoint ScreenPointOf(Twips x, Twips y) override
    {
        const auto px = [this](Twips t) { return static_cast<std::int32_t>(std::lround(t / twipsPerPixel)); };
        // As the window does it: the point's pixels within the window, from its corner.
        return ScreenPoint{px(left) + px(x), px(top) + px(y)};
    }
    ScreenRect WorkArea() override { return workArea; }
    void MoveTo(ScreenPoint topLeft) override
    {
        left = topLeft.x * twipsPerPixel;
        top = topLeft.y * twipsPerPixel;
        Note("MoveTo " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y));
    }
    ScreenPoint CursorPos() override
    {
        Note("CursorPos");
        return cursor;
    }
    void SetTextColour(Form1Control control, Colour colour) override
    {
        colours[control] = colour;
        Note(std::string("Colour ") + NameOf(control) + (colour == kHighlightColour ? " highlight" : " normal"));
    }
    void SetLineVisible(PanelLine line, bool shown) override
    {
        lines[line] = shown;
        Note(std::string(line == PanelLine::PanelBottomEdge ? "PanelBottomEdge " : "PanelTopEdge ") +
             (shown ? "shown" : "hidden"));
    }

    // The boxes (RuleEditorView, NameBoxView, CommandLineView).
    std::string Text(Form1TextBox box) override
    {
        consoleViewReads += box == Form1TextBox::ConsoleView;
        return texts[box];
    }
    bool TextFitsCodePage(Form1TextBox box) override { return unshowable.count(box) == 0; }
    void SetText(Form1TextBox box, const std::string& text) override
    {
        Note(std::string("SetText ") + NameOf(box) + " " + text);
        unshowable.erase(box); // the program's text is all ANSI
        Store(box, text);
    }
    void RefuseEdit(
        Form1TextBox box, const std::string& kept, const std::string& text, const std::string& title) override
    {
        Note(std::string("Refuse ") + NameOf(box) + " " + title + "|" + text);
        unshowable.erase(box);
        Store(box, kept);
    }
    std::string NameBoxText() override { return Text(Form1TextBox::UserName); }
    bool NameBoxFitsCodePage() override { return TextFitsCodePage(Form1TextBox::UserName); }
    void SetNameBoxText(const std::string& text) override { SetText(Form1TextBox::UserName, text); }
    void RefuseNameBoxEdit(const std::string& kept, const std::string& text, const std::string& title) override
    {
        RefuseEdit(Form1TextBox::UserName, kept, text, title);
    }
    void SetCommandLineWaiting(bool waiting) override
    {
        commandLineWaiting = waiting;
        Note(std::string("CommandLine ") + (waiting ? "waiting" : "ready"));
    }
    bool IsChecked() override { return checked; }
    void SetChecked(bool state) override
    {
        Note(std::string("SetChecked ") + (state ? "1" : "0"));
        checked = state;
    }
    void ShowMessage(const std::string& text, const std::string& title, unsigned style) override
    {
        Note("Message " + title + "|" + text + "|" + std::to_string(style));
    }

    // The console view (ConsoleFeedView).
    void SetConsoleViewCaret(std::size_t position) override
    {
        caret = position;
        consoleViewAtEnd = position == texts[Form1TextBox::ConsoleView].size();
        ++caretMoves;
        Note("Caret " + std::to_string(position));
    }
    void AppendToConsoleView(std::size_t end, const std::string& text) override
    {
        std::string& shown = texts[Form1TextBox::ConsoleView];
        EXPECT_EQ(end, shown.size()) << "appended elsewhere than at the end";
        shown += text;
        caret = shown.size();
        ++appends;
        Note("Append ConsoleView " + text);
    }
    // Whether the player left the view at its end; a real box is there again when its
    // caret is put at the end.
    bool consoleViewAtEnd = true;
    bool ConsoleViewAtEnd() override { return consoleViewAtEnd; }
    void PutConsoleViewInPlace(std::size_t from, const std::string& text) override
    {
        std::string& shown = texts[Form1TextBox::ConsoleView];
        EXPECT_LE(from, shown.size());
        shown = shown.substr(0, from) + text;
        caret = std::min(caret, shown.size());
        Note("InPlace ConsoleView " + std::to_string(from) + " " + text);
    }

    // The focus (KeyboardFocusView).
    void SetFocus(Form1Control control) override
    {
        focus = control;
        Note(std::string("Focus ") + NameOf(control));
        Hand([this, control] { controller->FocusChanged(control); }); // the window reports the focus it gave
    }
    void SelectAll(Form1TextBox box) override { Note(std::string("SelectAll ") + NameOf(box)); }

    // The tray (TrayView).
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
    void SetForegroundWindow() override { Note("SetForegroundWindow"); }
    NativeHandle WindowHandle() override { return 0x00A1B2C4; }
    NativeHandle IconHandle() override { return 0x00050D17; }
    void NotifyIcon(TrayCommand command, const TrayIcon& icon) override
    {
        trayCalls.emplace_back(command, icon);
        Note(command == TrayCommand::Add ? "NIM_ADD" : command == TrayCommand::Modify ? "NIM_MODIFY" : "NIM_DELETE");
    }

    // The controller's own calls.
    void SetViewTimerEnabled(bool enabled) override
    {
        viewTimerEnabled = enabled;
        Note(std::string("ViewTimer ") + (enabled ? "on" : "off"));
    }
    void SetSendTimer(std::optional<int> milliseconds) override
    {
        sendTimer = milliseconds;
        sendTimerSetAt = clock ? clock->Seconds() : 0;
        ++sendTimerSettings;
    }
    void SelectListIndex(int index) override
    {
        listIndex = index;
        Note("SelectListIndex " + std::to_string(index));
    }
    std::optional<WindowMenuItem> TrackWindowMenu(ScreenPoint at, bool answersPaused, bool inTray) override
    {
        Note("Menu at " + std::to_string(at.x) + "," + std::to_string(at.y) + (answersPaused ? " checked" : "") +
             (inTray ? " in tray" : ""));
        return menuChoice;
    }
    void SetLabelText(Form1Control label, const std::string& text) override
    {
        labelTexts[label] = text;
        Note(std::string("LabelText ") + NameOf(label) + " " + text);
    }
    void EndProgram() override
    {
        ended = true;
        Note("EndProgram");
    }

    ScreenRect workArea{0, 0, 1280, 1024};
    std::optional<WindowMenuItem> menuChoice;
    std::map<Form1Control, std::string> labelTexts;

private:
    static std::string Num(Twips value) { return std::to_string(static_cast<long>(std::lround(value))); }
    void Note(const std::string& entry) { journal_.push_back(entry); }
    void Store(Form1TextBox box, const std::string& text)
    {
        texts[box] = text;
        Hand([this, box] {
            if (box == Form1TextBox::TemplateBox)
                controller->TemplateChange();
            if (box == Form1TextBox::UserName)
                controller->UserNameChange();
            if (box == Form1TextBox::CommandLine)
                controller->CommandLineChange();
        });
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
        journal_.push_back("read " + key);
        return store.ReadSetting(a, s, key);
    }
    void WriteSetting(
        const std::string& a, const std::string& s, const std::string& key, const std::string& value) override
    {
        journal_.push_back("write " + key);
        store.WriteSetting(a, s, key, value);
    }
    MemorySettingsStore store;

private:
    Journal& journal_;
};

// The simulated desktop, journalling every text read and every command typed. A hook
// runs after each read, so a test can change the console between two reads.
class JournalledDesktop final : public Desktop {
public:
    JournalledDesktop(SimDesktop& sim, Journal& journal)
        : sim_(sim)
        , journal_(journal)
    {
    }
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
        afterRead(++reads_);
        return answered;
    }
    bool SendSetText(WindowHandle w, const char* bytes) override
    {
        ++calls;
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

// Lets the send timer run, the clock moving on to each of its times, until the queue has
// nothing left or the time is up.
inline void RunSendTimer(Form1Controller& controller, FakeView& view, FakeClock& clock, double forSeconds)
{
    const double until = clock.now + forSeconds;
    while (view.sendTimer && view.sendTimerSetAt + *view.sendTimer / 1000.0 <= until) {
        clock.now = std::max(clock.now, view.sendTimerSetAt + *std::exchange(view.sendTimer, std::nullopt) / 1000.0);
        view.Hand([&controller] { controller.SendTick(); });
    }
}

// The player turns a rule's switch: its entry selected, the box clicked when it shows
// otherwise.
inline void SetSwitch(Form1Controller& controller, FakeView& view, int rule, bool on)
{
    controller.RuleListClick(rule - 1);
    if (view.checked != on)
        view.ClickCheckBox();
}

// The player edits a rule's template: its entry selected, the text typed.
inline void SetTemplate(Form1Controller& controller, FakeView& view, int rule, const std::string& text)
{
    controller.RuleListClick(rule - 1);
    view.Type(Form1TextBox::TemplateBox, text);
}

// Each switch and template in the settings, by key: what a close saved.
inline std::map<std::string, std::string> SavedRuleTable(SettingsStore& store)
{
    std::map<std::string, std::string> saved;
    for (int rule = 1; rule <= kRuleCount; ++rule) {
        for (const std::string& key : {"enabled" + std::to_string(rule), "txt" + std::to_string(rule)})
            saved[key] = store.ReadSetting(kSettingsApplication, kSettingsSection, key);
    }
    return saved;
}

// A second program beside the fixture's, on the same desktop and clock, with a window and
// settings of its own; started.
struct StartedForm1 {
    StartedForm1(Desktop& desktop, Clock& clock, const std::map<std::string, std::string>& settings = {})
        : controller(desktop, store, view, clock)
    {
        view.controller = &controller;
        view.clock = &clock;
        for (const auto& [key, value] : settings)
            store.WriteSetting(kSettingsApplication, kSettingsSection, key, value);
        controller.Load();
    }

    // A console line of its own, reported by that scanner alone.
    void Scan(int scanner, const std::string& line) { controller.ChatScanEvent(scanner, ++lastLine, line); }

    Journal journal;
    FakeView view{journal};
    MemorySettingsStore store;
    Form1Controller controller;
    LineNumber lastLine = 0; // the number of the last console line reported
};

class Form1Test : public ::testing::Test {
protected:
    Form1Test()
    {
        view.controller = &controller;
        view.clock = &clock;
        console.echo = false; // keeps the pane to what a test prints
    }

    // A setting as a start finds it.
    void Given(const std::string& key, const std::string& value)
    {
        settings.store.WriteSetting(kSettingsApplication, kSettingsSection, key, value);
    }

    // Starts the program and forgets what start-up did.
    void Start()
    {
        controller.Load();
        Deliver();
        console.typed.clear();
        journal.clear();
    }

    void Deliver(double forSeconds = 60) { RunSendTimer(controller, view, clock, forSeconds); }

    // A console line of its own, reported by that scanner alone.
    void Scan(int scanner, const std::string& line) { controller.ChatScanEvent(scanner, ++lastLine, line); }
    // A console line on its way through the six scanners, in their order.
    void ToAllScanners(const std::string& line)
    {
        ++lastLine;
        for (int scanner = 1; scanner <= kChatScannerCount; ++scanner)
            controller.ChatScanEvent(scanner, lastLine, line);
    }

    std::vector<std::string> EntriesStartingWith(const std::string& prefix) const
    {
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
    LineNumber lastLine = 0; // the number of the last console line reported
};

} // namespace moxtrel::form1_test
