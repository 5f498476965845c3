// The window's texts at the screen's pixels per inch, which each CTest run sets through
// its prefix's LogPixels (MOXTREL_EXPECTED_DPI names it): every drawn label and every
// list entry fits its box on one line and keeps clear of the frame lines around it.
// The program carries Moxtrel's manifest, so it sees the screen as Moxtrel does.
#include "mainwindow/Form1Layout.h"
#include "mainwindow/WindowStatus.h"
#include "mainwindow/win32/Form1Painter.h"
#include "mainwindow/win32/Form1Window.h"
#include "mainwindow/win32/TwipsScale.h"
#include "platform/win32/ScopedWin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace moxtrel::win32 {
namespace {

int ExpectedDpi()
{
    const char* dpi = std::getenv("MOXTREL_EXPECTED_DPI");
    return dpi ? std::atoi(dpi) : 96;
}

int ScreenDpi()
{
    ScopedWindowDc screen(nullptr);
    return GetDeviceCaps(screen.get(), LOGPIXELSX);
}

std::string Describe(const char* text, const RECT& box, const RECT& extent)
{
    return "\"" + std::string(text) + "\" at " + std::to_string(ExpectedDpi()) + " dpi: box " +
           std::to_string(box.left) + "," + std::to_string(box.top) + " to " + std::to_string(box.right) + "," +
           std::to_string(box.bottom) + ", text to " + std::to_string(extent.right) + "," +
           std::to_string(extent.bottom);
}

TEST(Form1TextFit, TheProgramSeesThePrefixsPixelsPerInch)
{
    EXPECT_EQ(ScreenDpi(), ExpectedDpi());
}

// A vertical frame line crosses the rows of the text and lies within it or on the pixel
// right after it: the text touches the line.
bool TouchesVerticalLine(const RECT& text, const TwipsScale& scale)
{
    for (const LineRow& line : kForm1Lines) {
        if (line.x1 != line.x2)
            continue;
        const int x = scale.PixelsX(line.x1);
        const int top = scale.PixelsY(std::min(line.y1, line.y2));
        const int bottom = scale.PixelsY(std::max(line.y1, line.y2));
        if (bottom >= text.top && top < text.bottom && x >= text.left && x <= text.right)
            return true;
    }
    return false;
}

// A label's text runs on one line from its box's top left and stays inside the frame
// lines around it without touching them.
TEST(Form1TextFit, EveryDrawnLabelFitsItsFrameOnOneLine)
{
    const TwipsScale scale = ScreenTwipsScale();
    ScopedWindowDc screen(nullptr);
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind != ControlKind::Label)
            continue;
        ScopedGdiObject<HFONT> font(CreateForm1Font(row.fontSize));
        SelectScope selected(screen.get(), font.get());
        const RECT box = scale.PixelRect(row.left, row.top, row.width, row.height);
        RECT extent = box;
        DrawTextA(screen.get(), row.text, -1, &extent, kLabelTextFormat | DT_CALCRECT);
        TEXTMETRICA metrics{};
        GetTextMetricsA(screen.get(), &metrics);
        const std::string what = Describe(row.text, box, extent);
        EXPECT_EQ(extent.bottom - extent.top, metrics.tmHeight) << "wrapped: " << what;
        EXPECT_LE(extent.bottom, box.bottom) << what;
        EXPECT_FALSE(TouchesVerticalLine(extent, scale)) << "touches a frame line: " << what;
    }
}

// The title strip with one thing added shows it whole in its box, after the product's
// name; with both added the strip cuts the last.
TEST(Form1TextFit, TheTitleStripShowsWhatItAddsWhole)
{
    const TwipsScale scale = ScreenTwipsScale();
    ScopedWindowDc screen(nullptr);
    ScopedGdiObject<HFONT> font(CreateForm1Font(kTitleStripRow.fontSize));
    SelectScope selected(screen.get(), font.get());
    const RECT box =
        scale.PixelRect(kTitleStripRow.left, kTitleStripRow.top, kTitleStripRow.width, kTitleStripRow.height);
    for (const WindowStatus& status : {WindowStatus{true, false}, WindowStatus{false, true}}) {
        const std::string text = TitleStripText(status);
        SIZE size{};
        GetTextExtentPoint32A(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
        const RECT extent{box.left, box.top, box.left + size.cx, box.top + size.cy};
        EXPECT_LE(extent.right, box.right) << Describe(text.c_str(), box, extent);
    }
}

class Form1WindowTextFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form1_.Start());
        form_ = FindWindowA("MoxtrelForm1", kForm1Caption);
        ASSERT_NE(form_, nullptr);
    }

    HWND Child(const char* windowClass) const { return FindWindowExA(form_, nullptr, windowClass, nullptr); }

    Form1Window form1_{GetModuleHandleA(nullptr)};
    HWND form_ = nullptr;
};

TEST_F(Form1WindowTextFit, EveryListEntryFitsItsLine)
{
    HWND list = Child("ListBox");
    ASSERT_NE(list, nullptr);
    ScopedWindowDc dc(list);
    SelectScope selected(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    ASSERT_EQ(count, 7);
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        RECT line{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&line));
        SIZE size{};
        GetTextExtentPoint32A(dc.get(), text, static_cast<int>(std::strlen(text)), &size);
        // The list box sets its text one pixel in from the line's left edge.
        const RECT extent{line.left, line.top, line.left + 1 + size.cx, line.top + size.cy};
        const std::string what = Describe(text, line, extent);
        EXPECT_LE(extent.right, line.right) << what;
        EXPECT_LE(extent.bottom, line.bottom) << what;
    }
}

} // namespace
} // namespace moxtrel::win32
