#pragma once

#include "platform/EventPump.h"

namespace moxtrel::win32 {

// The pause's clock and event loop on Windows: the performance counter, which never goes
// back, and the thread's message queue.
class Win32EventPump final : public EventPump {
public:
    Win32EventPump();

    double Seconds() override;
    void HandlePendingEvents() override;
    void WaitForEvent(int milliseconds) override;

private:
    double ticksPerSecond_;
};

} // namespace moxtrel::win32
