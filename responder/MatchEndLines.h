#pragma once

#include <string>

namespace moxtrel {

// One way the game prints the end of a match: the whole line, or a name (a player's, a
// team's) followed by the text.
struct MatchEndLine {
    bool namedFirst;
    const char* text;
};

// The Duel types' line is written in the engine's own code; the others come from the
// game's English string table, in the wording best known.
inline constexpr MatchEndLine kMatchEndLines[] = {
    {true, " hit the win limit."},
    {false, "Timelimit hit."},
    {true, " hit the kill limit."},
    {false, "Red hit the kill limit"},
    {false, "Blue hit the kill limit"},
    {true, " hit the capture limit."},
};

// Whether the line is one of kMatchEndLines; a line in a chat form is not.
bool IsMatchEnd(const std::string& line);

} // namespace moxtrel
