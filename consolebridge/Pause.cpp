#include "consolebridge/Pause.h"

#include <cmath>

namespace moxtrel {

void Pause(EventPump& pump, std::int32_t seconds)
{
    const double start = std::nearbyint(pump.Seconds()); // the default rounding mode goes to even
    for (;;) {
        const double remaining = seconds - (pump.Seconds() - start);
        if (remaining <= 0)
            return;
        pump.HandlePendingEvents();
        // Sleeps until the next event, or to the end of the wait when none comes: a wait
        // that woke on a clock of its own would cost as much as the events it waits for.
        pump.WaitForEvent(static_cast<int>(std::ceil(remaining * 1000.0)));
    }
}

} // namespace moxtrel
