#include "mainwindow/core/Form1Controller.h"

#include "consolebridge/JAConsole.h"
#include "mainwindow/core/Form1Layout.h"
#include "mainwindow/core/Form1TabOrder.h"
#include "responder/RuleTable.h"
#include "responder/RuleTableStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace moxtrel {

namespace {

constexpr std::array<Form1Control, 7> kHighlightable{Form1Control::ExitLabel, Form1Control::TrayLabel,
    Form1Control::HelpLabel, Form1Control::ConsoleLabel, Form1Control::SendLabel, Form1Control::ClosePanelLabel, Form1Control::EnableBox};

// The labels a move over the background resets, in this order; ConsoleLabel and EnableBox follow.
constexpr std::array<Form1Control, 5> kResetFirst{
    Form1Control::TrayLabel, Form1Control::HelpLabel, Form1Control::ClosePanelLabel, Form1Control::SendLabel, Form1Control::ExitLabel};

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
    {Form1Control::ExitLabel, &Form1Controller::ExitClick},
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
    {WindowMenuItem::Close, &Form1Controller::ExitClick},
};

// The boxes Ctrl+A selects the whole text of.
struct TextBoxControlRow {
    Form1Control control;
    Form1TextBox box;
};
constexpr TextBoxControlRow kTextBoxControls[] = {
    {Form1Control::UserName, Form1TextBox::UserName},
    {Form1Control::MessageEditor, Form1TextBox::MessageEditor},
    {Form1Control::ConsoleView, Form1TextBox::ConsoleView},
    {Form1Control::CommandLine, Form1TextBox::CommandLine},
};

std::string TitleText(bool paused)
{
    for (const ControlRow& row : kForm1Controls) {
        if (row.id == Form1Control::TitleStrip)
            return std::string(row.text) + (paused ? kPausedSuffix : "");
    }
    return std::string();
}

std::string TrayTipText(bool paused)
{
    return std::string(kTrayTip) + (paused ? kPausedSuffix : "");
}
// A name query asked again at most this often while no name has been given.
constexpr double kNameQueryRetrySeconds = 2.0;

} // namespace

bool IsTrayRestoreMessage(Twips x, bool scaleIsPixels, float twipsPerPixelX)
{
    const double pixels = scaleIsPixels ? double{x} : double{x} / double{twipsPerPixelX};
    const double message = std::nearbyint(pixels);
    return message == kTrayLeftButtonUp || message == kTrayRightButtonUp;
}

Form1Controller::Form1Controller(Desktop& desktop, SettingsStore& settings, Form1View& view, Clock& clock)
    : desktop_(desktop)
    , settings_(settings)
    , view_(view)
    , clock_(clock)
    , typist_(desktop, [this](const std::string& command) { ownOutput_.NoteTyped(command, clock_.Seconds()); })
    , queue_(clock, typist_,
          [this](OutgoingKind kind, const std::string&, TypeOutcome outcome) { CommandLeft(kind, outcome); })
    , responder_(data_, clock, queue_)
{
}

void Form1Controller::Load()
{
    if (ended_)
        return;
    LoadRuleTable(settings_, data_);
    ConsoleSnapshot();
    // Selecting an entry from the program raises no click, so the step runs here.
    selection_ = 0;
    view_.SelectListIndex(selection_);
    SelectionStep();
    lastConsole_ = JAConsole::FindConsoleWindow(desktop_);
    nameAskedAt_ = clock_.Seconds();
    responder_.SendNameQuery();
    FollowQueue();
}

void Form1Controller::Unload()
{
    CloseOrder();
}

void Form1Controller::ExitClick()
{
    CloseOrder();
}

void Form1Controller::CloseOrder()
{
    // The program has already ended: the settings are written once.
    if (ended_)
        return;
    // What waits is not typed: nothing reaches the game after the settings are saved.
    queue_.DropAll();
    view_.SetSendTimer(std::nullopt);
    SaveRuleTable(settings_, data_);
    // Deleting an icon that is not shown (never sent, or already restored) is harmless.
    view_.NotifyIcon(TrayCommand::Delete, trayIcon_);
    ended_ = true;
    view_.EndProgram();
}

void Form1Controller::FormMouseDown(Twips x, Twips y)
{
    if (ended_ || view_.IsMinimised())
        return;
    GrabAt(x, y);
}

void Form1Controller::FormMouseMove(Twips x, Twips /*y*/)
{
    if (ended_)
        return;
    ResetHighlights();
    RestoreFromTray(x);
    if (view_.IsMinimised() || dragging_ != 1)
        return;
    DragStep();
}

void Form1Controller::FormMouseUp(Twips /*x*/, Twips /*y*/)
{
    if (ended_ || view_.IsMinimised())
        return;
    dragging_ = 0;
}

// The title's positions are relative to the label, yet used as if relative to the
// window: the first move shifts the window by the label's own offset.
void Form1Controller::TitleStripMouseDown(Twips x, Twips y)
{
    if (ended_)
        return;
    GrabAt(x, y);
}

void Form1Controller::TitleStripMouseMove(Twips /*x*/, Twips /*y*/)
{
    if (ended_ || dragging_ != 1)
        return;
    DragStep();
}

void Form1Controller::TitleStripMouseUp(Twips /*x*/, Twips /*y*/)
{
    if (ended_)
        return;
    dragging_ = 0;
}

void Form1Controller::GrabAt(Twips x, Twips y)
{
    dragging_ = 1;
    grabX_ = x;
    grabY_ = y;
}

void Form1Controller::DragStep()
{
    const ScreenPoint pointer = view_.CursorPos();
    const auto toTwips = [](std::int32_t pixels) {
        return static_cast<Twips>(std::int64_t{pixels} * kDragTwipsPerPixel);
    };
    view_.SetTop(toTwips(pointer.y) - grabY_);
    view_.SetLeft(toTwips(pointer.x) - grabX_);
}

void Form1Controller::HighlightMouseMove(Form1Control control)
{
    if (ended_)
        return;
    if (std::find(kHighlightable.begin(), kHighlightable.end(), control) != kHighlightable.end())
        view_.SetTextColour(control, kHighlightColour);
}

void Form1Controller::ResetHighlights()
{
    for (Form1Control label : kResetFirst)
        view_.SetTextColour(label, kNormalColour);
    // While the panel is open "Console" stays lit, but only at exactly the wide width.
    view_.SetTextColour(Form1Control::ConsoleLabel, view_.Width() == kWideWidth ? kHighlightColour : kNormalColour);
    view_.SetTextColour(Form1Control::EnableBox, kNormalColour);
}

void Form1Controller::RestoreFromTray(Twips x)
{
    if (!IsTrayRestoreMessage(x, kForm1ScaleIsPixels, view_.TwipsPerPixelX()))
        return;
    BringBack();
}

void Form1Controller::BringBack()
{
    if (ended_)
        return;
    view_.RestoreNormal();
    view_.SetForegroundWindow();
    view_.Show();
    view_.NotifyIcon(TrayCommand::Delete, trayIcon_);
    const bool wasSeen = ConsoleViewSeen();
    inTray_ = false;
    FollowConsoleViewSight(wasSeen);
}

void Form1Controller::TaskbarCreated(bool windowShown)
{
    // No field says whether the icon is shown; a hidden window has one, since only "_"
    // hides it. A record never filled ("_" not used yet) has no icon to bring back.
    if (ended_ || windowShown || trayIcon_.cbSize == 0)
        return;
    view_.NotifyIcon(TrayCommand::Add, trayIcon_);
}

void Form1Controller::HelpClick()
{
    if (ended_)
        return;
    view_.ShowMessage(kHelpText, kHelpTitle, kHelpStyle);
}

void Form1Controller::TrayClick()
{
    if (ended_)
        return;
    view_.Show();
    view_.Refresh();
    FillTrayIcon(trayIcon_, view_.WindowHandle(), view_.IconHandle(), kTrayCallbackMessage,
        TrayTipText(data_.AnswersPaused));
    LeaveConsolePanel();
    view_.Hide();
    view_.NotifyIcon(TrayCommand::Add, trayIcon_);
    const bool wasSeen = ConsoleViewSeen();
    inTray_ = true;
    FollowConsoleViewSight(wasSeen);
}

void Form1Controller::ConsoleClick()
{
    if (ended_)
        return;
    const bool wasSeen = ConsoleViewSeen();
    view_.SetWidth(kWideWidth);
    KeepPanelOnScreen();
    panelOpen_ = true;
    view_.SetLineVisible(PanelLine::PanelBottomEdge, true);
    view_.SetLineVisible(PanelLine::PanelTopEdge, true);
    FollowConsoleViewSight(wasSeen);
}

// Near the right edge the wide window would hide "Send" and the view's scroll bar past
// it; closing the panel leaves the window where this put it.
void Form1Controller::KeepPanelOnScreen()
{
    const ScreenRect window = view_.WindowRect();
    const ScreenRect work = view_.WorkArea();
    const std::int32_t beyond = window.right - work.right;
    if (beyond <= 0)
        return;
    view_.MoveTo(ScreenPoint{std::max(work.left, window.left - beyond), window.top});
}

void Form1Controller::ClosePanelClick()
{
    if (ended_)
        return;
    const bool wasSeen = ConsoleViewSeen();
    view_.SetWidth(kNarrowWidth);
    view_.SetTextColour(Form1Control::ConsoleLabel, kNormalColour);
    view_.SetLineVisible(PanelLine::PanelBottomEdge, false);
    view_.SetLineVisible(PanelLine::PanelTopEdge, false);
    panelOpen_ = false;
    LeaveConsolePanel();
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
    if (ended_)
        return;
    OpenWindowMenu(view_.ScreenPointOf(0, kTitleStripBottom));
}

void Form1Controller::RightButtonUp(Twips /*x*/, Twips y)
{
    if (ended_ || y < 0 || y > kTitleStripBottom)
        return;
    OpenWindowMenu(view_.CursorPos());
}

void Form1Controller::OpenWindowMenu(ScreenPoint at)
{
    const std::optional<WindowMenuItem> chosen = view_.TrackWindowMenu(at, data_.AnswersPaused);
    if (!chosen || ended_)
        return;
    for (const WindowMenuChoiceRow& row : kWindowMenuChoices) {
        if (row.item == *chosen)
            (this->*row.choose)();
    }
}

void Form1Controller::PauseAnswersClick()
{
    if (ended_)
        return;
    data_.AnswersPaused = !data_.AnswersPaused;
    // Answers already waiting stop too; the player's command and the name query go on.
    if (data_.AnswersPaused)
        queue_.DropAnswers();
    view_.SetLabelText(Form1Control::TitleStrip, TitleText(data_.AnswersPaused));
    FollowQueue();
}

// No control that cannot be seen takes keys.
void Form1Controller::LeaveConsolePanel()
{
    if (!IsInConsolePanel(focus_))
        return;
    focus_ = Form1Control::AnswerList;
    view_.SetFocus(focus_);
}

void Form1Controller::AnswerListClick(int index)
{
    if (ended_)
        return;
    selection_ = index;
    SelectionStep();
}

void Form1Controller::SelectionStep()
{
    if (selection_ < 0 || selection_ >= kRuleCount)
        return;
    const int rule = selection_ + 1;
    // Each of these raises the editing or check-box step, which writes back what was read.
    view_.SetText(Form1TextBox::MessageEditor, data_.TemplateOf(rule));
    if (data_.EnabledOf(rule) == kSwitchOn)
        view_.SetChecked(true);
    if (data_.EnabledOf(rule) == kSwitchOff)
        view_.SetChecked(false);
    // Any other switch text leaves the box as the rule selected before left it.
}

void Form1Controller::EnableBoxClick()
{
    if (ended_ || selection_ < 0 || selection_ >= kRuleCount)
        return;
    data_.EnabledOf(selection_ + 1) = view_.IsChecked() ? kSwitchOn : kSwitchOff;
}

void Form1Controller::MessageChange()
{
    if (ended_ || selection_ < 0 || selection_ >= kRuleCount)
        return;
    if (RefusedUnshowable(Form1TextBox::MessageEditor, data_.TemplateOf(selection_ + 1)))
        return;
    data_.TemplateOf(selection_ + 1) = view_.Text(Form1TextBox::MessageEditor);
}

void Form1Controller::UserNameChange()
{
    if (ended_)
        return;
    if (RefusedUnshowable(Form1TextBox::UserName, data_.UserName))
        return;
    // The box shown the field's own text (at start, or after name tracking) gives no name.
    const std::string typed = view_.Text(Form1TextBox::UserName);
    if (typed == data_.UserName)
        return;
    data_.UserName = typed;
    data_.UserNameGiven = true;
}

// A template or a name that a rule would send with a character replaced is never
// kept: the box goes back to the field's text, and the window says why.
bool Form1Controller::RefusedUnshowable(Form1TextBox box, std::string kept)
{
    if (view_.TextFitsCodePage(box))
        return false;
    view_.RefuseEdit(box, kept, kUnshowableEdit, kUnshowableTitle);
    return true;
}

int Form1Controller::CommandLineKeyPress(int charCode)
{
    if (ended_ || charCode != kEnterCharacter)
        return charCode;
    SendCommandLine();
    return 0; // Enter never reaches the command line
}

void Form1Controller::SendClick()
{
    if (ended_)
        return;
    SendCommandLine();
}

void Form1Controller::FocusChanged(Form1Control control)
{
    focus_ = control;
}

void Form1Controller::FormGotFocus()
{
    if (ended_)
        return;
    view_.SetFocus(focus_);
}

bool Form1Controller::KeyDown(Form1Control control, int virtualKey, bool shift)
{
    if (ended_)
        return false;
    if (virtualKey == kF1Key) {
        HelpClick();
        return true;
    }
    if (virtualKey != kTabKey)
        return false;
    view_.SetFocus(NextTabStop(control, shift, panelOpen_));
    return true;
}

int Form1Controller::KeyPress(Form1Control control, int charCode)
{
    // Tab has moved the focus already, and no box takes it as a character.
    if (charCode == kTabKey)
        return 0;
    if (IsKeyboardLabel(control)) {
        if (!ended_ && (charCode == kEnterCharacter || charCode == kSpaceCharacter))
            LabelClick(control);
        return 0;
    }
    if (charCode == kSelectAllCharacter) {
        for (const TextBoxControlRow& row : kTextBoxControls) {
            if (row.control == control && !ended_) {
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
    // One of the player's commands waits already; the line shows it until it is typed.
    if (queue_.PlayerCommandWaiting())
        return;
    // A command the game would get with a character replaced is not sent, and the line
    // keeps it.
    if (!view_.TextFitsCodePage(Form1TextBox::CommandLine)) {
        view_.ShowMessage(kUnshowableCommand, kUnshowableTitle, kUnshowableStyle);
        return;
    }
    // Sent exactly as typed, an empty line included; the line empties once it is typed.
    queue_.PlayerCommand(view_.Text(Form1TextBox::CommandLine));
    view_.SetCommandLineWaiting(true);
    FollowQueue();
}

void Form1Controller::SendTick()
{
    if (ended_)
        return;
    queue_.Run();
    FollowQueue();
    if (std::exchange(commandNotTakenNotice_, false))
        view_.ShowMessage(kCommandNotTaken, kUnshowableTitle, kUnshowableStyle);
}

void Form1Controller::FollowQueue()
{
    const std::optional<double> in = queue_.NextRunIn();
    view_.SetSendTimer(in ? std::optional<int>(static_cast<int>(std::ceil(*in * 1000.0))) : std::nullopt);
}

void Form1Controller::CommandLeft(OutgoingKind kind, TypeOutcome outcome)
{
    switch (kind) {
    case OutgoingKind::NameQuery:
        nameQueryOwed_ = outcome != TypeOutcome::Typed;
        break;
    case OutgoingKind::PlayerCommand:
        view_.SetCommandLineWaiting(false);
        // A command the game did not take stays, so the player can send it again.
        if (outcome == TypeOutcome::Typed)
            view_.SetText(Form1TextBox::CommandLine, "");
        else
            commandNotTakenNotice_ = true;
        break;
    case OutgoingKind::Answer:
        break;
    }
}

void Form1Controller::FollowConsole()
{
    const WindowHandle console = JAConsole::FindConsoleWindow(desktop_);
    const bool appeared = console != 0 && console != lastConsole_;
    lastConsole_ = console;
    if (appeared || (console != 0 && nameQueryOwed_)) {
        nameQueryOwed_ = false;
        responder_.SendNameQuery();
    }
}

std::optional<std::string> Form1Controller::PaneText()
{
    // A fresh lookup on every read: the game may come and go between two reads.
    return JAConsole::ReadConsolePane(desktop_).text;
}

void Form1Controller::ConsoleSnapshot()
{
    consoleTxt_ = PaneText().value_or(std::string());
    newTxt_ = PaneText().value_or(std::string());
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

// Unseen, the view costs nothing: refreshing a box nobody sees read the console and laid
// out its text ten times a second. The first tick in sight catches up, and compares with
// the last seen tick's snapshot, so the caret moves exactly when a tick would have moved it.
void Form1Controller::ViewTick()
{
    if (ended_ || !ConsoleViewSeen())
        return;
    if (JAConsole::FindConsoleWindow(desktop_) == 0) {
        ShowInConsoleView(kConsoleNotFound, false);
        return;
    }
    // One read serves the view and the current snapshot; a second read of the whole
    // console within the same tick would only copy it again. A console that does not
    // answer leaves the view showing what it showed.
    std::optional<std::string> pane = PaneText();
    if (!pane)
        return;
    consoleTxt_ = std::move(*pane);
    // Only the length is compared: a same-length change leaves the caret alone.
    const bool caretToEnd = newTxt_.size() != consoleTxt_.size();
    ShowInConsoleView(consoleTxt_, caretToEnd);
    if (!caretToEnd)
        return;
    view_.SetConsoleViewCaret(viewTxt_.size());
    // The compared snapshot is what the view now shows. A second read would take in a line
    // printed since unseen: the next tick would find no change of length, set the whole
    // text without moving the caret, and leave the view at its top, behind the console.
    newTxt_ = consoleTxt_;
}

void Form1Controller::FirstFillTick()
{
    if (ended_ || !firstFillPending_)
        return;
    // No test for the console: without one the read is empty. One that does not answer
    // is filled in on a later tick.
    const std::optional<std::string> pane = PaneText();
    if (!pane)
        return;
    ShowInConsoleView(*pane, true);
    view_.SetConsoleViewCaret(viewTxt_.size());
    firstFillPending_ = false;
}

// The box shows what replacing its whole text would show, at the cost of what changed. A
// text it holds already is left alone (with where the player scrolled it). A text that
// goes on from it is appended when the caret goes to the end next: a box given its whole
// text scrolls to its top, and the caret then scrolls to the end, where an appended text
// leaves it too. Anything else (a console cleared, trimmed or replaced) is set in full.
void Form1Controller::ShowInConsoleView(const std::string& text, bool caretToEnd)
{
    if (text == viewTxt_)
        return;
    const bool extends = text.size() > viewTxt_.size() && text.compare(0, viewTxt_.size(), viewTxt_) == 0;
    if (caretToEnd && extends)
        view_.AppendToConsoleView(viewTxt_.size(), text.substr(viewTxt_.size()));
    else
        view_.SetText(Form1TextBox::ConsoleView, text);
    viewTxt_ = text;
}

void Form1Controller::ClassifyOnNewRound(int scanner, const std::string& chatLine)
{
    const bool newRound = scanner <= lastScanner_ || chatLine != lastLine_;
    lastScanner_ = scanner;
    lastLine_ = chatLine;
    if (!newRound)
        return;
    FollowConsole();
    const std::string knownName = IsUserNameKnown(data_) ? data_.UserName : std::string();
    lineOrigin_ = ownOutput_.Classify(chatLine, knownName, clock_.Seconds());
    if (lineOrigin_ == LineOrigin::Player)
        OnPlayersOwnCommand();
}

void Form1Controller::AskAgainForAMissedName()
{
    const double now = clock_.Seconds();
    if (data_.UserNameGiven || now - nameAskedAt_ < kNameQueryRetrySeconds)
        return;
    nameAskedAt_ = now;
    responder_.SendNameQuery();
}

void Form1Controller::OnPlayersOwnCommand()
{
    // The server's flood guard counts the player's own commands too.
    queue_.ServerCommandSeen();
}

void Form1Controller::ForwardChatScan(int scanner, ChatScanHandler handler, const std::string& chatLine)
{
    if (ended_)
        return;
    ClassifyOnNewRound(scanner, chatLine);
    if (lineOrigin_ == LineOrigin::Other) {
        (responder_.*handler)(chatLine);
        // After the name tracking: the line may be the reply itself.
        if (!ended_)
            AskAgainForAMissedName();
    }
    if (ended_)
        return;
    ShowUserName();
    FollowQueue();
}

void Form1Controller::ShowUserName()
{
    if (view_.Text(Form1TextBox::UserName) != data_.UserName)
        view_.SetText(Form1TextBox::UserName, data_.UserName);
}

void Form1Controller::ChatScan1Event(const std::string& chatLine)
{
    ForwardChatScan(1, &Responder::OnChatScan1, chatLine);
}

void Form1Controller::ChatScan2Event(const std::string& chatLine)
{
    ForwardChatScan(2, &Responder::OnChatScan2, chatLine);
}

void Form1Controller::ChatScan3Event(const std::string& chatLine)
{
    ForwardChatScan(3, &Responder::OnChatScan3, chatLine);
}

void Form1Controller::ChatScan4Event(const std::string& chatLine)
{
    ForwardChatScan(4, &Responder::OnChatScan4, chatLine);
}

void Form1Controller::ChatScan5Event(const std::string& chatLine)
{
    ForwardChatScan(5, &Responder::OnChatScan5, chatLine);
}

void Form1Controller::ChatScan6Event(const std::string& chatLine)
{
    ForwardChatScan(6, &Responder::OnChatScan6, chatLine);
}

} // namespace moxtrel
