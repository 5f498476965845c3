#pragma once

// The chat line a taken say comes back as.

#include <cstddef>
#include <string>

namespace moxtrel::standin {

enum class ChatChannel { Everyone, Team };

// The game keeps this many bytes of a chat line, counted with the colour codes and the
// escape characters the server puts around the speaker's name.
constexpr std::size_t MaxChatLineBytes = 149;

// The print that shows `text` said by `speaker`: "<speaker>: <text>" to everyone,
// "(<speaker>): <text>" to the team, with its leading '*' and its line feed, cut to
// MaxChatLineBytes before the escape characters are removed.
std::string ChatPrint(const std::string& speaker, const std::string& text, ChatChannel channel);

} // namespace moxtrel::standin
