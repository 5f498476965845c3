/*
 * Copies a window's rectangle off the screen into 32-bit pixels in memory, which can then be read,
 * searched for a colour or written out as a bitmap file. The capture fills in the size and pixels
 * together at its end, so a failed step hands back an empty picture. Reading and searching use
 * window coordinates, with 0,0 at the top left corner of the window frame.
 */
#include "Screenshot.h"

#include "platform/win32/ScopedWin.h"
#include "tools/harness/win32/HostPaths.h"

#include <algorithm>
#include <fstream>

namespace moxtrel::testsupport {

Screenshot Screenshot::OfWindow(HWND window)
{
    Screenshot shot;
    RECT area{};
    if (!GetWindowRect(window, &area))
        return shot;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    win32::ScopedWindowDc screen(nullptr);
    win32::ScopedMemoryDc memory(CreateCompatibleDC(screen.get()));
    // Made to match the screen, because a new memory DC holds a monochrome bitmap and one matched
    // to it would lose the colours.
    win32::ScopedGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    if (!memory || !bitmap)
        return shot;
    {
        // The block ends the selection before GetDIBits, which requires a bitmap that is not
        // selected into a DC.
        win32::SelectScope selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY))
            return shot;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) !=
        height)
        return shot;
    shot.width_ = width;
    shot.height_ = height;
    shot.pixels_ = std::move(pixels);
    return shot;
}

COLORREF Screenshot::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return CLR_INVALID;
    const std::uint32_t pixel =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // Swaps red and blue: the stored 0x00112233 comes back as the COLORREF 0x00332211.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool Screenshot::Contains(const RECT& area, COLORREF colour) const
{
    // Clipped to the picture, so an area from -5 to 3 checks columns 0 to 2, and one wholly
    // outside finds nothing.
    for (int y = std::max(0L, area.top); y < std::min<long>(height_, area.bottom); ++y) {
        for (int x = std::max(0L, area.left); x < std::min<long>(width_, area.right); ++x) {
            if (At(x, y) == colour)
                return true;
        }
    }
    return false;
}

bool Screenshot::SaveBmp(const std::string& path) const
{
    if (Empty())
        return false;
    const DWORD imageBytes = static_cast<DWORD>(pixels_.size() * sizeof(std::uint32_t));
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER header{};
    file.bfType = 0x4D42; // "BM"
    // The pixels follow both headers directly, at 14 + 40 = 54 bytes. Four-byte pixels need no row
    // padding, so a 2 by 2 picture makes 54 + 16 = 70 bytes.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + imageBytes;
    header.biSize = sizeof header;
    header.biWidth = width_;
    header.biHeight = -height_;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels_.data()), static_cast<std::streamsize>(imageBytes));
    return static_cast<bool>(out);
}

std::string ScreenshotPath(const std::string& name)
{
    const std::string folder = WindowsPathOf(MOXTREL_SCREENSHOT_FOLDER);
    CreateDirectoryA(folder.c_str(), nullptr); // there already from an earlier run, or made now
    return folder + "\\" + name + ".bmp";
}

} // namespace moxtrel::testsupport
