#pragma once

#include "platform/win32/AnsiText.h"
#include "platform/win32/ScopedWin.h"

#include <string>

namespace moxtrel::win32::com {

// Between the system's ANSI text and automation strings (CP_ACP both ways).
ScopedBstr BstrFromAnsi(const std::string& text);
AnsiText AnsiFromBstr(BSTR text); // a null BSTR is the empty string

} // namespace moxtrel::win32::com
