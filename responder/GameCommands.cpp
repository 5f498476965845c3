/*
 * Cuts a typed line into commands by tracking quotes character by character, and strips from names
 * the characters that would disturb such a cut. Quotes stay in the commands: say "a;b";/kill gives
 * say "a;b" and kill.
 */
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

std::string AsTheGameRuns(const std::string& command)
{
    return !command.empty() && (command[0] == '\\' || command[0] == '/') ? command.substr(1) : command;
}

std::vector<std::string> SplitAsTheGameDoes(const std::string& line)
{
    std::vector<std::string> commands;
    std::string current;
    bool quoted = false;
    const auto finish = [&] {
        commands.push_back(AsTheGameRuns(current));
        current.clear();
    };
    for (char c : line) {
        if (c == kQuote)
            quoted = !quoted;
        if (EndsCommand(c, quoted)) {
            finish();
            // A line break ends a command even inside quotes, so an open quote must not carry over
            // and hide the next ';'.
            quoted = false;
            continue;
        }
        current += c;
    }
    // The last command has no separator after it; an empty line therefore gives one empty command.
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
