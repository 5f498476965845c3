#pragma once

// Waiting in the tests, the harness and the bench: for a condition, with a deadline, while
// this thread's window messages are handled (the timers and frames of windows the caller
// created run from them).

#include <windows.h>

#include <functional>

namespace moxtrel::testsupport {

// Waits until `done` holds; true when it did before `limitMilliseconds` passed. The limit
// only keeps a broken program from hanging the run: nothing is measured by it. `done` is
// looked at after every message handled, and every `lookEveryMilliseconds` while none
// comes: often enough for what another process does, seldom enough to leave it the
// machine; a figure taken by a wait asks for a finer look.
bool WaitUntil(const std::function<bool()>& done, DWORD limitMilliseconds = 20000, DWORD lookEveryMilliseconds = 50);

// Handles this thread's window messages for the whole span. Only for the checks whose span
// is the point (nothing may happen within it, or a time must have passed); anything a test
// can wait for it waits for with WaitUntil.
void PumpFor(DWORD milliseconds);

} // namespace moxtrel::testsupport
