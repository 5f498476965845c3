/*
 * Tests a console line against each shape in kMatchEndLines until one fits, either as the whole
 * line or as a name followed by the text.
 */
#include "responder/MatchEndLines.h"

#include "consolebridge/ConsoleText.h"
#include "responder/ChatForm.h"

#include <algorithm>
#include <iterator>

namespace moxtrel {

namespace {

bool Matches(const std::string& line, const MatchEndLine& shape)
{
    const std::string text = shape.text;
    if (!shape.namedFirst)
        return line == text;
    // Equal length is refused too, since it leaves no room for a name.
    if (line.size() <= text.size() || line.compare(line.size() - text.size(), text.size(), text) != 0)
        return false;
    const std::size_t textAt = line.size() - text.size();
    // Refuses "Joe: Bob hit the win limit.", where the text in front is chat.
    return !IsSpokenBefore(line, textAt) && !ShowsNothing(line.substr(0, textAt));
}

} // namespace

bool IsMatchEnd(const std::string& line)
{
    return std::any_of(std::begin(kMatchEndLines), std::end(kMatchEndLines),
        [&line](const MatchEndLine& shape) { return Matches(line, shape); });
}

} // namespace moxtrel
