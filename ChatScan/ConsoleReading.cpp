/*
 * Caches one console reading and takes it again only once it was dropped or a command has been
 * sent since.
 */
#include "ChatScan/ConsoleReading.h"

#include <utility>

namespace moxtrel {

ConsoleReading::ConsoleReading(Desktop& desktop, JAConsole::WantsWholeText wantsWholeText)
    : desktop_(desktop)
    , wantsWholeText_(std::move(wantsWholeText))
{
}

const JAConsole::PaneReading& ConsoleReading::Current()
{
    if (!reading_ || commandsAtRead_ != JAConsole::CommandsSent()) {
        // Counted before the read, so a command sent during it makes it stale.
        commandsAtRead_ = JAConsole::CommandsSent();
        reading_ = JAConsole::ReadConsolePane(desktop_, wantsWholeText_);
    }
    return *reading_;
}

void ConsoleReading::Invalidate()
{
    reading_.reset();
}

} // namespace moxtrel
