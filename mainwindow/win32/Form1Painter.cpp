#include "mainwindow/win32/Form1Painter.h"

#include "mainwindow/Form1Layout.h"
#include "platform/win32/ScopedWin.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace moxtrel::win32 {

namespace {

bool LineShows(const LineRow& line, const Form1Look& look)
{
    switch (line.shown) {
    case LineShown::PanelBottomEdge:
        return look.panelBottomEdgeShown;
    case LineShown::PanelTopEdge:
        return look.panelTopEdgeShown;
    case LineShown::Always:
        break;
    }
    return true;
}

void PaintLines(HDC dc, const TwipsScale& scale, const Form1Look& look)
{
    // Declared before its selection, so it is destroyed after it: GDI does not delete a pen still
    // selected in a DC.
    ScopedGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kNormalColour));
    SelectScope selected(dc, pen.get());
    for (const LineRow& line : kForm1Lines) {
        if (!LineShows(line, look))
            continue;
        const int x1 = scale.PixelsX(line.x1), y1 = scale.PixelsY(line.y1);
        const int x2 = scale.PixelsX(line.x2), y2 = scale.PixelsY(line.y2);
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
        // A line shape covers both of its end points; LineTo leaves out the last one.
        SetPixel(dc, x2, y2, kNormalColour);
    }
}

HFONT FontOf(const ControlRow& row, const Form1Fonts& fonts)
{
    return row.fontSize == kFontSize ? fonts.normal : fonts.large;
}

// The inside of the frame lines round a point: the nearest line always shown on each side.
RECT InsideFrameAround(POINT inside, const TwipsScale& scale)
{
    RECT box{LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX};
    for (const LineRow& line : kForm1Lines) {
        if (line.shown != LineShown::Always)
            continue;
        const int x1 = scale.PixelsX(std::min(line.x1, line.x2)), x2 = scale.PixelsX(std::max(line.x1, line.x2));
        const int y1 = scale.PixelsY(std::min(line.y1, line.y2)), y2 = scale.PixelsY(std::max(line.y1, line.y2));
        if (x1 == x2 && y1 <= inside.y && inside.y <= y2) {
            if (x1 < inside.x)
                box.left = std::max<LONG>(box.left, x1 + 1);
            else
                box.right = std::min<LONG>(box.right, x1);
        }
        if (y1 == y2 && x1 <= inside.x && inside.x <= x2) {
            if (y1 < inside.y)
                box.top = std::max<LONG>(box.top, y1 + 1);
            else
                box.bottom = std::min<LONG>(box.bottom, y1);
        }
    }
    return box;
}

void PaintLabels(HDC dc, const TwipsScale& scale, const Form1Look& look, const Form1Fonts& fonts)
{
    SetBkMode(dc, TRANSPARENT);
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind != ControlKind::Label)
            continue;
        SelectScope font(dc, FontOf(row, fonts));
        SetTextColor(dc, look.textColour[IndexOf(row.id)]);
        RECT area = scale.PixelRect(row.left, row.top, row.width, row.height);
        const std::string& text = look.labelText[IndexOf(row.id)];
        const char* shown = text.empty() ? row.text : text.c_str();
        DrawTextA(dc, shown, static_cast<int>(std::strlen(shown)), &area,
            text.empty() ? kLabelTextFormat : kSetLabelTextFormat);
    }
}

} // namespace

// The caller owns the font. The negated height asks for character height, without internal
// leading.
HFONT CreateForm1Font(float points)
{
    // Unsmoothed, so that the text shows in exactly its colour.
    return CreateFontA(-FontHeightPixels(points), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kFontName);
}

RECT LabelFocusRect(HDC dc, const ControlRow& row, const TwipsScale& scale, const Form1Fonts& fonts)
{
    SelectScope font(dc, FontOf(row, fonts));
    RECT text = scale.PixelRect(row.left, row.top, row.width, row.height);
    DrawTextA(dc, row.text, -1, &text, kLabelTextFormat | DT_CALCRECT);
    // Glyphs may reach the sides of their cells; above and below, the cell's leading
    // and descent keep them clear of its edges. The gap grows with the screen's scale.
    RECT focus = text;
    InflateRect(&focus, std::max(2, scale.PixelsX(30)), std::max(1, scale.PixelsY(15)));
    const RECT inside = InsideFrameAround(POINT{(text.left + text.right) / 2, (text.top + text.bottom) / 2}, scale);
    IntersectRect(&focus, &focus, &inside);
    return focus;
}

void PaintForm1(HDC dc, const RECT& client, const TwipsScale& scale, const Form1Look& look, const Form1Fonts& fonts)
{
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    PaintLines(dc, scale, look);
    PaintLabels(dc, scale, look, fonts);
}

} // namespace moxtrel::win32
