#include "mainwindow/Form1Layout.h"
#include "responder/PlayerName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <iterator>
#include <map>
#include <vector>

namespace moxtrel {
namespace {

// A drawn rectangle, from four lines of the frame; right and bottom are its lines.
struct Drawn {
    Twips left, top, right, bottom;
};

bool IsLevel(const LineRow& line)
{
    return line.y1 == line.y2;
}

bool Same(const LineRow& line, Twips x1, Twips y1, Twips x2, Twips y2)
{
    return line.shown == LineShown::Always && ((line.x1 == x1 && line.y1 == y1 && line.x2 == x2 && line.y2 == y2) ||
                                                  (line.x1 == x2 && line.y1 == y2 && line.x2 == x1 && line.y2 == y1));
}

bool Drawn4(const Drawn& r)
{
    const auto has = [&](Twips x1, Twips y1, Twips x2, Twips y2) {
        return std::any_of(
            kForm1Lines.begin(), kForm1Lines.end(), [&](const LineRow& line) { return Same(line, x1, y1, x2, y2); });
    };
    return has(r.left, r.top, r.right, r.top) && has(r.left, r.bottom, r.right, r.bottom) &&
           has(r.left, r.top, r.left, r.bottom) && has(r.right, r.top, r.right, r.bottom);
}

// Every rectangle the frame's lines close, each from the top line that starts it.
std::vector<Drawn> DrawnBoxes()
{
    std::vector<Drawn> boxes;
    for (const LineRow& top : kForm1Lines) {
        if (!IsLevel(top))
            continue;
        for (const LineRow& bottom : kForm1Lines) {
            const Drawn box{std::min(top.x1, top.x2), top.y1, std::max(top.x1, top.x2), bottom.y1};
            const bool known = std::any_of(boxes.begin(), boxes.end(), [&](const Drawn& b) {
                return b.left == box.left && b.top == box.top && b.right == box.right && b.bottom == box.bottom;
            });
            if (IsLevel(bottom) && bottom.y1 > top.y1 && !known && Drawn4(box))
                boxes.push_back(box);
        }
    }
    return boxes;
}

bool Inside(const Drawn& inner, const Drawn& outer)
{
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

const ControlRow& RowOf(Form1Control control)
{
    return *std::find_if(
        kForm1Controls.begin(), kForm1Controls.end(), [&](const ControlRow& row) { return row.id == control; });
}

// The frame: the narrow window's edges just inside it, the title strip's line with a
// separator between each two of its labels, a box around each control that has one
// (and nothing else boxed), and the wide window's right edge, the panel's top and
// bottom continuing the narrow edges out to it, those two only with the panel open.
TEST(Form1Layout, LinesAreTheFramesTitleStripAndBoxes)
{
    for (const LineRow& line : kForm1Lines)
        EXPECT_TRUE(line.x1 == line.x2 || line.y1 == line.y2) << "not straight";
    std::vector<const LineRow*> unclaimed;
    for (const LineRow& line : kForm1Lines)
        unclaimed.push_back(&line);
    const auto claim = [&](Twips x1, Twips y1, Twips x2, Twips y2, LineShown shown) {
        const auto found = std::find_if(unclaimed.begin(), unclaimed.end(), [&](const LineRow* line) {
            return line->shown == shown &&
                   Same(LineRow{line->x1, line->y1, line->x2, line->y2, LineShown::Always}, x1, y1, x2, y2);
        });
        if (found == unclaimed.end())
            return false;
        unclaimed.erase(found);
        return true;
    };
    const auto claimBox = [&](const Drawn& r) {
        return claim(r.left, r.top, r.right, r.top, LineShown::Always) &&
               claim(r.left, r.bottom, r.right, r.bottom, LineShown::Always) &&
               claim(r.left, r.top, r.left, r.bottom, LineShown::Always) &&
               claim(r.right, r.top, r.right, r.bottom, LineShown::Always);
    };

    std::vector<Drawn> boxes = DrawnBoxes();
    // The narrow frame, the largest box, runs within 40 twips (two or three pixels) of the
    // narrow window's edges.
    const auto frameAt = std::max_element(boxes.begin(), boxes.end(), [](const Drawn& a, const Drawn& b) {
        return (a.right - a.left) * (a.bottom - a.top) < (b.right - b.left) * (b.bottom - b.top);
    });
    ASSERT_NE(frameAt, boxes.end());
    const Drawn frame = *frameAt;
    boxes.erase(frameAt);
    EXPECT_TRUE(claimBox(frame));
    for (const Twips gap : {frame.left, frame.top, kNarrowWidth - frame.right, kForm1Height - frame.bottom}) {
        EXPECT_GT(gap, 0);
        EXPECT_LE(gap, 40);
    }

    // The title strip's line spans the frame; a separator stands between each two of its
    // labels, from the top edge down to that line.
    const Twips stripBottom = 240;
    EXPECT_TRUE(claim(frame.left, stripBottom, frame.right, stripBottom, LineShown::Always));
    const Form1Control strip[] = {
        Form1Control::TitleStrip, Form1Control::HelpLabel, Form1Control::TrayLabel, Form1Control::ExitLabel};
    for (std::size_t i = 0; i + 1 < std::size(strip); ++i) {
        const ControlRow& before = RowOf(strip[i]);
        const ControlRow& after = RowOf(strip[i + 1]);
        const auto separator = std::find_if(unclaimed.begin(), unclaimed.end(), [&](const LineRow* line) {
            return line->x1 == line->x2 && before.left + before.width <= line->x1 && line->x1 <= after.left;
        });
        ASSERT_NE(separator, unclaimed.end()) << "no separator after " << before.name;
        EXPECT_TRUE(claim((*separator)->x1, frame.top, (*separator)->x1, stripBottom, LineShown::Always))
            << "the separator after " << before.name;
    }

    // A box around each of these, whose top left it is in, its top just above the
    // control, within the narrow frame or the panel's area; no other box.
    const Form1Control boxed[] = {Form1Control::RuleList, Form1Control::UserName, Form1Control::ConsoleLabel,
        Form1Control::EnableBox, Form1Control::TemplateBox, Form1Control::ConsoleView, Form1Control::ClosePanelLabel,
        Form1Control::CommandLine, Form1Control::SendLabel};
    const Drawn panel{frame.right, frame.top, kWideRightEdge, frame.bottom};
    std::map<Form1Control, Drawn> boxOf;
    for (const Form1Control control : boxed) {
        const ControlRow& row = RowOf(control);
        const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const Drawn& b) {
            return b.left <= row.left && row.left < b.right && b.top <= row.top && row.top < b.bottom;
        });
        ASSERT_NE(box, boxes.end()) << "no box around " << row.name;
        EXPECT_TRUE(Inside(*box, row.left < frame.right ? frame : panel)) << row.name;
        EXPECT_LE(row.top - box->top, 50) << row.name << ": the box's top hugs it";
        EXPECT_TRUE(claimBox(*box)) << row.name;
        boxOf[control] = *box;
        boxes.erase(box);
    }
    EXPECT_TRUE(boxes.empty()) << "a box around no control";

    // The boxes side by side line up: the list's bottom with the check box's and the
    // console view's, the bottom row's tops and bottoms; the boxes stacked beside the
    // list share their sides.
    enum class Edges { Bottom, TopAndBottom, Sides };
    struct Aligned {
        Edges edges;
        std::vector<Form1Control> controls;
    };
    const Aligned aligned[] = {
        {Edges::Bottom, {Form1Control::RuleList, Form1Control::EnableBox, Form1Control::ConsoleView}},
        {Edges::TopAndBottom, {Form1Control::TemplateBox, Form1Control::ClosePanelLabel, Form1Control::CommandLine,
                                  Form1Control::SendLabel}},
        {Edges::Sides, {Form1Control::UserName, Form1Control::ConsoleLabel, Form1Control::EnableBox}},
    };
    for (const Aligned& a : aligned) {
        const Drawn first = boxOf[a.controls.front()];
        for (const Form1Control control : a.controls) {
            SCOPED_TRACE(RowOf(control).name);
            const Drawn box = boxOf[control];
            if (a.edges != Edges::Sides) {
                EXPECT_EQ(box.bottom, first.bottom);
            }
            if (a.edges == Edges::TopAndBottom) {
                EXPECT_EQ(box.top, first.top);
            }
            if (a.edges == Edges::Sides) {
                EXPECT_EQ(box.left, first.left);
                EXPECT_EQ(box.right, first.right);
            }
        }
    }

    EXPECT_GT(kWideWidth - kWideRightEdge, 0);
    EXPECT_LE(kWideWidth - kWideRightEdge, 40);
    EXPECT_TRUE(claim(kWideRightEdge, frame.top, kWideRightEdge, frame.bottom, LineShown::Always));
    EXPECT_TRUE(claim(frame.right, frame.bottom, kWideRightEdge, frame.bottom, LineShown::PanelBottomEdge));
    EXPECT_TRUE(claim(frame.right, frame.top, kWideRightEdge, frame.top, LineShown::PanelTopEdge));

    for (const LineRow* line : unclaimed)
        ADD_FAILURE() << "a line of nothing: " << line->x1 << "," << line->y1 << " to " << line->x2 << "," << line->y2;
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
