#pragma once

// A file that receives every console event as one line "<milliseconds>\t<kind>\t<text>\n",
// appended and flushed at once so that another process can follow it while it grows.

#include "tools/standin/ConsoleEvent.h"

#include <fstream>
#include <string>

namespace moxtrel::standin {

std::string TranscriptLine(const ConsoleEvent& event);

class Transcript {
public:
    Transcript() = default;
    explicit Transcript(const std::string& path);

    bool IsOpen() const { return file_.is_open(); }
    void Append(const ConsoleEvent& event);

private:
    std::ofstream file_;
};

} // namespace moxtrel::standin
