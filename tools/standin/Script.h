#pragma once

// The stand-in program's script: one timed action per line, "<milliseconds> <action> [text]".
// The format is described in README.md.

#include <istream>
#include <string>
#include <vector>

namespace moxtrel::standin {

enum class ScriptVerb {
    Print,
    Type,
    Chat,
    TeamChat,
    Clear,
    Error,
    Close,
    Open,
    Hang,
    HangOnText,
    FloodGuard,
    RoundTrip,
    AwaitRead,
    AwaitName,
    AwaitCommand,
    AwaitTook,
    AwaitTaken,
    Quit
};

// The steps that wait, with a deadline, for what the console's peer does.
bool IsAwait(ScriptVerb verb);

struct ScriptAction {
    // From the program's start, or from the end of the last await before this action.
    long long milliseconds;
    ScriptVerb verb;
    // Escapes already resolved; for an await, the command awaited; for "hangontext", the
    // text it stops on (any, when empty).
    std::string text;
    // How long a hang stops the window thread, the flood guard's spacing (0 for off), the
    // round trip, or how long an await may wait.
    long long argumentMilliseconds = 0;
    long long count = 0; // the commands an "awaittaken" waits for
    std::string source;  // "line N: " and the line as written, to name a step that failed
};

struct Script {
    std::vector<ScriptAction> actions; // in file order
    std::string error;                 // empty when the whole file was understood
};

Script ParseScript(std::istream& input);

// Resolves \n, \r, \t and \\; any other backslash stays as it is, so "\bow" is kept.
std::string Unescape(const std::string& text);

} // namespace moxtrel::standin
