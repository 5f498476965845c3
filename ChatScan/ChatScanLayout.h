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

constexpr Rect kIconBox{0, 0, 615, 495};          // the bordered box around the icon
constexpr Rect kIcon{110, 30, 435, 435};          // the icon, stretched to fill
constexpr Rect kSignatureStrip{0, 480, 615, 255}; // the strip under the box
constexpr Rect kSignatureBox{0, 0, 495, 255};     // the signature, inside the strip

// The control's one size, 615 x 750: the width of the box by the heights of the strip and
// the box added (the two overlap by 15, yet both heights count). The host cannot give the
// control another size.
constexpr int kFixedWidth = kIconBox.width;
constexpr int kFixedHeight = kSignatureStrip.height + kIconBox.height;

struct Size {
    float width, height;
};

inline Size FixedSize()
{
    return {static_cast<float>(kFixedWidth), static_cast<float>(kFixedHeight)};
}

} // namespace moxtrel::ChatScanLayout
