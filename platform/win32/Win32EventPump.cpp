#include "platform/win32/Win32EventPump.h"

#include <windows.h>

namespace moxtrel::win32 {

Win32EventPump::Win32EventPump()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency); // cannot fail on any system that runs Windows XP or later
    ticksPerSecond_ = static_cast<double>(frequency.QuadPart);
}

double Win32EventPump::Seconds()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerSecond_;
}

void Win32EventPump::HandlePendingEvents()
{
    MSG message;
    // Unicode messages, as the program's own loop: typed characters arrive as themselves.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The program's own loop ends on it; put it back for that loop to see.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32EventPump::WaitForEvent(int milliseconds)
{
    // Wakes for input already in the queue too, so a message that arrived while the
    // events were handled is not left waiting for the time-out.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

} // namespace moxtrel::win32
