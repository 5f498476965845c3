/*
 * Checks each console line handed in by the tick against the echoes still awaited from Send and
 * Say, and passes what is left to the host's handler.
 */
#include "ChatScan/ChatScanner.h"

#include "consolebridge/ConsoleText.h"
#include "consolebridge/JAConsole.h"

#include <algorithm>

namespace moxtrel {

ChatScanner::ChatScanner(Desktop& desktop)
    : desktop_(desktop)
{
}

void ChatScanner::SetChatScanHandler(ChatScanHandler handler)
{
    handler_ = std::move(handler);
}

void ChatScanner::OnLine(const std::string& line)
{
    const auto echo = std::find(awaitedEchoes_.begin(), awaitedEchoes_.end(), line);
    if (echo != awaitedEchoes_.end()) {
        // One match uses up one entry: a command typed twice hides two echoes, and a third equal
        // line is reported.
        awaitedEchoes_.erase(echo);
        return;
    }
    if (handler_)
        handler_(line);
}

void ChatScanner::Type(const std::string& command)
{
    if (interrupted_) {
        if (!JAConsole::PutBackInputLine(desktop_, *interrupted_))
            return;
        interrupted_.reset();
    }
    // An entry for a command not typed would later swallow somebody else's equal line.
    if (JAConsole::SendConsoleCommand(desktop_, command, &interrupted_) != JAConsole::SendOutcome::Typed)
        return;
    awaitedEchoes_.push_back(EchoOf(command));
    if (awaitedEchoes_.size() > kMaxAwaitedEchoes)
        awaitedEchoes_.pop_front();
}

void ChatScanner::Send(const std::string& text)
{
    Type(text);
}

void ChatScanner::Say(const std::string& text)
{
    Type("say " + text);
}

} // namespace moxtrel
