/*
 * Formats a console event as one tab-separated line and appends it to a file opened in binary
 * mode, so the line feed is written untranslated.
 */
#include "tools/standin/Transcript.h"

namespace moxtrel::standin {

std::string TranscriptLine(const ConsoleEvent& event)
{
    return std::to_string(event.milliseconds) + "\t" + event.kind + "\t" + event.text + "\n";
}

Transcript::Transcript(const std::string& path)
    : file_(path, std::ios::binary | std::ios::app)
{
}

void Transcript::Append(const ConsoleEvent& event)
{
    if (!file_.is_open())
        return;
    file_ << TranscriptLine(event);
    file_.flush();
}

} // namespace moxtrel::standin
