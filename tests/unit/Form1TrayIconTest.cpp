/*
 * Pins the byte layout of the notification-area record: 24 bytes of little-endian numbers followed
 * by a 64-byte tip. The shell is not involved; expected bytes are spelled out by hand and compared
 * with what the filling and serialising functions give.
 */
#include "mainwindow/TrayIcon.h"
#include "mainwindow/WindowTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace moxtrel {
namespace {

TEST(TrayIconRecord, FilledRecordIsThe88BytesTheShellReads)
{
    TrayIcon icon;
    FillTrayIcon(icon, 0x12345678, 0x0A0B0C0D, 512, kTrayTip);
    const auto bytes = SerialiseTrayIcon(icon);

    const std::uint8_t head[24] = {
        88, 0, 0, 0,            // record size
        0x78, 0x56, 0x34, 0x12, // window
        1, 0, 0, 0,             // id
        7, 0, 0, 0,             // flags: message, icon, tip
        0x00, 0x02, 0, 0,       // 512
        0x0D, 0x0C, 0x0B, 0x0A, // window icon
    };
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_EQ(bytes[i], head[i]) << "byte " << i;
    const std::string tip(bytes.begin() + 24, bytes.end());
    // sizeof counts the text's closing NUL, so text, NUL and blanks add up to exactly 64.
    EXPECT_EQ(tip, std::string(kTrayTip) + '\0' + std::string(64 - sizeof kTrayTip, ' '));
}

TEST(TrayIconRecord, UnusedRecordIsAllZero)
{
    EXPECT_EQ(SerialiseTrayIcon(TrayIcon{}), (std::array<std::uint8_t, 88>{}));
}

TEST(TrayIconRecord, TipIsTheTextANulAndBlanksCutAt64)
{
    struct Case {
        std::string tip;
        std::string field;
    };
    const std::string blanks(64, ' ');
    // "ab" gives two letters, a NUL and 61 blanks. At 63 characters the NUL takes the last byte;
    // from 64 on there is no room for one.
    const Case cases[] = {
        {"", std::string(1, '\0') + blanks.substr(1)},
        {"ab", std::string("ab") + '\0' + blanks.substr(3)},
        {std::string(63, 'x'), std::string(63, 'x') + '\0'},
        {std::string(64, 'y'), std::string(64, 'y')},
        {std::string(70, 'z'), std::string(64, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip.size());
        const auto field = TrayTipField(c.tip);
        EXPECT_EQ(std::string(field.begin(), field.end()), c.field);
    }
}

} // namespace
} // namespace moxtrel
