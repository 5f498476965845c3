#pragma once

#include "mainwindow/ChatScanners.h"
#include "mainwindow/Form1Controller.h"
#include "mainwindow/Form1Layout.h"
#include "mainwindow/Form1View.h"
#include "mainwindow/win32/ConsoleViewBars.h"
#include "mainwindow/win32/EditSelections.h"
#include "mainwindow/win32/Form1Painter.h"
#include "mainwindow/win32/HostedChatScan.h"
#include "mainwindow/win32/LabelFocusRing.h"
#include "mainwindow/win32/LabelPointer.h"
#include "mainwindow/win32/RefusalBalloon.h"
#include "mainwindow/win32/ScopewellClassSource.h"
#include "mainwindow/win32/TwipsScale.h"
#include "platform/win32/RegistrySettingsStore.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/WindowBinding.h"

#include <windows.h>

#include <array>
#include <optional>
#include <string>

namespace moxtrel::win32 {

// Form1, Moxtrel's one window: borderless and black, its frame lines and labels drawn by
// itself, the list, text boxes and check box as real child controls, six hidden ChatScan
// controls. It only shows the controller's state and turns messages into its calls.
//
// Its message dispatch is in Form1Window.cpp, the hosting of its child controls and
// scanners in Form1WindowHosting.cpp, the view calls in one file per kind below. The
// pointer over the drawn labels, their focus rectangle and the boxes' selections before a
// refused edit are parts of their own.
class Form1Window final : public Form1View, private BoundWindow<Form1Window>, private scopewell::IChatScanTickWatcher {
public:
    static constexpr char kWindowClassName[] = "MoxtrelForm1";

    explicit Form1Window(HINSTANCE instance);
    ~Form1Window() override;
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    // Creates the window with its controls, runs the load step and shows the window
    // centred. False when the window could not be made; when its scanners could not be
    // made, a message box has said why.
    bool Start();

    // Form1View. The window's place, size and drawn labels (Form1WindowPlace.cpp).
    Twips Width() override;
    void SetWidth(Twips width) override;
    float TwipsPerPixelX() override;
    bool IsMinimised() override;
    ScreenRect WindowRect() override;
    ScreenPoint ScreenPointOf(Twips x, Twips y) override;
    ScreenRect WorkArea() override;
    void MoveTo(ScreenPoint topLeft) override;
    ScreenPoint CursorPos() override;
    void SetTextColour(Form1Control control, Colour colour) override;
    void SetLineVisible(PanelLine line, bool visible) override;
    void SetLabelText(Form1Control label, const std::string& text) override;

    // The child controls' texts, checks, selections and focus (Form1WindowBoxes.cpp).
    std::string Text(Form1TextBox box) override;
    bool TextFitsCodePage(Form1TextBox box) override;
    void SetText(Form1TextBox box, const std::string& text) override;
    void RefuseEdit(
        Form1TextBox box, const std::string& kept, const std::string& text, const std::string& title) override;
    void SelectAll(Form1TextBox box) override;
    std::string NameBoxText() override;
    bool NameBoxFitsCodePage() override;
    void SetNameBoxText(const std::string& text) override;
    void RefuseNameBoxEdit(const std::string& kept, const std::string& text, const std::string& title) override;
    void SetConsoleViewCaret(std::size_t position) override;
    void AppendToConsoleView(std::size_t end, const std::string& text) override;
    bool ConsoleViewAtEnd() override;
    void PutConsoleViewInPlace(std::size_t from, const std::string& text) override;
    void SetCommandLineWaiting(bool waiting) override;
    bool IsChecked() override;
    void SetChecked(bool checked) override;
    void SelectListIndex(int index) override;
    void SetFocus(Form1Control control) override;

    // Showing and hiding, and the notification-area icon (Form1WindowTray.cpp).
    void RestoreNormal() override;
    void Show() override;
    void Hide() override;
    void Refresh() override;
    void SetForegroundWindow() override;
    NativeHandle WindowHandle() override;
    NativeHandle IconHandle() override;
    void NotifyIcon(TrayCommand command, const TrayIcon& icon) override;

    // The view timer and the send timer (Form1WindowTimers.cpp).
    void SetViewTimerEnabled(bool enabled) override;
    void SetSendTimer(std::optional<int> milliseconds) override;

    // The message box and the window menu, which run loops of their own, and the end
    // (Form1WindowModal.cpp).
    void ShowMessage(const std::string& text, const std::string& title, unsigned style) override;
    std::optional<WindowMenuItem> TrackWindowMenu(ScreenPoint at, bool answersPaused, bool inTray) override;
    void EndProgram() override;

private:
    // The window's timers, each its own id.
    enum TimerId : UINT_PTR { kViewTimer = 1, kFirstFillTimer, kSendTimer, kRefusalTimer, kGameWatchTimer };
    static constexpr UINT kTimerMilliseconds = 100;
    // How often the window looks for the game's console when its scanners' readings do not
    // tell it: a single window lookup, so that the title says "game not found" within half
    // a second of the game's going.
    static constexpr UINT kGameWatchMilliseconds = 500;
    static constexpr UINT kRefusalMilliseconds = 10000; // how long a refusal's tip shows
    // The send timer's run at once, posted: it comes right after the message in hand (the
    // scanners' tick that handed every scanner the line), where Wine's shortest timer would
    // take some 10 ms.
    static constexpr UINT kRunQueueMessage = WM_APP + 1;
    // The child controls' ids, in the order of the control table.
    static constexpr int kFirstControlId = 100;

    friend class BoundWindow<Form1Window>;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

    bool OnCreate();
    void OnPaint();
    void OnPrintClient(HDC dc);
    void OnCommand(int id, int code);
    void OnScroll(HWND bar, int code, int thumbPosition);
    LRESULT OnControlColour(HDC dc, HWND control);
    void OnTimer(UINT_PTR id);
    void OnKeyDown(int virtualKey);
    void OnChar(int charCode);
    void OnKillFocus();
    void OnClose();
    void OnDestroy();
    void OnNcCreate(HWND window);
    void OnNcDestroy();
    void OnEndSession(bool ending);
    // The messages registered by name at run time; false for any other message.
    bool OnRegisteredMessage(UINT message);

    bool CreateChildControls();
    HWND CreateChildControl(const ControlRow& row);
    void Subclass(HWND child);
    bool CreateChatScans();
    // IChatScanTickWatcher: the scanners' tick drives the console view, and types an answer
    // due at once once every scanner has seen its line.
    BOOL STDMETHODCALLTYPE WantsEveryText() override;
    void STDMETHODCALLTYPE TickRead(const scopewell::ConsoleTickReading* reading) override;
    // The scanners' events are about that line from now on.
    void STDMETHODCALLTYPE LineInHand(ULONGLONG line) override { lineInHand_ = line; }
    // The line a scanner's event is about: the tick's number; without the watch, every line
    // reaches the first scanner first, and its event begins the next.
    LineNumber EventLine(int scanner);
    // After the scanners failed: what the user is to be told, empty when there is nothing to say.
    std::wstring StartFailureReport() const;
    HWND BoxWindow(Form1TextBox box) const;
    std::wstring WideText(Form1TextBox box) const;
    HWND Child(Form1Control control) const { return children_[IndexOf(control)]; }

    // Where a control is, in the window's pixels.
    RECT ControlRect(Form1Control control) const;
    Form1Fonts Fonts() const { return Form1Fonts{font_.get(), largeFont_.get()}; }

    HINSTANCE instance_;
    TwipsScale scale_;
    Win32Desktop desktop_;
    RegistrySettingsStore settings_;
    Win32Clock clock_;
    Form1Controller controller_;

    Form1Look look_;
    ScopedGdiObject<HFONT> font_;
    ScopedGdiObject<HFONT> largeFont_;
    ScopedGdiObject<HBRUSH> blackBrush_;
    ScopedIcon bigIcon_;
    ScopedIcon smallIcon_;

    std::array<SubclassLink, kForm1ControlCount> childLinks_{}; // the children's, outliving them
    ScopedWindow window_;
    std::array<HWND, kForm1ControlCount> children_{};
    ConsoleViewBars consoleBars_;

    LabelPointer pointer_;
    LabelFocusRing labelFocus_;
    EditSelections editSelections_; // a refused edit puts the caret back where it was
    RefusalBalloon refusal_;

    ScopewellClassSource scopewell_; // outlives the controls it made
    std::array<HostedChatScan, kChatScannerCount> chatScans_;
    bool chatScansFailed_ = false;
    bool commandLineWaiting_ = false; // its text is dimmed meanwhile
    bool sendTimerSet_ = false;
    // The view takes the scanners' readings, and has no timer of its own; without the watch
    // (a control that offers none) it reads the console on its timer.
    bool watchingTick_ = false;
    bool inScannerEvent_ = false;
    LineNumber lineInHand_ = 0;
    bool runOwed_ = false; // a run at once, asked for inside a scanner's event

    UINT taskbarCreatedMessage_ = 0; // the shell's, after Explorer (re)starts
    UINT showFirstCopyMessage_ = 0;  // a second start's
};

} // namespace moxtrel::win32
