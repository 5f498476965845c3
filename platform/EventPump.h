#pragma once

#include "platform/Clock.h"

namespace moxtrel {

// The clock and the event loop as the pause of the responder needs them. The clock is
// not the time of day, which starts again at midnight.
class EventPump : public Clock {
public:
    // Handles every event waiting at this moment, then returns.
    virtual void HandlePendingEvents() = 0;
    // Returns when an event arrives or after at most the given milliseconds.
    virtual void WaitForEvent(int milliseconds) = 0;
};

} // namespace moxtrel
