#pragma once

#include "mainwindow/core/DesktopTypist.h"
#include "mainwindow/core/Form1Controls.h"
#include "mainwindow/core/Form1View.h"
#include "mainwindow/core/TrayIcon.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/SettingsStore.h"
#include "responder/Form1Data.h"
#include "responder/OutgoingQueue.h"
#include "responder/OwnOutput.h"
#include "responder/Responder.h"

#include <optional>
#include <string>

namespace moxtrel {

// The behaviour and state of the main window, Form1: start-up and close, hover
// highlights, dragging, the help box, the console panel, the message editor and command
// line, the console view and the notification-area icon. The window calls one handler
// per event of one control; positions are in twips relative to the reporting control.
//
// Everything typed into the game leaves through one outgoing queue, which the window's send
// timer runs; nothing is typed inside a handler. Once the program has ended (ExitClick or
// Unload) every handler does nothing, and nothing that waited is typed.
class Form1Controller {
public:
    Form1Controller(Desktop& desktop, SettingsStore& settings, Form1View& view, Clock& clock);

    Form1Controller(const Form1Controller&) = delete;
    Form1Controller& operator=(const Form1Controller&) = delete;

    // Start-up and close.
    void Load();      // settings, console snapshot, first rule, name query
    void Unload();    // save, remove the tray icon, end
    void ExitClick(); // ExitLabel "X": the same, once

    // The window background.
    void FormMouseDown(Twips x, Twips y);
    void FormMouseMove(Twips x, Twips y); // hover reset, tray test, drag step
    void FormMouseUp(Twips x, Twips y);

    // TitleStrip, the title: a drag handle.
    void TitleStripMouseDown(Twips x, Twips y);
    void TitleStripMouseMove(Twips x, Twips y);
    void TitleStripMouseUp(Twips x, Twips y);

    // A move over ExitLabel..ClosePanelLabel or EnableBox highlights that control; other controls are
    // left alone.
    void HighlightMouseMove(Form1Control control);

    void HelpClick();         // HelpLabel "?"
    void TrayClick();         // TrayLabel "_"
    // The taskbar was made anew (Explorer restarted) and knows no icon: while the window
    // is hidden in the notification area, its icon is added again from the same record.
    void TaskbarCreated(bool windowShown);
    // The window is shown in front, out of the notification area if it was there: the
    // restore steps of the icon, asked for by a second start of the program.
    void BringBack();
    // ConsoleLabel "Console": open the panel. A window that would reach past the right edge of
    // its monitor's work area moves left just as far as the panel needs, and no further
    // than that area's left edge.
    void ConsoleClick();
    void ClosePanelClick();   // ClosePanelLabel "Close": close the panel
    // A click on a drawn label, or Enter or Space on one that has the focus.
    void LabelClick(Form1Control label);

    // The window menu: Alt+Space opens it under the title strip, a right-button release
    // on the title strip at the pointer (positions relative to the window).
    void WindowMenuKey();
    void RightButtonUp(Twips x, Twips y);
    // Every answer stops, or goes on, without touching the seven switches; the title
    // strip and the tray tip say so. The name query and the command line are no answers.
    void PauseAnswersClick();
    bool AnswersPaused() const { return data_.AnswersPaused; }

    // The message editor and the command line.
    void AnswerListClick(int index);     // the selection step for the newly selected entry
    void EnableBoxClick();             // the check-box step
    void MessageChange();             // the editing step
    void UserNameChange();          // the box was edited: the field follows
    int CommandLineKeyPress(int charCode); // returns the code the box receives; 0 swallows the key
    void SendClick();               // SendLabel "Send"

    // The keyboard. The input controls take the focus in the order of the control table,
    // the panel's only while the panel is open; the focus starts on AnswerList and comes back
    // to where it was when the window is activated again.
    void FocusChanged(Form1Control control); // a control took the focus
    void FormGotFocus();                     // the window itself was given it: pass it on
    // A key went down in a control; true when it was taken here (Tab, Shift+Tab, F1).
    bool KeyDown(Form1Control control, int virtualKey, bool shift);
    // A character typed in a control: the code the control receives; 0 swallows it.
    // Enter and Space act on a keyboard label; Ctrl+A selects a text box's whole text.
    int KeyPress(Form1Control control, int charCode);
    Form1Control Focus() const { return focus_; }
    bool PanelOpen() const { return panelOpen_; }

    // The console view's timers. ViewTimer runs only while the view can be seen: the panel
    // open and the window out of the notification area. Coming into sight, the view is
    // refreshed at once.
    void ViewTick();
    void FirstFillTick();
    bool FirstFillPending() const { return firstFillPending_; }
    // The send timer: types what the outgoing queue has due, and sets the timer again.
    void SendTick();

    // The ChatScan events of the six scanners. Each console line is classified once, when
    // the first scanner reports it: the lines Moxtrel's own typing caused, and the
    // player's own, reach neither the rules nor the name tracking.
    void ChatScan1Event(const std::string& chatLine);
    void ChatScan2Event(const std::string& chatLine);
    void ChatScan3Event(const std::string& chatLine);
    void ChatScan4Event(const std::string& chatLine);
    void ChatScan5Event(const std::string& chatLine);
    void ChatScan6Event(const std::string& chatLine);

    Form1Data& Data() { return data_; }
    const std::string& ConsoleTxt() const { return consoleTxt_; }
    const std::string& NewTxt() const { return newTxt_; }
    const std::string& ViewTxt() const { return viewTxt_; }
    bool ConsoleViewSeen() const { return panelOpen_ && !inTray_; }
    int Dragging() const { return dragging_; }
    Twips GrabX() const { return grabX_; }
    Twips GrabY() const { return grabY_; }
    int SelectionIndex() const { return selection_; }
    const TrayIcon& TrayRecord() const { return trayIcon_; }
    bool Ended() const { return ended_; }

private:
    void CloseOrder();
    void SelectionStep();
    void ConsoleSnapshot();
    // The pane's whole text; nothing when the console does not answer.
    std::optional<std::string> PaneText();
    void ShowInConsoleView(const std::string& text, bool caretToEnd);
    // After a change of the panel or the tray: ViewTimer follows whether the view is seen.
    void FollowConsoleViewSight(bool wasSeen);
    void SendCommandLine();
    // The send timer follows the queue: set for its next entry, stopped when it is empty.
    void FollowQueue();
    void CommandLeft(OutgoingKind kind, TypeOutcome outcome);
    // A console the program has not seen yet (the game started again) is asked for the
    // name, and so is one that answers again while a query is owed.
    void FollowConsole();
    // True when the box holds a character the game cannot show; the box then gets the
    // kept text back (a copy: putting it back raises the box's change again).
    bool RefusedUnshowable(Form1TextBox box, std::string kept);
    void ResetHighlights();
    // A focus inside the console panel moves to the rule list.
    void LeaveConsolePanel();
    void RestoreFromTray(Twips x);
    void OpenWindowMenu(ScreenPoint at);
    void KeepPanelOnScreen();
    void DragStep();
    void GrabAt(Twips x, Twips y);
    // Shows in the UserName box what name tracking left in the field.
    void ShowUserName();
    using ChatScanHandler = void (Responder::*)(const std::string&);
    void ForwardChatScan(int scanner, ChatScanHandler handler, const std::string& chatLine);
    // A scanner number not above the last one's, or another line, starts a line's round.
    void ClassifyOnNewRound(int scanner, const std::string& chatLine);
    // A command or chat line the player typed in the game, not through Moxtrel.
    void OnPlayersOwnCommand();
    // Until a name is given no rule answers, so a name reply missed at start (other lines
    // came before the first poll) is asked for again; the query never leaves the client.
    void AskAgainForAMissedName();

    Desktop& desktop_;
    SettingsStore& settings_;
    Form1View& view_;
    Clock& clock_;

    Form1Data data_;
    DesktopTypist typist_;
    OutgoingQueue queue_;
    Responder responder_;
    WindowHandle lastConsole_ = 0;
    bool nameQueryOwed_ = false;
    // Shown once the queue has run: a message box runs a loop of its own.
    bool commandNotTakenNotice_ = false;
    OwnOutput ownOutput_;
    int lastScanner_ = 0; // none yet
    std::string lastLine_;
    LineOrigin lineOrigin_ = LineOrigin::Other;
    double nameAskedAt_ = 0;
    std::string consoleTxt_; // the view's own snapshots, apart from the scanners'
    std::string newTxt_;
    std::string viewTxt_; // what ConsoleView holds, as the view was given it
    bool inTray_ = false;
    int dragging_ = 0;
    Twips grabX_ = 0;
    Twips grabY_ = 0;
    int selection_ = -1; // no rule selected before start-up
    bool firstFillPending_ = true;
    bool panelOpen_ = false;
    Form1Control focus_ = Form1Control::AnswerList;
    TrayIcon trayIcon_;
    bool ended_ = false;
};

// Whether a pointer move over the window background is the shell reporting a left- or
// right-button release over the icon. The shell passes the mouse message as the
// pointer's X in pixels: X itself in a window measured in pixels, otherwise X in twips
// over the screen's twips per pixel, rounded to the nearest whole number.
bool IsTrayRestoreMessage(Twips x, bool scaleIsPixels, float twipsPerPixelX);

// The keys and characters the window's keyboard handling looks at (the platform's
// virtual-key code of Tab is its character code too).
constexpr int kTabKey = 9;
constexpr int kF1Key = 0x70;
constexpr int kEnterCharacter = 13;
constexpr int kSpaceCharacter = 32;
constexpr int kSelectAllCharacter = 1; // Ctrl+A

} // namespace moxtrel
