#include "ChatScan/ChatScanner.h"

#include "consolebridge/JAConsole.h"

namespace moxtrel {

ChatScanner::ChatScanner(Desktop& desktop)
    : desktop_(desktop)
    , consoleTxt_(ReadConsole())
    , newTxt_(ReadConsole())
{
}

void ChatScanner::SetChatScanHandler(ChatScanHandler handler)
{
    handler_ = std::move(handler);
}

std::string ChatScanner::ReadConsole()
{
    return *JAConsole::ReadConsolePane(desktop_).text;
}

bool ChatScanner::WantsWholeText(std::size_t length) const
{
    return awaitingFreshRead_ || (!raising_ && length != newTxt_.size());
}

void ChatScanner::Poll()
{
    ConsoleReading reading(desktop_, [this](std::size_t length) { return WantsWholeText(length); });
    Poll(reading);
}

void ChatScanner::Poll(ConsoleReading& reading)
{
    if (raising_ || reading.Current().length == newTxt_.size())
        return;
    consoleTxt_ = *reading.Current().text;
    if (newTxt_.size() == consoleTxt_.size())
        return;
    const std::string line = JAConsole::GetLastLine(consoleTxt_);
    if (handler_) {
        struct Raising {
            bool& flag;
            explicit Raising(bool& f) : flag(f) { flag = true; }
            ~Raising() { flag = false; }
        } raising(raising_);
        handler_(line);
    }
    // A fresh read, so that whatever the handler's commands made the console print is
    // taken in without being reported; the scanners polled after this one share it.
    reading.Invalidate();
    awaitingFreshRead_ = true;
    newTxt_ = *reading.Current().text;
    awaitingFreshRead_ = false;
}

void ChatScanner::Send(const std::string& text)
{
    JAConsole::SendConsoleCommand(desktop_, text);
}

void ChatScanner::Say(const std::string& text)
{
    JAConsole::SendConsoleCommand(desktop_, "say " + text);
}

} // namespace moxtrel
