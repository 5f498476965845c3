#pragma once

#include "tools/harness/win32/Waiting.h"

#include <windows.h>
#include <commctrl.h>

namespace moxtrel::scopewell::test {

// Counts the length queries the console's output pane answers. Every poll asks the pane
// for its length, so a test that expects no (further) event waits until a few polls have
// asked, however slowly the machine runs them.
class PaneQueries {
public:
    explicit PaneQueries(HWND pane)
        : pane_(pane)
    {
        SetWindowSubclass(pane_, &Count, 0, reinterpret_cast<DWORD_PTR>(&count_));
    }
    ~PaneQueries() { RemoveWindowSubclass(pane_, &Count, 0); }
    PaneQueries(const PaneQueries&) = delete;
    PaneQueries& operator=(const PaneQueries&) = delete;

    // Handles this thread's messages until the pane has been asked `queries` more times.
    bool WaitForQueries(int queries)
    {
        const int until = count_ + queries;
        return moxtrel::testsupport::WaitUntil([&] { return count_ >= until; });
    }

private:
    static LRESULT CALLBACK Count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count)
    {
        if (message == WM_GETTEXTLENGTH)
            ++*reinterpret_cast<int*>(count);
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND pane_;
    int count_ = 0;
};

} // namespace moxtrel::scopewell::test
