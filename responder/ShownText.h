#pragma once

#include <string>

// Text as the game's console shows it.
namespace moxtrel {

// The text without its colour codes: '^' followed by a digit from 0 to 7 ("^8" and "^9"
// stay, as the console leaves them).
std::string WithoutColourCodes(const std::string& text);

// True when the text shows nothing: empty, or only blanks and colour codes.
bool ShowsNothing(const std::string& text);

} // namespace moxtrel
