#include "mainwindow/win32/Form1Window.h"

#include <algorithm>
#include <string>
#include <utility>

namespace moxtrel::win32 {

void Form1Window::SetViewTimerEnabled(bool enabled)
{
    if (watchingTick_)
        return;
    if (enabled)
        SetTimer(window_.get(), kViewTimer, kTimerMilliseconds, nullptr);
    else
        KillTimer(window_.get(), kViewTimer);
}

void Form1Window::SetSendTimer(std::optional<int> milliseconds)
{
    if (milliseconds && *milliseconds > 0) {
        sendTimerSet_ = SetTimer(window_.get(), kSendTimer, static_cast<UINT>(*milliseconds), nullptr) != 0;
        return;
    }
    // A timer set for later is replaced by the run at once.
    if (std::exchange(sendTimerSet_, false))
        KillTimer(window_.get(), kSendTimer);
    if (!milliseconds)
        return;
    // Inside a scanner's event the run waits for the end of the tick, when every scanner
    // has seen the line; elsewhere it comes right after the message in hand.
    if (watchingTick_ && inScannerEvent_)
        runOwed_ = true;
    else
        PostMessageW(window_.get(), kRunQueueMessage, 0, 0);
}

} // namespace moxtrel::win32
