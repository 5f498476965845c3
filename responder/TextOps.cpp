/*
 * The two edits share one forward scan over an unchanged input: copy the gap before a match, step
 * past the match, and append the rest after the last one.
 */
#include "responder/TextOps.h"

#include <algorithm>

namespace moxtrel::text {

bool StartsWith(const std::string& text, const std::string& start)
{
    // A text shorter than the start compares unequal instead of throwing; an empty start matches
    // any text.
    return text.compare(0, start.size(), start) == 0;
}

std::string RemoveAll(const std::string& text, const std::string& part)
{
    // An empty part would be found again at the same place without moving the scan on, and the
    // loop would never end.
    if (part.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
        result.append(text, from, at - from);
        from = at + part.size();
    }
    result.append(text, from, std::string::npos);
    return result;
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
    // The range test is on plain characters, so the locale has no say.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered;
}

} // namespace moxtrel::text
