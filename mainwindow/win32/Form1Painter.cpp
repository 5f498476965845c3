/*
 * Draws the window's surface in layers on the caller's DC: black over the whole client area, then
 * the frame lines, then the labels. Positions come from the fixed layout tables, scaled from twips
 * to pixels at each paint, while colours, set texts and the two panel lines' visibility come from
 * the look passed in. Nothing is kept between paints.
 */
#include "mainwindow/win32/Form1Painter.h"

#include "mainwindow/core/Form1Layout.h"
#include "platform/win32/ScopedWin.h"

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

void PaintLabels(HDC dc, const TwipsScale& scale, const Form1Look& look, const Form1Fonts& fonts)
{
    SetBkMode(dc, TRANSPARENT);
    for (const ControlRow& row : kForm1Controls) {
        if (row.kind != ControlKind::Label)
            continue;
        // Every size other than the common one gets the large font.
        SelectScope font(dc, row.fontSize == kFontSize ? fonts.normal : fonts.large);
        SetTextColor(dc, look.textColour[IndexOf(row.id)]);
        RECT area = scale.PixelRect(row.left, row.top, row.width, row.height);
        const std::string& text = look.labelText[IndexOf(row.id)];
        // An empty set text brings back the layout's text, so a label cannot be blanked this way.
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

void PaintForm1(HDC dc, const RECT& client, const TwipsScale& scale, const Form1Look& look, const Form1Fonts& fonts)
{
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    PaintLines(dc, scale, look);
    PaintLabels(dc, scale, look, fonts);
}

} // namespace moxtrel::win32
