#pragma once

#include "ChatScan/PollGroup.h"
#include "ChatScan/win32/ChatScanTickSource.h"

#include <windows.h>

namespace moxtrel::scopewell {

// A member's place in the one 100 ms tick of its thread: the thread's PollGroup and the
// timer window that drives it, made with the thread's first member and ended with its
// last (after the tick in progress, when a handler ended it).
class PollTickMembership {
public:
    explicit PollTickMembership(PollMember& member);
    ~PollTickMembership();

    PollTickMembership(const PollTickMembership&) = delete;
    PollTickMembership& operator=(const PollTickMembership&) = delete;

    // S_OK when the thread's tick has its timer; otherwise the system's reason it has none.
    HRESULT Status() const;
    // The host's watcher of the thread's tick from now on; null for none.
    HRESULT Watch(IChatScanTickWatcher* watcher);

private:
    PollMember& member_;
};

} // namespace moxtrel::scopewell
