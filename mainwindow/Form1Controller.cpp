#include "mainwindow/Form1Controller.h"

#include "consolebridge/ConsoleText.h"
#include "consolebridge/JAConsole.h"
#include "mainwindow/ChatScanners.h"
#include "mainwindow/Form1Layout.h"
#include "mainwindow/Form1TabOrder.h"
#include "mainwindow/HoverHighlights.h"
#include "responder/RuleTableStore.h"

#include <cmath>
#include <optional>

namespace moxtrel {

namespace {

// The window is measured in twips, never in pixels.
constexpr bool kForm1ScaleIsPixels = false;

// The line under the title strip.
constexpr Twips kTitleStripBottom = 240;

// What a click on each clickable label does.
struct LabelClickRow {
    Form1Control label;
    void (Form1Controller::*click)();
};
constexpr LabelClickRow kLabelClicks[] = {
    {Form1Control::ExitLabel, &Form1Controller::Close},
    {Form1Control::TrayLabel, &Form1Controller::TrayClick},
    {Form1Control::HelpLabel, &Form1Controller::HelpClick},
    {Form1Control::ConsoleLabel, &Form1Controller::ConsoleClick},
    {Form1Control::SendLabel, &Form1Controller::SendClick},
    {Form1Control::ClosePanelLabel, &Form1Controller::ClosePanelClick},
};

struct WindowMenuChoiceRow {
    WindowMenuItem item;
    void (Form1Controller::*choose)();
};
constexpr WindowMenuChoiceRow kWindowMenuChoices[] = {
    {WindowMenuItem::PauseAnswers, &Form1Controller::PauseAnswersClick},
    {WindowMenuItem::Help, &Form1Controller::HelpClick},
    {WindowMenuItem::ToTray, &Form1Controller::TrayClick},
    {WindowMenuItem::Close, &Form1Controller::Close},
};

} // namespace

std::optional<int> TrayMouseMessage(Twips x, bool scaleIsPixels, float twipsPerPixelX)
{
    const double pixels = scaleIsPixels ? double{x} : double{x} / double{twipsPerPixelX};
    const double message = std::nearbyint(pixels);
    if (message == kTrayLeftButtonUp || message == kTrayRightButtonUp)
        return static_cast<int>(message);
    return std::nullopt;
}

Form1Controller::Form1Controller(Desktop& desktop, SettingsStore& settings, Form1View& view, Clock& clock)
    : desktop_(desktop)
    , settings_(settings)
    , view_(view)
    , clock_(clock)
    , rounds_(playerName_, clock, kChatScannerCount)
    , typist_(desktop)
    , queue_(clock, typist_, [this](const Departure& departure) { CommandLeft(departure); })
    , playerName_(clock, queue_)
    , responder_(data_, playerName_, clock, queue_)
    , commandLine_(queue_, view)
    , editor_(data_, playerName_, view, view)
    , feed_(desktop, view)
    , focus_(view)
{
}

void Form1Controller::Load()
{
    LoadRuleTable(settings_, data_);
    LookForTheGame();
    if (readingsHandedOver_ && !typist_.ConsoleAnswers())
        typist_.HoldUntilRead();
    feed_.TakeSnapshots();
    // Selecting an entry from the program raises no click, so the step runs here.
    view_.SelectListIndex(0);
    editor_.Select(0);
    playerName_.Start(JAConsole::FindConsoleWindow(desktop_));
    FollowQueue();
}

void Form1Controller::Close()
{
    // What waits is not typed: nothing reaches the game after the settings are saved.
    queue_.DropAll();
    FollowQueue();
    SaveRuleTable(settings_, data_);
    tray_.RemoveIcon(view_);
    ended_ = true;
    view_.EndProgram();
}

void Form1Controller::FormMouseDown(Twips x, Twips y)
{
    if (view_.IsMinimised())
        return;
    drag_.Grab(view_, x, y);
}

void Form1Controller::FormMouseMove(Twips x, Twips /*y*/)
{
    ResetHighlights(view_);
    RestoreFromTray(x);
    if (view_.IsMinimised())
        return;
    drag_.Follow(view_);
}

void Form1Controller::FormMouseUp(Twips /*x*/, Twips /*y*/)
{
    if (view_.IsMinimised())
        return;
    drag_.Release();
}

// The title's positions are relative to the label: the grabbed point of the window lies
// the label's own offset further on.
void Form1Controller::TitleStripMouseDown(Twips x, Twips y)
{
    drag_.Grab(view_, kTitleStripRow.left + x, kTitleStripRow.top + y);
}

void Form1Controller::TitleStripMouseMove(Twips /*x*/, Twips /*y*/)
{
    drag_.Follow(view_);
}

void Form1Controller::TitleStripMouseUp(Twips /*x*/, Twips /*y*/)
{
    drag_.Release();
}

void Form1Controller::HighlightMouseMove(Form1Control control)
{
    HighlightUnderPointer(view_, control);
}

void Form1Controller::RestoreFromTray(Twips x)
{
    const std::optional<int> message = TrayMouseMessage(x, kForm1ScaleIsPixels, view_.TwipsPerPixelX());
    // Only a hidden window has an icon: over a shown one these are the pointer's own
    // moves, whose restore steps change nothing, and no menu pops up under the pointer.
    if (message == kTrayRightButtonUp && tray_.InTray()) {
        OpenWindowMenu(view_.CursorPos());
        return;
    }
    if (message == kTrayLeftButtonUp || message == kTrayRightButtonUp)
        BringBack();
}

void Form1Controller::BringBack()
{
    const bool wasSeen = ConsoleViewSeen();
    tray_.Leave(view_);
    FollowConsoleViewSight(wasSeen);
}

void Form1Controller::TaskbarCreated(bool windowShown)
{
    tray_.TaskbarCreated(view_, windowShown);
}

void Form1Controller::HelpClick()
{
    view_.ShowMessage(kHelpText, kHelpTitle, kHelpStyle);
}

void Form1Controller::TrayClick()
{
    tray_.PrepareIcon(view_, TrayTipText(Status()));
    focus_.LeaveConsolePanel();
    const bool wasSeen = ConsoleViewSeen();
    tray_.Enter(view_);
    FollowConsoleViewSight(wasSeen);
}

void Form1Controller::ConsoleClick()
{
    const bool wasSeen = ConsoleViewSeen();
    panel_.Open(view_);
    FollowConsoleViewSight(wasSeen);
}

void Form1Controller::ClosePanelClick()
{
    const bool wasSeen = ConsoleViewSeen();
    panel_.Close(view_);
    focus_.LeaveConsolePanel();
    FollowConsoleViewSight(wasSeen);
}

void Form1Controller::LabelClick(Form1Control label)
{
    for (const LabelClickRow& row : kLabelClicks) {
        if (row.label == label)
            (this->*row.click)();
    }
}

void Form1Controller::WindowMenuKey()
{
    OpenWindowMenu(view_.ScreenPointOf(0, kTitleStripBottom));
}

void Form1Controller::RightButtonUp(Twips /*x*/, Twips y)
{
    if (y < 0 || y > kTitleStripBottom)
        return;
    OpenWindowMenu(view_.CursorPos());
}

void Form1Controller::OpenWindowMenu(ScreenPoint at)
{
    // The menu's loop runs the window's messages: the program may have ended meanwhile.
    const std::optional<WindowMenuItem> chosen = view_.TrackWindowMenu(at, queue_.AnswersPaused(), tray_.InTray());
    if (!chosen || ended_)
        return;
    for (const WindowMenuChoiceRow& row : kWindowMenuChoices) {
        if (row.item == *chosen)
            (this->*row.choose)();
    }
}

void Form1Controller::PauseAnswersClick()
{
    queue_.PauseAnswers(!queue_.AnswersPaused());
    ShowStatus();
    FollowQueue();
}

void Form1Controller::GameWatchTick()
{
    LookForTheGame();
}

void Form1Controller::LookForTheGame()
{
    FollowGameFound(JAConsole::FindConsoleWindow(desktop_) != 0);
}

void Form1Controller::FollowGameFound(bool found)
{
    if (found != gameMissing_)
        return;
    gameMissing_ = !found;
    ShowStatus();
}

void Form1Controller::ShowStatus()
{
    const WindowStatus status = Status();
    view_.SetLabelText(Form1Control::TitleStrip, TitleStripText(status));
    tray_.UpdateTip(view_, TrayTipText(status));
}

void Form1Controller::RuleListClick(int index)
{
    editor_.Select(index);
}

void Form1Controller::EnableBoxClick()
{
    editor_.EnableBoxClick();
}

void Form1Controller::TemplateChange()
{
    editor_.TemplateChange();
}

void Form1Controller::UserNameChange()
{
    editor_.UserNameChange();
}

void Form1Controller::CommandLineChange()
{
    commandLine_.Changed();
}

int Form1Controller::CommandLineKeyPress(int charCode)
{
    if (charCode != kEnterCharacter)
        return charCode;
    SendCommandLine();
    return 0; // Enter never reaches the command line
}

void Form1Controller::SendClick()
{
    SendCommandLine();
}

void Form1Controller::FocusChanged(Form1Control control)
{
    focus_.Changed(control);
}

void Form1Controller::FormGotFocus()
{
    focus_.Restore();
}

bool Form1Controller::KeyDown(Form1Control control, int virtualKey, bool shift)
{
    if (virtualKey == kF1Key) {
        HelpClick();
        return true;
    }
    if (virtualKey != kTabKey)
        return false;
    focus_.Tab(control, shift, panel_.IsOpen());
    return true;
}

int Form1Controller::KeyPress(Form1Control control, int charCode)
{
    // Tab has moved the focus already, and no box takes it as a character.
    if (charCode == kTabKey)
        return 0;
    if (IsKeyboardLabel(control)) {
        if (charCode == kEnterCharacter || charCode == kSpaceCharacter)
            LabelClick(control);
        return 0;
    }
    if (charCode == kSelectAllCharacter) {
        for (const TextBoxControlRow& row : kTextBoxControls) {
            if (row.control == control) {
                view_.SelectAll(row.box);
                return 0;
            }
        }
    }
    if (control == Form1Control::CommandLine)
        return CommandLineKeyPress(charCode);
    // Enter does nothing outside the command line; swallowed, it raises no complaint
    // from the box either.
    return charCode == kEnterCharacter ? 0 : charCode;
}

void Form1Controller::SendCommandLine()
{
    if (commandLine_.Send())
        FollowQueue();
}

void Form1Controller::SendTick()
{
    sendTimer_.Fired();
    queue_.Run();
    FollowQueue();
    commandLine_.ShowNoticeOwed();
}

void Form1Controller::FollowQueue()
{
    if (sendTimer_.Follow(queue_.NextRunIn(), clock_.Seconds()))
        view_.SetSendTimer(sendTimer_.Milliseconds());
}

void Form1Controller::CommandLeft(const Departure& departure)
{
    // What reached the console's input line, or may have (a stopped console may still take
    // it once it wakes), comes back as its echo and chat line: Moxtrel's own output.
    if (departure.outcome != TypeOutcome::NoConsole)
        rounds_.NoteTyped(departure.command);
    switch (departure.kind) {
    case OutgoingKind::NameQuery:
        playerName_.QueryLeft(departure.outcome == TypeOutcome::Typed);
        break;
    case OutgoingKind::PlayerCommand:
        commandLine_.Left(departure.outcome);
        break;
    case OutgoingKind::Answer:
        break;
    }
}

void Form1Controller::FollowConsoleViewSight(bool wasSeen)
{
    const bool seen = ConsoleViewSeen();
    if (seen == wasSeen)
        return;
    view_.SetViewTimerEnabled(seen);
    if (seen)
        ViewTick();
}

void Form1Controller::ViewTick()
{
    if (!ConsoleViewSeen())
        return;
    feed_.Tick();
}

void Form1Controller::ConsoleRead(const JAConsole::PaneReading& reading)
{
    // The scanners' reading already looked the console up: the status needs no look of its own.
    FollowGameFound(reading.window != 0);
    if (ConsoleViewSeen())
        feed_.TakeReading(reading);
    if (typist_.HeldUntilRead() && reading.answered && reading.pane != 0) {
        // The scanners have begun at this reading: what the console prints from now on is new to them.
        typist_.Read();
        queue_.Run();
        FollowQueue();
    }
}

void Form1Controller::FirstFillTick()
{
    feed_.FirstFillTick();
}

void Form1Controller::BeginRound(LineNumber line, const std::string& chatLine)
{
    playerName_.FollowConsole(JAConsole::FindConsoleWindow(desktop_));
    // The server's flood guard counts the player's own commands too, but not what the
    // client keeps to itself: the echo of a bow is no server command.
    const bool clientOnlyEcho = IsEcho(chatLine) && !ReachesServer(chatLine.substr(1));
    if (rounds_.Begin(line, chatLine) == LineOrigin::Player && !clientOnlyEcho)
        queue_.ServerCommandSeen();
}

void Form1Controller::ChatScanEvent(int scanner, LineNumber line, const std::string& chatLine)
{
    if (scanner < 1 || scanner > kChatScannerCount)
        return;
    if (!rounds_.Begun(line))
        BeginRound(line, chatLine);
    if (rounds_.Origin(line) == LineOrigin::Other) {
        responder_.Run(kChatScanners[scanner - 1], chatLine);
        // After the name tracking: the line may be the reply itself.
        playerName_.AskAgainIfMissed();
    }
    rounds_.Reported(line);
    editor_.FollowGameToldName();
    FollowQueue();
}

} // namespace moxtrel
