#include "consolebridge/ConsoleText.h"

namespace moxtrel {

namespace {

bool IsColourCodeAt(const std::string& text, std::size_t at)
{
    return text[at] == kColourEscape && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '7';
}

} // namespace

std::string WithoutColourCodes(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsColourCodeAt(text, i)) {
            ++i;
            continue;
        }
        shown += text[i];
    }
    return shown;
}

bool ShowsNothing(const std::string& text)
{
    for (char c : WithoutColourCodes(text)) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

std::string EchoOf(const std::string& typedLine)
{
    return kEchoPrefix + WithoutColourCodes(typedLine.substr(0, kInputLineChars));
}

bool IsEcho(const std::string& line)
{
    return !line.empty() && line.front() == kEchoPrefix;
}

} // namespace moxtrel
