#include "mainwindow/core/Form1Layout.h"
#include "responder/PlayerName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace moxtrel {
namespace {

using Line = std::tuple<int, int, int, int, LineShown>;

std::vector<Line> Sorted(std::vector<Line> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(Form1Layout, LinesAreTheFramesTitleStripAndBoxes)
{
    std::vector<Line> expected{
        {10, 15, 2860, 15, LineShown::Always},     // top edge
        {10, 1880, 2860, 1880, LineShown::Always}, // bottom edge
        {10, 15, 10, 1880, LineShown::Always},     // left edge
        {2860, 15, 2860, 1880, LineShown::Always}, // right edge, the divider when wide
        {10, 240, 2860, 240, LineShown::Always},   // under the title strip
        {2160, 15, 2160, 240, LineShown::Always},
        {2400, 15, 2400, 240, LineShown::Always},
        {2640, 15, 2640, 240, LineShown::Always},
        {6720, 15, 6720, 1880, LineShown::Always}, // wide right edge
        {2860, 1880, 6720, 1880, LineShown::PanelBottomEdge},
        {2860, 15, 6720, 15, LineShown::PanelTopEdge},
    };
    const int boxes[][4] = {
        {105, 1860, 340, 1365},
        {1920, 2775, 345, 645},
        {1920, 2775, 740, 990},
        {1920, 2775, 1080, 1365},
        {110, 2780, 1470, 1770},
        {2980, 6615, 150, 1365},
        {2980, 3600, 1470, 1770},
        {3700, 5910, 1470, 1770},
        {6000, 6600, 1470, 1770},
    };
    for (const auto& b : boxes) {
        expected.emplace_back(b[0], b[2], b[1], b[2], LineShown::Always);
        expected.emplace_back(b[0], b[3], b[1], b[3], LineShown::Always);
        expected.emplace_back(b[0], b[2], b[0], b[3], LineShown::Always);
        expected.emplace_back(b[1], b[2], b[1], b[3], LineShown::Always);
    }
    ASSERT_EQ(expected.size(), 4u + 4u + 9u * 4u + 3u);

    std::vector<Line> actual;
    for (const LineRow& l : kForm1Lines) {
        EXPECT_TRUE(l.x1 == l.x2 || l.y1 == l.y2) << "not straight";
        actual.emplace_back(int(l.x1), int(l.y1), int(l.x2), int(l.y2), l.shown);
    }
    EXPECT_EQ(Sorted(actual), Sorted(expected));
}

// Every line ends on another one: the frame closes at its corners, the title strip and
// its separators reach the lines around them, the open panel's top and bottom continue the
// narrow window's edges. A line that stopped short or ran on would show a gap or a stub.
TEST(Form1Layout, EveryLineEndsOnAnotherLine)
{
    for (const LineRow& line : kForm1Lines) {
        const bool level = line.y1 == line.y2;
        for (const Twips end : {level ? line.x1 : line.y1, level ? line.x2 : line.y2}) {
            const bool meets = std::any_of(kForm1Lines.begin(), kForm1Lines.end(), [&](const LineRow& other) {
                const bool across =
                    level ? other.x1 == other.x2 && other.x1 == end : other.y1 == other.y2 && other.y1 == end;
                const Twips along = level ? line.y1 : line.x1;
                const Twips from = level ? std::min(other.y1, other.y2) : std::min(other.x1, other.x2);
                const Twips to = level ? std::max(other.y1, other.y2) : std::max(other.x1, other.x2);
                return across && from <= along && along <= to;
            });
            EXPECT_TRUE(meets) << "the line " << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2
                               << " ends in the open at " << end;
        }
    }
}

// The screen's twips per pixel at 96, 120, 144, 168 and 192 pixels per inch.
constexpr float kScales[] = {15.0f, 12.0f, 10.0f, 1440.0f / 168.0f, 7.5f};

int Pixels(Twips length, float perPixel)
{
    return static_cast<int>(std::lround(length / perPixel));
}

// No child control covers a frame line at any scale: a control paints its whole area,
// over the window's own drawing.
TEST(Form1Layout, NoControlCoversAFrameLineAtAnyScale)
{
    for (const float perPixel : kScales) {
        SCOPED_TRACE(1440.0f / perPixel);
        for (const ControlRow& row : kForm1Controls) {
            if (row.kind == ControlKind::Label)
                continue;
            // As the window places it: its left and top, then its rounded size.
            const int left = Pixels(row.left, perPixel), top = Pixels(row.top, perPixel);
            const int right = left + Pixels(row.width, perPixel), bottom = top + Pixels(row.height, perPixel);
            for (const LineRow& line : kForm1Lines) {
                const int x1 = Pixels(std::min(line.x1, line.x2), perPixel),
                          x2 = Pixels(std::max(line.x1, line.x2), perPixel);
                const int y1 = Pixels(std::min(line.y1, line.y2), perPixel),
                          y2 = Pixels(std::max(line.y1, line.y2), perPixel);
                const bool covered = x1 < right && x2 >= left && y1 < bottom && y2 >= top;
                EXPECT_FALSE(covered) << row.name << " covers the line " << line.x1 << "," << line.y1 << " to "
                                      << line.x2 << "," << line.y2;
            }
        }
    }
}

TEST(Form1Layout, PanelControlsShowOnlyInTheWideWindow)
{
    const std::vector<std::string> panel{"ConsoleView", "ClosePanelLabel", "CommandLine", "SendLabel"};
    for (const ControlRow& row : kForm1Controls) {
        SCOPED_TRACE(row.name);
        const bool inPanel = std::find(panel.begin(), panel.end(), row.name) != panel.end();
        EXPECT_EQ(row.left > 2880, inPanel);
        if (!inPanel) {
            EXPECT_LE(row.left + row.width, 2880);
        }
        EXPECT_LE(row.left + row.width, kWideRightEdge);
        EXPECT_LE(row.top + row.height, kForm1Height);
    }
}

TEST(Form1Layout, UserNameBoxStartsWithTheStartUpName)
{
    const auto box = std::find_if(kForm1Controls.begin(), kForm1Controls.end(),
        [](const ControlRow& row) { return row.id == Form1Control::UserName; });
    ASSERT_NE(box, kForm1Controls.end());
    EXPECT_EQ(std::string(box->text), kStartUpName);
}

} // namespace
} // namespace moxtrel
