#pragma once

#include <optional>

namespace moxtrel {

// What the window's send timer is set for, so that it is set or stopped only when that
// changes: nothing due, something due now, or something due at a later time.
class SendTimerState {
public:
    // Whether the queue's next run, `in` seconds after `now` (nothing: the queue is
    // empty), asks for another setting than the one in force; Milliseconds then says it.
    bool Follow(std::optional<double> in, double now);
    // What to set the timer for: no value stops it, 0 runs at once.
    std::optional<int> Milliseconds() const { return milliseconds_; }
    // The timer went off (it runs once): nothing is set any more.
    void Fired();

private:
    std::optional<int> milliseconds_; // as last set
    std::optional<double> dueAt_;     // when that runs; nothing for at once or not set
};

} // namespace moxtrel
