#include "ChatScan/ChatScanner.h"

#include "consolebridge/JAConsole.h"

namespace moxtrel {

ChatScanner::ChatScanner(Desktop& desktop)
    : desktop_(desktop)
    , consoleTxt_(JAConsole::ReadConsolePane(desktop_).text.value_or(std::string()))
    , awaitingFreshRead_(true)
{
    TakeFreshRead(JAConsole::ReadConsolePane(desktop_));
}

void ChatScanner::SetChatScanHandler(ChatScanHandler handler)
{
    handler_ = std::move(handler);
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

void ChatScanner::TakeFreshRead(const JAConsole::PaneReading& pane)
{
    // A console that does not answer owes the read: the first poll it answers takes it.
    if (!pane.answered)
        return;
    newTxt_ = *pane.text;
    awaitingFreshRead_ = false;
}

void ChatScanner::Poll(ConsoleReading& reading)
{
    if (raising_)
        return;
    // A console that does not answer skips the poll, snapshots and all: a game that stops
    // for a while is not a console that closed and opened again.
    const JAConsole::PaneReading& pane = reading.Current();
    if (!pane.answered)
        return;
    // The fresh read that the last event (or the creation) still owes ends that poll, as
    // it would have had the read come back at once.
    if (awaitingFreshRead_) {
        TakeFreshRead(pane);
        return;
    }
    if (pane.length == newTxt_.size())
        return;
    consoleTxt_ = *pane.text;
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
    TakeFreshRead(reading.Current());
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
