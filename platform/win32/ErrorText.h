#pragma once

#include <windows.h>

#include <string>

namespace moxtrel::win32 {

// The platform's own words for an error, as FormatMessage gives them, followed by its
// number: "The specified module could not be found. (0x8007007E)". An error the system
// has no text for is given by its number alone.
std::wstring PlatformErrorText(HRESULT error);

} // namespace moxtrel::win32
