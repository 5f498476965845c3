#pragma once

// A picture of a window as the screen shows it, kept as COLORREF pixels and saved as a
// BMP file for a person to look at.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace moxtrel::testsupport {

class Screenshot {
public:
    // The window's rectangle copied from the screen; empty when the copy failed.
    static Screenshot OfWindow(HWND window);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    // 0x00BBGGRR, as the program's colours are written.
    COLORREF At(int x, int y) const;
    // Whether any pixel of the rectangle (window pixels, right and bottom excluded) has the colour.
    bool Contains(const RECT& area, COLORREF colour) const;

    bool SaveBmp(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_; // top row first, 0x00RRGGBB as the screen gives them
};

// Where the screenshots of this run go: beside the test program in the build folder.
std::string ScreenshotPath(const std::string& name);

} // namespace moxtrel::testsupport
