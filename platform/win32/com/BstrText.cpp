#include "platform/win32/com/BstrText.h"

#include <vector>

namespace moxtrel::win32::com {

ScopedBstr BstrFromAnsi(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    ScopedBstr result;
    result.reset(SysAllocStringLen(nullptr, static_cast<UINT>(length)));
    if (result.get() && length > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.get(), length);
    return result;
}

std::string AnsiFromBstr(BSTR text)
{
    const int chars = static_cast<int>(SysStringLen(text));
    if (chars == 0)
        return {};
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, chars, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, chars, result.data(), bytes, nullptr, nullptr);
    return result;
}

} // namespace moxtrel::win32::com
