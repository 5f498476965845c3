/*
 * Fills the notification-area record and writes it out at fixed offsets, so the bytes depend on
 * neither the compiler's padding nor the machine's byte order.
 */
#include "mainwindow/TrayIcon.h"

#include <algorithm>

namespace moxtrel {

std::array<char, kTrayTipSize> TrayTipField(const std::string& tip)
{
    std::array<char, kTrayTipSize> field;
    field.fill(' ');
    const std::string withNul = tip + '\0';
    // A 10-character tip takes 11 bytes with its NUL and leaves 53 of the blanks.
    std::copy_n(withNul.begin(), std::min(withNul.size(), field.size()), field.begin());
    return field;
}

void FillTrayIcon(
    TrayIcon& icon, NativeHandle window, NativeHandle windowIcon, std::uint32_t callbackMessage, const std::string& tip)
{
    icon.recordSize = static_cast<std::uint32_t>(kTrayIconRecordSize);
    icon.window = window;
    icon.id = kTrayIconId;
    icon.flags = kTrayFlags;
    icon.callbackMessage = callbackMessage;
    icon.windowIcon = windowIcon;
    icon.tip = TrayTipField(tip);
}

namespace {

void PutLittleEndian(std::uint8_t* at, std::uint32_t value)
{
    // The lowest byte goes first: 88 becomes 58 00 00 00 in hexadecimal.
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

std::array<std::uint8_t, kTrayIconRecordSize> SerialiseTrayIcon(const TrayIcon& icon)
{
    std::array<std::uint8_t, kTrayIconRecordSize> bytes{};
    PutLittleEndian(&bytes[0], icon.recordSize);
    PutLittleEndian(&bytes[4], static_cast<std::uint32_t>(icon.window));
    PutLittleEndian(&bytes[8], icon.id);
    PutLittleEndian(&bytes[12], icon.flags);
    PutLittleEndian(&bytes[16], icon.callbackMessage);
    PutLittleEndian(&bytes[20], static_cast<std::uint32_t>(icon.windowIcon));
    // Six 4-byte numbers fill bytes 0 to 23, so the 64 tip bytes end exactly at the record's 88.
    std::copy(icon.tip.begin(), icon.tip.end(), bytes.begin() + 24);
    return bytes;
}

} // namespace moxtrel
