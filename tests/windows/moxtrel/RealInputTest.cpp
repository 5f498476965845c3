// Moxtrel driven by real input: keystrokes and mouse buttons through SendInput, as a
// user's keyboard and mouse give them, with the focus read back from Moxtrel's thread.

#include "EndToEndFixture.h"
#include "RealInput.h"
#include "Screenshot.h"

#include "mainwindow/Form1Layout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace moxtrel::testsupport {
namespace {

// Two presses at one place, as quick as a hand gives them.
bool DoubleClick(HWND window, POINT client)
{
    // SendInput aims in screen pixels, while the callers give a point inside the window, wherever
    // the window stands at that moment.
    POINT screen = client;
    ClientToScreen(window, &screen);
    if (!PointerTo(screen))
        return false;
    // One SendInput call carries all four events, so no other input can come between them and the
    // second press falls well within the double-click time. Two separate clicks could be pulled
    // apart by a busy machine.
    Send({Mouse(screen, MOUSEEVENTF_LEFTDOWN), Mouse(screen, MOUSEEVENTF_LEFTUP), Mouse(screen, MOUSEEVENTF_LEFTDOWN),
        Mouse(screen, MOUSEEVENTF_LEFTUP)});
    // True says that the input was sent, not that Moxtrel has handled it; the callers wait for the
    // effect.
    return true;
}

// Reads the text as UTF-16, so that a character outside the code page would show up as itself and
// not as a substitute. The result ends at 255 characters, and is empty if the message brings
// nothing.
std::wstring WideText(HWND box)
{
    wchar_t buffer[256] = {};
    SendMessageW(box, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// #32770 is the window class of dialogs and message boxes. A box that exists but is not shown yet
// counts as none, so a caller that polls goes on until the user could see it.
HWND MessageBoxTitled(const char* title)
{
    HWND box = FindWindowA("#32770", title);
    return box && IsWindowVisible(box) ? box : nullptr;
}

// A shown tooltip window of the owner's: the refusal's tip.
HWND ShownTipOf(HWND owner)
{
    // With no parent given the search runs over top-level windows, and each tip found is the place
    // to go on from. Other programs have tooltip windows too, often hidden ones, hence the check
    // of owner and visibility.
    for (HWND tip = FindWindowExA(nullptr, nullptr, "tooltips_class32", nullptr); tip;
         tip = FindWindowExA(nullptr, tip, "tooltips_class32", nullptr)) {
        if (GetWindow(tip, GW_OWNER) == owner && IsWindowVisible(tip))
            return tip;
    }
    return nullptr;
}

// A message box of Moxtrel's: owned by its window, centred on it, in front.
::testing::AssertionResult IsOwnedCentredAndInFront(HWND box, HWND window)
{
    if (GetWindow(box, GW_OWNER) != window)
        return ::testing::AssertionFailure() << "not owned by the window";
    RECT boxArea{};
    RECT windowArea{};
    GetWindowRect(box, &boxArea);
    GetWindowRect(window, &windowArea);
    // Left plus right is twice the centre, which avoids halves: a box from 100 to 301 over a
    // window from 50 to 350 gives 401 - 400 = 1, half a pixel off. The limit of 2 thus allows one
    // pixel each way, and the message divides by 2 to report pixels.
    const long dx = (boxArea.left + boxArea.right) - (windowArea.left + windowArea.right);
    const long dy = (boxArea.top + boxArea.bottom) - (windowArea.top + windowArea.bottom);
    if (dx < -2 || dx > 2 || dy < -2 || dy > 2)
        return ::testing::AssertionFailure() << "off the window's centre by " << dx / 2 << ", " << dy / 2;
    if (GetForegroundWindow() != box)
        return ::testing::AssertionFailure() << "not in front";
    return ::testing::AssertionSuccess();
}

// Start comes first in a test: it provides the form1_ that the other helpers work on, and brings
// the window to the front, where real keystrokes land. Moxtrel handles input in its own time, so
// the helpers poll for a result after sending keys.
class RealInputTest : public EndToEndTest {
protected:
    // Moxtrel in the foreground, with the focus where it starts.
    bool Start(const std::string& tag, const std::string& playerName = "Padawan")
    {
        return StartInFront(tag, form1_, playerName);
    }

    HWND Focus() const
    {
        // GetFocus would tell only of the test's own thread; this call reads the state of the
        // thread that owns Moxtrel's window. It fails unless cbSize is set beforehand.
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
    // A drawn label has no window of its own: the window holds the focus for it.
    bool FocusComesToALabel() const
    {
        // The answer is the same for every label, so it cannot tell which one has the stop. The
        // tests know that from the number of Tabs pressed, or from what a key then does.
        return WaitUntil([&] { return Focus() == form1_.Window(); }, 10000);
    }
    // From the rule list back round the title strip's "_" and "?" to the command line.
    bool BackFromTheListToTheCommandLine() const
    {
        // Three steps are right only with the panel open: "_", "?", the command line. With it
        // closed the third stop is the message box, and the check below fails.
        for (int i = 0; i < 3; ++i)
            Press(VK_TAB, true);
        return FocusComesTo(Form1Control::CommandLine);
    }

    // A command that comes after everything typed before it: once it is in the
    // transcript, so is all that went before. From the rule list, with the panel closed.
    bool SendMarker(const std::string& marker)
    {
        form1_.ClickLabel(Form1Control::ConsoleLabel);
        // Both must hold before the keys go out: the command line is a stop only once the panel is
        // open, and the count of Shift+Tabs starts at the rule list.
        if (!WaitUntil([&] { return form1_.WidthPixels() == 450; }) || !FocusComesTo(Form1Control::RuleList))
            return false;
        if (!BackFromTheListToTheCommandLine())
            return false;
        // Widening char by char is right for plain ASCII, so a marker should hold nothing else.
        TypeKeys(std::wstring(marker.begin(), marker.end()));
        Press(VK_RETURN);
        return WaitUntil([&] { return CommandSent(marker); });
    }

    // A drawn label's box, in the window's pixels.
    RECT LabelArea(Form1Control label) const
    {
        const POINT centre = form1_.LabelCentre(label);
        for (const ControlRow& row : kForm1Controls) {
            if (row.id == label) {
                // The table's sizes are divided by 15 and rounded to the nearest pixel: 240 gives
                // 16. For an odd size the extra pixel goes to the right and the bottom: a width of
                // 17 runs from centre - 8 to centre + 9, so none is lost.
                const int width = static_cast<int>(row.width / 15.0f + 0.5f);
                const int height = static_cast<int>(row.height / 15.0f + 0.5f);
                return RECT{centre.x - width / 2, centre.y - height / 2, centre.x + (width + 1) / 2,
                    centre.y + (height + 1) / 2};
            }
        }
        return RECT{};
    }
    // The dotted focus rectangle round the label's text inverts the black background.
    bool ShowsFocusRectangle(RECT label) const
    {
        const Screenshot shot = Screenshot::OfWindow(form1_.Window());
        // A single pure white pixel in the area is enough, so this works only for a label that
        // shows none without the focus; the test checks that first. A failed screenshot counts as
        // no rectangle, and a polling caller tries again.
        return !shot.Empty() && shot.Contains(label, RGB(255, 255, 255));
    }

    Form1Driver form1_{nullptr};
};

TEST_F(RealInputTest, TabGoesRoundTheVisibleControlsInTheOrderTheyAreSeen)
{
    ASSERT_TRUE(Start("tab-order"));
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList)) << "the focus starts on the rule list";

    // TitleStrip stands for a stop at one of the drawn labels: "Console", "?", "_", "Close".
    using C = Form1Control;
    // A label stop is met when the window itself has the focus. Each stop is awaited before the
    // next Tab, so a failure names the stop where the order broke.
    const auto comesTo = [&](C next) { return next == C::TitleStrip ? FocusComesToALabel() : FocusComesTo(next); };
    for (C next :
        {C::UserName, C::TitleStrip, C::EnableBox, C::TemplateBox, C::TitleStrip, C::TitleStrip, C::RuleList}) {
        Press(VK_TAB);
        ASSERT_TRUE(comesTo(next)) << static_cast<int>(next);
    }
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesToALabel()) << "Shift+Tab goes back, round the end, to \"_\"";

    form1_.ClickLabel(C::ConsoleLabel);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));
    // Two steps back, not three: the focus is still at "_" from the Shift+Tab above, and the click
    // on "Console" is expected not to move it. The stops are "?" and then the command line.
    Press(VK_TAB, true);
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(C::CommandLine));
    for (C next : {C::TitleStrip, C::TitleStrip, C::RuleList, C::UserName, C::TitleStrip, C::EnableBox,
             C::TemplateBox, C::ConsoleView, C::TitleStrip, C::CommandLine}) {
        Press(VK_TAB);
        ASSERT_TRUE(comesTo(next)) << "panel open: " << static_cast<int>(next);
    }
    EXPECT_TRUE(CloseMoxtrel());
}

// As in a dialog: what the player types after Tab replaces the box's text.
TEST_F(RealInputTest, TabIntoTheNameOrTheMessageBoxSelectsItsText)
{
    ASSERT_TRUE(Start("tab-selects", "Rey"));
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    Press(VK_TAB);
    ASSERT_TRUE(FocusComesTo(Form1Control::UserName));
    HWND name = form1_.Control(Form1Control::UserName);
    // EM_GETSEL packs the start into the low word and the end into the high word, so 0 and 3 are
    // the whole of "Rey". Typing over that selection must leave "Kyle", not "ReyKyle".
    EXPECT_TRUE(WaitUntil([&] { return SendMessageA(name, EM_GETSEL, 0, 0) == MAKELONG(0, 3); }));
    TypeKeys(L"Kyle");
    EXPECT_TRUE(WaitUntil([&] { return form1_.Text(Form1Control::UserName) == "Kyle"; }));

    for (int i = 0; i < 3; ++i) // past "Console" and "Enable"
        Press(VK_TAB);
    ASSERT_TRUE(FocusComesTo(Form1Control::TemplateBox));
    HWND message = form1_.Control(Form1Control::TemplateBox);
    const auto length = static_cast<WORD>(form1_.Text(Form1Control::TemplateBox).size());
    // With an empty box, 0 to 0 would pass as a full selection and prove nothing.
    EXPECT_GT(length, 0);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageA(message, EM_GETSEL, 0, 0) == MAKELONG(0, length); }))
        << SendMessageA(message, EM_GETSEL, 0, 0) << " for " << length;
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(RealInputTest, ArrowsMoveInTheListAndSpaceSwitchesTheRuleAsTheMouseWould)
{
    ASSERT_TRUE(Start("arrows"));
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    Press(VK_DOWN);
    // The selection counts from 0, so 1 is the second rule. Waiting for its message next makes
    // sure the boxes show that rule before the switch is read.
    ASSERT_TRUE(WaitUntil([&] { return form1_.ListSelection() == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return form1_.Text(Form1Control::TemplateBox) == "Good fight, %n!"; }));
    EXPECT_TRUE(form1_.IsChecked());

    for (int i = 0; i < 3; ++i)
        Press(VK_TAB); // the name box, "Console", "Enable"
    ASSERT_TRUE(FocusComesTo(Form1Control::EnableBox));
    Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return !form1_.IsChecked(); }));

    // Enter outside the command line does nothing: no character, no command.
    Press(VK_TAB);
    ASSERT_TRUE(FocusComesTo(Form1Control::TemplateBox));
    Press(VK_RETURN);
    // Back over "Enable", "Console" and the name box to the list.
    for (int i = 0; i < 4; ++i)
        Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    // Leaving the rule and coming back fills the boxes afresh, so the checks below see what was
    // kept for the rule and not merely what was left on the screen.
    Press(VK_UP);
    ASSERT_TRUE(WaitUntil([&] { return form1_.ListSelection() == 0; }));
    Press(VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return form1_.ListSelection() == 1; }));
    EXPECT_FALSE(form1_.IsChecked()) << "rule 2's switch was turned off by Space";
    EXPECT_EQ(form1_.Text(Form1Control::TemplateBox), "Good fight, %n!") << "Enter typed nothing";
    // "name" is what Moxtrel asks by itself at the start; a command sent by Enter would stand
    // after it.
    EXPECT_EQ(Commands(), std::vector<std::string>{"name"});
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(RealInputTest, ClosingThePanelTakesTheFocusOutOfTheHiddenCommandLine)
{
    ASSERT_TRUE(Start("hidden-line"));
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    form1_.ClickLabel(Form1Control::ConsoleLabel);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));
    ASSERT_TRUE(BackFromTheListToTheCommandLine());

    form1_.ClickLabel(Form1Control::ClosePanelLabel); // "Close"
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    TypeKeys(L"say typed into the hidden box");
    Press(VK_RETURN);

    // That something was not sent can be checked only after a later command has arrived, hence the
    // marker. It also leaves the panel open and the focus in the command line, which the next part
    // starts from.
    ASSERT_TRUE(SendMarker("echo marker"));
    EXPECT_FALSE(CommandSent("say typed into the hidden box"));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"name", "echo marker"}));

    // The same when the window goes to the notification area from the command line.
    ASSERT_TRUE(FocusComesTo(Form1Control::CommandLine));
    form1_.ClickLabel(Form1Control::TrayLabel); // "_"
    // The window must be seen to go first: otherwise the wait for it to be visible again could
    // succeed at once, before it was ever hidden.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(form1_.Window()); }));
    // The message is posted straight to the window, with the icon's mouse event in the low word of
    // lParam, so the test need not find the icon on the screen.
    PostMessageA(form1_.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(kTrayLeftButtonUp, 0)); // the icon's release
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(form1_.Window()) != FALSE; }));
    EXPECT_TRUE(FocusComesTo(Form1Control::RuleList));
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(RealInputTest, ADoubleClickOnALabelActsOnce)
{
    ASSERT_TRUE(Start("double-click"));
    HWND window = form1_.Window();

    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::ConsoleLabel))); // "Console"
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));

    // This also shows that the panel stayed open: had the second press closed it, three steps back
    // from the list would not reach the command line.
    ASSERT_TRUE(BackFromTheListToTheCommandLine());
    TypeKeys(L"echo once");
    // The text must be complete before the click, or "Send" could take a part of it.
    ASSERT_TRUE(WaitUntil([&] { return form1_.Text(Form1Control::CommandLine) == "echo once"; }));
    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::SendLabel))); // "Send"
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("echo once"); }));
    // A second command after the double click: once it has arrived, anything the second press sent
    // is in the transcript before it.
    TypeKeys(L"echo after");
    Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("echo after"); }));
    // The console echoes every Enter on its input line, an empty one too.
    std::vector<std::string> echoes;
    for (const std::string& print : TextsOfKind(console_->Transcript(), "print")) {
        // An echo is a print that starts with "]". An empty command would appear here as "]"
        // alone, between "]echo once" and "]echo after".
        if (print.rfind("]", 0) == 0)
            echoes.push_back(print);
    }
    EXPECT_EQ(echoes, (std::vector<std::string>{"]name", "]echo once", "]echo after"}))
        << "no empty command from a second click";

    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::ClosePanelLabel))); // "Close"
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 193; }));

    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::TrayLabel))); // "_"
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(kTrayLeftButtonUp, 0)); // the icon's release
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));

    // A real click goes to whatever window lies under the pointer, and after its return this one
    // might be behind another.
    SetForegroundWindow(window);
    ASSERT_TRUE(DoubleClick(window, form1_.LabelCentre(Form1Control::ExitLabel))); // "X"
    EXPECT_TRUE(WaitForMoxtrelExit());
}

// As in the other two boxes: a tip, the focus and the caret stay, nothing else is sent.
TEST_F(RealInputTest, TheCommandLineRefusesACharacterTheGameCannotShowWithATip)
{
    ASSERT_TRUE(Start("code-page"));
    form1_.ClickLabel(Form1Control::ConsoleLabel);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));
    ASSERT_TRUE(BackFromTheListToTheCommandLine());
    HWND line = form1_.Control(Form1Control::CommandLine);

    // é ö € are in the code page: they reach the game as its bytes.
    TypeKeys(L"say \u00e9 \u00f6 \u20ac");
    Press(VK_RETURN);
    // In Windows-1252 these are one byte each: U+00E9 is E9, U+00F6 is F6 and U+20AC is 80.
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("say \xE9 \xF6 \x80"); }));

    // The sent line has to be cleared before more is typed, or the new text would be added to the
    // old.
    ASSERT_TRUE(WaitUntil([&] { return WideText(line).empty(); }));
    TypeKeys(L"say ");
    ASSERT_TRUE(WaitUntil([&] { return WideText(line) == L"say "; }));
    // A Cyrillic letter, which has no byte in that code page.
    TypeKeys(L"\u041f");
    ASSERT_TRUE(WaitUntil([&] { return ShownTipOf(form1_.Window()) != nullptr; })) << "a tip says why";
    // The tip shows that the character has been dealt with, so the checks from here on can read
    // the state once without polling. The caret is at 4, behind the four characters of "say ".
    EXPECT_EQ(MessageBoxTitled(kRefusalTitle), nullptr) << "no box that waits for an answer";
    EXPECT_EQ(Focus(), line) << "the focus stays in the line";
    EXPECT_EQ(WideText(line), L"say ");
    EXPECT_EQ(SendMessageA(line, EM_GETSEL, 0, 0), MAKELONG(4, 4)) << "the caret stays where it was";
    TypeKeys(L"x");
    EXPECT_TRUE(WaitUntil([&] { return WideText(line) == L"say x"; })) << "the next key is the line's";
    Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return CommandSent("say x"); }));

    EXPECT_EQ(Commands(), (std::vector<std::string>{"name", "say \xE9 \xF6 \x80", "say x"}));
    EXPECT_TRUE(CloseMoxtrel());
}

// One text box and how to reach it. The text needs at least three characters, as the test puts the
// caret and then an "x" at position 3. The Tabs are counted with the panel closed: the name box is
// 1 away, the message box 4, past the name box, "Console" and "Enable".
struct RefusalCase {
    Form1Control box;
    int tabsFromTheList;
    const char* text; // what the box holds throughout
};

class RefusalTest : public RealInputTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ARefusedCharacterIsSaidInATipWhileTheFocusAndTheCaretStayAndTheNextKeyCounts)
{
    const RefusalCase& c = GetParam();
    // The control's number keeps the tags of the two runs apart.
    ASSERT_TRUE(Start(std::string("refusal-") + std::to_string(static_cast<int>(c.box))));
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    for (int i = 0; i < c.tabsFromTheList; ++i)
        Press(VK_TAB);
    ASSERT_TRUE(FocusComesTo(c.box));
    HWND box = form1_.Control(c.box);
    ASSERT_TRUE(WaitUntil([&] { return form1_.Text(c.box) == c.text; }));
    // Tab has selected the whole text, and a key would replace it. A bare caret in the middle
    // shows both that the refusal leaves it in place and where the next key lands: "Padawan"
    // becomes "Padxawan".
    SendMessageA(box, EM_SETSEL, 3, 3);

    TypeKeys(L"\u041f");
    ASSERT_TRUE(WaitUntil([&] { return ShownTipOf(form1_.Window()) != nullptr; })) << "a tip says why";
    EXPECT_EQ(MessageBoxTitled(kRefusalTitle), nullptr) << "no box that waits for an answer";
    EXPECT_EQ(Focus(), box) << "the focus stays in the box";
    EXPECT_EQ(form1_.Text(c.box), c.text);
    EXPECT_EQ(SendMessageA(box, EM_GETSEL, 0, 0), MAKELONG(3, 3)) << "the caret stays where it was";
    // A modal box would disable its owner while it is open.
    EXPECT_FALSE(GetWindowLongA(form1_.Window(), GWL_STYLE) & WS_DISABLED);

    TypeKeys(L"x");
    std::string expected = c.text;
    expected.insert(3, "x");
    EXPECT_TRUE(WaitUntil([&] { return form1_.Text(c.box) == expected; })) << "the next key is the box's";
    EXPECT_TRUE(WaitUntil([&] { return ShownTipOf(form1_.Window()) == nullptr; })) << "and takes the tip away";
    EXPECT_TRUE(CloseMoxtrel());
}

INSTANTIATE_TEST_SUITE_P(Boxes, RefusalTest,
    ::testing::Values(RefusalCase{Form1Control::TemplateBox, 4, "Good luck, %n."},
        RefusalCase{Form1Control::UserName, 1, "Padawan"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
        // The name becomes part of the test's name, so it must be unique and hold no spaces.
        return info.param.box == Form1Control::TemplateBox ? std::string("Message") : std::string("Name");
    });

TEST_F(RealInputTest, TheDrawnLabelsActOnEnterAndSpaceAndF1OpensTheHelp)
{
    ASSERT_TRUE(Start("label-keys"));
    HWND window = form1_.Window();
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    const RECT help = LabelArea(Form1Control::HelpLabel);
    // Without the focus the label must show no white, or the check for the rectangle below would
    // mean nothing.
    EXPECT_FALSE(ShowsFocusRectangle(help));

    // "?": Shift+Tab back round the start, past "_".
    Press(VK_TAB, true);
    Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesToALabel());
    EXPECT_TRUE(WaitUntil([&] { return ShowsFocusRectangle(help); })) << "drawn with a focus rectangle";
    // No Tab is pressed between the two rounds, so the second also shows that closing the box
    // gives the focus back to "?".
    for (WORD key : {WORD{VK_RETURN}, WORD{VK_SPACE}}) {
        Press(key);
        HWND box = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (box = MessageBoxTitled(kHelpTitle)) != nullptr; })) << key;
        EXPECT_TRUE(IsOwnedCentredAndInFront(box, window));
        // Escape is a real key and reaches the box only if it has the focus.
        Press(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return MessageBoxTitled(kHelpTitle) == nullptr; }));
    }

    // "_", and back from the notification area with the focus where it was.
    Press(VK_TAB);
    Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(kTrayLeftButtonUp, 0)); // the icon's release
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));
    ASSERT_TRUE(FocusComesToALabel());

    // "Console", four stops back: "?", the message box, "Enable", "Console".
    for (int i = 0; i < 4; ++i)
        Press(VK_TAB, true);
    ASSERT_TRUE(FocusComesToALabel());
    Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 450; }));

    // "Close", four on: "Enable", the message box, the console view, "Close".
    for (int i = 0; i < 4; ++i)
        Press(VK_TAB);
    ASSERT_TRUE(FocusComesToALabel());
    Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return form1_.WidthPixels() == 193; }));
    // "Close" goes away with the panel, so the focus has to move to a control that is still shown.
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList)) << "out of the panel";

    // F1 from a control with a window of its own.
    Press(VK_F1);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = MessageBoxTitled(kHelpTitle)) != nullptr; })) << "F1";
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return MessageBoxTitled(kHelpTitle) == nullptr; }));
    EXPECT_EQ(Commands(), std::vector<std::string>{"name"});
    EXPECT_TRUE(CloseMoxtrel());
}

TEST_F(RealInputTest, CtrlASelectsTheWholeTextOfTheMessageAndTheNameBoxes)
{
    ASSERT_TRUE(Start("select-all"));
    ASSERT_TRUE(FocusComesTo(Form1Control::RuleList));
    // The Tabs are counted from the stop before: one from the list to the name box, then three
    // from there, past "Console" and "Enable", to the message box.
    const std::pair<Form1Control, int> boxes[] = {{Form1Control::UserName, 1}, {Form1Control::TemplateBox, 3}};
    for (const auto& [control, tabs] : boxes) {
        for (int i = 0; i < tabs; ++i)
            Press(VK_TAB);
        ASSERT_TRUE(FocusComesTo(control));
        HWND box = form1_.Control(control);
        const auto length = static_cast<WORD>(form1_.Text(control).size());
        // Tab has already selected everything; with the caret set to 2, a full selection can come
        // only from Ctrl+A.
        SendMessageA(box, EM_SETSEL, 2, 2);
        PressWith(VK_CONTROL, 'A');
        EXPECT_TRUE(WaitUntil([&] { return SendMessageA(box, EM_GETSEL, 0, 0) == MAKELONG(0, length); }))
            << static_cast<int>(control);
    }
    // Had the "A" arrived as a character, it would have replaced the text.
    EXPECT_EQ(form1_.Text(Form1Control::TemplateBox), "Good luck, %n.") << "nothing typed";
    EXPECT_TRUE(CloseMoxtrel());
}

} // namespace
} // namespace moxtrel::testsupport
