#pragma once

#include <windows.h>

#include <string>

namespace moxtrel::win32 {

// The platform's own words for an error, as FormatMessage gives them, followed by its
// number: "The specified module could not be found. (0x8007007E)". An error the system
// has no text for is given by its number alone. The text's first insert ("%1", in
// "Bad EXE format for %1.") is filled with the given subject, usually the file the
// error is about; an insert with nothing to fill it is left out with the blank before it.
std::wstring PlatformErrorText(HRESULT error, const std::wstring& subject = std::wstring());

} // namespace moxtrel::win32
