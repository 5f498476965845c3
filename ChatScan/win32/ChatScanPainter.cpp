#include "ChatScan/win32/ChatScanPainter.h"

#include "ChatScan/ChatScanLayout.h"
#include "platform/win32/ScopedWin.h"

namespace moxtrel::scopewell {

namespace layout = moxtrel::ChatScanLayout;
using namespace moxtrel::win32;

namespace {

constexpr int kWidthTwips = layout::kIconBox.width;
constexpr int kHeightTwips = layout::kSignatureStrip.height + layout::kIconBox.height;
constexpr int kTwipsPerPoint = 20;

// A part's rectangle, given in twips from origin, in the device units of bounds.
RECT Place(const RECT& bounds, const layout::Rect& part, int originLeft = 0, int originTop = 0)
{
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const int left = originLeft + part.left;
    const int top = originTop + part.top;
    return {bounds.left + MulDiv(left, width, kWidthTwips), bounds.top + MulDiv(top, height, kHeightTwips),
        bounds.left + MulDiv(left + part.width, width, kWidthTwips),
        bounds.top + MulDiv(top + part.height, height, kHeightTwips)};
}

void Fill(HDC dc, const RECT& area, COLORREF colour)
{
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.get());
}

void PaintIconBox(HDC dc, const RECT& bounds)
{
    const RECT box = Place(bounds, layout::kIconBox);
    Fill(dc, box, layout::kLightGrey);
    // Its single-line border.
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void PaintIcon(HDC dc, const RECT& bounds, HBITMAP image)
{
    BITMAP info{};
    if (!image || !GetObjectA(image, sizeof info, &info))
        return; // a missing picture leaves the box empty
    const RECT area = Place(bounds, layout::kIcon);
    ScopedMemoryDc source(CreateCompatibleDC(dc));
    SelectScope selected(source.get(), image);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source.get(), 0, 0,
        info.bmWidth, info.bmHeight, SRCCOPY);
}

void PaintSignatureStrip(HDC dc, const RECT& bounds)
{
    Fill(dc, Place(bounds, layout::kSignatureStrip), layout::kLightGrey);

    // The signature, inside the strip; the font scales with the control.
    RECT signature = Place(bounds, layout::kSignatureBox, layout::kSignatureStrip.left, layout::kSignatureStrip.top);
    const int pointTwips = static_cast<int>(layout::kSignaturePoints * kTwipsPerPoint);
    ScopedGdiObject<HFONT> font(CreateFontA(-MulDiv(pointTwips, bounds.bottom - bounds.top, kHeightTwips), 0, 0, 0,
        FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_SWISS, layout::kSignatureFont));
    SelectScope selected(dc, font.get());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, layout::kSignatureBlue);
    DrawTextA(dc, layout::kSignature, -1, &signature, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

} // namespace

void PaintChatScan(HDC dc, const RECT& bounds, HBITMAP image)
{
    Fill(dc, bounds, layout::kLightGrey);
    PaintIconBox(dc, bounds);
    PaintIcon(dc, bounds, image);
    // The strip overlaps the bottom of the box, as it does on the form.
    PaintSignatureStrip(dc, bounds);
}

} // namespace moxtrel::scopewell
