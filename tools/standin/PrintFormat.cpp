#include "tools/standin/PrintFormat.h"

namespace moxtrel::standin {
namespace {

bool IsColourCode(const std::string& text, std::size_t at)
{
    return text[at] == '^' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '7';
}

} // namespace

std::string FormatPrint(const std::string& print)
{
    std::string text = !print.empty() && print.front() == '*' ? print.substr(1) : print;
    if (text.size() > MaxPrintLength)
        text.erase(0, text.size() - MaxPrintLength);

    std::string formatted;
    formatted.reserve(text.size() * 2);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n' || c == '\r') {
            // Only LF CR is taken as one break; a CR LF gives two, as in the game.
            if (c == '\n' && at + 1 < text.size() && text[at + 1] == '\r')
                ++at;
            formatted += "\r\n";
        } else if (IsColourCode(text, at)) {
            ++at;
        } else {
            formatted += c;
        }
    }
    return formatted;
}

} // namespace moxtrel::standin
