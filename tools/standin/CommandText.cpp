/*
 * Splits pending text into commands and commands into arguments by moving an index over the text.
 * SplitCommands follows the quotes within one command and asks Arguments whether there is anything
 * to execute. Arguments and RawArguments both step with SkipBlanks and EndOfArgument, so they
 * agree on where an argument ends.
 */
#include "tools/standin/CommandText.h"

namespace moxtrel::standin {
namespace {

// The cast keeps bytes from 0x80 up from counting as blanks where char is signed.
bool IsBlank(char c)
{
    // The game treats every control character and the space as a separator.
    return static_cast<unsigned char>(c) <= ' ';
}

bool StartsComment(const std::string& text, std::size_t at)
{
    return text.compare(at, 2, "//") == 0;
}

std::string WithoutLeadingSlash(std::string command)
{
    if (!command.empty() && (command.front() == '\\' || command.front() == '/'))
        command.erase(0, 1);
    return command;
}

// The end of the argument that starts at `at` (not a blank): past the closing quote of a
// quoted one, else at the next blank, quote or "//".
std::size_t EndOfArgument(const std::string& command, std::size_t at)
{
    if (command[at] == '"') {
        const std::size_t close = command.find('"', at + 1);
        return close == std::string::npos ? command.size() : close + 1;
    }
    // Callers rule out a blank and "//" at `at` first; with either, the index would not move and
    // their loops would never end.
    while (at < command.size() && !IsBlank(command[at]) && command[at] != '"' && !StartsComment(command, at))
        ++at;
    return at;
}

std::size_t SkipBlanks(const std::string& command, std::size_t at)
{
    while (at < command.size() && IsBlank(command[at]))
        ++at;
    return at;
}

} // namespace

std::vector<std::string> SplitCommands(const std::string& pending)
{
    std::vector<std::string> commands;
    std::string current;
    bool inQuotes = false;
    const auto finish = [&] {
        std::string command = WithoutLeadingSlash(current);
        if (!Arguments(command).empty())
            commands.push_back(command);
        current.clear();
        // A quote left open ends with its line: `say "a`, a line feed and `b;c` give three
        // commands.
        inQuotes = false;
    };
    for (const char c : pending) {
        if (c == '\r' || c == '\n' || (c == ';' && !inQuotes)) {
            finish();
            continue;
        }
        if (c == '"')
            inQuotes = !inQuotes;
        current += c;
    }
    // The last command needs no separator after it.
    finish();
    return commands;
}

std::vector<std::string> Arguments(const std::string& command)
{
    std::vector<std::string> arguments;
    std::size_t at = SkipBlanks(command, 0);
    while (at < command.size() && !StartsComment(command, at)) {
        const std::size_t end = EndOfArgument(command, at);
        if (command[at] == '"') {
            // An unclosed quote runs to the end of the command.
            const bool closed = end - at >= 2 && command[end - 1] == '"';
            // `"ab"` spans 4 characters and loses two quotes, `"ab` spans 3 and loses one; a lone
            // `"` gives an empty argument.
            arguments.push_back(command.substr(at + 1, end - at - (closed ? 2 : 1)));
        } else {
            arguments.push_back(command.substr(at, end - at));
        }
        at = SkipBlanks(command, end);
    }
    return arguments;
}

std::string RawArguments(const std::string& command)
{
    std::size_t at = SkipBlanks(command, 0);
    if (at == command.size() || StartsComment(command, at))
        return {};
    at = SkipBlanks(command, EndOfArgument(command, at));
    const std::size_t start = at;
    // `end` moves only past arguments, so blanks before a "//" or the end are left out while inner
    // ones stay: `say  a  b // c` gives `a  b`.
    std::size_t end = start;
    while (at < command.size() && !StartsComment(command, at)) {
        at = EndOfArgument(command, at);
        end = at;
        at = SkipBlanks(command, at);
    }
    return command.substr(start, end - start);
}

} // namespace moxtrel::standin
