#pragma once

#include <string>
#include <vector>

namespace moxtrel {

// The commands the game runs from one typed line: split at CR, LF, and ';' outside
// double quotes, each without one leading '\' or '/'.
std::vector<std::string> SplitAsTheGameDoes(const std::string& line);

// One command as the game runs it: without one leading '\' or '/'.
std::string AsTheGameRuns(const std::string& command);

// A name as it may stand inside a console command: without ';', '"', CR and LF, so that it
// can neither end its command nor open a quote that hides the next ';'.
std::string CommandSafeName(const std::string& name);

} // namespace moxtrel
