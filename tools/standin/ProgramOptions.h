#pragma once

// The command line of StandinConsole.exe:
//   [--script FILE] [--transcript FILE] [--name NAME] [--hidden]

#include <string>
#include <vector>

namespace moxtrel::standin {

struct ProgramOptions {
    std::string script;
    std::string transcript;
    std::string name = "Padawan";
    bool hidden = false;
    std::string error; // empty when the arguments were understood
};

// `arguments` without the program's own name.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments);

} // namespace moxtrel::standin
