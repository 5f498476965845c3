#include "ChatScan/win32/ChatScanPainter.h"

#include "ChatScan/ChatScanLayout.h"
#include "platform/win32/ScopedWin.h"

namespace moxtrel::scopewell {

namespace layout = moxtrel::ChatScanLayout;
using namespace moxtrel::win32;

namespace {

constexpr int kWidthTwips = layout::kLabel1.width;
constexpr int kHeightTwips = layout::kPicture1.height + layout::kLabel1.height;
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

void PaintLabel1(HDC dc, const RECT& bounds)
{
    const RECT box = Place(bounds, layout::kLabel1);
    Fill(dc, box, layout::kLightGrey);
    // Its single-line border.
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void PaintImage1(HDC dc, const RECT& bounds, HBITMAP image)
{
    BITMAP info{};
    if (!image || !GetObjectA(image, sizeof info, &info))
        return; // a missing picture leaves the box empty
    const RECT area = Place(bounds, layout::kImage1);
    ScopedMemoryDc source(CreateCompatibleDC(dc));
    SelectScope selected(source.get(), image);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source.get(), 0, 0,
        info.bmWidth, info.bmHeight, SRCCOPY);
}

void PaintPicture1(HDC dc, const RECT& bounds)
{
    Fill(dc, Place(bounds, layout::kPicture1), layout::kLightGrey);

    // Label2, the signature, inside the strip; the font scales with the control.
    RECT signature = Place(bounds, layout::kLabel2, layout::kPicture1.left, layout::kPicture1.top);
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
    PaintLabel1(dc, bounds);
    PaintImage1(dc, bounds, image);
    // The strip overlaps the bottom of the box, as it does on the form.
    PaintPicture1(dc, bounds);
}

} // namespace moxtrel::scopewell
