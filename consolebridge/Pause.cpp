#include "consolebridge/Pause.h"

#include <algorithm>
#include <cmath>

namespace moxtrel {

namespace {
// The longest a pause sleeps between two passes: short enough that the end of the wait
// is met within a few milliseconds, long enough not to keep a core busy.
constexpr double kLongestWaitSeconds = 0.010;
} // namespace

void Pause(EventPump& pump, std::int32_t seconds)
{
    const double start = std::nearbyint(pump.Seconds()); // the default rounding mode goes to even
    for (;;) {
        const double remaining = seconds - (pump.Seconds() - start);
        if (remaining <= 0)
            return;
        pump.HandlePendingEvents();
        const double wait = std::min(remaining, kLongestWaitSeconds);
        pump.WaitForEvent(static_cast<int>(std::ceil(wait * 1000.0)));
    }
}

} // namespace moxtrel
