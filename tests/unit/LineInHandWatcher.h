#pragma once

#include "ChatScan/PollGroup.h"

namespace moxtrel::testsupport {

// A watcher of a shared tick that keeps the line in hand, which each event is about, as
// the window keeps it.
class LineInHandWatcher final : public PollWatcher {
public:
    bool WantsEveryText() override { return false; }
    void TickRead(const JAConsole::PaneReading&) override {}
    void LineInHand(LineNumber line) override { inHand = line; }
    LineNumber inHand = 0;
};

} // namespace moxtrel::testsupport
