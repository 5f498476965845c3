#pragma once

#include <string>

namespace moxtrel::standin {

// One thing the stand-in console did: a command it executed or a line it printed.
struct ConsoleEvent {
    long long milliseconds; // since the console's time origin, from a monotonic clock
    std::string kind;       // "command" or "print"
    std::string text;       // the command as executed, or the line as shown, without its break
};

} // namespace moxtrel::standin
