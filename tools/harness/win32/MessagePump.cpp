/*
 * Keeps the thread's windows alive while a test waits, by alternating message handling with a
 * check of the condition.
 */
#include "tools/harness/win32/MessagePump.h"

namespace moxtrel::testing {

namespace {

void HandleWaitingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

} // namespace

void PumpMessagesFor(DWORD milliseconds)
{
    PumpUntil([] { return false; }, milliseconds);
}

bool PumpUntil(const std::function<bool()>& done, DWORD limitMilliseconds)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction stays right when the tick count wraps.
        if (GetTickCount() - start >= limitMilliseconds)
            return false;
        HandleWaitingMessages();
        // Wakes after 5 ms even without messages, so `done` is polled without spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

} // namespace moxtrel::testing
