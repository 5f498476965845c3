#pragma once

#include <cstddef>
#include <string>

namespace moxtrel {

// The three forms in which the console shows a chat line: "Bob: hi", team chat
// "(Bob): hi", private "[Bob]: hi".
enum class ChatForm { Public, Team, Private };

// What the console shows in front of a chat line's text from the speaker of that shown name.
std::string ChatPrefix(ChatForm form, const std::string& shownName);

// Whether the line is chat, in any of its forms, from the speaker of that shown name.
bool IsChatOf(const std::string& line, const std::string& shownName);

// Whether the text of a line in front of a trigger found at the given position is a
// speaker and ": ", as in every chat form. The game's own lines carry only a name there.
// Every trigger starts with a blank, which may be the blank after the colon.
bool IsSpokenBefore(const std::string& line, std::size_t triggerAt);

} // namespace moxtrel
