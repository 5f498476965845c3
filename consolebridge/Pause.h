#pragma once

#include "platform/EventPump.h"

#include <cstdint>

namespace moxtrel {

// Returns after about the given seconds, handling window events meanwhile. The start is
// the clock rounded to the nearest whole second (a half to the even one), so a pause of
// 3 lasts between 2.5 and 3.5 seconds.
void Pause(EventPump& pump, std::int32_t seconds);

} // namespace moxtrel
