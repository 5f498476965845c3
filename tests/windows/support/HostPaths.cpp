/*
 * Converts host paths to Windows ones, names scratch files per process, and reads or writes whole
 * files in binary mode so that line ends pass through unchanged.
 */
#include "tests/windows/support/HostPaths.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace moxtrel::testing {

std::string WindowsPathOf(const std::string& hostPath)
{
    if (hostPath.empty() || hostPath.front() != '/')
        return hostPath;
    std::string path = "Z:" + hostPath;
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return path;
}

std::string ScratchPath(const std::string& name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    // GetTempPathA ends the folder with a backslash, so none is added here.
    return std::string(folder) + "moxtrel-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool WriteWholeFile(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    // Flushing before the test makes a failed open, write or flush all come back as false.
    return static_cast<bool>(file.flush());
}

} // namespace moxtrel::testing
