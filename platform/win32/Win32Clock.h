#pragma once

#include "platform/Clock.h"

namespace moxtrel::win32 {

// The performance counter, which never goes back (the time of day starts again at midnight).
class Win32Clock final : public Clock {
public:
    Win32Clock();

    double Seconds() override;

private:
    double ticksPerSecond_;
};

} // namespace moxtrel::win32
