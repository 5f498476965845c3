/*
 * Passes the build's compile-time program paths through WindowsPathOf, anew on each call, so no
 * result is kept between calls.
 */
#include "tools/harness/win32/ProgramPaths.h"

#include "tools/harness/win32/HostPaths.h"

namespace moxtrel::testsupport {

std::string StandinConsoleProgram()
{
    return WindowsPathOf(MOXTREL_STANDIN_CONSOLE_EXE);
}
std::string MoxtrelProgram()
{
    return WindowsPathOf(MOXTREL_MOXTREL_EXE);
}
std::string ScopewellLibrary()
{
    return WindowsPathOf(MOXTREL_SCOPEWELL_DLL);
}

} // namespace moxtrel::testsupport
