#include "mainwindow/win32/TwipsScale.h"

#include "platform/win32/ScopedWin.h"

namespace moxtrel::win32 {

namespace {

constexpr float kTwipsPerInch = 1440.0f;
constexpr float kPointsPerInch = 72.0f;

int ScreenPixelsPerInch(int axis)
{
    ScopedWindowDc screen(nullptr);
    const int perInch = screen.get() ? GetDeviceCaps(screen.get(), axis) : 0;
    return perInch > 0 ? perInch : 96; // the usual screen, should the screen not answer
}

} // namespace

TwipsScale ScreenTwipsScale()
{
    TwipsScale scale;
    scale.perPixelX = kTwipsPerInch / static_cast<float>(ScreenPixelsPerInch(LOGPIXELSX));
    scale.perPixelY = kTwipsPerInch / static_cast<float>(ScreenPixelsPerInch(LOGPIXELSY));
    return scale;
}

int FontHeightPixels(float points)
{
    // Rounded down: a font rounded up grows faster than the boxes the twips give it.
    return static_cast<int>(std::floor(points * static_cast<float>(ScreenPixelsPerInch(LOGPIXELSY)) / kPointsPerInch));
}

} // namespace moxtrel::win32
