/*
 * Fills the notification-area icon's record and lays it out as bytes. FillTrayIcon takes the tip
 * from TrayTipField, and SerialiseTrayIcon writes the fields at fixed offsets, so the result does
 * not depend on struct padding or handle size.
 */
#include "mainwindow/core/TrayIcon.h"

#include <algorithm>

namespace moxtrel {

std::array<char, kTrayTipSize> TrayTipField(const std::string& tip)
{
    std::array<char, kTrayTipSize> field;
    field.fill(' ');
    const std::string withNul = tip + '\0';
    // A 3-character tip takes 4 bytes with its NUL and leaves 60 blanks; the smaller of the two
    // sizes keeps the copy within both text and field.
    std::copy_n(withNul.begin(), std::min(withNul.size(), field.size()), field.begin());
    return field;
}

void FillTrayIcon(
    TrayIcon& icon, NativeHandle window, NativeHandle windowIcon, std::uint32_t callbackMessage, const std::string& tip)
{
    icon.cbSize = static_cast<std::uint32_t>(kTrayIconRecordSize);
    icon.hWnd = window;
    icon.uID = kTrayIconId;
    icon.uFlags = kTrayFlags;
    icon.uCallbackMessage = callbackMessage;
    icon.hIcon = windowIcon;
    icon.szTip = TrayTipField(tip);
}

namespace {

void PutLittleEndian(std::uint8_t* at, std::uint32_t value)
{
    // 0x12345678 is stored as 78 56 34 12, whatever the machine's own byte order.
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

std::array<std::uint8_t, kTrayIconRecordSize> SerialiseTrayIcon(const TrayIcon& icon)
{
    std::array<std::uint8_t, kTrayIconRecordSize> bytes{};
    PutLittleEndian(&bytes[0], icon.cbSize);
    PutLittleEndian(&bytes[4], static_cast<std::uint32_t>(icon.hWnd));
    PutLittleEndian(&bytes[8], icon.uID);
    PutLittleEndian(&bytes[12], icon.uFlags);
    PutLittleEndian(&bytes[16], icon.uCallbackMessage);
    PutLittleEndian(&bytes[20], static_cast<std::uint32_t>(icon.hIcon));
    // Six 4-byte fields take bytes 0 to 23 and the 64-byte tip 24 to 87, which fills the record
    // exactly.
    std::copy(icon.szTip.begin(), icon.szTip.end(), bytes.begin() + 24);
    return bytes;
}

} // namespace moxtrel
