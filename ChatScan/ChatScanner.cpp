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
    return JAConsole::GetWindowTextOf(desktop_, JAConsole::HandleText(JAConsole::FindConsoleOutputPane(desktop_)));
}

std::size_t ChatScanner::ConsoleLength()
{
    return JAConsole::GetWindowTextLengthOf(desktop_, JAConsole::HandleText(JAConsole::FindConsoleOutputPane(desktop_)));
}

void ChatScanner::Poll()
{
    if (raising_ || ConsoleLength() == newTxt_.size())
        return;
    consoleTxt_ = ReadConsole();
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
    // taken in without being reported.
    newTxt_ = ReadConsole();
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
