// Moxtrel driven by real input: keystrokes and mouse buttons through SendInput, as a
// user's keyboard and mouse give them, with the focus read back from Moxtrel's thread.

#include "EndToEndFixture.h"

#include "mainwindow/core/Form1Layout.h"

#include <string>
#include <vector>

namespace moxtrel::testing {
namespace {

void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD virtualKey, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

void Press(WORD virtualKey, bool shift = false)
{
    std::vector<INPUT> inputs;
    if (shift)
        inputs.push_back(Key(VK_SHIFT, 0));
    inputs.push_back(Key(virtualKey, 0));
    inputs.push_back(Key(virtualKey, KEYEVENTF_KEYUP));
    if (shift)
        inputs.push_back(Key(VK_SHIFT, KEYEVENTF_KEYUP));
    Send(inputs);
}

// Each character as the keyboard gives it, whatever the keyboard layout.
void TypeKeys(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        for (DWORD flags : {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
            INPUT input = Key(0, flags);
            input.ki.wScan = static_cast<WORD>(c);
            inputs.push_back(input);
        }
    }
    Send(inputs);
}

// A mouse event at a point of the screen, in the input's absolute scale of 0 to 65535.
INPUT Mouse(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// Two presses at one place, as quick as a hand gives them.
bool DoubleClick(HWND window, POINT client)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    Send({Mouse(screen, 0)});
    if (!WaitUntil([&] {
            POINT at{};
            return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
        }))
        return false;
    Send({Mouse(screen, MOUSEEVENTF_LEFTDOWN), Mouse(screen, MOUSEEVENTF_LEFTUP), Mouse(screen, MOUSEEVENTF_LEFTDOWN),
        Mouse(screen, MOUSEEVENTF_LEFTUP)});
    return true;
}

std::wstring WideText(HWND box)
{
    wchar_t buffer[256] = {};
    SendMessageW(box, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

HWND MessageBoxTitled(const char* title)
{
    HWND box = FindWindowA("#32770", title);
    return box && IsWindowVisible(box) ? box : nullptr;
}

class RealInputTest : public EndToEndTest {
protected:
    // Moxtrel in the foreground, with the focus where it starts.
    bool Start(const std::string& tag)
    {
        if (!StartConsole(tag, ConsoleScript()))
            return false;
        form1_ = StartMoxtrel(tag);
        if (!form1_.Window() || !WaitUntil([&] { return CommandSent("name"); }))
            return false;
        SetForegroundWindow(form1_.Window());
        return WaitUntil([&] { return GetForegroundWindow() == form1_.Window(); });
    }

    HWND Focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(form1_.Window(), nullptr), &info))
            return nullptr;
        return info.hwndFocus;
    }
    bool FocusComesTo(Form1Control control) const
    {
        return WaitUntil([&] { return Focus() == form1_.Control(control); }, 10000);
    }

    // A command that comes after everything typed before it: once it is in the
    // transcript, so is all that went before. From the rule list, with the panel closed.
    bool SendMarker(const std::string& marker)
    {
        form1_.ClickLabel(Form1Control::Label5);
        if (!WaitUntil([&] { return form1_.WidthPixels() == 450; }) || !FocusComesTo(Form1Control::List1))
            return false;
        Press(VK_TAB, true);
        if (!FocusComesTo(Form1Control::Text4))
            return false;
        TypeKeys(std::wstring(marker.begin(), marker.end()));
        Press(VK_RETURN);
        return WaitUntil([&] { return CommandSent(marker); });
    }

    Form1Driver form1_{nullptr};
};

TEST_F(RealInputTest, TabGoesRoundTheVisibleInputControlsInTableOrder)
{
    ASSERT_TRUE(Start("tab-order"));
    ASSERT_TRUE(FocusComesTo(Form1Control::List1)) << "the focus starts on the rule list";

    using C = Form1Control;
    for (C next : {C::UserName, C::Check1, C::Text1, C::List1}) {
        Press(VK_TAB);
        ASSERT_TRUE(FocusComesTo(next)) << static_cast<int>(next);
    }
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(C::Text1)) << "Shift+Tab goes back, round the end";

    form1_.ClickLabel(C::Label5);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));
    for (C next : {C::Text3, C::Text4, C::List1, C::UserName, C::Check1, C::Text1, C::Text3}) {
        Press(VK_TAB);
        ASSERT_TRUE(FocusComesTo(next)) << "panel open: " << static_cast<int>(next);
    }
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(C::Text1));
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(RealInputTest, ArrowsMoveInTheListAndSpaceSwitchesTheRuleAsTheMouseWould)
{
    ASSERT_TRUE(Start("arrows"));
    ASSERT_TRUE(FocusComesTo(Form1Control::List1));
    Press(VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return form1_.ListSelection() == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return form1_.Text(Form1Control::Text1) == "Good fight, %n!"; }));
    EXPECT_TRUE(form1_.IsChecked());

    Press(VK_TAB);
    Press(VK_TAB);
    ASSERT_TRUE(FocusComesTo(Form1Control::Check1));
    Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return !form1_.IsChecked(); }));

    // Enter outside the command line does nothing: no character, no command.
    Press(VK_TAB);
    ASSERT_TRUE(FocusComesTo(Form1Control::Text1));
    Press(VK_RETURN);
    Press(VK_TAB, true);
    Press(VK_TAB, true);
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(Form1Control::List1));
    Press(VK_UP);
    ASSERT_TRUE(WaitUntil([&] { return form1_.ListSelection() == 0; }));
    Press(VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return form1_.ListSelection() == 1; }));
    EXPECT_FALSE(form1_.IsChecked()) << "rule 2's switch was turned off by Space";
    EXPECT_EQ(form1_.Text(Form1Control::Text1), "Good fight, %n!") << "Enter typed nothing";
    EXPECT_EQ(Commands(), std::vector<std::string>{"name"});
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(RealInputTest, ClosingThePanelTakesTheFocusOutOfTheHiddenCommandLine)
{
    ASSERT_TRUE(Start("hidden-line"));
    ASSERT_TRUE(FocusComesTo(Form1Control::List1));
    form1_.ClickLabel(Form1Control::Label5);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(Form1Control::Text4));

    form1_.ClickLabel(Form1Control::Label7); // "Close"
    ASSERT_TRUE(FocusComesTo(Form1Control::List1));
    TypeKeys(L"say typed into the hidden box");
    Press(VK_RETURN);

    ASSERT_TRUE(SendMarker("echo marker"));
    EXPECT_FALSE(CommandSent("say typed into the hidden box"));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"name", "echo marker"}));

    // The same when the window goes to the notification area from the command line.
    ASSERT_TRUE(FocusComesTo(Form1Control::Text4));
    form1_.ClickLabel(Form1Control::Label3); // "_"
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1_.Window()); }));
    PostMessageA(form1_.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(kTrayLeftButtonUp, 0)); // the icon's release
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(form1_.Window()) != FALSE; }));
    EXPECT_TRUE(FocusComesTo(Form1Control::List1));
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(RealInputTest, ADoubleClickOnALabelActsOnce)
{
    ASSERT_TRUE(Start("double-click"));
    HWND window = form1_.Window();

    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::Label5))); // "Console"
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));

    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(Form1Control::Text4));
    TypeKeys(L"echo once");
    ASSERT_TRUE(WaitUntil([&] { return form1_.Text(Form1Control::Text4) == "echo once"; }));
    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::Label6))); // "Send"
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("echo once"); }));
    TypeKeys(L"echo after");
    Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("echo after"); }));
    // The console echoes every Enter on its input line, an empty one too.
    std::vector<std::string> echoes;
    for (const std::string& print : TextsOfKind(console_->Transcript(), "print")) {
        if (print.rfind("]", 0) == 0)
            echoes.push_back(print);
    }
    EXPECT_EQ(echoes, (std::vector<std::string>{"]name", "]echo once", "]echo after"}))
        << "no empty command from a second click";

    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::Label7))); // "Close"
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 193; }));

    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::Label3))); // "_"
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(kTrayLeftButtonUp, 0)); // the icon's release
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));

    SetForegroundWindow(window);
    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::Label2))); // "X"
    EXPECT_TRUE(WaitForMoxtrelExit());
}

TEST_F(RealInputTest, ACommandTheGameCannotShowStaysInTheCommandLineWithTheReason)
{
    ASSERT_TRUE(Start("code-page"));
    form1_.ClickLabel(Form1Control::Label5);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(Form1Control::Text4));
    HWND line = form1_.Control(Form1Control::Text4);

    // é ö € are in the code page: they reach the game as its bytes.
    TypeKeys(L"say \u00e9 \u00f6 \u20ac");
    Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("say \xE9 \xF6 \x80"); }));

    TypeKeys(L"say \u041f\u0440\u0438\u0432\u0435\u0442");
    ASSERT_TRUE(WaitUntil([&] { return WideText(line).size() == 10; }));
    Press(VK_RETURN);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = MessageBoxTitled(kUnshowableTitle)) != nullptr; }));
    EXPECT_EQ(MessageBoxText(box), kUnshowableCommand);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return MessageBoxTitled(kUnshowableTitle) == nullptr; }));
    EXPECT_EQ(WideText(line), L"say \u041f\u0440\u0438\u0432\u0435\u0442") << "the line keeps the command";

    // The template editor does not take such a character.
    Press(VK_TAB, true);
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(Form1Control::Text1));
    TypeKeys(L"\u041f");
    ASSERT_TRUE(WaitUntil([&] { return (box = MessageBoxTitled(kUnshowableTitle)) != nullptr; }));
    EXPECT_EQ(MessageBoxText(box), kUnshowableEdit);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return MessageBoxTitled(kUnshowableTitle) == nullptr; }));
    EXPECT_EQ(form1_.Text(Form1Control::Text1), "Good luck, %n.");

    EXPECT_EQ(Commands(), (std::vector<std::string>{"name", "say \xE9 \xF6 \x80"}));
    EXPECT_TRUE(CloseMoxtrel());
}

} // namespace
} // namespace moxtrel::testing
