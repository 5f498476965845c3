/*
 * Searches, removes, replaces and lowers text, returning new strings and leaving the arguments as
 * they were. Both removals share one loop that searches one string but copies from another, so the
 * search that ignores case still keeps the capitals of what remains.
 */
#include "responder/TextOps.h"

#include <algorithm>

namespace moxtrel::text {

namespace {

// Removes the occurrences of part found in haystack, a text of the same length as text
// whose positions match it byte for byte.
std::string RemoveFound(const std::string& text, const std::string& haystack, const std::string& part)
{
    // An empty part is found at every position without moving the search on, so the loop would
    // never end.
    if (part.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = haystack.find(part); at != std::string::npos; at = haystack.find(part, from)) {
        // Removing " has defeated Padawan" (21 bytes) from "Bob has defeated Padawan!" copies
        // "Bob", moves from to 24, and the last append adds "!".
        result.append(text, from, at - from);
        from = at + part.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

} // namespace

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string RemoveAll(const std::string& text, const std::string& part)
{
    return RemoveFound(text, text, part);
}

std::string RemoveAllIgnoringCase(const std::string& text, const std::string& part)
{
    return RemoveFound(text, ToLower(text), ToLower(part));
}

std::string ReplaceAll(const std::string& text, const std::string& part, const std::string& replacement)
{
    if (part.empty())
        return text;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + part.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string ToLower(const std::string& text)
{
    std::string lowered(text);
    // Byte for byte, so the length stays the same and RemoveAllIgnoringCase can use the positions
    // in the original text.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered;
}

} // namespace moxtrel::text
