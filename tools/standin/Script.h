#pragma once

// The stand-in program's script: one timed action per line, "<milliseconds> <action> [text]".
// The format is described in README.md.

#include <istream>
#include <string>
#include <vector>

namespace moxtrel::standin {

enum class ScriptVerb { Print, Type, Chat, TeamChat, Clear, Error, Close, Open, Hang, FloodGuard, RoundTrip, Quit };

struct ScriptAction {
    long long milliseconds; // from the program's start
    ScriptVerb verb;
    std::string text; // escapes already resolved
    // How long a hang stops the window thread, the flood guard's spacing (0 for off), or
    // the round trip.
    long long argumentMilliseconds = 0;
};

struct Script {
    std::vector<ScriptAction> actions; // in file order
    std::string error;                 // empty when the whole file was understood
};

Script ParseScript(std::istream& input);

// Resolves \n, \r, \t and \\; any other backslash stays as it is, so "\bow" is kept.
std::string Unescape(const std::string& text);

} // namespace moxtrel::standin
