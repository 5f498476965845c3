#include "tools/standin/Script.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace moxtrel::standin {
namespace {

// What follows an action's name.
enum class Argument {
    None,
    Text,
    Milliseconds,
    MillisecondsOrOff,
    MillisecondsAndText,
    MillisecondsAndMaybeText,
    MillisecondsAndCount
};

struct VerbName {
    const char* name;
    ScriptVerb verb;
    Argument argument;
    const char* argumentError; // for the millisecond forms
};

constexpr VerbName Verbs[] = {
    {"print", ScriptVerb::Print, Argument::Text, nullptr},
    {"type", ScriptVerb::Type, Argument::Text, nullptr},
    {"chat", ScriptVerb::Chat, Argument::Text, nullptr},
    {"teamchat", ScriptVerb::TeamChat, Argument::Text, nullptr},
    {"clear", ScriptVerb::Clear, Argument::None, nullptr},
    {"error", ScriptVerb::Error, Argument::Text, nullptr},
    {"close", ScriptVerb::Close, Argument::None, nullptr},
    {"open", ScriptVerb::Open, Argument::None, nullptr},
    {"hang", ScriptVerb::Hang, Argument::Milliseconds, "action 'hang' takes the milliseconds to stop for"},
    {"hangontext", ScriptVerb::HangOnText, Argument::MillisecondsAndMaybeText,
        "action 'hangontext' takes the milliseconds to stop for when the text arrives"},
    {"floodguard", ScriptVerb::FloodGuard, Argument::MillisecondsOrOff,
        "action 'floodguard' takes 'off' or the milliseconds between two commands"},
    {"roundtrip", ScriptVerb::RoundTrip, Argument::Milliseconds,
        "action 'roundtrip' takes the milliseconds a server's answer takes"},
    {"awaitread", ScriptVerb::AwaitRead, Argument::Milliseconds, "action 'awaitread' takes its deadline"},
    {"awaitname", ScriptVerb::AwaitName, Argument::Milliseconds, "action 'awaitname' takes its deadline"},
    {"awaitcommand", ScriptVerb::AwaitCommand, Argument::MillisecondsAndText,
        "action 'awaitcommand' takes its deadline and the command"},
    {"awaittook", ScriptVerb::AwaitTook, Argument::MillisecondsAndText,
        "action 'awaittook' takes its deadline and the command"},
    {"awaittaken", ScriptVerb::AwaitTaken, Argument::MillisecondsAndCount,
        "action 'awaittaken' takes its deadline and the number of commands"},
    {"quit", ScriptVerb::Quit, Argument::None, nullptr},
};

struct Escape {
    char letter;
    char value;
};

constexpr Escape Escapes[] = {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'\\', '\\'}};

const VerbName* FindVerb(const std::string& name)
{
    for (const VerbName& verb : Verbs) {
        if (name == verb.name)
            return &verb;
    }
    return nullptr;
}

bool IsBlankLine(const std::string& line)
{
    for (const char c : line) {
        // The first character that isn't white space decides, so an indented '#' still makes the
        // line a comment.
        if (!std::isspace(static_cast<unsigned char>(c)))
            return c == '#';
    }
    return true;
}

bool IsMilliseconds(const std::string& text)
{
    // At most nine digits, so std::stoll can't overflow on a text that passes.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// One action line, or an error message.
std::string ParseLine(std::string line, ScriptAction& action)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::size_t at = 0;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
        ++at;
    if (at == 0 || at > 12 || at == line.size() || line[at] != ' ')
        return "expected <milliseconds> <action>";
    action.milliseconds = std::stoll(line.substr(0, at));

    const std::size_t nameStart = at + 1;
    const std::size_t nameEnd = std::min(line.find(' ', nameStart), line.size());
    const VerbName* verb = FindVerb(line.substr(nameStart, nameEnd - nameStart));
    if (!verb)
        return "unknown action '" + line.substr(nameStart, nameEnd - nameStart) + "'";
    action.verb = verb->verb;
    const std::string text = nameEnd < line.size() ? line.substr(nameEnd + 1) : std::string();
    switch (verb->argument) {
    case Argument::None:
        if (!text.empty())
            return std::string("action '") + verb->name + "' takes no text";
        break;
    case Argument::Text:
        action.text = Unescape(text);
        break;
    case Argument::MillisecondsOrOff:
        if (text == "off")
            break;
        [[fallthrough]];
    case Argument::Milliseconds:
        if (!IsMilliseconds(text))
            return verb->argumentError;
        action.argumentMilliseconds = std::stoll(text);
        break;
    case Argument::MillisecondsAndText:
    case Argument::MillisecondsAndMaybeText:
    case Argument::MillisecondsAndCount: {
        const std::size_t space = text.find(' ');
        const std::string milliseconds = text.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : text.substr(space + 1);
        if (!IsMilliseconds(milliseconds) || (rest.empty() && verb->argument != Argument::MillisecondsAndMaybeText))
            return verb->argumentError;
        action.argumentMilliseconds = std::stoll(milliseconds);
        if (verb->argument != Argument::MillisecondsAndCount) {
            action.text = Unescape(rest);
        } else {
            if (!IsMilliseconds(rest) || std::stoll(rest) == 0)
                return verb->argumentError;
            action.count = std::stoll(rest);
        }
        break;
    }
    }
    return {};
}

} // namespace

bool IsAwait(ScriptVerb verb)
{
    return verb == ScriptVerb::AwaitRead || verb == ScriptVerb::AwaitName || verb == ScriptVerb::AwaitCommand ||
           verb == ScriptVerb::AwaitTook || verb == ScriptVerb::AwaitTaken;
}

Script ParseScript(std::istream& input)
{
    Script script;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        if (IsBlankLine(line))
            continue;
        ScriptAction action{};
        const std::string error = ParseLine(line, action);
        if (!error.empty()) {
            script.error = "line " + std::to_string(number) + ": " + error;
            return script;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        action.source = "line " + std::to_string(number) + ": " + line;
        script.actions.push_back(std::move(action));
    }
    return script;
}

std::string Unescape(const std::string& text)
{
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A resolved pair is stepped over whole, so two backslashes and an 'n' give one backslash
        // and an 'n', not a line feed. A backslash that ends the text is kept.
        if (text[at] == '\\' && at + 1 < text.size()) {
            const char next = text[at + 1];
            const Escape* escape = nullptr;
            for (const Escape& candidate : Escapes) {
                if (candidate.letter == next)
                    escape = &candidate;
            }
            if (escape) {
                result += escape->value;
                ++at;
                continue;
            }
        }
        result += text[at];
    }
    return result;
}

} // namespace moxtrel::standin
