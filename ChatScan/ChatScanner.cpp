#include "ChatScan/ChatScanner.h"

#include "consolebridge/JAConsole.h"

#include <algorithm>

namespace moxtrel {

namespace {

// The game reads at most this much of its input line, and echoes what it read.
constexpr std::size_t kEchoedChars = 1023;

// The line the game prints for a typed command: "]" and what it read of the command,
// without the colour codes ('^' and a digit from 0 to 7) that every print loses.
std::string EchoOf(const std::string& command)
{
    const std::string read = command.substr(0, kEchoedChars);
    std::string echo = "]";
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i] == '^' && i + 1 < read.size() && read[i + 1] >= '0' && read[i + 1] <= '7')
            ++i;
        else
            echo += read[i];
    }
    return echo;
}

} // namespace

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
