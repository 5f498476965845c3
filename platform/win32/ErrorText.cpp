#include "platform/win32/ErrorText.h"

#include <cwchar>
#include <iterator>

namespace moxtrel::win32 {

std::wstring PlatformErrorText(HRESULT error)
{
    // The system's message tables hold Win32 errors by their own number, not as HRESULTs.
    const DWORD id = HRESULT_FACILITY(error) == FACILITY_WIN32 ? static_cast<DWORD>(HRESULT_CODE(error))
                                                               : static_cast<DWORD>(error);
    wchar_t text[512] = {};
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, id, 0, text,
        static_cast<DWORD>(std::size(text)), nullptr);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    wchar_t number[16];
    std::swprintf(number, std::size(number), L"0x%08lX", static_cast<unsigned long>(error));
    return length == 0 ? std::wstring(number) : std::wstring(text, length) + L" (" + number + L")";
}

} // namespace moxtrel::win32
