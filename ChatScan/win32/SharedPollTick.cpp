#include "ChatScan/win32/SharedPollTick.h"

#include "ChatScan/win32/PollTimerWindow.h"
#include "platform/win32/Win32Desktop.h"

#include <utility>

namespace moxtrel::scopewell {

namespace {

class ThreadTick final : private PollTarget, private PollWatcher {
public:
    ThreadTick()
        : group_(desktop_)
        , window_(*this)
    {
    }

    PollGroup& Group() { return group_; }
    HRESULT Status() const { return window_.IsRunning() ? S_OK : window_.Failure(); }
    void Watch(IChatScanTickWatcher* watcher)
    {
        watcher_ = watcher;
        group_.Watch(watcher ? this : nullptr);
    }

private:
    void OnPollTick() override;
    // PollWatcher: the host's watcher, in the plain terms it shares with the library.
    void LineInHand(LineNumber line) override { watcher_->LineInHand(line); }
    bool WantsEveryText() override { return watcher_->WantsEveryText() != FALSE; }
    void TickRead(const JAConsole::PaneReading& reading) override;

    IChatScanTickWatcher* watcher_ = nullptr;

    win32::Win32Desktop desktop_;
    PollGroup group_;
    PollTimerWindow window_; // last: it ticks once the group is in place
};

// The thread's tick, while the thread has members. A plain pointer: a thread-local
// object with a destructor would run it at thread exit, after the library may be gone.
thread_local ThreadTick* threadTick = nullptr;

// Ends the thread's tick once nothing belongs to it, but never under a tick in progress.
void EndTickIfUnused()
{
    if (threadTick && threadTick->Group().Empty() && !threadTick->Group().Ticking())
        delete std::exchange(threadTick, nullptr);
}

void ThreadTick::TickRead(const JAConsole::PaneReading& reading)
{
    const ConsoleTickReading shared{reading.answered ? TRUE : FALSE, static_cast<UINT_PTR>(reading.window),
        static_cast<UINT_PTR>(reading.pane), static_cast<ULONG>(reading.length),
        reading.text ? reading.text->data() : nullptr, reading.text ? static_cast<ULONG>(reading.text->size()) : 0};
    watcher_->TickRead(&shared);
}

void ThreadTick::OnPollTick()
{
    group_.Tick();
    // The last member may have left during the tick; this object may end here.
    EndTickIfUnused();
}

} // namespace

PollTickMembership::PollTickMembership(PollMember& member)
    : member_(member)
{
    if (!threadTick)
        threadTick = new ThreadTick();
    threadTick->Group().Join(member_);
}

PollTickMembership::~PollTickMembership()
{
    if (!threadTick)
        return;
    threadTick->Group().Leave(member_);
    EndTickIfUnused();
}

HRESULT PollTickMembership::Watch(IChatScanTickWatcher* watcher)
{
    if (!threadTick)
        return E_UNEXPECTED;
    threadTick->Watch(watcher);
    return S_OK;
}

HRESULT PollTickMembership::Status() const
{
    return threadTick ? threadTick->Status() : E_UNEXPECTED;
}

} // namespace moxtrel::scopewell
