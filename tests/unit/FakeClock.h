#pragma once

#include "platform/Clock.h"

namespace moxtrel::testsupport {

// A clock that moves only when the test moves it.
class FakeClock final : public Clock {
public:
    double Seconds() override { return now; }
    double now = 0.0;
};

} // namespace moxtrel::testsupport
