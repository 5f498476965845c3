#pragma once

namespace moxtrel {

// Seconds with a fractional part, from a clock that never goes back.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() = 0;
};

} // namespace moxtrel
