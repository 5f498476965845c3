#pragma once

// The notification-area calls Moxtrel makes, read from the log it writes when
// MOXTREL_TRAY_LOG names a file: Wine under Xvfb has no notification area a test could
// look into. One line per Shell_NotifyIconA call: "add answer=1 size=88 id=1 ...".

#include "tools/harness/win32/HostPaths.h"

#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

namespace moxtrel::testsupport {

inline bool StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

class TrayLog {
public:
    // Programs started from now on, until this is gone, log into a fresh file.
    TrayLog()
        : path_(ScratchPath("tray-log.txt"))
    {
        DeleteFileA(path_.c_str());
        SetEnvironmentVariableA("MOXTREL_TRAY_LOG", path_.c_str()); // inherited by Moxtrel
    }
    ~TrayLog() { SetEnvironmentVariableA("MOXTREL_TRAY_LOG", nullptr); }
    TrayLog(const TrayLog&) = delete;
    TrayLog& operator=(const TrayLog&) = delete;

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadWholeFile(path_));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::string path_;
};

} // namespace moxtrel::testsupport
