#pragma once

#include <string>

namespace moxtrel::standin {

// One thing the stand-in console did: a command it executed, a command its server took or
// ignored, or a line it printed.
struct ConsoleEvent {
    long long milliseconds; // since the console's time origin, from a monotonic clock
    std::string kind;       // "command", "took", "ignored" or "print"
    std::string text;       // the command as executed, as sent to the server, or the line as
                            // shown without its break
};

} // namespace moxtrel::standin
