#pragma once

#include <cstddef>
#include <string>

namespace moxtrel {

// Whether the text of a line in front of a trigger found at the given position is a
// speaker and ": ", as in every chat form: "Bob: ", "(Bob): ", "[Bob]: ". The game's own
// lines carry only a name there. Every trigger starts with a blank, which may be the
// blank after the colon.
bool IsSpokenBefore(const std::string& line, std::size_t triggerAt);

} // namespace moxtrel
