// The window as the screen shows it at the prefix's pixels per inch (MOXTREL_EXPECTED_DPI
// names them), narrow and with the console panel open: every frame line of the layout is
// there in full, in the normal colour, and every text lies whole inside its box, clear of
// the lines and edges around it. The pictures stay in the build folder's screenshots.
#include "mainwindow/Form1Layout.h"
#include "mainwindow/win32/Form1Window.h"
#include "mainwindow/win32/TwipsScale.h"
#include "tests/windows/moxtrel/Screenshot.h"
#include "tools/harness/win32/Waiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace moxtrel::win32 {
namespace {

using testsupport::Screenshot;

int ExpectedDpi()
{
    const char* dpi = std::getenv("MOXTREL_EXPECTED_DPI");
    return dpi ? std::atoi(dpi) : 96;
}

std::string AtDpi(const std::string& what)
{
    return what + " at " + std::to_string(ExpectedDpi()) + " dpi";
}

std::string Describe(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// The pixels a line covers, end points included.
std::vector<POINT> PixelsOf(const LineRow& line, const TwipsScale& scale)
{
    const int x1 = scale.PixelsX(std::min(line.x1, line.x2)), x2 = scale.PixelsX(std::max(line.x1, line.x2));
    const int y1 = scale.PixelsY(std::min(line.y1, line.y2)), y2 = scale.PixelsY(std::max(line.y1, line.y2));
    std::vector<POINT> pixels;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            pixels.push_back(POINT{x, y});
    return pixels;
}

bool ShownWith(const LineRow& line, bool panelOpen)
{
    return line.shown == LineShown::Always || panelOpen;
}

// Whether a pixel belongs to a text.
using IsInk = std::function<bool(COLORREF)>;

IsInk NotThe(COLORREF background)
{
    return [background](COLORREF pixel) { return pixel != background; };
}

// A text in the normal colour, or lit under the pointer.
bool TextColoured(COLORREF pixel)
{
    return pixel == kNormalColour || pixel == kHighlightColour;
}

// The ink of a text: the bounding box of its pixels that are not on a frame line, within
// the area (right and bottom excluded). Empty when there is none.
RECT InkIn(const Screenshot& shot, const RECT& area, const IsInk& isInk, const std::vector<bool>& onLine)
{
    RECT ink{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (int y = std::max(0L, area.top); y < std::min<long>(shot.Height(), area.bottom); ++y) {
        for (int x = std::max(0L, area.left); x < std::min<long>(shot.Width(), area.right); ++x) {
            if (onLine[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.Width()) +
                       static_cast<std::size_t>(x)] ||
                !isInk(shot.At(x, y)))
                continue;
            ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                std::max<LONG>(ink.bottom, y + 1)};
        }
    }
    return ink.left == LONG_MAX ? RECT{} : ink;
}

bool IsEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// The frame box around a drawn label: the nearest shown line on each side of a point
// inside the label's text, found in the layout.
RECT FrameAround(POINT inside, const TwipsScale& scale, bool panelOpen)
{
    RECT box{LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX};
    for (const LineRow& line : kForm1Lines) {
        if (!ShownWith(line, panelOpen))
            continue;
        const int x1 = scale.PixelsX(std::min(line.x1, line.x2)), x2 = scale.PixelsX(std::max(line.x1, line.x2));
        const int y1 = scale.PixelsY(std::min(line.y1, line.y2)), y2 = scale.PixelsY(std::max(line.y1, line.y2));
        if (x1 == x2 && y1 <= inside.y && inside.y <= y2) {
            if (x1 < inside.x)
                box.left = std::max<LONG>(box.left, x1);
            else
                box.right = std::min<LONG>(box.right, x1);
        }
        if (y1 == y2 && x1 <= inside.x && inside.x <= x2) {
            if (y1 < inside.y)
                box.top = std::max<LONG>(box.top, y1);
            else
                box.bottom = std::min<LONG>(box.bottom, y1);
        }
    }
    return box;
}

class Form1Rendering : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pointer away from the window, so that no label is lit.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        ASSERT_TRUE(form1_.Start());
        form_ = FindWindowA(Form1Window::kWindowClassName, kForm1Caption);
        ASSERT_NE(form_, nullptr);
        // At the screen's left edge, so that the open panel stays on the screen too.
        SetWindowPos(form_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The window numbers its child controls from 100 by their place in the control list.
    HWND Control(Form1Control control) const
    {
        for (const ControlRow& row : kForm1Controls) {
            if (row.id == control && row.kind != ControlKind::Label)
                return GetDlgItem(form_, 100 + static_cast<int>(control));
        }
        return nullptr;
    }

    // The control's client area in the window's pixels, as the screenshot has them.
    RECT ClientIn(HWND child) const
    {
        RECT client{};
        GetClientRect(child, &client);
        MapWindowPoints(child, form_, reinterpret_cast<POINT*>(&client), 2);
        return client;
    }

    int WidthPixels() const
    {
        RECT area{};
        GetWindowRect(form_, &area);
        return area.right - area.left;
    }

    void OpenPanel()
    {
        const ControlRow& console = RowOf(Form1Control::ConsoleLabel);
        const RECT area = scale_.PixelRect(console.left, console.top, console.width, console.height);
        const LPARAM at = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
        PostMessageA(form_, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(form_, WM_LBUTTONUP, 0, at);
        ASSERT_TRUE(testsupport::WaitUntil([this] { return WidthPixels() == scale_.PixelsX(kWideWidth); }));
    }

    static const ControlRow& RowOf(Form1Control control)
    {
        return *std::find_if(kForm1Controls.begin(), kForm1Controls.end(),
            [control](const ControlRow& row) { return row.id == control; });
    }

    // The window once it has drawn everything (the child controls paint after the window's
    // own surface, the console view's text a tick later), saved under the name.
    Screenshot Shot(const std::string& name, bool panelOpen)
    {
        Screenshot shot;
        const ControlRow& title = RowOf(Form1Control::TitleStrip);
        std::vector<RECT> drawn{scale_.PixelRect(title.left, title.top, title.width, title.height),
            ClientIn(Control(Form1Control::EnableBox)), ClientIn(Control(Form1Control::UserName)), ListEntry(1)};
        if (panelOpen)
            drawn.push_back(ClientIn(Control(Form1Control::ConsoleView)));
        testsupport::WaitUntil([&] {
            shot = Screenshot::OfWindow(form_);
            return !shot.Empty() && shot.Width() == WidthPixels() &&
                   std::all_of(drawn.begin(), drawn.end(),
                       [&](const RECT& area) { return shot.Contains(area, kNormalColour); });
        });
        shot.SaveBmp(testsupport::ScreenshotPath("form1-" + std::to_string(ExpectedDpi()) + "dpi-" + name));
        return shot;
    }

    // A list entry's line in the window's pixels, cut to the part the list shows.
    RECT ListEntry(int index) const
    {
        HWND list = Control(Form1Control::RuleList);
        RECT line{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&line));
        MapWindowPoints(list, form_, reinterpret_cast<POINT*>(&line), 2);
        RECT shown{};
        const RECT client = ClientIn(list);
        IntersectRect(&shown, &line, &client);
        return shown;
    }

    std::vector<bool> LinePixels(const Screenshot& shot, bool panelOpen) const
    {
        std::vector<bool> onLine(
            static_cast<std::size_t>(shot.Width()) * static_cast<std::size_t>(shot.Height()), false);
        for (const LineRow& line : kForm1Lines) {
            if (!ShownWith(line, panelOpen))
                continue;
            for (const POINT& p : PixelsOf(line, scale_)) {
                if (p.x >= 0 && p.y >= 0 && p.x < shot.Width() && p.y < shot.Height())
                    onLine[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(shot.Width()) +
                           static_cast<std::size_t>(p.x)] = true;
            }
        }
        return onLine;
    }

    void ExpectLinesWhole(const Screenshot& shot, bool panelOpen)
    {
        for (const LineRow& line : kForm1Lines) {
            if (!ShownWith(line, panelOpen))
                continue;
            const std::vector<POINT> pixels = PixelsOf(line, scale_);
            // The narrow window shows the lines that lie within it.
            const bool inside =
                std::all_of(pixels.begin(), pixels.end(), [&](const POINT& p) { return p.x < shot.Width(); });
            if (!panelOpen && !inside)
                continue;
            int missing = 0;
            POINT first{};
            for (const POINT& p : pixels) {
                if (shot.At(p.x, p.y) != kNormalColour && missing++ == 0)
                    first = p;
            }
            const auto twips = [](Twips t) { return std::to_string(static_cast<int>(t)); };
            EXPECT_EQ(missing, 0) << AtDpi("line " + twips(line.x1) + "," + twips(line.y1) + " to " + twips(line.x2) +
                                           "," + twips(line.y2))
                                  << ": first gap at " << first.x << "," << first.y;
        }
    }

    // The text lies inside the box and clear of its edges by a pixel.
    static void ExpectInside(const RECT& ink, const RECT& box, const std::string& what)
    {
        EXPECT_FALSE(IsEmpty(ink)) << AtDpi(what) << ": nothing drawn";
        if (IsEmpty(ink))
            return;
        const std::string where = AtDpi(what) + ": text " + Describe(ink) + " in box " + Describe(box);
        EXPECT_GT(ink.left, box.left) << where;
        EXPECT_GT(ink.top, box.top) << where;
        EXPECT_LT(ink.right, box.right) << where;
        EXPECT_LT(ink.bottom, box.bottom) << where;
    }

    Form1Window form1_{GetModuleHandleA(nullptr)};
    HWND form_ = nullptr;
    TwipsScale scale_ = ScreenTwipsScale();
};

TEST_F(Form1Rendering, EveryFrameLineIsWholeNarrowAndWithThePanelOpen)
{
    ExpectLinesWhole(Shot("narrow", false), false);
    OpenPanel();
    ExpectLinesWhole(Shot("wide", true), true);
}

TEST_F(Form1Rendering, EveryTextLiesWholeInsideItsBox)
{
    OpenPanel();
    // The focus in the empty command line, so that the list draws no focus rectangle.
    form1_.SetFocus(Form1Control::CommandLine);
    const Screenshot shot = Shot("texts", true);
    ASSERT_FALSE(shot.Empty());
    const std::vector<bool> onLine = LinePixels(shot, true);

    // The drawn labels within their frame boxes; the search reaches past the box, so that
    // a text running over a line is seen.
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind != ControlKind::Label)
            continue;
        const RECT area = scale_.PixelRect(row.left, row.top, row.width, row.height);
        // A point in the text's line: its middle, or for the larger "_" its foot.
        const int middle =
            row.fontSize == kFontSize ? FontHeightPixels(row.fontSize) / 2 : FontHeightPixels(row.fontSize);
        const RECT box = FrameAround(POINT{area.left + 1, area.top + middle}, scale_, true);
        const int reach = 4;
        const RECT search{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
        ExpectInside(InkIn(shot, search, TextColoured, onLine), box, std::string("label \"") + row.text + "\"");
    }

    // The child controls' texts within their own areas (the check box's square is not
    // text): a text cut off at an edge touches it.
    for (Form1Control control :
        {Form1Control::UserName, Form1Control::EnableBox, Form1Control::TemplateBox, Form1Control::ConsoleView}) {
        const RECT client = ClientIn(Control(control));
        const RECT box{client.left - 1, client.top - 1, client.right, client.bottom};
        ExpectInside(InkIn(shot, client, TextColoured, onLine), box, std::string("box ") + RowOf(control).name);
    }

    // Each list entry the list shows is shown whole, on its own line.
    HWND list = Control(Form1Control::RuleList);
    const RECT client = ClientIn(list);
    for (int i = 0; i < static_cast<int>(kRuleTable.size()); ++i) {
        RECT line{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&line));
        MapWindowPoints(list, form_, reinterpret_cast<POINT*>(&line), 2);
        RECT shown{};
        if (!IntersectRect(&shown, &line, &client))
            continue;
        const std::string what = std::string("list entry \"") + kRuleTable[static_cast<std::size_t>(i)].label + "\"";
        EXPECT_TRUE(EqualRect(&shown, &line))
            << AtDpi(what) << ": only " << Describe(shown) << " of " << Describe(line) << " shows";
        // The selected entry has the system's highlight behind it: its background is the
        // colour at its far right.
        const COLORREF background = shot.At(line.right - 1, line.bottom - 1);
        const RECT box{line.left - 1, line.top - 1, line.right, line.bottom + 1};
        ExpectInside(InkIn(shot, shown, NotThe(background), onLine), box, what);
    }
}

// The dotted frame of a drawn label with the focus (the window inverts the black under it
// to white) lies inside the frame lines round the label, off them, and round the whole
// text, off it.
TEST_F(Form1Rendering, EachFocusFrameLiesInsideItsBoxClearOfTheLinesAndTheText)
{
    OpenPanel();
    const IsInk white = [](COLORREF pixel) { return pixel == RGB(255, 255, 255); };
    for (Form1Control label :
        {Form1Control::HelpLabel, Form1Control::TrayLabel, Form1Control::ConsoleLabel, Form1Control::ClosePanelLabel}) {
        const ControlRow& row = RowOf(label);
        const std::string what = AtDpi(std::string("focus frame of \"") + row.text + "\"");
        const RECT area = scale_.PixelRect(row.left, row.top, row.width, row.height);
        const int middle =
            row.fontSize == kFontSize ? FontHeightPixels(row.fontSize) / 2 : FontHeightPixels(row.fontSize);
        const RECT box = FrameAround(POINT{area.left + 1, area.top + middle}, scale_, true);
        const int reach = 4;
        const RECT search{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
        // First no frame there (the last label's gone), then this label's.
        form1_.SetFocus(Form1Control::CommandLine);
        Screenshot shot;
        testsupport::WaitUntil([&] {
            shot = Screenshot::OfWindow(form_);
            return !shot.Empty() && !shot.Contains(search, RGB(255, 255, 255));
        });
        form1_.SetFocus(label);
        testsupport::WaitUntil([&] {
            shot = Screenshot::OfWindow(form_);
            return !shot.Empty() && shot.Width() == WidthPixels() && shot.Contains(search, RGB(255, 255, 255));
        });
        shot.SaveBmp(
            testsupport::ScreenshotPath("form1-" + std::to_string(ExpectedDpi()) + "dpi-focus-" + RowOf(label).name));
        ASSERT_FALSE(shot.Empty());
        const std::vector<bool> onLine = LinePixels(shot, true);
        const RECT frame = InkIn(shot, search, white, std::vector<bool>(onLine.size(), false));
        ASSERT_FALSE(IsEmpty(frame)) << what << ": no frame drawn";
        const std::string where = what + ": frame " + Describe(frame) + " in box " + Describe(box);
        EXPECT_GT(frame.left, box.left) << where;
        EXPECT_GT(frame.top, box.top) << where;
        EXPECT_LT(frame.right, box.right + 1) << where;
        EXPECT_LT(frame.bottom, box.bottom + 1) << where;
        // A frame crossing the text would change the colour of the letters under it.
        const RECT text = InkIn(shot, search, TextColoured, onLine);
        ASSERT_FALSE(IsEmpty(text)) << what << ": no text";
        const std::string round = what + ": frame " + Describe(frame) + " round text " + Describe(text);
        EXPECT_GT(text.left, frame.left) << round;
        EXPECT_GT(text.top, frame.top) << round;
        EXPECT_LT(text.right, frame.right) << round;
        EXPECT_LT(text.bottom, frame.bottom) << round;
    }
}

// The list holds as many whole entries as its height in the layout has room for, each
// drawn: no band of the frame left empty where another entry would have fitted.
TEST_F(Form1Rendering, TheListShowsEveryEntryThatFits)
{
    const Screenshot shot = Shot("list", false);
    ASSERT_FALSE(shot.Empty());
    HWND list = Control(Form1Control::RuleList);
    const int entryHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(entryHeight, 0);
    const ControlRow& row = RowOf(Form1Control::RuleList);
    const int room = scale_.PixelsY(row.height);
    const int fit = std::min(static_cast<int>(kRuleTable.size()), room / entryHeight);
    const RECT client = ClientIn(list);
    EXPECT_EQ(client.bottom - client.top, fit * entryHeight)
        << AtDpi("the list") << ": " << room << " pixels of room for entries " << entryHeight << " high";
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
    const std::vector<bool> onLine = LinePixels(shot, false);
    for (int i = 0; i < fit; ++i) {
        const std::string what = std::string("list entry \"") + kRuleTable[static_cast<std::size_t>(i)].label + "\"";
        const RECT shown = ListEntry(i);
        RECT line{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&line));
        MapWindowPoints(list, form_, reinterpret_cast<POINT*>(&line), 2);
        EXPECT_TRUE(EqualRect(&shown, &line)) << AtDpi(what) << ": only " << Describe(shown) << " shows";
        const COLORREF background = shot.At(line.right - 1, line.bottom - 1);
        EXPECT_FALSE(IsEmpty(InkIn(shot, shown, NotThe(background), onLine))) << AtDpi(what) << ": not drawn";
    }
}

} // namespace
} // namespace moxtrel::win32
