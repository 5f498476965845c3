#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace moxtrel {

// A platform handle carried as an opaque number (a window or an icon handle).
using NativeHandle = std::uintptr_t;

constexpr std::size_t kTrayTipSize = 64;
constexpr std::size_t kTrayIconRecordSize = 88;

constexpr std::uint32_t kTrayIconId = 1;
constexpr std::uint32_t kTrayFlagMessage = 1;
constexpr std::uint32_t kTrayFlagIcon = 2;
constexpr std::uint32_t kTrayFlagTip = 4;
constexpr std::uint32_t kTrayFlags = kTrayFlagMessage | kTrayFlagIcon | kTrayFlagTip;

// The operations on the notification-area icon, numbered as the shell numbers them.
enum class TrayCommand : std::uint32_t { Add = 0, Modify = 1, Delete = 2 };

// The record that describes the notification-area icon (module modSysTray). It is all
// zero until the window is first sent to the notification area and then keeps the values
// of the last send until the program ends.
//
// The 32-bit build hands the shell exactly the 88 bytes of SerialiseTrayIcon, which is the
// ANSI version-1 notification record. The 64-bit build copies the fields into the
// platform's own version-1 record instead, which is 104 bytes there (8-byte handles and
// padding); the tip is the same 64 bytes.
struct TrayIcon {
    std::uint32_t recordSize = 0;
    NativeHandle window = 0;
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    std::uint32_t callbackMessage = 0; // the window message the shell reports the pointer with
    NativeHandle windowIcon = 0;
    std::array<char, kTrayTipSize> tip{};
};

// The tip as the record holds it: the text and one NUL, left-aligned, the rest blanks;
// a longer text is cut at 64 characters.
std::array<char, kTrayTipSize> TrayTipField(const std::string& tip);

// Fills the record in field order: size, window, id, flags, callback message, icon, tip.
void FillTrayIcon(TrayIcon& icon, NativeHandle window, NativeHandle windowIcon, std::uint32_t callbackMessage,
    const std::string& tip);

// The record's 88 bytes, little-endian, as the 32-bit build passes it; handles are
// written as their low 32 bits.
std::array<std::uint8_t, kTrayIconRecordSize> SerialiseTrayIcon(const TrayIcon& icon);

} // namespace moxtrel
