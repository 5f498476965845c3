/*
 * Reads the arguments from left to right into ProgramOptions. A table pairs each flag that takes a
 * value with the string field it fills, while --hidden is handled apart. The first error ends the
 * parsing, and what was read before it stays set.
 */
#include "tools/standin/ProgramOptions.h"

namespace moxtrel::standin {
namespace {

struct ValueOption {
    const char* flag;
    std::string ProgramOptions::*field;
};

constexpr ValueOption ValueOptions[] = {
    {"--script", &ProgramOptions::script},
    {"--transcript", &ProgramOptions::transcript},
    {"--name", &ProgramOptions::name},
};

} // namespace

ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments)
{
    ProgramOptions options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "--hidden") {
            options.hidden = true;
            continue;
        }
        const ValueOption* known = nullptr;
        for (const ValueOption& option : ValueOptions) {
            if (argument == option.flag)
                known = &option;
        }
        if (!known) {
            options.error = "unknown argument '" + argument + "'";
            return options;
        }
        if (at + 1 == arguments.size()) {
            options.error = argument + " needs a value";
            return options;
        }
        // The next argument is taken whatever it looks like: "--name --hidden" sets the name to
        // "--hidden". A repeated flag keeps its last value.
        options.*(known->field) = arguments[++at];
    }
    return options;
}

} // namespace moxtrel::standin
