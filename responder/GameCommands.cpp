#include "responder/GameCommands.h"

namespace moxtrel {

namespace {

constexpr char kQuote = '"';

bool EndsCommandAlways(char c)
{
    return c == '\r' || c == '\n';
}

bool EndsCommand(char c, bool quoted)
{
    return EndsCommandAlways(c) || (c == ';' && !quoted);
}

} // namespace

std::vector<std::string> SplitAsTheGameDoes(const std::string& line)
{
    std::vector<std::string> commands;
    std::string current;
    bool quoted = false;
    const auto finish = [&] {
        if (!current.empty() && (current[0] == '\\' || current[0] == '/'))
            current.erase(0, 1);
        commands.push_back(current);
        current.clear();
    };
    for (char c : line) {
        if (c == kQuote)
            quoted = !quoted;
        if (EndsCommand(c, quoted)) {
            finish();
            quoted = false;
            continue;
        }
        current += c;
    }
    finish();
    return commands;
}

std::string CommandSafeName(const std::string& name)
{
    std::string safe;
    safe.reserve(name.size());
    for (char c : name) {
        if (c != kQuote && !EndsCommand(c, false))
            safe += c;
    }
    return safe;
}

} // namespace moxtrel
