#pragma once

#include <string>

namespace moxtrel::win32 {

// Text in the system's ANSI code page, one byte a character: the only text the game's
// console takes. exact is false when a character has no byte of its own there and was
// given the code page's default character ('?') instead; no look-alike is chosen for it
// (no "best fit"), so that every such character is reported.
struct AnsiText {
    std::string bytes;
    bool exact = true;
};

AnsiText AnsiFromWide(const wchar_t* text, std::size_t length);
inline AnsiText AnsiFromWide(const std::wstring& text)
{
    return AnsiFromWide(text.data(), text.size());
}
std::wstring WideFromAnsi(const std::string& text);

} // namespace moxtrel::win32
