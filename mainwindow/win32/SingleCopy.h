#pragma once

#include "platform/win32/ScopedWin.h"

#include <windows.h>

namespace moxtrel::win32 {

// The window message a second start sends the first copy's window: show yourself, out of
// the notification area too, in front. Registered under this name by both.
constexpr char kShowFirstCopyMessageName[] = "Moxtrel.ShowFirstCopy";

// One Moxtrel per user session: the first start holds a named mutex in the session's own
// namespace ("Local\"), so other sessions and other users on the machine run their own.
class SingleCopy {
public:
    SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // False when another copy in this session held the name first.
    bool IsFirst() const { return first_; }

private:
    ScopedHandle mutex_;
    bool first_ = true;
};

// Finds the first copy's window (waiting a while for a copy still starting) and asks it
// to show itself in front. Nothing of the first copy's state is touched from here.
void ShowFirstCopy();

} // namespace moxtrel::win32
