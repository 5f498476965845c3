#include "mainwindow/SendTimerState.h"

#include <cmath>

namespace moxtrel {

namespace {

// Two due times this close are one: the timer counts in whole milliseconds.
constexpr double kSameDueTime = 0.0005;

} // namespace

bool SendTimerState::Follow(std::optional<double> in, double now)
{
    if (!in) {
        if (!milliseconds_)
            return false;
        Fired();
        return true;
    }
    // Due now is one state however the clock moved: the run it asked for is still coming.
    if (*in <= 0) {
        if (milliseconds_ == 0)
            return false;
        milliseconds_ = 0;
        dueAt_.reset();
        return true;
    }
    const double dueAt = now + *in;
    if (dueAt_ && std::fabs(dueAt - *dueAt_) < kSameDueTime)
        return false;
    milliseconds_ = static_cast<int>(std::ceil(*in * 1000.0));
    dueAt_ = dueAt;
    return true;
}

void SendTimerState::Fired()
{
    milliseconds_.reset();
    dueAt_.reset();
}

} // namespace moxtrel
