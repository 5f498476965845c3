#pragma once

// What one print of the game puts into its output pane.

#include <cstddef>
#include <string>

namespace moxtrel::standin {

// The longest print the pane takes; a longer one keeps only its end.
constexpr std::size_t MaxPrintLength = 16383;

// The text that a print appends to the pane: a leading '*' is dropped, a print longer than
// MaxPrintLength keeps its last MaxPrintLength characters, colour codes ('^' and a digit
// 0 to 7) are removed, and every LF, CR and LF CR becomes CR LF.
std::string FormatPrint(const std::string& print);

} // namespace moxtrel::standin
