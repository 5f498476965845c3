#pragma once

// Where the build put the programs the end-to-end tests start, as Wine sees them. Empty
// when the build has no such program.

#include <string>

namespace moxtrel::testsupport {

std::string StandinConsoleProgram();
std::string MoxtrelProgram();
std::string ScopewellLibrary();

} // namespace moxtrel::testsupport
