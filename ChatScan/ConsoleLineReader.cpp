#include "ChatScan/ConsoleLineReader.h"

#include "consolebridge/ConsoleText.h"

#include <algorithm>

namespace moxtrel {

namespace {

// Where the text's last line break ends, at or after from; from when there is none.
std::size_t EndOfLastBreak(const std::string& text, std::size_t from)
{
    const std::size_t lastBreak = text.rfind(kPaneLineBreak);
    return lastBreak == std::string::npos || lastBreak < from ? from : lastBreak + kPaneLineBreak.size();
}

// The complete lines of the text from one that starts at from.
std::vector<std::string> LinesFrom(const std::string& text, std::size_t from)
{
    std::vector<std::string> lines;
    for (std::size_t lineBreak = text.find(kPaneLineBreak, from); lineBreak != std::string::npos;
         lineBreak = text.find(kPaneLineBreak, from)) {
        lines.push_back(text.substr(from, lineBreak - from));
        from = lineBreak + kPaneLineBreak.size();
    }
    return lines;
}

} // namespace

bool ConsoleLineReader::WantsText(WindowHandle pane, std::size_t length) const
{
    return !started_ || pane != pane_ || length != length_;
}

bool ConsoleLineReader::Continues(const std::string& text) const
{
    return text.size() >= length_ && text.compare(length_ - tail_.size(), tail_.size(), tail_) == 0;
}

void ConsoleLineReader::Remember(const std::string& text, std::size_t consumed)
{
    length_ = text.size();
    tail_ = text.substr(length_ - std::min(length_, kTailChars));
    consumed_ = consumed;
}

std::vector<std::string> ConsoleLineReader::Take(const JAConsole::PaneReading& reading)
{
    // Without its text the reading found the pane and its length as they were: nothing new.
    if (!reading.answered || !reading.text)
        return {};
    // A console absent at the first look has not been read yet, like one that did not answer.
    if (!started_ && reading.pane == 0)
        return {};
    const std::string& text = *reading.text;
    std::vector<std::string> lines;
    std::size_t from = 0;
    if (started_ && reading.pane == pane_) {
        from = Continues(text) ? consumed_ : 0;
        lines = LinesFrom(text, from);
    } else if (started_ && reading.pane == 0) {
        lines.emplace_back();
    } else if (started_ && EndOfLastBreak(text, 0) > 0) {
        lines.push_back(JAConsole::GetLastLine(text));
    }
    started_ = true;
    pane_ = reading.pane;
    Remember(text, EndOfLastBreak(text, from));
    return lines;
}

} // namespace moxtrel
