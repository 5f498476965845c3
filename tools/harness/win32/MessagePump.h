#pragma once

#include <windows.h>

#include <functional>

namespace moxtrel::testing {

// Handles this thread's window messages (the timers of windows the test created run
// from them) for the given time.
void PumpMessagesFor(DWORD milliseconds);

// Handles this thread's window messages until `done` holds or `limitMilliseconds` passed;
// returns whether `done` holds. The limit only keeps a broken window from hanging a test.
bool PumpUntil(const std::function<bool()>& done, DWORD limitMilliseconds = 5000);

} // namespace moxtrel::testing
