#pragma once

// How the game turns its pending command text into commands and arguments.

#include <string>
#include <vector>

namespace moxtrel::standin {

// Splits pending command text into the commands the game executes, in order. A command
// ends at ';' outside quotes (an even number of '"' before it in that command) and at
// every CR or LF, inside quotes or not. One leading '\' or '/' of each command is dropped.
// Commands with nothing to execute (no argument at all) are left out.
std::vector<std::string> SplitCommands(const std::string& pending);

// The arguments of one command: separated by blanks, a double-quoted run is one argument
// without its quotes, and "//" outside quotes ends the arguments.
std::vector<std::string> Arguments(const std::string& command);

// What follows the command's first argument, as typed (quotes kept), up to a "//" outside
// quotes, without the blanks around it. This is what the server takes as chat text.
std::string RawArguments(const std::string& command);

} // namespace moxtrel::standin
