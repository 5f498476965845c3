#pragma once

#include "mainwindow/core/Form1Controls.h"
#include "mainwindow/core/TrayIcon.h"
#include "mainwindow/core/WindowMenu.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace moxtrel {

// A pointer position on the screen, in pixels.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A rectangle on the screen, in pixels; right and bottom lie just outside it.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// What the main window's controller asks of the window that shows it. The window only
// draws and turns its messages into the controller's handler calls.
//
// Program changes of a text raise events as user changes do: setting the text of
// MessageEditor, UserName or CommandLine calls the controller's MessageChange,
// UserNameChange or CommandLineChange before SetText returns. Setting EnableBox's state or selecting a list entry
// raises nothing; the controller runs those steps itself.
class Form1View {
public:
    virtual ~Form1View() = default;

    // The window's width as it really is, read back from the window: the window holds
    // whole pixels, so at some screen scales a width set is not the width read.
    virtual Twips Width() = 0;
    virtual void SetWidth(Twips width) = 0;
    // The screen's twips per pixel along X.
    virtual float TwipsPerPixelX() = 0;

    virtual bool IsMinimised() = 0;
    virtual void RestoreNormal() = 0; // window state normal
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Refresh() = 0; // repaint at once

    // The text colour of a label or of EnableBox.
    virtual void SetTextColour(Form1Control control, Colour colour) = 0;
    virtual void SetLineVisible(PanelLine line, bool visible) = 0;

    // A box's text in the system's ANSI code page. A box may hold characters that code
    // page has no byte for (the game cannot show them); each is '?' here, and
    // TextFitsCodePage says whether there is any.
    virtual std::string Text(Form1TextBox box) = 0;
    virtual bool TextFitsCodePage(Form1TextBox box) = 0;
    virtual void SetText(Form1TextBox box, const std::string& text) = 0;
    // Puts ConsoleView's caret at the character position, scrolling it into view.
    virtual void SetConsoleViewCaret(std::size_t position) = 0;
    // Adds the text behind ConsoleView's last character, at position `end` (the box's length,
    // which the controller knows: asking the box would convert its whole text again). The
    // caret ends behind the text, in view.
    virtual void AppendToConsoleView(std::size_t end, const std::string& text) = 0;
    // Whether ConsoleView shows its last line: the player has not scrolled up from its end.
    virtual bool ConsoleViewAtEnd() = 0;
    // Replaces ConsoleView's text from character `from` on (its length: an append) with
    // `text`, leaving the lines in sight, the caret and the selection where they were, as
    // far as the new text reaches: the player reading back keeps the place.
    virtual void PutConsoleViewInPlace(std::size_t from, const std::string& text) = 0;
    // Starts or stops ViewTimer; it is stopped until first started.
    virtual void SetViewTimerEnabled(bool enabled) = 0;
    // The send timer, once after the milliseconds (replacing one set before); no value
    // (nullopt) stops it. It calls the controller's SendTick; for 0, right after the message
    // in hand, without waiting for a timer.
    virtual void SetSendTimer(std::optional<int> milliseconds) = 0;
    // The command line holds a command that waits to be typed: it keeps it, unchanged,
    // and shows that it waits.
    virtual void SetCommandLineWaiting(bool waiting) = 0;

    virtual bool IsChecked() = 0; // EnableBox
    virtual void SetChecked(bool checked) = 0;
    virtual void SelectListIndex(int index) = 0; // AnswerList
    // Gives the keyboard focus to an input control; the window reports it back through
    // the controller's FocusChanged.
    virtual void SetFocus(Form1Control control) = 0;

    // A modal message box owned by the window, centred on it and in front; its answer is
    // not used.
    virtual void ShowMessage(const std::string& text, const std::string& title, unsigned style) = 0;

    virtual ScreenPoint CursorPos() = 0;    // GetCursorPos; its result is not tested
    virtual void SetForegroundWindow() = 0; // result not tested

    virtual NativeHandle WindowHandle() = 0;
    virtual NativeHandle IconHandle() = 0;
    // Shell_NotifyIconA with the record; the result is not tested.
    virtual void NotifyIcon(TrayCommand command, const TrayIcon& icon) = 0;

    // Ends the program at once: no further handler of the window runs.
    virtual void EndProgram() = 0;

    // Where the window is, where a point of it (in twips from its top left) is, and the
    // work area (the screen without the taskbar) of the monitor the window is on.
    virtual ScreenRect WindowRect() = 0;
    virtual ScreenPoint ScreenPointOf(Twips x, Twips y) = 0;
    virtual ScreenRect WorkArea() = 0;
    virtual void MoveTo(ScreenPoint topLeft) = 0;

    // Shows the window menu with its top left at the point and waits for the choice;
    // nothing when it was closed without one (a click elsewhere, Escape, the focus gone).
    // "Pause answers" is checked while they are paused; "To the notification area" is
    // greyed while the window is there.
    virtual std::optional<WindowMenuItem> TrackWindowMenu(ScreenPoint at, bool answersPaused, bool inTray) = 0;
    // A drawn label's text.
    virtual void SetLabelText(Form1Control label, const std::string& text) = 0;
    // Puts the kept text back into a box that was given a character it may not take,
    // with the caret where it was before, and says why in a tip at the box that neither
    // takes the focus nor waits for an answer. The kept text raises the box's change.
    virtual void RefuseEdit(
        Form1TextBox box, const std::string& kept, const std::string& text, const std::string& title) = 0;
    virtual void SelectAll(Form1TextBox box) = 0;
};

} // namespace moxtrel
