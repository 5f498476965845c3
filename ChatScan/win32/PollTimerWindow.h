#pragma once

#include "platform/win32/ScopedWin.h"
#include "platform/win32/WindowBinding.h"

namespace moxtrel::scopewell {

// Whatever the poll timer calls on every tick.
class PollTarget {
public:
    virtual void OnPollTick() = 0;

protected:
    ~PollTarget() = default;
};

// A hidden message-only window that owns one 100 ms window timer. It runs from creation,
// whether or not the control is ever shown, on the creating thread's message queue.
class PollTimerWindow : private win32::BoundWindow<PollTimerWindow> {
public:
    static constexpr UINT kIntervalMs = 100;
    static constexpr char kClassName[] = "ScopewellPollTimer";

    explicit PollTimerWindow(PollTarget& target);
    PollTimerWindow(const PollTimerWindow&) = delete;
    PollTimerWindow& operator=(const PollTimerWindow&) = delete;

    bool IsRunning() const { return running_; }
    // Why the timer does not run: the system's error from the step that failed.
    HRESULT Failure() const { return failure_; }

    // At unload: a class left registered would keep a window procedure the next load of
    // the library could not use.
    static void UnregisterWindowClass();

private:
    friend class win32::BoundWindow<PollTimerWindow>;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnTimer();
    void OnDestroy(HWND window);

    PollTarget& target_;
    bool running_ = false;
    HRESULT failure_ = E_UNEXPECTED; // a window destroyed from outside has no error of its own
    win32::ScopedWindow window_;
};

} // namespace moxtrel::scopewell
