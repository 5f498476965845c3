// The console view with its separate scroll bars, in the running program: after a burst of
// console lines its visible lines hold the console's last one, and both bars follow the box
// when the wheel, the keys or the bars themselves scroll it.

#include "EndToEndFixture.h"

#include <sstream>
#include <vector>

namespace moxtrel::testsupport {
namespace {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

struct Bars {
    HWND vertical = nullptr;
    HWND horizontal = nullptr;
};

BOOL CALLBACK CollectBar(HWND child, LPARAM found)
{
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "ScrollBar") == 0) {
        auto* bars = reinterpret_cast<Bars*>(found);
        ((GetWindowLongA(child, GWL_STYLE) & SBS_VERT) ? bars->vertical : bars->horizontal) = child;
    }
    return TRUE;
}

SCROLLINFO InfoOf(HWND bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    return info;
}

// What the box shows, read from outside as a screen reader would.
struct BoxState {
    int lineCount = 0;
    int firstLine = 0;
    int visibleLines = 0;
    int offset = 0; // pixels scrolled sideways
};

BoxState StateOf(HWND box)
{
    BoxState state;
    state.lineCount = static_cast<int>(SendMessageA(box, EM_GETLINECOUNT, 0, 0));
    state.firstLine = static_cast<int>(SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0));
    RECT format{};
    SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const LRESULT top = SendMessageA(box, EM_POSFROMCHAR, SendMessageA(box, EM_LINEINDEX, state.firstLine, 0), 0);
    const LRESULT next = SendMessageA(box, EM_POSFROMCHAR, SendMessageA(box, EM_LINEINDEX, state.firstLine + 1, 0), 0);
    const int lineHeight = static_cast<short>(HIWORD(next)) - static_cast<short>(HIWORD(top));
    state.visibleLines = lineHeight > 0 ? (format.bottom - format.top) / lineHeight : 0;
    const LRESULT first = SendMessageA(box, EM_POSFROMCHAR, 0, 0);
    state.offset = first == -1 ? 0 : format.left - static_cast<short>(LOWORD(first));
    return state;
}

class ConsoleViewFollowTest : public EndToEndTest {
protected:
    // Both bars say what the box shows: the vertical one its lines, the horizontal one how
    // far it is scrolled sideways.
    bool BarsFollow(HWND box, const Bars& bars) const
    {
        const BoxState state = StateOf(box);
        const SCROLLINFO vertical = InfoOf(bars.vertical);
        const SCROLLINFO horizontal = InfoOf(bars.horizontal);
        return vertical.nPos == state.firstLine && vertical.nMax == state.lineCount - 1 &&
               static_cast<int>(vertical.nPage) == state.visibleLines && horizontal.nPos == state.offset;
    }

    // The console, whose every say comes back, and Moxtrel with its panel open: the view
    // and the panel's two bars.
    bool StartWithThePanelOpen(const std::string& tag, Form1Driver& form1, HWND& box, Bars& bars)
    {
        if (!StartConsole(tag, ConsoleScript().FloodGuard(0, 0)))
            return false;
        form1 = StartMoxtrel(tag);
        if (!form1.Window())
            return false;
        form1.ClickLabel(Form1Control::ConsoleLabel);
        if (!WaitUntil([&] { return form1.WidthPixels() == 450; }))
            return false;
        box = form1.Control(Form1Control::ConsoleView);
        EnumChildWindows(form1.Window(), CollectBar, reinterpret_cast<LPARAM>(&bars));
        return box && bars.vertical && bars.horizontal;
    }
};

TEST_F(ConsoleViewFollowTest, AfterABurstTheLastLineIsInSightAndTheBarsFollowEveryScroll)
{
    Form1Driver form1(nullptr);
    HWND box = nullptr;
    Bars bars;
    ASSERT_TRUE(StartWithThePanelOpen("view-follow", form1, box, bars));
    // Not the box's own: it has none, so that a change of its text draws no bar.
    EXPECT_EQ(GetWindowLongA(box, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
    EXPECT_NE(GetWindowLongA(box, GWL_STYLE) & ES_AUTOHSCROLL, 0);

    for (int i = 0; i < 40; ++i) {
        std::ostringstream line;
        line << "say burst line " << i << (i % 10 == 3 ? ", a line far wider than the console view shows at once" : "");
        TypeIntoGame(line.str());
    }
    std::string lastLine;
    EXPECT_TRUE(WaitUntil([&] {
        const std::vector<std::string> pane = LinesOf(ConsolePaneText());
        const std::string shown = form1.Text(Form1Control::ConsoleView);
        const std::vector<std::string> viewLines = LinesOf(shown);
        if (pane.size() < 2 || shown != ConsolePaneText())
            return false;
        // The console ends with a line break: its last line is the one before the empty one.
        const BoxState state = StateOf(box);
        const int last = state.lineCount - 2;
        lastLine = viewLines[static_cast<std::size_t>(last)];
        return state.firstLine <= last && last < state.firstLine + state.visibleLines &&
               lastLine == pane[pane.size() - 2] && BarsFollow(box, bars);
    })) << "last line "
        << lastLine;
    EXPECT_EQ(lastLine, "Padawan: burst line 39");
    const int atEnd = StateOf(box).firstLine;
    EXPECT_GT(atEnd, 0);

    // The caret is at the end: a page up takes it, and the view, a page back.
    SendMessageA(box, WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_TRUE(WaitUntil([&] { return StateOf(box).firstLine < atEnd && BarsFollow(box, bars); })) << "Page Up";

    const int beforeWheel = StateOf(box).firstLine;
    SendMessageA(box, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(300, 60));
    EXPECT_TRUE(WaitUntil([&] { return StateOf(box).firstLine < beforeWheel && BarsFollow(box, bars); })) << "wheel";

    // What a bar tells its parent while its thumb is dragged, and when it is let go.
    PostMessageA(form1.Window(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 5), reinterpret_cast<LPARAM>(bars.vertical));
    EXPECT_TRUE(WaitUntil([&] { return StateOf(box).firstLine == 5 && BarsFollow(box, bars); })) << "vertical drag";
    PostMessageA(form1.Window(), WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), reinterpret_cast<LPARAM>(bars.vertical));
    EXPECT_TRUE(WaitUntil([&] { return StateOf(box).firstLine == atEnd && BarsFollow(box, bars); })) << "to the end";

    PostMessageA(form1.Window(), WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(bars.horizontal));
    EXPECT_TRUE(WaitUntil([&] { return StateOf(box).offset > 0 && BarsFollow(box, bars); })) << "page right";
    PostMessageA(form1.Window(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), reinterpret_cast<LPARAM>(bars.horizontal));
    EXPECT_TRUE(WaitUntil([&] { return StateOf(box).offset == 0 && BarsFollow(box, bars); })) << "horizontal drag";
    EXPECT_TRUE(CloseMoxtrel());
}

// A player who scrolled up to read keeps the place while the console goes on, and the view
// follows the end again once the player is back there.
TEST_F(ConsoleViewFollowTest, ReadingBackKeepsThePlaceUntilThePlayerIsBackAtTheEnd)
{
    Form1Driver form1(nullptr);
    HWND box = nullptr;
    Bars bars;
    ASSERT_TRUE(StartWithThePanelOpen("view-read-back", form1, box, bars));
    const auto showsConsole = [&] { return form1.Text(Form1Control::ConsoleView) == ConsolePaneText(); };
    const auto lastLineInSight = [&] {
        const BoxState state = StateOf(box);
        const int last = state.lineCount - 2; // the console ends with a line break
        return state.firstLine <= last && last < state.firstLine + state.visibleLines;
    };
    const auto typeLines = [&](const std::string& stem, int count) {
        for (int i = 0; i < count; ++i)
            TypeIntoGame("say " + stem + " " + std::to_string(i));
    };

    typeLines("before reading back", 30);
    ASSERT_TRUE(WaitUntil([&] { return showsConsole() && lastLineInSight() && StateOf(box).firstLine > 5; }));

    PostMessageA(form1.Window(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 5), reinterpret_cast<LPARAM>(bars.vertical));
    ASSERT_TRUE(WaitUntil([&] { return StateOf(box).firstLine == 5; })) << "scrolled up";
    typeLines("while reading back", 10);
    EXPECT_TRUE(WaitUntil(
        [&] { return showsConsole() && ConsolePaneText().find("while reading back 9") != std::string::npos; }));
    Sleep(300); // a few more of the view's ticks
    EXPECT_EQ(StateOf(box).firstLine, 5) << "the place is kept";
    EXPECT_FALSE(lastLineInSight());

    PostMessageA(form1.Window(), WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), reinterpret_cast<LPARAM>(bars.vertical));
    ASSERT_TRUE(WaitUntil(lastLineInSight)) << "back at the end";
    typeLines("after reading back", 10);
    EXPECT_TRUE(WaitUntil([&] {
        return showsConsole() && ConsolePaneText().find("after reading back 9") != std::string::npos &&
               lastLineInSight();
    })) << "following again";
    EXPECT_TRUE(CloseMoxtrel());
}

} // namespace
} // namespace moxtrel::testsupport
