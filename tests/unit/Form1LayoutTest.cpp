#include "mainwindow/core/Form1Layout.h"
#include "responder/Form1Data.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        {15, 15, 2880, 15, LineShown::Always},     // top edge
        {0, 1880, 2870, 1880, LineShown::Always},  // bottom edge
        {10, 10, 10, 1890, LineShown::Always},     // left edge
        {2860, 10, 2860, 1890, LineShown::Always}, // right edge, the divider when wide
        {15, 240, 2880, 240, LineShown::Always},   // under the title strip
        {2160, 15, 2160, 240, LineShown::Always},
        {2400, 15, 2400, 240, LineShown::Always},
        {2640, 15, 2640, 240, LineShown::Always},
        {6720, 15, 6720, 1890, LineShown::Always}, // wide right edge
        {2880, 1875, 6720, 1875, LineShown::aLine},
        {2880, 10, 6720, 10, LineShown::aLine2},
    };
    const int boxes[][4] = {
        {105, 1810, 340, 1365}, {1920, 2775, 345, 645}, {1920, 2775, 740, 990},
        {1920, 2775, 1080, 1365}, {110, 2780, 1470, 1770}, {2980, 6615, 150, 1365},
        {2980, 3600, 1470, 1770}, {3700, 5910, 1470, 1770}, {6000, 6600, 1470, 1770},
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

TEST(Form1Layout, PanelControlsShowOnlyInTheWideWindow)
{
    const std::vector<std::string> panel{"Text3", "Label7", "Text4", "Label6"};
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

TEST(Form1Layout, UserNameBoxStartsWithTheFieldsName)
{
    const auto box = std::find_if(kForm1Controls.begin(), kForm1Controls.end(),
        [](const ControlRow& row) { return row.id == Form1Control::UserName; });
    ASSERT_NE(box, kForm1Controls.end());
    EXPECT_EQ(std::string(box->text), Form1Data{}.UserName);
}

} // namespace
} // namespace moxtrel
