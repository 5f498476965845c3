#include "platform/win32/ErrorText.h"

#include <cwchar>
#include <iterator>

namespace moxtrel::win32 {

namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The system text with its inserts ("%1".."%99", each maybe followed by a "!format!")
// filled or left out, and its escapes ("%%", "%n", "%.", ...) turned into what they stand
// for. FormatMessage itself would read the inserts' values from arguments that each
// message defines in its own way; this fills only the one value known here.
std::wstring FillInserts(const std::wstring& text, const std::wstring& subject)
{
    std::wstring filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%' || i + 1 == text.size()) {
            filled += text[i];
            continue;
        }
        const wchar_t next = text[++i];
        if (next == L'0')
            break; // the text ends here, without a line break
        if (next == L'n' || next == L'r')
            filled += L' ';
        else if (next == L't')
            filled += L'\t';
        else if (!IsDigit(next))
            filled += next; // "%%", "%.", "%!", "% " stand for the character itself
        if (!IsDigit(next))
            continue;
        std::size_t end = i + 1; // an insert's number has one or two digits
        if (end < text.size() && IsDigit(text[end]))
            ++end;
        const bool first = text.compare(i, end - i, L"1") == 0;
        i = end - 1;
        if (i + 1 < text.size() && text[i + 1] == L'!') {
            const std::size_t close = text.find(L'!', i + 2);
            if (close != std::wstring::npos)
                i = close;
        }
        if (first && !subject.empty()) {
            filled += subject;
            continue;
        }
        if (!filled.empty() && filled.back() == L' ')
            filled.pop_back();
    }
    return filled;
}

} // namespace

std::wstring PlatformErrorText(HRESULT error, const std::wstring& subject)
{
    // The system's message tables hold Win32 errors by their own number, not as HRESULTs.
    const DWORD id =
        HRESULT_FACILITY(error) == FACILITY_WIN32 ? static_cast<DWORD>(HRESULT_CODE(error)) : static_cast<DWORD>(error);
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, id, 0,
        text, static_cast<DWORD>(std::size(text)), nullptr);
    std::wstring words = FillInserts(std::wstring(text, length), subject);
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' '))
        words.pop_back();
    wchar_t number[16];
    std::swprintf(number, std::size(number), L"0x%08lX", static_cast<unsigned long>(error));
    return words.empty() ? std::wstring(number) : words + L" (" + number + L")";
}

} // namespace moxtrel::win32
