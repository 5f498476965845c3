#pragma once

#include "consolebridge/JAConsole.h"
#include "platform/Desktop.h"

#include <optional>

namespace moxtrel {

// The console's output pane as read for the scanners polled in one tick: looked up and
// its length asked once, its whole text read at most once and only when some scanner
// wants it. An event raised or a command sent makes the reading stale, and the next use
// reads afresh, as a scanner polled after them by a timer of its own would.
class ConsoleReading {
public:
    ConsoleReading(Desktop& desktop, JAConsole::WantsWholeText wantsWholeText);

    ConsoleReading(const ConsoleReading&) = delete;
    ConsoleReading& operator=(const ConsoleReading&) = delete;

    // The reading, taken now when there is none yet or it went stale.
    const JAConsole::PaneReading& Current();
    // An event was raised: its handler may have done anything the console answers.
    void Invalidate();

private:
    Desktop& desktop_;
    JAConsole::WantsWholeText wantsWholeText_;
    std::optional<JAConsole::PaneReading> reading_;
    unsigned commandsAtRead_ = 0;
};

} // namespace moxtrel
