/*
 * Converts between ANSI and BSTR text; BstrFromAnsi asks for the length first, then fills a string
 * of exactly that size.
 */
#include "platform/win32/com/BstrText.h"

namespace moxtrel::win32::com {

ScopedBstr BstrFromAnsi(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    ScopedBstr result;
    result.reset(SysAllocStringLen(nullptr, static_cast<UINT>(length)));
    // Empty text skips this pass and stays an allocated, empty BSTR.
    if (result.get() && length > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.get(), length);
    return result;
}

AnsiText AnsiFromBstr(BSTR text)
{
    return AnsiFromWide(text, SysStringLen(text));
}

} // namespace moxtrel::win32::com
