/*
 * Drops the console's colour codes from a text and, building on that, tells whether anything
 * visible is left.
 */
#include "responder/ShownText.h"

namespace moxtrel {

std::string WithoutColourCodes(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '^' that ends the text is kept; "^1Hi ^9Bob" becomes "Hi ^9Bob".
        if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7') {
            ++i;
            continue;
        }
        shown += text[i];
    }
    return shown;
}

bool ShowsNothing(const std::string& text)
{
    for (char c : WithoutColourCodes(text)) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

} // namespace moxtrel
