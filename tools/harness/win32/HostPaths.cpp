/*
 * Builds Windows and scratch paths, converts text between UTF-8, UTF-16 and the ANSI code page,
 * and reads or writes whole files as raw bytes.
 */
#include "tools/harness/win32/HostPaths.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace moxtrel::testsupport {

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
    // The temporary folder already ends with a backslash.
    return std::string(folder) + "moxtrel-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

std::wstring WideFromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    std::wstring wide(text.size(), L'\0'); // never more UTF-16 units than bytes
    // Given an explicit length, the call neither writes nor counts a terminator. A two-byte "é"
    // fills one unit, and the resize cuts the other.
    const int length = MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return wide;
}

std::string AnsiFromWide(const std::wstring& text)
{
    // Length -1 includes the terminator, so this measuring call counts it too.
    const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    // At least one character, so that dropping the terminator below cannot underflow when the
    // measuring fails.
    std::string ansi(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi.data(), size, nullptr, nullptr);
    ansi.resize(ansi.size() - 1);
    return ansi;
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
    // The flush brings a late write error into the result.
    return static_cast<bool>(file.flush());
}

} // namespace moxtrel::testsupport
