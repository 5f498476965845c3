/*
 * Converts text between UTF-16 and the system's ANSI code page, calling the platform twice each
 * way: once to measure, once to fill.
 */
#include "platform/win32/AnsiText.h"

#include <windows.h>

namespace moxtrel::win32 {

AnsiText AnsiFromWide(const wchar_t* text, std::size_t length)
{
    AnsiText result;
    // Empty text returns early and stays exact, as the platform call rejects a length of 0.
    if (length == 0)
        return result;
    const int chars = static_cast<int>(length);
    BOOL usedDefault = FALSE;
    const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, chars, nullptr, 0, nullptr, &usedDefault);
    result.bytes.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(
            CP_ACP, WC_NO_BEST_FIT_CHARS, text, chars, result.bytes.data(), bytes, nullptr, &usedDefault);
    // A failed conversion leaves no bytes and also counts as not exact.
    result.exact = usedDefault == FALSE && bytes > 0;
    return result;
}

std::wstring WideFromAnsi(const std::string& text)
{
    if (text.empty())
        return {};
    const int chars = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // A failed measurement gives an empty string.
    std::wstring result(static_cast<std::size_t>(chars > 0 ? chars : 0), L'\0');
    if (chars > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(), chars);
    return result;
}

} // namespace moxtrel::win32
