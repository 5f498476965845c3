#include "tools/harness/win32/Waiting.h"

#include <chrono>

namespace moxtrel::testsupport {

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

bool WaitUntil(const std::function<bool()>& done, DWORD limitMilliseconds, DWORD lookEveryMilliseconds)
{
    // The clock of the stand-in's event times, finer than the tick count: a span waited
    // for is at least that long on both.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        HandleWaitingMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, lookEveryMilliseconds, QS_ALLINPUT);
    }
    return true;
}

void PumpFor(DWORD milliseconds)
{
    WaitUntil([] { return false; }, milliseconds);
}

} // namespace moxtrel::testsupport
