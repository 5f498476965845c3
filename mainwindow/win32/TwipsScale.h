#pragma once

#include "mainwindow/Form1Controls.h"

#include <windows.h>

#include <cmath>

namespace moxtrel::win32 {

// The screen's twips per pixel (1440 twips to the inch over the screen's pixels per inch)
// and the conversions of the window's lengths to whole pixels and back.
struct TwipsScale {
    float perPixelX = 15.0f;
    float perPixelY = 15.0f;

    int PixelsX(Twips length) const { return static_cast<int>(std::lround(length / perPixelX)); }
    int PixelsY(Twips length) const { return static_cast<int>(std::lround(length / perPixelY)); }
    Twips TwipsX(int pixels) const { return static_cast<Twips>(pixels) * perPixelX; }
    Twips TwipsY(int pixels) const { return static_cast<Twips>(pixels) * perPixelY; }
    RECT PixelRect(Twips left, Twips top, Twips width, Twips height) const
    {
        const int x = PixelsX(left);
        const int y = PixelsY(top);
        return RECT{x, y, x + PixelsX(width), y + PixelsY(height)};
    }
};

// The scale of the screen the program runs on.
TwipsScale ScreenTwipsScale();

// A font's height in pixels for its size in points, on that screen.
int FontHeightPixels(float points);

} // namespace moxtrel::win32
