#pragma once

// A program started by a test, owned by its process handle. Ending it is the test's
// choice: Kill() is the hard stop of a crash or a task manager, nothing orderly.

#include "platform/win32/ScopedWin.h"

#include <windows.h>

#include <string>

namespace moxtrel::testsupport {

class ChildProcess {
public:
    ChildProcess() = default;
    // Starts `program` (a Windows path) with `arguments`; Started() tells whether it did.
    ChildProcess(const std::string& program, const std::string& arguments);
    // The same in wide characters, for a path outside the ANSI code page.
    ChildProcess(const std::wstring& program, const std::wstring& arguments);

    bool Started() const { return static_cast<bool>(handle_); }
    DWORD Id() const { return id_; }
    HANDLE Handle() const { return handle_.get(); }
    bool IsRunning() const;
    // Waits at most `limitMilliseconds`; true when the process has ended by then.
    bool WaitForExit(DWORD limitMilliseconds) const;
    // The exit code, once the process has ended.
    DWORD ExitCode() const;
    // TerminateProcess and wait until it is gone.
    void Kill();

private:
    win32::ScopedHandle handle_;
    DWORD id_ = 0;
};

} // namespace moxtrel::testsupport
