#include "tools/standin/ChatLine.h"

#include <algorithm>

namespace moxtrel::standin {
namespace {

// The server marks where the speaker's name ends; the client removes the marks.
constexpr char NameEscape = '\x19';

} // namespace

std::string ChatPrint(const std::string& speaker, const std::string& text, ChatChannel channel)
{
    const std::string escape(1, NameEscape);
    std::string line = channel == ChatChannel::Team
                           ? escape + "(" + speaker + "^7" + escape + ")" + escape + ": ^5" + text
                           : speaker + "^7" + escape + ": ^2" + text;
    if (line.size() > MaxChatLineBytes)
        line.resize(MaxChatLineBytes);
    line.erase(std::remove(line.begin(), line.end(), NameEscape), line.end());
    // The client prints chat with a leading '*', which the console drops.
    return "*" + line + "\n";
}

} // namespace moxtrel::standin
