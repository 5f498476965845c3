#pragma once

// The numbers of the window messages the console bridge sends, for logs and tests.
namespace moxtrel::msg {
constexpr unsigned kNull = 0;           // WM_NULL
constexpr unsigned kSetText = 12;       // WM_SETTEXT
constexpr unsigned kGetText = 13;       // WM_GETTEXT
constexpr unsigned kGetTextLength = 14; // WM_GETTEXTLENGTH
constexpr unsigned kChar = 258;         // WM_CHAR
constexpr unsigned kSetSelection = 177; // EM_SETSEL
} // namespace moxtrel::msg
