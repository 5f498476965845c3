#pragma once

#include <array>
#include <cstdint>

// The parts a ChatScan control shows and the size they give it, in twips. Colours are
// COLORREF values, 0x00BBGGRR.
namespace moxtrel::ChatScanLayout {

struct Rect {
    int left, top, width, height;
};

constexpr std::uint32_t kLightGrey = 0x00C0C0C0;
constexpr std::uint32_t kSignatureBlue = 0x00FF0000;
constexpr char kSignature[] = " ~Qyx";
constexpr char kSignatureFont[] = "Tahoma";
constexpr float kSignaturePoints = 8.25f;

constexpr Rect kLabel1{0, 0, 615, 495};    // the bordered box around the icon
constexpr Rect kImage1{110, 30, 435, 435}; // the icon, stretched to fill
constexpr Rect kPicture1{0, 480, 615, 255}; // the strip under the box
constexpr Rect kLabel2{0, 0, 495, 255};    // the signature, inside the strip

struct Size {
    float width, height;
};

// The width of the box by the heights of the strip and the box, added in single
// precision. The host cannot give the control another size.
inline Size FixedSize()
{
    return {static_cast<float>(kLabel1.width),
            static_cast<float>(kPicture1.height) + static_cast<float>(kLabel1.height)};
}

} // namespace moxtrel::ChatScanLayout
