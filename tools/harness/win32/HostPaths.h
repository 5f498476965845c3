#pragma once

// Paths the build knows as host paths, seen from inside Wine, and scratch files.

#include "platform/win32/AnsiText.h"

#include <string>

namespace moxtrel::testsupport {

// "/a/b.exe" becomes "Z:\a\b.exe" (Wine shows the host's root as drive Z:); a path that
// is already a Windows one is returned unchanged.
std::string WindowsPathOf(const std::string& hostPath);

// A fresh path in the temporary folder, unique to this process: <temp>\moxtrel-<pid>-<name>.
std::string ScratchPath(const std::string& name);

// Text as the wide calls take it: from the ANSI code page (the narrow calls' paths), and
// from UTF-8 (this source's own literals, names outside the code page among them).
using win32::WideFromAnsi;
std::wstring WideFromUtf8(const std::string& text);
// Back to the ANSI code page, with "?" for what it cannot hold, as the narrow calls see it.
std::string AnsiFromWide(const std::wstring& text);

// The whole content of a file, empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Replaces the file's content; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& content);

} // namespace moxtrel::testsupport
