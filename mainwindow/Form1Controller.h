#pragma once

#include "mainwindow/RuleEditor.h"
#include "mainwindow/ConsolePanel.h"
#include "mainwindow/ConsoleViewFeed.h"
#include "outgoing/DesktopTypist.h"
#include "mainwindow/Form1Controls.h"
#include "mainwindow/Form1View.h"
#include "mainwindow/KeyboardFocus.h"
#include "outgoing/LineRounds.h"
#include "mainwindow/PlayerCommandLine.h"
#include "mainwindow/SendTimerState.h"
#include "mainwindow/TrayIcon.h"
#include "mainwindow/TrayPresence.h"
#include "mainwindow/WindowDrag.h"
#include "mainwindow/WindowStatus.h"
#include "consolebridge/JAConsole.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/SettingsStore.h"
#include "responder/Form1Data.h"
#include "outgoing/OutgoingQueue.h"
#include "responder/PlayerName.h"
#include "responder/Responder.h"

#include <optional>
#include <string>

namespace moxtrel {

// The behaviour and state of the main window, Form1: start-up and close, hover
// highlights, dragging, the help box, the console panel, the template box and command
// line, the console view and the notification-area icon. The window calls one handler
// per event of one control; positions are in twips relative to the reporting control.
// Each job has a part of its own; the controller routes the events to them and keeps
// the orders that span them.
//
// Everything typed into the game leaves through one outgoing queue, which the window's send
// timer runs; nothing is typed inside a handler. Close ends the program: nothing that waited
// is typed, and the window hands no message on after it. Only a handler that runs a nested
// loop of the window's messages (the window menu) looks afterwards whether the program ended
// meanwhile.
class Form1Controller {
public:
    Form1Controller(Desktop& desktop, SettingsStore& settings, Form1View& view, Clock& clock);

    Form1Controller(const Form1Controller&) = delete;
    Form1Controller& operator=(const Form1Controller&) = delete;

    // Start-up and close.
    void Load(); // settings, console snapshot, first rule, name query
    // Save, remove the tray icon, end; once, whichever way the program is closed ("X",
    // the window menu, the system, the session's end).
    void Close();

    // The window background.
    void FormMouseDown(Twips x, Twips y);
    void FormMouseMove(Twips x, Twips y); // hover reset, tray test, drag step
    void FormMouseUp(Twips x, Twips y);

    // The title strip: a drag handle.
    void TitleStripMouseDown(Twips x, Twips y);
    void TitleStripMouseMove(Twips x, Twips y);
    void TitleStripMouseUp(Twips x, Twips y);

    // A move over a clickable label or the enable box highlights that control; other
    // controls are left alone.
    void HighlightMouseMove(Form1Control control);

    void HelpClick(); // "?"
    void TrayClick(); // "_"
    // The taskbar was made anew (Explorer restarted) and knows no icon: while the window
    // is hidden in the notification area, its icon is added again from the same record.
    void TaskbarCreated(bool windowShown);
    // The window is shown in front, out of the notification area if it was there: the
    // restore steps of the icon, asked for by a second start of the program.
    void BringBack();
    // "Console": open the panel. A window that would reach past the right edge of its
    // monitor's work area moves left just as far as the panel needs, and no further than
    // that area's left edge.
    void ConsoleClick();
    void ClosePanelClick(); // "Close": close the panel
    // A click on a drawn label, or Enter or Space on one that has the focus.
    void LabelClick(Form1Control label);

    // The window menu: Alt+Space opens it under the title strip, a right-button release
    // on the title strip at the pointer (positions relative to the window).
    void WindowMenuKey();
    void RightButtonUp(Twips x, Twips y);
    // Every answer stops, or goes on, without touching the seven switches; the title
    // strip and the tray tip say so. The name query and the command line are no answers.
    void PauseAnswersClick();
    // Looks whether the game's console is there; while it is not, the title strip and the
    // tray tip say so. The scanners' readings tell it too (ConsoleRead); a window whose
    // scanners do not hand their readings over runs this on a timer of its own instead.
    void GameWatchTick();

    // The template box and the command line.
    void RuleListClick(int index);         // the selection step for the newly selected entry
    void EnableBoxClick();                 // the check-box step
    void TemplateChange();                 // the editing step
    void UserNameChange();                 // the box was edited: the field follows
    int CommandLineKeyPress(int charCode); // returns the code the box receives; 0 swallows the key
    void CommandLineChange();              // the box was edited
    void SendClick();                      // "Send"

    // The keyboard. The input controls take the focus in the order of the control table,
    // the panel's only while the panel is open; the focus starts on the rule list and comes
    // back to where it was when the window is activated again.
    void FocusChanged(Form1Control control); // a control took the focus
    void FormGotFocus();                     // the window itself was given it: pass it on
    // A key went down in a control; true when it was taken here (Tab, Shift+Tab, F1).
    bool KeyDown(Form1Control control, int virtualKey, bool shift);
    // A character typed in a control: the code the control receives; 0 swallows it.
    // Enter and Space act on a keyboard label; Ctrl+A selects a text box's whole text.
    int KeyPress(Form1Control control, int charCode);
    Form1Control Focus() const { return focus_.Current(); }

    // The console view's timers. The view timer runs only while the view can be seen: the
    // panel open and the window out of the notification area. Coming into sight, the view
    // is refreshed at once. The first-fill timer fills the view once after start.
    void ViewTick();
    // A reading of the console by the scanners' shared tick, after its lines reached every
    // scanner: whether the game is there, and, while the view is seen, its text, so the
    // view reads nothing itself (the tick then reads the whole text every time, as the view
    // wants).
    void ConsoleRead(const JAConsole::PaneReading& reading);
    // Told before Load when the scanners will hand their readings over (ConsoleRead).
    void ScannersHandOverReadings() { readingsHandedOver_ = true; }
    void FirstFillTick();
    bool FirstFillPending() const { return feed_.FirstFillPending(); }
    // The send timer: types what the outgoing queue has due, and sets the timer again.
    void SendTick();

    // A ChatScan event of a scanner, numbered from 1 in the order of the scanner table,
    // about the console line of that number. Each console line is classified once, when
    // the first scanner reports it: the lines Moxtrel's own typing caused, and the player's
    // own, reach neither the rules nor the name tracking.
    void ChatScanEvent(int scanner, LineNumber line, const std::string& chatLine);

    bool ConsoleViewSeen() const { return panel_.IsOpen() && !tray_.InTray(); }

private:
    // After a change of the panel or the tray: the view timer follows whether the view is seen.
    void FollowConsoleViewSight(bool wasSeen);
    void SendCommandLine();
    // The send timer follows the queue: set for its next entry, stopped when it is empty,
    // and left alone while that stays so: each timer call costs a round trip under Wine,
    // and most console lines change nothing in the queue.
    void FollowQueue();
    // Every entry that left the queue: its own output noted, its sender told.
    void CommandLeft(const Departure& departure);
    // A left-button release over the icon restores the window; a right-button release
    // opens the window menu there, while the window is in the notification area.
    void RestoreFromTray(Twips x);
    void LookForTheGame();
    void FollowGameFound(bool found);
    WindowStatus Status() const { return WindowStatus{queue_.AnswersPaused(), gameMissing_}; }
    void ShowStatus(); // in the title strip and the tray tip
    void OpenWindowMenu(ScreenPoint at);
    // The first report of a line classifies it; the player's own command is counted by
    // the server's flood guard too.
    void BeginRound(LineNumber line, const std::string& chatLine);

    Desktop& desktop_;
    SettingsStore& settings_;
    Form1View& view_;
    Clock& clock_;

    Form1Data data_;
    LineRounds rounds_;
    DesktopTypist typist_;
    OutgoingQueue queue_;
    PlayerName playerName_;
    Responder responder_;
    PlayerCommandLine commandLine_;
    RuleEditor editor_;
    ConsoleViewFeed feed_;
    ConsolePanel panel_;
    TrayPresence tray_;
    KeyboardFocus focus_;
    WindowDrag drag_;
    bool gameMissing_ = false;
    bool readingsHandedOver_ = false;
    SendTimerState sendTimer_;
    bool ended_ = false;
};

// The left- or right-button release over the icon that a pointer move over the window
// background may be the shell reporting; nothing for any other. The shell passes the
// mouse message as the pointer's X in pixels: X itself in a window measured in pixels,
// otherwise X in twips over the screen's twips per pixel, rounded to the nearest whole
// number.
std::optional<int> TrayMouseMessage(Twips x, bool scaleIsPixels, float twipsPerPixelX);

// The keys and characters the window's keyboard handling looks at (the platform's
// virtual-key code of Tab is its character code too).
constexpr int kTabKey = 9;
constexpr int kF1Key = 0x70;
constexpr int kEnterCharacter = 13;
constexpr int kSpaceCharacter = 32;
constexpr int kSelectAllCharacter = 1; // Ctrl+A

} // namespace moxtrel
