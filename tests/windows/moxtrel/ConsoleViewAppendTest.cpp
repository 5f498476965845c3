// The console view appends what the console printed since its last refresh instead of
// setting its whole text again. Here one controller drives two real edit boxes of the
// view's kind through a scripted session: one is given every text whole (what the view did
// before), the other gets what the window gives ConsoleView. After every tick and every move of
// the player's, both must show, select and scroll exactly alike.

#include "mainwindow/Form1Controller.h"
#include "mainwindow/Form1Layout.h"
#include "mainwindow/win32/ConsoleViewBox.h"
#include "platform/MemorySettingsStore.h"
#include "platform/sim/SimDesktop.h"
#include "tests/unit/SimConsole.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace moxtrel::win32 {
namespace {

using testsupport::SimConsole;

// Everything a player can see of an edit box: its text, its selection, which line is at
// the top, where the caret is drawn and how far it is scrolled sideways (where its first
// character is drawn). Its scroll bars follow these.
struct BoxLook {
    // Compared byte for byte as the A functions return it, the same form in which the controller
    // hands text to the view.
    std::string text;
    DWORD selStart = 0, selEnd = 0;
    LRESULT firstLine = 0;
    // EM_POSFROMCHAR packs x and y into one value, so a single comparison covers both the
    // horizontal and the vertical place.
    LRESULT caretPoint = 0;
    LRESULT firstCharacterPoint = 0;
};

// Takes a snapshot through queries that change nothing in the box, so it can be called between any
// two steps without disturbing the place that the next step starts from.
BoxLook LookOf(HWND box)
{
    BoxLook look;
    // One byte more than the length, for the terminating null: "abc" needs 4 bytes and the call
    // returns 3, to which the next line shrinks the string. An empty box still gives a buffer of
    // 1, so &text[0] is valid. The reported length can also exceed what is copied when ANSI and
    // Unicode mix, another reason to trust only the returned count.
    look.text.assign(static_cast<std::size_t>(GetWindowTextLengthA(box)) + 1, '\0');
    look.text.resize(static_cast<std::size_t>(GetWindowTextA(box, &look.text[0], static_cast<int>(look.text.size()))));
    // The positions come back through the pointers because the message's return value has only 16
    // bits for each.
    SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&look.selStart), reinterpret_cast<LPARAM>(&look.selEnd));
    look.firstLine = SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0);
    look.caretPoint = SendMessageA(box, EM_POSFROMCHAR, look.selEnd, 0);
    look.firstCharacterPoint = SendMessageA(box, EM_POSFROMCHAR, 0, 0);
    return look;
}

// Uses EXPECT throughout, so one step reports every difference at once, and the steps after it
// still run.
void ExpectAlike(const BoxLook& whole, const BoxLook& appended)
{
    EXPECT_EQ(whole.text, appended.text);
    EXPECT_EQ(whole.selStart, appended.selStart);
    EXPECT_EQ(whole.selEnd, appended.selEnd);
    EXPECT_EQ(whole.firstLine, appended.firstLine);
    EXPECT_EQ(whole.caretPoint, appended.caretPoint);
    EXPECT_EQ(whole.firstCharacterPoint, appended.firstCharacterPoint);
}

// The window as far as the console view goes; the rest of the window does nothing here.
class TwinBoxView final : public Form1View {
public:
    TwinBoxView(HWND whole, HWND appended)
        : whole_(whole)
        , appended_(appended)
    {
    }

    // Whole texts go to both twins alike, so this path can't make them differ. It also restarts
    // wholeText_, on which the later appends and replacements build.
    void SetText(Form1TextBox box, const std::string& text) override
    {
        if (box != Form1TextBox::ConsoleView)
            return;
        wholeText_ = text;
        SetWindowTextA(whole_, text.c_str());
        SetWindowTextA(appended_, text.c_str());
    }
    void SetConsoleViewCaret(std::size_t position) override
    {
        PutConsoleViewCaret(whole_, position);
        PutConsoleViewCaret(appended_, position);
    }
    // The twins part here: one is set to the complete text again, the other gets only the new
    // piece at position end. wholeText_ must grow first, since the whole twin is filled from it.
    void AppendToConsoleView(std::size_t end, const std::string& text) override
    {
        ++appends;
        wholeText_ += text;
        SetWindowTextA(whole_, wholeText_.c_str());
        AppendToConsoleViewBox(appended_, end, text);
    }
    // Counted because a controller that only ever called SetText would keep the twins equal
    // without trying the append at all; the test asks for a minimum at its end.
    int appends = 0;
    // The whole twin takes its text whole and is put back where the player had it.
    void PutConsoleViewInPlace(std::size_t from, const std::string& text) override
    {
        ++inPlace;
        // The new text replaces everything from position from onwards: "start\r\nab" with from 7
        // and "xy" becomes "start\r\nxy". A from beyond the end would make substr throw.
        wholeText_ = wholeText_.substr(0, from) + text;
        DWORD selStart = 0;
        DWORD selEnd = 0;
        // Selection and top line are read before the text is set, because SetWindowText resets
        // both.
        SendMessageA(whole_, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
        const LRESULT firstLine = SendMessageA(whole_, EM_GETFIRSTVISIBLELINE, 0, 0);
        SetWindowTextA(whole_, wholeText_.c_str());
        SendMessageA(whole_, EM_SETSEL, selStart, selEnd);
        SendMessageA(whole_, EM_LINESCROLL, 0, firstLine - SendMessageA(whole_, EM_GETFIRSTVISIBLELINE, 0, 0));
        PutConsoleViewBoxInPlace(appended_, from, text);
    }
    int inPlace = 0;
    // Only the appended twin is asked. Its answer stands for both as long as they scroll alike,
    // which the test compares before and after every tick.
    bool ConsoleViewAtEnd() override
    {
        const ScrollRange lines = ConsoleViewBoxLines(appended_, lineHeight);
        return lines.position >= LastScrollPosition(lines);
    }
    // In pixels. The fixture sets it from the font's real metrics before it creates the
    // controller; 1 is only a placeholder that avoids a height of zero.
    int lineHeight = 1;
    // What the controller's calls add up to, kept apart from the windows so that the boxes can be
    // checked against it.
    const std::string& WholeText() const { return wholeText_; }

    // Stays wide whatever SetWidth is told, so opening and closing the panel never resizes the
    // twins.
    Twips Width() override { return kWideWidth; }
    void SetWidth(Twips) override {}
    float TwipsPerPixelX() override { return 15; }
    bool IsMinimised() override { return false; }
    void RestoreNormal() override {}
    void Show() override {}
    void Hide() override {}
    void Refresh() override {}
    void SetTextColour(Form1Control, Colour) override {}
    void SetLineVisible(PanelLine, bool) override {}
    std::string Text(Form1TextBox) override { return {}; }
    bool TextFitsCodePage(Form1TextBox) override { return true; }
    void SetSendTimer(std::optional<int>) override {}
    void SetCommandLineWaiting(bool) override {}
    void SetFocus(Form1Control) override {}
    void SetViewTimerEnabled(bool) override {}
    bool IsChecked() override { return false; }
    void SetChecked(bool) override {}
    void SelectListIndex(int) override {}
    void ShowMessage(const std::string&, const std::string&, unsigned) override {}
    ScreenPoint CursorPos() override { return {}; }
    void SetForegroundWindow() override {}
    NativeHandle WindowHandle() override { return 0; }
    NativeHandle IconHandle() override { return 0; }
    void NotifyIcon(TrayCommand, const TrayIcon&) override {}
    void EndProgram() override {}
    ScreenRect WindowRect() override { return {}; }
    ScreenPoint ScreenPointOf(Twips, Twips) override { return {}; }
    ScreenRect WorkArea() override { return {}; }
    void MoveTo(ScreenPoint) override {}
    std::optional<WindowMenuItem> TrackWindowMenu(ScreenPoint, bool, bool) override { return std::nullopt; }
    void SetLabelText(Form1Control, const std::string&) override {}
    void RefuseEdit(Form1TextBox, const std::string&, const std::string&, const std::string&) override {}
    void SelectAll(Form1TextBox) override {}
    std::string NameBoxText() override { return {}; }
    bool NameBoxFitsCodePage() override { return true; }
    void SetNameBoxText(const std::string&) override {}
    void RefuseNameBoxEdit(const std::string&, const std::string&, const std::string&) override {}

private:
    // Neither window is owned here: the fixture creates both and destroys them with their parent.
    HWND whole_;
    HWND appended_;
    std::string wholeText_;
};

// Time stands still for the controller, so the outcome doesn't depend on how fast the test machine
// runs.
class StoppedClock final : public Clock {
public:
    double Seconds() override { return 0.0; }
};

class ConsoleViewAppendTest : public ::testing::Test {
protected:
    // The order matters: the view needs both boxes, and the controller needs the finished view.
    ConsoleViewAppendTest()
    {
        parent_ = CreateWindowExA(0, "STATIC", "console view twins", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 240,
            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        // ConsoleView's size at 15 twips to the pixel: 3615 x 1200 twips.
        whole_ = MakeBox(0);
        // Starts at 300, clear of the first box, which ends at 241, so neither twin covers the
        // other.
        appended_ = MakeBox(300);
        console_.echo = false;
        view_.emplace(whole_, appended_);
        HDC dc = GetDC(appended_);
        // A fresh device context doesn't carry the font set by WM_SETFONT, so the boxes' font is
        // selected before measuring. The old one is put back before the context is released.
        HGDIOBJ before = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, before);
        ReleaseDC(appended_, dc);
        view_->lineHeight = std::max(static_cast<int>(metrics.tmHeight), 1);
        controller_.emplace(sim_, settings_, *view_, clock_);
    }
    // Destroying the parent destroys both boxes with it. The controller and the view go
    // afterwards, as members.
    ~ConsoleViewAppendTest() override { DestroyWindow(parent_); }

    // A Unicode window, as the program's own boxes are.
    HWND MakeBox(int left)
    {
        HWND box = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | kConsoleViewStyle, left, 10, 241, 80,
            parent_, nullptr, GetModuleHandleA(nullptr), nullptr);
        SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        // Zero asks for the largest limit an edit box allows, so the long session is not cut short
        // by the default one.
        SendMessageA(box, EM_SETLIMITTEXT, 0, 0);
        return box;
    }

    // The player does the same to both boxes.
    void Both(UINT message, WPARAM wParam, LPARAM lParam)
    {
        SendMessageA(whole_, message, wParam, lParam);
        SendMessageA(appended_, message, wParam, lParam);
    }

    void Compare(const std::string& step)
    {
        SCOPED_TRACE(step);
        const BoxLook whole = LookOf(whole_);
        ExpectAlike(whole, LookOf(appended_));
        // The twins agreeing is not enough: both could have lost the same characters.
        EXPECT_EQ(whole.text, view_->WholeText()) << "the box holds what it was given";
    }
    // After a tick the view shows the console as it is.
    void CompareWithConsole(const std::string& step)
    {
        Compare(step);
        // Holds only after a tick, since before it the console may have printed what the view has
        // not read yet. Once the game's window is gone, the view is expected to show the notice
        // instead.
        EXPECT_EQ(
            LookOf(whole_).text, sim_.Exists(console_.window) ? sim_.TextOf(console_.pane) : "Jedi Academy not found.");
    }

    HWND parent_ = nullptr;
    HWND whole_ = nullptr;
    HWND appended_ = nullptr;
    SimDesktop sim_;
    SimConsole console_{sim_};
    MemorySettingsStore settings_;
    StoppedClock clock_;
    // Optional because it can only be built once the windows exist. Declared before the
    // controller, so it is destroyed after it.
    std::optional<TwinBoxView> view_;
    std::optional<Form1Controller> controller_;
};

// Numbers the lines from 0 and pads each with dots up to width, never cutting a longer one.
// Lines("Kyle: a long line", 1, 400) gives 19 characters, 381 dots and a line break.
std::string Lines(const std::string& stem, int count, std::size_t width = 0)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string line = stem + " " + std::to_string(i);
        line.resize(std::max(line.size(), width), '.');
        text += line + "\r\n";
    }
    return text;
}

TEST_F(ConsoleViewAppendTest, AppendingLooksExactlyAsSettingTheWholeText)
{
    struct Step {
        const char* name;
        std::function<void()> act; // the console's or the player's doing before the tick
    };
    // One continuous session: each step starts from the text, selection and scroll position the
    // earlier ones left, so moving or removing one changes what the later ones test.
    const Step steps[] = {
        {"thirty lines", [&] { console_.Print(Lines("Kyle: hello", 30)); }},
        {"nothing new after scrolling to the top", [&] { Both(WM_VSCROLL, SB_TOP, 0); }},
        {"a line while scrolled to the top", [&] { console_.PrintLine("Bob connected"); }},
        {"a line while scrolled up with a selection",
            [&] {
                Both(EM_LINESCROLL, 0, -6);
                Both(EM_SETSEL, 12, 40);
                console_.PrintLine("Bob has become engaged in a duel with Padawan!");
            }},
        {"back at the end, a line wider than the box",
            [&] {
                Both(WM_VSCROLL, SB_BOTTOM, 0);
                // 400 characters can't fit in a box 241 pixels wide, which makes sideways
                // scrolling possible for the next step.
                console_.Print(Lines("Kyle: a long line", 1, 400));
            }},
        {"a short line while scrolled to the right",
            [&] {
                for (int page = 0; page < 3; ++page)
                    Both(WM_HSCROLL, SB_PAGERIGHT, 0);
                console_.PrintLine("short");
            }},
        {"the rest of a line without its break", [&] { console_.Print("partial"); }},
        {"its break", [&] { console_.Print(" line\r\n"); }},
        {"same length, other text",
            [&] {
                // With the length unchanged, a view that compared only lengths would miss this
                // change.
                std::string text = sim_.TextOf(console_.pane);
                text[0] = 'X';
                sim_.SetText(console_.pane, text);
            }},
        {"a line after scrolling to the middle",
            [&] {
                Both(WM_VSCROLL, SB_TOP, 0);
                Both(EM_LINESCROLL, 0, 10);
                console_.PrintLine("Padawan died.");
            }},
        {"cleared while scrolled to the middle", [&] { sim_.SetText(console_.pane, ""); }},
        {"a line into the empty console", [&] { console_.PrintLine("after the clear"); }},
        {"nearly full", [&] { console_.Print(Lines("Message of the day: welcome, be nice", 700)); }},
        {"ten more lines", [&] { console_.Print(Lines("Kyle: chat", 10)); }},
        {"trimmed at the top, as the game does when full",
            [&] {
                // Drops the first line and adds one at the end: "a\r\nb\r\n" becomes "b\r\nBob
                // connected\r\n". The old text is no longer the beginning of the new one, so
                // adding the last line alone would leave the view wrong.
                const std::string text = sim_.TextOf(console_.pane);
                sim_.SetText(console_.pane, text.substr(text.find("\r\n") + 2) + "Bob connected\r\n");
            }},
        {"the game gone", [&] { console_.Close(); }},
        {"the game back",
            [&] {
                console_.Open();
                console_.PrintLine("Loading dll file cgame.");
            }},
        {"lines while the panel is closed, then opened",
            [&] {
                // The twelve lines are printed between closing and opening, and must all be in the
                // view after the tick that follows.
                controller_->ClosePanelClick();
                console_.Print(Lines("Kyle: unseen", 12));
                controller_->ConsoleClick();
            }},
    };
    console_.PrintLine("start");
    controller_->Load();
    controller_->ConsoleClick();
    Compare("opened");
    for (const Step& step : steps) {
        step.act();
        // Checked before the tick too, so a difference caused by the player's own move is not
        // blamed on the refresh.
        Compare(std::string(step.name) + ", before the tick");
        controller_->ViewTick();
        CompareWithConsole(step.name);
    }
    // The session went through the appending path, and kept the player's place where it
    // was scrolled up.
    EXPECT_GE(view_->appends, 6);
    EXPECT_GE(view_->inPlace, 4);
}

} // namespace
} // namespace moxtrel::win32
