// The console panel on its own: the wide window kept on its monitor's work area.
#include "mainwindow/ConsolePanel.h"
#include "mainwindow/Form1Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace moxtrel {
namespace {

// A window measured in whole pixels at 15 twips to the pixel, journalling each call.
class FakePanelView final : public ConsolePanelView {
public:
    // Width requests come in twips while the window and work area are in pixels, so widths are
    // divided by this before they are stored or journalled.
    static constexpr float kTwipsPerPixel = 15;

    void SetWidth(Twips width) override
    {
        // Rounding to the nearest pixel keeps a quotient just under a whole number from losing
        // one: 6750 twips is journalled as 450.
        widthPixels = static_cast<std::int32_t>(std::lround(width / kTwipsPerPixel));
        calls.push_back("SetWidth " + std::to_string(widthPixels));
    }
    void SetLineVisible(PanelLine line, bool visible) override
    {
        calls.push_back(
            std::string(line == PanelLine::PanelTopEdge ? "TopEdge " : "BottomEdge ") + (visible ? "shown" : "hidden"));
    }
    void SetTextColour(Form1Control control, Colour colour) override
    {
        EXPECT_EQ(control, Form1Control::ConsoleLabel);
        calls.push_back(colour == kNormalColour ? "Console normal" : "Console lit");
    }
    ScreenRect WindowRect() override
    {
        calls.push_back("WindowRect");
        // The right edge follows the current width, so the answer depends on when it is asked. At
        // left 1000 the narrow window ends at 1193, inside a 1280 work area, while the wide one
        // ends at 1450.
        return ScreenRect{left, top, left + widthPixels, top + 127};
    }
    // Not journalled, so the expected call lists do not pin down when the work area is asked for.
    ScreenRect WorkArea() override { return workArea; }
    void MoveTo(ScreenPoint topLeft) override
    {
        calls.push_back("MoveTo " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y));
        left = topLeft.x;
        top = topLeft.y;
    }

    std::int32_t left = 0;
    std::int32_t top = 100;
    std::int32_t widthPixels = 193;
    ScreenRect workArea{0, 0, 1280, 1024};
    std::vector<std::string> calls;
};

// The window is measured once it is wide, so the move is the wide window's overhang;
// the edges show only after it has moved, and closing puts no window anywhere.
TEST(ConsolePanelTest, OpeningWidensMeasuresMovesThenShowsTheEdges)
{
    FakePanelView view;
    // Widened to 450 pixels from here, the window would end at 1450, which is 170 past the work
    // area's right edge at 1280, hence the move to 830.
    view.left = 1000;
    ConsolePanel panel;
    panel.Open(view);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "SetWidth 450", "WindowRect", "MoveTo 830,100", "BottomEdge shown", "TopEdge shown"}));

    view.calls.clear();
    panel.Close(view);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(view.calls,
        (std::vector<std::string>{"SetWidth 193", "Console normal", "BottomEdge hidden", "TopEdge hidden"}));
}

TEST(ConsolePanelTest, TheWideWindowIsKeptOnItsMonitorsWorkArea)
{
    struct Case {
        const char* what;
        ScreenRect workArea;
        std::int32_t left;
        std::optional<std::int32_t> movedTo; // nothing: not moved
    };
    // The wide window is 450 pixels, so on a work area ending at 1280 the last left that fits is
    // 830. At -300 it would end at 150 on a monitor ending at 0, and moves back to -450. In the
    // last row the overhang of 100 would give -150, but the work area starts at -100 and the left
    // edge wins.
    const Case cases[] = {
        {"room to spare", {0, 0, 1280, 1024}, 0, std::nullopt},
        {"one pixel short of the edge", {0, 0, 1280, 1024}, 829, std::nullopt},
        {"one pixel past the edge", {0, 0, 1280, 1024}, 831, 830},
        {"a monitor left of the main one", {-1280, 0, 0, 1024}, -300, -450},
        {"a monitor above the main one, narrower than the window", {-100, -800, 300, 0}, -50, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePanelView view;
        view.workArea = c.workArea;
        view.left = c.left;
        ConsolePanel panel;
        panel.Open(view);
        EXPECT_EQ(view.left, c.movedTo.value_or(c.left));
        EXPECT_EQ(view.top, 100) << "only sideways";
        // Searching backwards from position 0 can match only at the start of the entry, which
        // makes this a prefix test.
        const bool moved = std::find_if(view.calls.begin(), view.calls.end(), [](const std::string& call) {
            return call.rfind("MoveTo", 0) == 0;
        }) != view.calls.end();
        EXPECT_EQ(moved, c.movedTo.has_value()) << "a window in its place is not moved";
    }
}

} // namespace
} // namespace moxtrel
