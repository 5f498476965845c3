// The console window as its peers find it: class, title, size, style and the children in
// the order both walks meet them; the buttons; the error state.

#include "StandinTestSupport.h"

#include <gtest/gtest.h>

namespace moxtrel::standin {
namespace {

using namespace support;

// Looks at the console through plain Win32 calls, as another program would, and compares what it
// finds with fixed lists. The two walks return child handles, and Seen turns them into class and
// text pairs that can be compared and printed. Further tests press the buttons by message, close
// the window in several ways and put the console into its error state. Lookup by class and the
// clipboard are shared by the whole desktop, so no second console may be open meanwhile.
struct ChildSeen {
    std::string className;
    std::string text;
    bool operator==(const ChildSeen& other) const { return className == other.className && text == other.text; }
};

// GoogleTest finds this by its name and the argument's namespace, and uses it to show class and
// text in a failed comparison instead of raw bytes.
void PrintTo(const ChildSeen& child, std::ostream* out)
{
    *out << child.className << " \"" << child.text << "\"";
}

std::vector<HWND> ChildrenBySiblingWalk(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM into)
{
    reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
    // TRUE keeps the enumeration going; FALSE would end it after the first child.
    return TRUE;
}

std::vector<HWND> ChildrenByEnumeration(HWND window)
{
    std::vector<HWND> children;
    // The address of the local list can be passed because EnumChildWindows makes its callbacks
    // before it returns. Unlike the sibling walk it also goes into children of children, so equal
    // results also mean that nothing is nested.
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::vector<ChildSeen> Seen(const std::vector<HWND>& children)
{
    std::vector<ChildSeen> seen;
    for (HWND child : children)
        seen.push_back({ClassOf(child), TextOf(child)});
    return seen;
}

LONG StyleOf(HWND window)
{
    return GetWindowLongA(window, GWL_STYLE);
}

class StandinWindow : public ::testing::Test {
protected:
    StandinConsole console{"Padawan", true};
};

TEST_F(StandinWindow, IsTheTopLevelConsoleTheCompanionLooksFor)
{
    EXPECT_EQ(FindWindowA(ConsoleClassName, nullptr), console.Window());
    EXPECT_EQ(TextOf(console.Window()), "Jedi Knight Academy MP Console");
    // For a popup window GetParent returns the owner, so null here means the console has no owner
    // either.
    EXPECT_EQ(GetParent(console.Window()), nullptr);

    RECT client{};
    ASSERT_TRUE(GetClientRect(console.Window(), &client));
    EXPECT_EQ(client.right - client.left, 600);
    EXPECT_EQ(client.bottom - client.top, 450);

    const LONG style = StyleOf(console.Window());
    // Compared with the whole mask, because WS_CAPTION consists of two bits and a test for
    // non-zero would pass with only one of them set.
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(style & (WS_CHILD | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
}

TEST(StandinWindowShowing, IsShownUnlessAskedToHide)
{
    StandinConsole shown;
    EXPECT_TRUE(IsWindowVisible(shown.Window()));
    // Closed before the hidden one is built, so the two consoles do not exist side by side.
    shown.Close();
    StandinConsole hidden("Padawan", true);
    EXPECT_FALSE(IsWindowVisible(hidden.Window()));
}

TEST_F(StandinWindow, BothWalksMeetTheFiveChildrenInCreationOrder)
{
    const std::vector<ChildSeen> expected = {
        {"Edit", ""}, {"Button", "Copy"}, {"Button", "Clear"}, {"Button", "Quit"}, {"Edit", ""}};
    const std::vector<HWND> walked = ChildrenBySiblingWalk(console.Window());
    EXPECT_EQ(Seen(walked), expected);
    EXPECT_EQ(ChildrenByEnumeration(console.Window()), walked);
    // Stops the test here if the count is wrong, because the indexing below would run past the
    // end. The handles are compared as well, since the input line and the pane are both empty Edit
    // controls and look the same in the list.
    ASSERT_EQ(walked.size(), 5u);
    EXPECT_EQ(walked[0], console.InputLine());
    EXPECT_EQ(walked[4], console.OutputPane());
}

TEST_F(StandinWindow, InputLineScrollsAndThePaneIsAReadOnlyWrappingBox)
{
    const LONG input = StyleOf(console.InputLine());
    EXPECT_NE(input & ES_AUTOHSCROLL, 0);
    EXPECT_EQ(input & ES_MULTILINE, 0);

    const LONG pane = StyleOf(console.OutputPane());
    EXPECT_EQ(pane & (ES_MULTILINE | ES_READONLY | WS_VSCROLL), ES_MULTILINE | ES_READONLY | WS_VSCROLL);
    EXPECT_EQ(pane & (WS_HSCROLL | ES_AUTOHSCROLL), 0);
    EXPECT_EQ(SendMessageA(console.OutputPane(), EM_GETLIMITTEXT, 0, 0), 32767);

    // A long line wraps on screen, yet the text holds a break only where one was printed.
    const std::string line(400, 'w');
    console.PrintLine(line);
    // Without wrapping there would be two lines, the 400 characters and the empty one after the
    // break, so more than two proves the wrap.
    EXPECT_GT(SendMessageA(console.OutputPane(), EM_GETLINECOUNT, 0, 0), 2);
    EXPECT_EQ(TextOf(console.OutputPane()), line + "\r\n");
}

std::string ClipboardText()
{
    std::string text;
    // Another program may be holding the clipboard open. The marker text makes that readable in
    // the failed comparison.
    if (!OpenClipboard(nullptr))
        return "<clipboard not available>";
    // The handle stays the clipboard's property, so it is locked and unlocked but not freed, and
    // the text is copied before the clipboard is closed.
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* locked = static_cast<const char*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

HWND ButtonNamed(const StandinConsole& console, const char* text)
{
    return FindWindowExA(console.Window(), nullptr, "Button", text);
}

TEST_F(StandinWindow, CopyTakesTheWholeOutputAndClearEmptiesIt)
{
    console.PrintLine("Bob connected");
    console.PrintLine("Bob entered the game");
    // BM_CLICK acts like a press and release of the mouse on the button. As it is sent and not
    // posted, the copy is done when the call returns.
    SendMessageA(ButtonNamed(console, "Copy"), BM_CLICK, 0, 0);
    EXPECT_EQ(ClipboardText(), "Bob connected\r\nBob entered the game\r\n");

    SendMessageA(ButtonNamed(console, "Clear"), BM_CLICK, 0, 0);
    EXPECT_EQ(console.PaneText(), "");
    console.PrintLine("after");
    EXPECT_EQ(console.PaneText(), "after\r\n");
}

struct ClosingCase {
    const char* how;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*close)(StandinConsole&);
};

const ClosingCase ClosingCases[] = {
    {"Quit button", [](StandinConsole& c) { SendMessageA(ButtonNamed(c, "Quit"), BM_CLICK, 0, 0); }},
    {"WM_CLOSE", [](StandinConsole& c) { SendMessageA(c.Window(), WM_CLOSE, 0, 0); }},
    {"Close()", [](StandinConsole& c) { c.Close(); }},
};

TEST(StandinWindowClosing, EveryWayOfQuittingLeavesNoWindowBehind)
{
    for (const ClosingCase& closing : ClosingCases) {
        SCOPED_TRACE(closing.how);
        StandinConsole console("Padawan", true);
        // Kept from before the close, because Window() returns null afterwards and IsWindow needs
        // the old handle.
        const HWND window = console.Window();
        closing.close(console);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(FindWindowA(ConsoleClassName, nullptr), nullptr);
        EXPECT_EQ(console.Window(), nullptr);
        EXPECT_EQ(console.InputLine(), nullptr);
        EXPECT_EQ(console.OutputPane(), nullptr);
        // The game is gone: printing and frames do nothing.
        console.PrintLine("nobody sees this");
        console.RunFrame();
        EXPECT_EQ(console.PaneText(), "");
    }
}

TEST_F(StandinWindow, AFatalErrorAddsTheSunkenBoxAndRemovesTheInputLine)
{
    console.PrintLine("Loading dll file cgame.");
    // Echoed into the pane at once, but left waiting for a frame, which the end of this test
    // relies on.
    TypeLine(console, "bow");
    console.EnterErrorState("Couldn't load default.cfg");

    // The input line is gone from the front, the others keep their order, and the error box comes
    // last. The pane keeps its text, so what was printed before the error can still be read.
    const std::vector<ChildSeen> expected = {{"Button", "Copy"}, {"Button", "Clear"}, {"Button", "Quit"},
        {"Edit", "Loading dll file cgame.\r\n]bow\r\n"}, {"Static", "Couldn't load default.cfg"}};
    const std::vector<HWND> walked = ChildrenBySiblingWalk(console.Window());
    EXPECT_EQ(Seen(walked), expected);
    EXPECT_EQ(ChildrenByEnumeration(console.Window()), walked);
    ASSERT_EQ(walked.size(), 5u);
    EXPECT_EQ(walked[3], console.OutputPane());
    EXPECT_EQ(walked[4], console.ErrorBox());
    EXPECT_NE(StyleOf(console.ErrorBox()) & SS_SUNKEN, 0);
    EXPECT_EQ(console.InputLine(), nullptr);

    // A stopped game runs no frame: what was typed before the error is never executed.
    console.RunFrame();
    EXPECT_TRUE(Commands(console).empty());
}

} // namespace
} // namespace moxtrel::standin
