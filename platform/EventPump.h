#pragma once

namespace moxtrel {

// The clock and the event loop as the pause of the responder needs them.
class EventPump {
public:
    virtual ~EventPump() = default;

    // Seconds with a fractional part, from a clock that never goes back (not the time
    // of day, which starts again at midnight).
    virtual double Seconds() = 0;
    // Handles every event waiting at this moment, then returns.
    virtual void HandlePendingEvents() = 0;
    // Returns when an event arrives or after at most the given milliseconds.
    virtual void WaitForEvent(int milliseconds) = 0;
};

} // namespace moxtrel
