#ifndef MOXTREL_SCOPEWELL_IDS_H
#define MOXTREL_SCOPEWELL_IDS_H

// The identity of the Scopewell library, fixed for good: Moxtrel.exe is built with the
// same values to host the ChatScan control. Each GUID is written once, as text; the type
// library (IDL), the resources and C++ all take it from here.

#define SCOPEWELL_LIBID_TEXT "d21a41c3-ed75-4cbe-82e2-12fdcb504ee0"
#define SCOPEWELL_CLSID_CHATSCAN_TEXT "07b85235-3515-4351-9bed-ddf994a54f87"
#define SCOPEWELL_IID_CHATSCAN_TEXT "8fd9ad9c-ecbd-40a7-b42c-455e4e3eb58a"  /* _ChatScan */
#define SCOPEWELL_DIID_CHATSCAN_TEXT "e2667ce8-5633-4638-8c26-227ee0c8be2d" /* __ChatScan */
/* IChatScanTickSource: in-process hosts only, in no type library */
#define SCOPEWELL_IID_TICK_SOURCE_TEXT "ed0a5215-2023-4b95-aa53-5db6984f2ed1"

#define SCOPEWELL_PROGID "Scopewell.ChatScan"
#define SCOPEWELL_USER_TYPE "ChatScan Control"
#define SCOPEWELL_TYPELIB_MAJOR 8
#define SCOPEWELL_TYPELIB_MINOR 0
#define SCOPEWELL_TYPELIB_LCID 1033

#if defined(__cplusplus) && !defined(RC_INVOKED) && !defined(__WIDL__)

#include <windows.h>

namespace moxtrel::scopewell {

namespace detail {

constexpr unsigned HexDigit(char c)
{
    return c >= '0' && c <= '9'   ? unsigned(c - '0')
           : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
           : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                  : throw "not a hexadecimal digit";
}

constexpr unsigned long Hex(const char* text, int digits)
{
    unsigned long value = 0;
    for (int i = 0; i < digits; ++i)
        value = value * 16 + HexDigit(text[i]);
    return value;
}

// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" as a GUID, at compile time.
constexpr GUID ParseGuid(const char (&text)[37])
{
    GUID guid{};
    guid.Data1 = Hex(text, 8);
    guid.Data2 = static_cast<unsigned short>(Hex(text + 9, 4));
    guid.Data3 = static_cast<unsigned short>(Hex(text + 14, 4));
    guid.Data4[0] = static_cast<unsigned char>(Hex(text + 19, 2));
    guid.Data4[1] = static_cast<unsigned char>(Hex(text + 21, 2));
    for (int i = 0; i < 6; ++i)
        guid.Data4[2 + i] = static_cast<unsigned char>(Hex(text + 24 + 2 * i, 2));
    return guid;
}

} // namespace detail

inline constexpr GUID kLibId = detail::ParseGuid(SCOPEWELL_LIBID_TEXT);
inline constexpr CLSID kClsidChatScan = detail::ParseGuid(SCOPEWELL_CLSID_CHATSCAN_TEXT);
inline constexpr IID kIidChatScan = detail::ParseGuid(SCOPEWELL_IID_CHATSCAN_TEXT);   // _ChatScan, dual
inline constexpr IID kDiidChatScan = detail::ParseGuid(SCOPEWELL_DIID_CHATSCAN_TEXT); // __ChatScan, events
inline constexpr IID kIidTickSource = detail::ParseGuid(SCOPEWELL_IID_TICK_SOURCE_TEXT);

inline constexpr char kProgId[] = SCOPEWELL_PROGID;
inline constexpr WORD kTypeLibMajor = SCOPEWELL_TYPELIB_MAJOR;
inline constexpr WORD kTypeLibMinor = SCOPEWELL_TYPELIB_MINOR;
inline constexpr LCID kTypeLibLcid = SCOPEWELL_TYPELIB_LCID;

// The members' dispatch ids.
inline constexpr DISPID kDispIdSend = 0x60030002;
inline constexpr DISPID kDispIdSay = 0x60030003;
inline constexpr DISPID kDispIdChatScanEvent = 1;

} // namespace moxtrel::scopewell

#endif

#endif
